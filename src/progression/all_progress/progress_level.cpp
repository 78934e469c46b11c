/*
 * Draws one belt's level: the belt itself, a row of its tournament kinds, and a button with the
 * count of its items. The level passes its data down to the parts and renders them in turn, so
 * SetSharedData must precede Render at each step. The item totals are taken when the data is
 * bound, not when the text is drawn. To refresh a level, bind it again and then call Update, which
 * leaves the belt and the row as they were.
 */
#include "progression/all_progress/progress_level.h"

#include <fmt/core.h>

#include "domain/constants/constants.h"
#include "framework/entities/scroll_content.h"
#include "framework/widgets/bubbles/bubble_commands.h"
#include "progression/all_progress/progress_commands.h"
#include "progression/model/tournament_info.h"

namespace {

/// Side by side on the screen. A longer row is shrunk.
constexpr std::size_t kKindsThatFit = 6;

}  // namespace

PAllProgressBelt& PAllProgressBelt::SetSharedData(std::string newBelt, int newMedals) {
  beltData = std::move(newBelt);
  medalsData = newMedals;
  return *this;
}

void PAllProgressBelt::RenderPipeline() {
  belt = MFactory::CreateMImage(root, MSpriteCache::Get("Progress_Belt"), "belt", 0, 0, 1)
             ->SetColor(CONSTANTS::getBeltColor(beltData));
  const Ref<host::Sprite> tape = MSpriteCache::Get("Progress_Belt_Tape");
  beltTape1 = MFactory::CreateMImage(root, tape, "tape1", -284, -5, 1);
  // The same picture serves both ends, mirrored on the right.
  beltTape2 = MFactory::CreateMImage(root, tape, "tape2", 284, -5, 1)->FlipX();
  beltName = MFactory::CreateMText(root, CONSTANTS::getBeltFullName(beltData), "beltName", 0, 17, 65);
  medals = MFactory::CreateMText(root, fmt::format("<color=#FFEE00FF>{}+#</color>", medalsData), "medals", 0, -58, 40)
               ->SetColor(255, 255, 0, 255);
}

// The tapes are made in RenderPipeline, so this can be called only on a rendered belt.
PAllProgressBelt& PAllProgressBelt::SetTapeColor(Color color) {
  beltTape1->SetColor(color);
  return After(beltTape2->SetColor(color));
}

PAllProgressStory& PAllProgressStory::SetSharedData(std::string newTypeIcon, int newCount) {
  typeIcon = std::move(newTypeIcon);
  count = newCount;
  return *this;
}

// `typeIcon` picks both the picture and the bubble's text, so it must match a sprite's name:
// "BOSS" loads "Tournament_Type_BOSS".
void PAllProgressStory::RenderPipeline() {
  // The emblem sits high in its picture, and would reach into the belt above.
  story = MFactory::CreateMButton(root, MSpriteCache::Get("Tournament_Type_" + typeIcon), "story", nullptr, 0, -60, 1);
  const Ref<BubbleInfo> bubble = CONSTANTS_UI::GetBubbleInfoTournament(typeIcon);
  story->AddScriptedEvent(New<PIPELINE_BUBBLE_INFO_SHOW_WORLD_POSITION>(bubble, story));
  story->EnableBloopAndTrackHolding("cardOnSelect");
  countTxt = MFactory::CreateMText(root, fmt::format("x{}", count), "count", 0, -87, 70);
}

void PActiveStoriesPreview::RenderPipeline() {
  storiesHolder = MFactory::CreateMSVContent(root, "storiesHolder", Layout::GRID, /*destroyFitter=*/false, 0, 0);
  // The negative spacing makes neighbouring cells overlap, so each further kind adds 166 to the
  // width: six take 5 * 166 + 256 = 1086. Twelve columns are more than the eight kinds that
  // Populate can add, which keeps them in a single row.
  storiesHolder->SetGridLayoutParams(256, 256, -90, 0, Anchor::MiddleCenter).SetGridColumnCount(12);
}

