/*
 * Shows the player what is waiting in MDomainCache, one screen per kind, stacked on canvases of
 * their own. Each notice follows the same path: ShouldBeCreated tests the cached list, and
 * ScriptedEvent opens a middle screen with its content and passes the view to Created. ShowAll
 * drives the medals and the gifts through that path, gives each a sorting layer and finally
 * chooses what closing each one does. The cache has to be filled before ShowAll runs, since a list
 * that is missing counts as nothing to show.
 */
#include "social/notices/load_notices.h"

#include "chests/model/reward.h"
#include "chests/views/items_bought.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/entities/canvas.h"
#include "framework/entities/factory.h"
#include "framework/widgets/popups/middle_screen_commands.h"
#include "social/model/medal.h"
#include "social/model/rank.h"
#include "social/rankings/last_week.h"

namespace {

/// Above the popups of the menus, below the splash.
constexpr int kPlaceOfNotices = 10;

/// The top-level canvas on which a notice opens its screen.
Ref<MCanvas> NoticeCanvas(int sortingLayer) {
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(nullptr)->AddRaycaster();
  canvas->OverrideSorting(sortingLayer);
  return canvas;
}

/// Opens the items-received screen over the menus and hands it to the notice for its back button.
Ref<PMSItemsBought> OpenReceived(std::vector<Ref<Reward>> rewards, int sortingLayer) {
  const Ref<PMSItemsBought> view = New<PMSItemsBought>(NoticeCanvas(sortingLayer));
  view->SetSharedData(std::move(rewards)).SetInMainMenu(true);
  // The rewards and the menu mode are set before this command runs, so that it opens a view that
  // is already complete.
  New<EVENT_MIDDLESCREEN_OPEN>(view, nullptr, false)->Execute();
  return view;
}

}  // namespace

// Content reads `myMedals` without a test of its own, so it may be called only after this has
// returned true.
bool EVENT_NOT_SEEN_MEDALS::ShouldBeCreated() {
  return MDomainCache::myMedals && !MDomainCache::myMedals->getUnseen().empty();
}

std::vector<Ref<Reward>> EVENT_NOT_SEEN_MEDALS::Content() {
  std::vector<Ref<Reward>> rewards;
  for (const Ref<Medal>& medal : MDomainCache::myMedals->getUnseen()) {
    // The items-received screen takes rewards, so each medal is wrapped in one that carries its id
    // and icon.
    rewards.push_back(New<Reward>(medal->getId(), "valute", "medal", medal->getIcon(), 1));
  }
  return rewards;
}

void EVENT_NOT_SEEN_MEDALS::ScriptedEvent() {
  const std::vector<Ref<Reward>> rewards = Content();
  Created(OpenReceived(rewards, GetSortingLayer()));
}

bool EVENT_NOT_SEEN_GIFTS::ShouldBeCreated() { return MDomainCache::myGifts && !MDomainCache::myGifts->isEmpty(); }

std::vector<Ref<Reward>> EVENT_NOT_SEEN_GIFTS::Content() {
  const auto& gifts = MDomainCache::myGifts->getCollection();
  // Iterators are no rewards, so the braces pick the vector's range constructor. The cached
  // collection keeps its entries.
  return {gifts.begin(), gifts.end()};
}

void EVENT_NOT_SEEN_GIFTS::ScriptedEvent() {
  const std::vector<Ref<Reward>> rewards = Content();
  Created(OpenReceived(rewards, GetSortingLayer()));
}

namespace {

// Covers a list that was not loaded as well as one that is empty.
bool HoldsEntries(const Ref<Ranks>& ranks) { return ranks && !ranks->isEmpty(); }

/// Opens last week's page for `ranks` over the menus, and returns it.
Ref<PMSRankingsShow> OpenLastWeek(int sortingLayer, const Ref<Ranks>& ranks, std::string title, bool inCountry) {
  const auto view = New<PMSRankingsShow>(NoticeCanvas(sortingLayer));
  view->SetSharedData(ranks, std::move(title)).SetInMainMenu(true);
  if (inCountry) view->SetIsCountry();
  New<EVENT_MIDDLESCREEN_OPEN>(view, nullptr, false)->Execute();
  return view;
}

}  // namespace

bool EVENT_NOT_SEEN_LAST_WEEK_RANKS::ShouldBeCreated() { return HoldsEntries(MDomainCache::lastWeekRanks); }

void EVENT_NOT_SEEN_LAST_WEEK_RANKS::ScriptedEvent() {
  Created(OpenLastWeek(GetSortingLayer(), MDomainCache::lastWeekRanks, "LAST WEEK TOP PLAYERS", false));
}

bool EVENT_NOT_SEEN_LAST_WEEK_RANKS_BY_COUNTRY::ShouldBeCreated() {
  return HoldsEntries(MDomainCache::lastWeekRanksByCountry);
}

void EVENT_NOT_SEEN_LAST_WEEK_RANKS_BY_COUNTRY::ScriptedEvent() {
  // The player is read without a test and must be in the cache by now.
  const std::string title = "LAST WEEK TOP PLAYERS IN " + MDomainCache::player->getCountryName();
  Created(OpenLastWeek(GetSortingLayer(), MDomainCache::lastWeekRanksByCountry, title, true));
}

void load_notices::ShowAll() {
  const std::vector<Ref<AmOnLoadEvent>> notices{New<EVENT_NOT_SEEN_MEDALS>(), New<EVENT_NOT_SEEN_GIFTS>()};
  // With two notices the count starts at 2 + 10 = 12. If both open, the medals get 12 and the
  // gifts 11, so the medals cover the gifts and both stay above layer 10.
  int sortingLayer = static_cast<int>(notices.size()) + kPlaceOfNotices;
  // Stays 0 when nothing is due, and also when only the medals are.
  int lastDue = 0;
  // The last due notice lies lowest and is the last one the player reaches. With medals and gifts
  // both due, this gives 1, the gifts.
  for (int i = 0; i < std::ssize(notices); ++i) {
    if (notices[i]->ShouldBeCreated()) lastDue = i;
  }
  for (const Ref<AmOnLoadEvent>& notice : notices) {
    if (!notice->ShouldBeCreated()) continue;
    // The layer must be set before Execute, because ScriptedEvent reads it to make the notice's
    // canvas.
    notice->SetSortingLayer(sortingLayer).Execute();
    // A notice that opened no screen uses up no layer; the next one takes it.
    if (notice->IsCreated()) --sortingLayer;
  }
  // Needs a loop of its own after the screens are open, as it decides how each view just handed to
  // Created is closed.
  for (int i = 0; i < std::ssize(notices); ++i) {
    if (i == lastDue) {
      notices[i]->LoadPrefabCloseMiddleScreen();
    } else {
      notices[i]->LoadPrefabDestroy();
    }
  }
}
