/*
 * Builds a scrolling column of countries and moves a selection through it. `selectedCountry` ties
 * the parts together: the highlighted row, the lerper's target and the country that the choose
 * button confirms. Taps on rows and held arrows both start a `PIPELINE_MOVE_COUNTRY`, which binds
 * the button again only when its movement has ended. The table must be bound and the view rendered
 * before `Populate`, which reads the one and fills the other.
 */
#include "social/identity/country_list.h"

#include "framework/effects/lerper.h"
#include "framework/entities/scroll_view.h"
#include "host/scene/node.h"
#include "social/identity/country_commands.h"
#include "social/identity/country_row.h"
#include "social/model/country.h"

namespace {

// Counted from zero, so the fourth row. `PCountryNew` starts its `moveBy` at minus three pitches
// to match; change both together.
constexpr int kMiddleRow = 3;

// How fast the list eases to its target, and how a held arrow raises that.
constexpr float kRestingSpeed = 15;
constexpr float kSpeedGain = 5;
constexpr float kTopSpeed = 45;
/// A move lasts this divided by the speed, in seconds.
constexpr float kMoveLength = 3.75f;

}  // namespace

PCountriesNew& PCountriesNew::SetSharedData(std::string_view table) {
  return After(countries = Countries::Serialize(table));
}

void PCountriesNew::RenderPipeline() {
  RenderScroll();

  const Ref<MCanvas> chooseRoot = MFactory::NULL_WORLD(root)->AddRaycaster().SetName("Choose").SetPosition(-15.5f, 315);
  choose = MFactory::CreateMButton(chooseRoot, MSpriteCache::Get("Next"), "choose", nullptr, 437, -898, 0.4f);
  MAnimations& chooseClips = choose->EnableAnimations().Animations();
  chooseClips.AddPreMadeAnimation("character/nextOnChange").AddPreMadeAnimation("country/chooseBtnScale");

  arrowUp = RenderArrow("arrowUp", 250, "btnBloopNormal", -1);
  arrowDown = RenderArrow("arrowDown", -200, "btnBloopFlipY", 1)->FlipY();

  lerper = root->GetNode().Add<MLerper>();
  lerper->Initialize(scrollView->Content(), kRestingSpeed);
}

void PCountriesNew::RenderScroll() {
  const auto base = MSpriteCache::Get("Skin_Tier1_Wind_Gloves");
  scrollView = MFactory::CreateMScrollView(root, base, "Scroll", Layout::VERTICAL, 0, 0, 1);
  scrollView->MakeBaseTransparent().SetSize(900, 820).SetContianerSize(900, 820).SetManualScroll();
  // Rows are 120 high and overlap by 10, which gives the pitch of 110 that `PCountryNew::kPitch`
  // counts on.
  scrollView->Content()->SetVerticalLayoutParams(Anchor::MiddleCenter, -10).SetVerticalLayoutConstraints(false, false);
  scrollView->Content()->AddCanvasGroup(0);
}

Ref<MButton> PCountriesNew::RenderArrow(const std::string& name, float posY, const std::string& pressClip, int step) {
  const auto arrow = MFactory::CreateMButton(root, MSpriteCache::Get("Comic_Arrow"), name, nullptr, 349, posY, 1);
  // The move keeps the arrow it belongs to, because it polls that arrow before each step to see
  // whether it is still held.
  return arrow->EnableBloopAndTrackHoldingOld(pressClip, New<PIPELINE_MOVE_COUNTRY>(*this, arrow, step));
}

PCountriesNew& PCountriesNew::Populate() {
  for (int i = 0; i < countries->size(); ++i) {
    const Ref<PCountryNew> row = New<PCountryNew>(scrollView->Content())->SetSharedData(countries->get(i)).Render();
    // The offset becomes -330 + 110 * i: -330 for row 0, 0 for row 3 and 220 for row 5. Rows are
    // appended to the list, so filling it again needs `DestroyAll` first.
    row->SetIndexClick(i).SetMoveBy(i).AddScriptedEvent(New<PIPELINE_MOVE_COUNTRY>(*this, i));
    pCountries.push_back(row);
  }

  // Two countries give min(3, 1) = 1, the last row. The table must hold at least one, as an index
  // of -1 makes `SelectedRow` throw.
  selectedCountry = std::min(kMiddleRow, countries->size() - 1);
  SelectedRow().SetFirstState();
  lerper->SetPosition(SelectedRow().GetMoveby());
  lerper->EndLerp(kRestingSpeed);
  BindChoose();
  return *this;
}

PCountriesNew& PCountriesNew::DestroyAll() {
  // Moves stop before the rows go, since a move that resumed later would look up its row in an
  // emptied list.
  for (const Routine& move : std::exchange(moves, {})) move.Stop();
  for (const Ref<PCountryNew>& row : std::exchange(pCountries, {})) row->Destroy();
  return *this;
}

void PCountriesNew::BindChoose() {
  choose->AddScriptedEvent(New<PIPELINE_COUNTRY_CHOOSE_CONFIRM_NEW>(countries->get(selectedCountry)));
}

void PIPELINE_MOVE_COUNTRY::ScriptedEvent() {
  // Finished moves are dropped at each new one; those still running stay listed so that
  // `DestroyAll` can stop them.
  std::erase_if(list->moves, [](const Routine& move) { return !move.IsRunning(); });
  list->moves.push_back(iExecute());
}

Routine PIPELINE_MOVE_COUNTRY::iPipeline() {
  const ScopeExit run = ReportRunning();
  if (arrow) {
    // Both conditions are tested between steps, so letting go during a step still lets that step
    // finish.
    while (arrow->IsHolding() && CanStep()) {
      co_await iMoveTo(list->selectedCountry + addToSelectedCountry);
      list->lerper->IncrementSpeed(kTopSpeed, kSpeedGain);
    }
  } else {
    co_await iMoveTo(clickedOn);
  }

  // Also reached when an arrow at the end of the list made no step; the button is then bound to
  // the same country again.
  list->lerper->EndLerp(kRestingSpeed);
  list->choose->Animations().Play("nextOnChange");
  list->BindChoose();
}

Routine PIPELINE_MOVE_COUNTRY::iMoveTo(int position) {
  // Must come before the index changes, because `SelectedRow` looks the row up through it.
  list->SelectedRow().OnDeselect();
  list->selectedCountry = position;
  list->lerper->SetPosition(list->SelectedRow().GetMoveby());
  list->lerper->StartLerp();
  // At the resting speed of 15 a step waits 3.75 / 15 = 0.25 s, and at 45 about 0.083 s, so the
  // pause shrinks as the list speeds up.
  co_await WaitSeconds(kMoveLength / list->lerper->GetSpeed());
  list->SelectedRow().OnSelect();
}

bool PIPELINE_MOVE_COUNTRY::CanStep() const {
  // With ten countries and the last selected, a step of 1 gives 10, which is refused; from row 0 a
  // step of -1 is refused too.
  const int position = list->selectedCountry + addToSelectedCountry;
  return position >= 0 && position < list->countries->size();
}