// Needs the holder from RenderPipeline, so it comes after Render. It appends without clearing, so
// a second call would repeat the kinds.
PActiveStoriesPreview& PActiveStoriesPreview::Populate() {
  Add("TUTORIAL", tournaments->getTutorialTournaments());
  Add("NORMAL", tournaments->getNormalTournaments());
  Add("ELEMENT_all", tournaments->getElementTournaments());
  Add("CHALLENGE", tournaments->getChallengeTournaments());
  Add("SURVIVAL", tournaments->getSurvivalTournaments());
  Add("GOLDEN_ENDLESS", tournaments->getGoldenEndlessTournaments());
  Add("GOLDEN_PROGRESS", tournaments->getGoldenProgressTournaments());
  Add("BOSS", tournaments->getBossTournaments());
  // Shrinks the whole row in proportion: eight kinds give 6 / 8 = 0.75, while six or fewer keep
  // their size. Both numbers are cast first, as an integer division would give 0.
  if (stories.size() > kKindsThatFit) storiesHolder->SetScale(float(kKindsThatFit) / float(stories.size()));
  return *this;
}

void PActiveStoriesPreview::Add(const std::string& typeIcon, int count) {
  // A kind the belt lacks must not enter `stories`, whose size decides the scale of the row.
  if (count <= 0) return;
  const auto story = New<PAllProgressStory>(MFactory::NULL_WORLD(storiesHolder)->AddRaycaster());
  stories.push_back(story->SetSharedData(typeIcon, count).Render().SetName(typeIcon).SetScale(0.7f));
}

PAllProgressPreviewLevel& PAllProgressPreviewLevel::SetSharedData(Ref<TournamentInfo> info, BeltItems newItems,
                                                                  int newIndex, int newMedals) {
  tournamentInfo = std::move(info);
  items = std::move(newItems);
  // Reads the member, as `info` has been moved from by now. The belt's info must not be null.
  belt = tournamentInfo->getId();
  index = newIndex;
  medals = newMedals;

  const BeltItems::Tally tally = items.Count();
  itemsCollected = tally.unlocked;
  maxItems = tally.size;
  return *this;
}

void PAllProgressPreviewLevel::RenderPipeline() {
  // An invisible image that gives the level its place in the list. The preview's scroll offsets
  // are worked out from the same kHeight, so the level's real height has to agree with it.
  bgHolder = MFactory::CreateMImage(root, nullptr, "bgHolder", 0, 0, 1)->SetAlpha(0);
  bgHolder->AddLayoutElement(/*ignoreLayout=*/false).SetLayoutElementMinHeight(kHeight);

  progressBelt = New<PAllProgressBelt>(MFactory::NULL_WORLD(bgHolder))->SetSharedData(belt, medals).Render();
  progressBelt->SetName("Belt").SetPosition(0, 729);
  storiesPreview = New<PActiveStoriesPreview>(MFactory::NULL_WORLD(bgHolder))->SetSharedData(tournamentInfo).Render();
  storiesPreview->SetName("Stories").SetPosition(0, 543).Populate();

  const Ref<MCanvas> barHolder = MFactory::NULL_WORLD(bgHolder)->AddRaycaster().SetName("ItemsCollectedBar");
  barHolder->SetPosition(0, 310).SetScale(0.91f);
  itemsCollectedBar = MFactory::CreateMButton(barHolder, MSpriteCache::Get("Items_Collected_Bar"), "itemsCollectedBar",
                                              nullptr, 0, 0, 1);
  itemsCollectedBar->EnableBloopAndTrackHolding("cardOnSelect");
  itemsCollectedBarTxt = MFactory::CreateMText(itemsCollectedBar, "", "itemsCollectedBarTxt", 136, 11, 62)
                             ->SetAlignment(Anchor::MiddleLeft);
  // The bar has neither its text nor its command until this call.
  Update();
}

PAllProgressPreviewLevel& PAllProgressPreviewLevel::Update() {
  // A reload replaces the catalogues, so the popup must be given the sections that are bound now.
  itemsCollectedBar->AddScriptedEvent(New<EVENT_ALL_PROGRESS_SHOW_CARDS>(items, index));
  return After(itemsCollectedBarTxt->SetText(fmt::format("Items collected: {}/{}", itemsCollected, maxItems)));
}
