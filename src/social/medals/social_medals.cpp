/*
 * Lays out a profile's medals as buttons in one grid per page and pages through them by enabling
 * one grid and disabling another. SetSharedData has to run before rendering, because
 * RenderPipeline reads both the player and the medals. Rendering leaves the last page showing, and
 * NextPage and PreviousPage move on from there. The page index is static, so it is shared between
 * instances, while the grids belong to one.
 */
#include "social/medals/social_medals.h"

#include "domain/player/player.h"
#include "framework/entities/scroll_content.h"
#include "social/medals/medal_popup.h"
#include "social/model/medal.h"

namespace {

constexpr float kCell = 120;
constexpr float kRowGap = 10;
constexpr int kColumns = 3;
constexpr int kRows = PSocialMedals::kPerPage / kColumns;

}  // namespace

PSocialMedals& PSocialMedals::SetSharedData(Ref<Player> owner, Ref<Medals> shown) {
  player = std::move(owner);
  playerMedals = std::move(shown);
  return *this;
}

void PSocialMedals::RenderPipeline() {
  contents.clear();
  medals.clear();
  for (int page = 0; page < ReturnMaxPage(); ++page) {
    // Hides the page made just before, so only the last stays enabled: 20 medals give 20 / 15 + 1
    // = 2 pages, and currentPage ends at 1.
    if (!contents.empty()) contents.back()->Disable();
    const Ref<MSVContent> grid = MFactory::CreateMSVContent(root, "content", Layout::GRID, true, 80, 450);
    grid->SetGridLayoutParams(kCell, kCell, 0, kRowGap, Anchor::UpperLeft).SetGridColumnCount(kColumns);
    grid->SetGridLayoutStartCorner(GridCorner::UpperLeft).OverrideSorting(4);
    // The page hangs from its upper left corner, and holds five rows.
    grid->GetRectTransform().SetPivot({0, 1});
    grid->GetRectTransform().SetSize({kColumns * kCell, kRows * (kCell + kRowGap)});
    contents.push_back(grid);
    currentPage = page;
  }

  if (player->wasBetaTester()) {
    AddMedalButton(contents.front(), New<Medal>("BETA TESTER", "2017/12/12", 1, "Social_Rank_Beta", "0"));
  }
  if (player->wasHallOfFame()) {
    AddMedalButton(contents.front(), New<Medal>("BETA TESTER", "2017/12/12", 1, "Social_Rank_Beta_Hall_Of_Fame", "0"));
  }
  for (int i = 0; i < playerMedals->size(); ++i) {
    // Medal 17 goes to page 17 / 15 = 1. The extra page in ReturnMaxPage guarantees a grid for the
    // highest index.
    medals.push_back(AddMedalButton(contents.at(i / kPerPage), playerMedals->get(i)));
  }
}

Ref<MButton> PSocialMedals::AddMedalButton(const Ref<MSVContent>& page, Ref<Medal> medal) {
  const auto button = MFactory::CreateMButton(page, MSpriteCache::Get(medal->getIcon()), "medal", nullptr, 0, 0, 1);
  // A cell of the grid decides the medal's size, whatever its picture's.
  button->SetSize(kCell, kCell);
  // The medal is moved away here, so its icon has to be read before this.
  button->AddScriptedEvent(New<EVENT_POPUP_MEDAL_OPEN>(std::move(medal), button));
  return button;
}

PSocialMedals& PSocialMedals::NextPage() {
  contents.at(currentPage)->Disable();
  contents.at(++currentPage)->Enable();
  return *this;
}

PSocialMedals& PSocialMedals::PreviousPage() {
  contents.at(currentPage)->Disable();
  contents.at(--currentPage)->Enable();
  return *this;
}

bool PSocialMedals::CurrentIsMax() const { return currentPage == playerMedals->size() / kPerPage; }

int PSocialMedals::ReturnMaxPage() const { return playerMedals->size() / kPerPage + 1; }

Ref<PSocialMedals> PSocialMedals::CheckRank() {
  const int rank = player->getMyRank();
  return rank >= 1 && rank <= 3 ? Ref<PSocialMedals>(*this) : nullptr;
}
