/*
 * Builds the scrolling list of belts, binds it to the tournaments and catalogues, and turns a belt
 * into a scroll position. RenderPipeline makes the levels once from the data set before it; Update
 * later binds new data to those same levels. Scrolling, the close command and the tour's steps
 * work on widgets made in RenderPipeline, so they need a rendered screen. The tour switches off
 * closing and scrolling first, and its later steps bring them back and reset the canvas.
 */
#include "progression/all_progress/progress_preview.h"

#include "app/scenes/static_objects.h"
#include "customization/model/set_sections.h"
#include "customization/views/dummy_section.h"
#include "domain/constants/sprite_names.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/entities/camera.h"
#include "framework/entities/scroll_view.h"
#include "items/model/ability.h"
#include "items/model/character.h"
#include "items/model/skin.h"
#include "progression/all_progress/progress_commands.h"
#include "progression/all_progress/progress_level.h"
#include "progression/model/tournament_info.h"

namespace {

/// The table of scroll values counts from the first dan's level, as if the list began there.
constexpr int kLevelsInTable = 10;
// Also part of HeightAboveTable, so changing it shifts the scroll offsets as well.
constexpr float kLevelSpacing = 10;
constexpr float kScrollSeconds = 1.3f;
constexpr Color kHighestBeltTape{201, 195, 15};

}  // namespace

PAllProgressPreview& PAllProgressPreview::SetSharedData(Ref<TournamentsInfo> newTournaments,
                                                        Ref<SetSections<Character>> newCharacters,
                                                        Ref<SetSections<Skin>> newSkins,
                                                        Ref<SetSectionsBar<Ability>> newAbilities) {
  tournaments = std::move(newTournaments);
  characters = std::move(newCharacters);
  skins = std::move(newSkins);
  abilities = std::move(newAbilities);
  return *this;
}

void PAllProgressPreview::RenderPipeline() {
  bg = MFactory::CreateMImage(root, MSpriteCache::Get("Main_BG"), "bg", 0, 0, 3)->BlockInput();

  // A taller screen shows more above and below the list, which would be cut off short of its top edge: there it
  // reaches further by as much, with as much room before its first level and after its last, so that every scroll
  // value shows the belts where the design's screen does.
  const float beyond = MCamera::BelowTheDesign();
  scrollView = MFactory::CreateMScrollView(root, MSpriteCache::Get(sprite_names::DEFAULT_SPRITE), "scrollView",
                                           Layout::VERTICAL, 0, -22, 1);
  // With `beyond` at 100 the view is 2369 high around the same centre, and the padding adds 100 at
  // either end of the content.
  scrollView->SetSize(1120, 2169 + 2 * beyond).MakeBaseTransparent();
  scrollView->Content()->SetVerticalLayoutParams(Anchor::MiddleCenter, kLevelSpacing);
  scrollView->Content()->SetVerticalPadding(0, 0, beyond, beyond);
  New<PCBDummySectionFix>(scrollView->Content())->Render().SetLayoutHeight(1200);
  RenderLevels();

  const auto hide = New<EVENT_ALL_PROGRESS_HIDE>(*this);
  close = MFactory::CreateCloseBar(root, hide);
  closeTxt = MFactory::CreateMText(close, "Close", "closeTxt", 0, 11, 70);
}

// Runs from the last belt down to the first, so that the highest lands at the top of the list.
// `levels` gets the same order.
void PAllProgressPreview::RenderLevels() {
  levels.clear();
  for (int index = tournaments->size() - 1; index >= 0; --index) {
    const auto level = New<PAllProgressPreviewLevel>(MFactory::NULL_WORLD(scrollView->Content())->AddVerticalLayout());
    // A belt begins where the one before it ends.
    Bind(*level, index, index > 0 ? tournaments->get(index - 1)->getRequiredMedals() : 0);
    level->Render().SetName("level" + std::to_string(index));
    // `levels` is still empty just for the first level made, the highest belt, so this check has
    // to stand before the push. The tapes exist only once the level is rendered.
    if (levels.empty()) level->CustomizeBelt(kHighestBeltTape);
    levels.push_back(level);
  }
}

