/*
 * Draws the player's bonus in four elements as gauges and plays a clip when one has changed.
 * PCustStats hands the cached player to its four rows, and each row compares the present bonus
 * with the number on its own label. On a difference a coroutine waits for the customization scene,
 * plays the clip and then writes the new number and fill. The label is thus the record of the last
 * shown value and must hold a plain integer.
 */
#include "items/views/cust_stats.h"

#include "customization/customization_scene.h"
#include "domain/constants/constants.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/view_kit.h"
#include "framework/widgets/bars/fillable.h"
#include "framework/widgets/bubbles/bubble_commands.h"
#include "host/core/string_utils.h"

namespace {

/// How much of a gauge is filled at a value of 0: when it is built, and after a change.
constexpr float kFirstEmptyFill = 0.35f;
constexpr float kLaterEmptyFill = 0.305f;
constexpr float kTextY = 23;

// The gauge starts part full, and the value spreads over the rest. At half the maximum the first
// drawing gives 0.35 + 0.65 * 0.5 = 0.675, and a later one 0.305 + 0.695 * 0.5 = 0.6525. The cast
// to float keeps the division from being cut to a whole number.
float FillOf(int value, float emptyFill) { return Lerp(emptyFill, 1, float(value) / CONSTANTS::MAX_STAT_VALUE); }

}  // namespace

PCustStat& PCustStat::SetSharedData(Ref<Player> value, std::string element) {
  player = std::move(value);
  statName = std::move(element);
  return *this;
}

int PCustStat::Value() const { return player->getFinalBonus(statName); }

void PCustStat::RenderPipeline() {
  const auto explain = New<PIPELINE_BUBBLE_INFO_SHOW>(CONSTANTS_UI::GetBubbleInfoStat(statName));
  btn = MFactory::CreateMButton(root, nullptr, "btnBloop", explain, 0, 0, 1)->SetSize(300, 110);
  // The button's own picture is fully transparent: it serves as a tap area of 300 by 110, and the
  // visible parts hang from it.
  btn->EnableBloopAndTrackHolding("cardOnSelect").MImage()->SetAlpha(0);

  const std::string sprite = "Customization_Stat_" + statName;
  statBg = MFactory::CreateMImage(btn, MSpriteCache::Get(sprite + "_Bg"), "statBg", 0, 0, 1);
  stat = New<PFillable>(MFactory::NULL_WORLD(btn))->Render().SetImage(MSpriteCache::Get(sprite));
  // Asked once: working a bonus out goes through all that the player wears.
  const int value = Value();
  stat->SetFillAmount(FillOf(value, kFirstEmptyFill));

  baseValue = MFactory::CreateMText(btn, std::to_string(value), "baseValue", -377, kTextY, 30);
  baseValue->SetAlignment(Anchor::MiddleRight);
  maxValue = MFactory::CreateMText(btn, "/" + std::to_string(CONSTANTS::MAX_STAT_VALUE), "maxValue", 69, kTextY, 30);
  toAdd = MFactory::CreateMText(btn, "", "toAdd", -386, 0, 85)->SetAlignment(Anchor::MiddleRight).SetAlpha(0);

  MAnimations& clips = btn->EnableAnimations().Animations();
  clips.AddPreMadeAnimation("stats/statAddLeft").AddPreMadeAnimation("stats/statAddRight").PlayAutomatically(false);
}

// The difference is worked out first, and with none no coroutine is started.
PCustStat& PCustStat::Update() {
  SetToAdd();
  if (toAddValue != 0) MCoroutine::Instance().Init(iUpdateStat());
  return *this;
}

// With 40 on the label and a bonus of 55 the text is a green "+15"; the other way round it is a
// red "-15", whose sign comes from the number itself. The alpha of 0 keeps the text unseen until
// the clip runs.
void PCustStat::SetToAdd() {
  toAddValue = ClampedDifference(Value(), baseValue->GetIntValue());
  const bool rose = toAddValue > 0;
  toAdd->SetText((rose ? "+" : "") + std::to_string(toAddValue));
  toAdd->SetColor(rose ? Color{0, 255, 0} : Color{255, 0, 0}, 0);
}

Routine PCustStat::iUpdateStat() {
  // The gauge may go away while this routine is suspended, so absence ends the wait too, and it is
  // checked after each wait before a member is touched.
  co_await WaitUntil([&] { return IsAbsent() || SCustomization::Instance().IsActive(); });
  if (IsAbsent()) co_return;
  const bool isOnLeft = strings::IsOneOf(statName, {CONSTANTS::FIRE, CONSTANTS::WIND});
  btn->Animations().Play(isOnLeft ? "statAddLeft" : "statAddRight");
  co_await WaitSeconds(1.5f);
  if (IsAbsent()) co_return;
  // Read again after the 1.5 seconds, so a change made during the clip is included in what is
  // written.
  const int value = Value();
  baseValue->SetText(value);
  stat->SetFillAmount(FillOf(value, kLaterEmptyFill));
}

PCustStat& PCustStat::ReverseFillOrigin() { return After(stat->SetFillOrigin(FillOrigin::Right)); }

// Moves both numbers about 59 units to the left of where rendering put them, -377 to -436 and 69
// to 9.5, to suit a gauge that fills from the right.
PCustStat& PCustStat::SetTextPosForReversed() {
  baseValue->SetPosition(-436, kTextY);
  return After(maxValue->SetPosition(9.5f, kTextY));
}

void PCustStats::RenderPipeline() {
  fire = CreateRow(CONSTANTS::FIRE, -327, 196);
  wind = CreateRow(CONSTANTS::WIND, -376, 55);
  water = CreateRow(CONSTANTS::WATER, 327, 196)->ReverseFillOrigin().SetTextPosForReversed();
  earth = CreateRow(CONSTANTS::EARTH, 376, 55)->ReverseFillOrigin().SetTextPosForReversed();
}

Ref<PCustStat> PCustStats::CreateRow(const char* element, float x, float y) {
  const auto row = New<PCustStat>(MFactory::NULL_WORLD(root)->AddRaycaster());
  // The data goes in before Render, which already reads the element's name and the player's bonus.
  row->SetSharedData(MDomainCache::player, element).Render();
  return row->SetName(strings::Capitalized(element) + "Stat").SetPosition(x, y);
}

// The player is passed anew each time, so a Player object that has been replaced in the cache is
// picked up before the comparison.
PCustStats& PCustStats::Update() {
  fire->SetSharedData(MDomainCache::player, CONSTANTS::FIRE).Update();
  wind->SetSharedData(MDomainCache::player, CONSTANTS::WIND).Update();
  water->SetSharedData(MDomainCache::player, CONSTANTS::WATER).Update();
  earth->SetSharedData(MDomainCache::player, CONSTANTS::EARTH).Update();
  return *this;
}