void PAllProgressPreview::Bind(PAllProgressPreviewLevel& level, int index, int medals) const {
  const BeltItems items{characters->getAt(index), skins->getAt(index), abilities->getAt(index)};
  level.SetSharedData(tournaments->get(index), items, index, medals);
}

// `levels` is stored in reverse: with 12 levels, belt 0 is at position 11 and belt 11 at position
// 0. The loop stops at the smaller of the two counts, so data with more or fewer belts than were
// built cannot lead outside either list.
PAllProgressPreview& PAllProgressPreview::Update() {
  const int built = std::ssize(levels);
  for (int index = 0; index < std::min(built, tournaments->size()); ++index) {
    PAllProgressPreviewLevel& level = *levels.at(built - 1 - index);
    // The medals are drawn when a level is rendered, and its Update leaves them alone, so 0 does
    // not show.
    Bind(level, index, 0);
    level.Update();
  }
  return *this;
}

PAllProgressPreview& PAllProgressPreview::SetCloseEvent(Ref<AMScriptableEvent> command) {
  return After(close->AddScriptedEvent(std::move(command)));
}

float PAllProgressPreview::HeightAboveTable() const {
  // One level takes 850 + 10 = 860. Twelve levels give 2 * 860 = 1720, ten give 0 and nine give
  // -860. The size is cast to int first, because an unsigned subtraction would wrap around below
  // ten.
  return float(int(levels.size()) - kLevelsInTable) * (PAllProgressPreviewLevel::kHeight + kLevelSpacing);
}

float PAllProgressPreview::ScrollValueOf(const std::string& belt) const {
  // With 12 levels, belt 3 has 1720 added to its table value, while belt 10 uses its value
  // unchanged.
  const bool isInTable = tournaments->getIndexOf(belt) < kLevelsInTable;
  return float(TournamentsInfo::getScrollValue(belt)) + (isInTable ? HeightAboveTable() : 0);
}

float PAllProgressPreview::ScrollValueBefore(const std::string& belt) const {
  return float(TournamentsInfo::getScrollValuePrevious(belt)) + HeightAboveTable();
}

PAllProgressPreview& PAllProgressPreview::ScrollTo(float value) { return After(scrollView->SetScroll(value)); }

PAllProgressPreview& PAllProgressPreview::AnimateScrollTo(float from, float to) {
  const std::string clip = "contentScroll" + MDomainCache::player->getBelt();
  MAnimations& animations = scrollView->Content()->EnableAnimations().Animations();
  return After(animations.AddAnimationMoveY(kScrollSeconds, from, to, clip).Play(clip).PlayAutomatically(false));
}

// Leaves the screen without closing or scrolling, so EnableAllAfterTutorial must follow, even if
// the tour is cut short.
PAllProgressPreview& PAllProgressPreview::AnimateAfterTutorial() {
  close->Disable();
  scrollView->DisableScroll();
  return PlayOnRoot("allProgress/allProgressShowoff", "allProgressShowoff");
}

PAllProgressPreview& PAllProgressPreview::EnableAllAfterTutorial() {
  close->Enable();
  return After(scrollView->EnableScroll());
}

PAllProgressPreview& PAllProgressPreview::FadeOut() {
  RootCanvas()->AddCanvasGroup(1);
  return PlayOnRoot("splashScreen/splashScreenFadeOut", "splashScreenFadeOut");
}

// Puts the canvas group back to 1 after the fade and the sorting order back to 0 after the tour's
// higher one, as the same screen is shown again later. The mask returns here because the tour does
// not end through the usual hide command.
PAllProgressPreview& PAllProgressPreview::RestoreToDefaultAfterTut() {
  RootCanvas()->AddCanvasGroup(1).OverrideSorting(0);
  SStaticObjects::Instance().ShowMask();
  return *this;
}

// The path loads the clip and the clip's name plays it, so the two must belong together.
PAllProgressPreview& PAllProgressPreview::PlayOnRoot(const std::string& path, const std::string& clip) {
  return After(root->EnableAnimations().Animations().AddPreMadeAnimation(path).Play(clip).PlayAutomatically(false));
}
