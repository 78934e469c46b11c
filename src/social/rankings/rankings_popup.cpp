/*
 * Opens the rankings popup from its button, fills it with the current and previous lists, and
 * switches them as its tabs are tapped. One popup is held in a static reference: it is built
 * ahead, hidden, once the menus are up, or else at the tap, and is then reused. To show a list,
 * the commands take it from the domain, place the player in it and then bind the rows. The static
 * selection in Ranks holds the choice shown; the refresh commands write it and Open reads it.
 * While the popup is shown, one routine rebinds it after a reload and another loads sprites.
 */
#include "social/rankings/rankings_popup.h"

#include <utility>

#include "app/reconnect/reconnect.h"
#include "app/scenes/main_menu.h"
#include "app/scenes/static_objects.h"
#include "domain/domain_access.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/debug.h"
#include "framework/widgets/popups/blocker.h"
#include "framework/widgets/popups/popup_commands.h"
#include "framework/widgets/popups/screen_message.h"
#include "host/animation/clip_player.h"
#include "host/scene/node.h"
#include "net/network_manager.h"
#include "net/servers/server_connection.h"
#include "social/rankings/previous_tops.h"
#include "social/rankings/rankings_chooser.h"
#include "social/rankings/rankings_list.h"

namespace {

// The list is drawn at half scale, so 625 and 1212 take up 312.5 and 606 of the background's
// units. Taking the position as the list's centre, both cases end at about the same bottom edge:
// -228 - 156.25 = -384.25 and -81 - 303 = -384. Changing a height therefore means changing its y
// too.
constexpr float kListTopHeight = 625;
constexpr float kListTopY = -228;
constexpr float kListFullHeight = 1212;
constexpr float kListFullY = -81;

void PlaceMe(Ranks& ranks, RanksCategory category, RanksType type, const char* trace = nullptr) {
  // Read before the call, as placeMe may clear it: the trace is written only when the flag went
  // from set to clear.
  const bool pending = ranks.shouldSort;
  ranks.placeMe(*MDomainCache::player, category, type, NetworkManager::Instance().Server()->getId());
  if (trace && pending && !ranks.shouldSort) MDebug::Log(trace);
}

/// What the chooser's tabs and periods show.
constexpr std::pair<RanksCategory, RanksType> kChoices[] = {{RanksCategory::PLAYERS, RanksType::WEEKLY},
                                                            {RanksCategory::PLAYERS, RanksType::ALL_TIME},
                                                            {RanksCategory::IN_COUNTRY, RanksType::WEEKLY},
                                                            {RanksCategory::IN_COUNTRY, RanksType::ALL_TIME},
                                                            {RanksCategory::COUNTRIES, RanksType::ALL_TIME}};

// Gives the number that containsMe is asked with: this week's medals for weekly, this season's for
// all time. Countries get -1 and the player is not read.
int PeriodMedals(RanksCategory category, RanksType type) {
  if (category == RanksCategory::COUNTRIES) return -1;
  const Player& me = *MDomainCache::player;
  return type == RanksType::WEEKLY ? me.getMyThisWeekMedals() : me.getMyThisSeasonMedals();
}

}  // namespace

void PRankings::RenderPipeline() {
  const auto show = New<EVENT_RANKINGS_SHOW>(*this, RanksCategory::PLAYERS, RanksType::WEEKLY);
  rankings = MFactory::CreateMButton(root, MSpriteCache::Get("Rank_Button"), "rankBtn", show, 400, 762, 1);
  rankings->EnableBloopAndTrackHolding("cardOnSelect");
  name = MFactory::CreateMText(rankings, "Ranks", "name", -28, 4.5f, 38);
  // The routine is static and holds its own reference to this view, which may be gone by the time
  // its waits end; it asks IsAbsent before building on it.
  MCoroutine::Instance().Init(iReadPopupAhead(Ref<PRankings>(*this)));
}

Routine PRankings::iReadPopupAhead(Ref<PRankings> self) {
  // Those of its frame, its chooser's buttons and the rows' backgrounds, and then the first list's rows.
  static constexpr const char* kPopupSprites[] = {"Rankings_BG",
                                                  "Rankings_Close",
                                                  "Rankings_Splash_Image",
                                                  "Rankings_Section_Tab",
                                                  "Rankings_Section_Tab_Pressed",
                                                  "Rankings_Type_Btn",
                                                  "Rankings_Type_Btn_Pressed",
                                                  "Rankings_Tab",
                                                  "Rankings_Tab_Me"};
  co_await WaitUntil([] { return SMainMenu::IsBuilt() && MButton::EventsEnabled(); });
  co_await WaitSeconds(1);
  for (const char* sprite : kPopupSprites) {
    MSpriteCache::Get(sprite);
    co_await NextFrame();
  }
  const Ref<Ranks> first = MDomainAccess::Instance().GetRanks(RanksCategory::PLAYERS, RanksType::WEEKLY);
  for (int i = 0; first && i < first->size(); ++i) {
    PRankingsTabs::ReadRowSpritesAhead(*first, i, RanksCategory::PLAYERS);
    co_await NextFrame();
  }
  // Building the popup at the first tap took most of that frame: it is built here, hidden, and its rows one a
  // frame after it, so that the tap only binds it to the lists as they are then.
  if (self->IsAbsent()) co_return;
  EVENT_RANKINGS_SHOW::BuildPopupAhead(self);
  const Ref<PRankingsPopup> popup = EVENT_RANKINGS_SHOW::rankingsPopup;
  while (popup && !popup->IsAbsent() && !popup->ShownBefore()) {
    co_await NextFrame();
    // Asked again after the wait, since a tap in the meantime shows the popup, and ShowFirst then
    // builds the remaining rows itself.
    if (popup->IsAbsent() || popup->ShownBefore() || !popup->BuildRowAhead()) break;
  }
}

PRankingsPopup& PRankingsPopup::SetSharedData(Ref<Ranks> current, Ref<Ranks> previous, RanksCategory shownCategory,
                                              RanksType shownType) {
  startingRanks = std::move(current);
  lastWeek = std::move(previous);
  category = shownCategory;
  type = shownType;
  return *this;
}

void PRankingsPopup::RenderPipeline() {
  const auto closeThis = New<EVENT_POPUP_CLOSE>(*this);
  blocker = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("blocker").SetScriptedEvent(closeThis);
  bg = MFactory::CreateMImage(root, MSpriteCache::Get("Rankings_BG"), "bg", 0, -30, 1.88f)->BlockInput();
  title = MFactory::CreateMText(bg, "RANKINGS", "title", 0, 394, 30);
  close = MFactory::CreateMButton(bg, MSpriteCache::Get("Rankings_Close"), "close", closeThis, 239, 390, 1);
  close->EnableBloopAndTrackHolding("cardOnSelect").SetSize(42, 42);

  // A missing previous list is shown as an empty one with an empty title, so that a tap on the box reads no title of
  // a list that is not there.
  const Ref<Ranks> previous = lastWeek ? lastWeek : New<Ranks>("", Ranks::List{});
  topPrevious = New<PRankingsTop3Previous>(MFactory::NULL_WORLD(bg)->AddRaycaster());
  topPrevious->SetSharedData(previous, category, type).Render().SetName("TopPrevious");
  topPrevious->SetShowMoreEvent(*this);

  rankingsTabs = New<PRankingsTabs>(MFactory::NULL_WORLD(bg)->AddRaycaster());
  rankingsTabs->SetShareData(startingRanks, category).Render().SetName("RankingsTabs");
  rankingsTabs->SetPosition(0, kListTopY).SetScale(0.5f);
  if (!rowsLater) rankingsTabs->Populate(*this);

  // The chooser comes last because its commands hold the list and the previous tops made above.
  rankingsChooser = New<PRankingsChooser>(MFactory::NULL_WORLD(bg)->AddRaycaster());
  rankingsChooser->Render().SetName("RankingsChooser").SetPosition(0, 166.4f).SetScale(0.5f);
  rankingsChooser->SetSharedData(category, type).SetScriptedEvents(*this, rankingsTabs, topPrevious);

  root->EnableAnimations().Animations().AddPreMadeAnimation("itemInfo/itemInfoShow").PlayAutomatically(false);
  // A popup built with its rows counts as shown, as the tap that builds it also shows it. One
  // built ahead stays false until ShowFirst, and until then BuildRowAhead may add rows.
  shownBefore = !rowsLater;
}

PRankingsPopup& PRankingsPopup::LeaveRowsForLater() {
  rowsLater = true;
  return *this;
}

bool PRankingsPopup::BuildRowAhead() { return !shownBefore && rankingsTabs->PopulateOne(*this); }

PRankingsPopup& PRankingsPopup::ShowFirst() {
  shownBefore = true;
  // What building it now would have bound: no rule for the previous tops yet, and the labels as they read now.
  const Ref<Ranks> previous = lastWeek ? lastWeek : New<Ranks>("", Ranks::List{});
  topPrevious->SetSharedData(previous, category, type).Update().SetShowMoreEvent(*this);
  // Rebinds the rows built so far and builds the rest: with 4 of 10 ready, rows 0 to 3 are rebound
  // and 4 to 9 are added.
  rankingsTabs->SetShareData(startingRanks, category).Update(*this);
  rankingsChooser->WriteCountryLabel()
      .SetSharedData(category, type)
      .SetScriptedEvents(*this, rankingsTabs, topPrevious);
  return Show();
}

// Rebinds a popup that has been shown before. The chooser's SetScriptedEvents binds the periods to
// players, so its Update must come after it to bind them to the category at hand. PlacePreviousTop
// reads the previous list from the domain itself; lastWeek is read only by RenderPipeline and
// ShowFirst.
PRankingsPopup& PRankingsPopup::Update() {
  rankingsTabs->SetShareData(startingRanks, category).Update(*this).ResetScrollPos();
  rankingsChooser->SetSharedData(category, type).SetScriptedEvents(*this, rankingsTabs, topPrevious);
  rankingsChooser->Update(*this, rankingsTabs, topPrevious);
  rankings_layout::PlacePreviousTop(*this, rankingsTabs, topPrevious, category, type);
  return *this;
}

PRankingsPopup& PRankingsPopup::Animate() { return After(root->Animations().Play("itemInfoShow")); }

PRankingsPopup& PRankingsPopup::Open() {
  // Not a plain show: a profile closed after a reload would bring back the lists that the reload replaced, and the
  // same tab would not read them again.
  const RanksCategory shownCategory = Ranks::SELECTED_CATEGORY;
  // The tabs do not write the popup's own category and type, so after a switch the static
  // selection is what tells the choice shown.
  const RanksType shownType = Ranks::SELECTED_TYPE;
  const Ref<Ranks> current = MDomainAccess::Instance().GetRanks(shownCategory, shownType);
  // The player is placed before Update binds the rows, as they follow the list's order. If the
  // list is now missing, nothing is placed and the rows built are all hidden.
  if (current != rankingsTabs->Shown()) {
    if (current) PlaceMe(*current, shownCategory, shownType);
    const Ref<Ranks> previous = MDomainAccess::Instance().GetRanksPrevious(shownCategory, shownType);
    SetSharedData(current, previous, shownCategory, shownType).Update();
  }
  return Show().FollowReloads().ReadRowsAhead();
}

PRankingsPopup& PRankingsPopup::FollowReloads() {
  if (!followingReloads) MCoroutine::Instance().Init(iFollowReloads());
  return *this;
}

Routine PRankingsPopup::iFollowReloads() {
  const Ref<PRankingsPopup> self(*this);
  // A reload keeps the popup open but replaces its lists; the routine that it stops has the popup read them again.
  const ScopeExit reloaded = PReconnect::IfStoppedByReload([self] {
    if (self->IsActive()) self->Open();
  });
  followingReloads = true;
  // Locals are destroyed in reverse order: this guard clears the flag first, and only then can the
  // one above call Open, whose FollowReloads starts a new routine. Declared the other way round,
  // FollowReloads would find the flag still set and start none.
  const ScopeExit ended([self] { self->followingReloads = false; });
  co_await WaitUntil([&] { return !self->IsActive(); });
}

PRankingsPopup& PRankingsPopup::ReadRowsAhead() {
  if (!readingAhead) MCoroutine::Instance().Init(iReadRowsAhead());
  return *this;
}

Routine PRankingsPopup::iReadRowsAhead() {
  const Ref<PRankingsPopup> self(*this);
  readingAhead = true;
  // Runs on each way out, the early returns included, so a later showing can start the routine
  // again.
  const ScopeExit ended([self] { self->readingAhead = false; });
  // One list a frame once the popup has come in, so that a tab that shows a list first loads no sprites; not while
  // it comes in, as those frames paint it all anew.
  co_await NextFrame();
  // Also ends when the popup is hidden while the clip plays; the check below then leaves without
  // loading anything.
  co_await WaitUntil([&] {
    const auto* clip = self->Root()->GetNode().Get<host::ClipPlayer>();
    return !clip || !clip->IsPlaying() || !self->IsActive();
  });
  if (!self->IsActive()) co_return;
  Player& me = *MDomainCache::player;
  // Its own row, which a tab may place.
  MSpriteCache::Get("flags/" + me.getFlag());
  MSpriteCache::Get("Rankings_Belt_" + me.getBelt());
  for (const auto& [shownCategory, shownType] : kChoices) {
    co_await NextFrame();
    if (!self->IsActive()) co_return;
    const Ref<Ranks> ranks = MDomainAccess::Instance().GetRanks(shownCategory, shownType);
    if (ranks) PRankingsTabs::ReadSpritesAhead(*ranks, shownCategory);
  }
}

PRankingsPopup& PRankingsPopup::Close() {
  Hide();
  if (SStaticObjects::HasInstance()) SStaticObjects::Instance().ShowMask();
  return *this;
}

void rankings_layout::PlacePreviousTop(const Ref<PRankingsPopup>& popup, const Ref<PRankingsTabs>& rankingsTabs,
                                       const Ref<PRankingsTop3Previous>& top3Previous, RanksCategory category,
                                       RanksType type) {
  const Ref<Ranks> previous = MDomainAccess::Instance().GetRanksPrevious(category, type);
  // No list and an empty list are treated alike. Both cases set size and position together, so a
  // switch either way leaves nothing over from the other.
  if (!previous || previous->isEmpty()) {
    top3Previous->Hide();
    rankingsTabs->SetScrollSize(kListFullHeight).SetPosition(0, kListFullY);
    return;
  }
  top3Previous->SetSharedData(previous, category, type).Show().Update().SetShowMoreEvent(popup);
  rankingsTabs->SetScrollSize(kListTopHeight).SetPosition(0, kListTopY);
}

void EVENT_RANKINGS_SHOW::ScriptedEvent() {
  Ranks::RESET_SELECTED();
  const Ref<Ranks> current = MDomainAccess::Instance().GetRanks(category, type);
  const Ref<Ranks> previous = MDomainAccess::Instance().GetRanksPrevious(category, type);
  if (!current || current->isEmpty()) {
    New<EVENT_SHOW_MESSAGE>("Ranks are not available yet.", 100, 100)->Execute();
    return;
  }
  PlaceMe(*current, category, type, "Sortiram rankove u show");

  // Three cases: a popup shown before is rebound, one built ahead gets its first showing, and
  // where there is none it is built now with all its rows.
  if (rankingsPopup && rankingsPopup->ShownBefore()) {
    rankingsPopup->SetSharedData(current, previous, category, type).Update().Show().Animate();
  } else if (rankingsPopup) {
    rankingsPopup->SetSharedData(current, previous, category, type).ShowFirst().Animate();
  } else {
    rankingsPopup = MakePopup(rankings, current, previous, category, type, /*rowsLater=*/false);
    rankingsPopup->Animate();
  }
  rankingsPopup->FollowReloads().ReadRowsAhead();
  if (SStaticObjects::HasInstance()) SStaticObjects::Instance().HideMask();
}

Ref<PRankingsPopup> EVENT_RANKINGS_SHOW::MakePopup(const Ref<PRankings>& rankings, Ref<Ranks> current,
                                                   Ref<Ranks> previous, RanksCategory category, RanksType type,
                                                   bool rowsLater) {
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(rankings->Root())->AddRaycaster();
  canvas->OverrideSorting(2);
  const Ref<PRankingsPopup> popup = New<PRankingsPopup>(canvas);
  if (rowsLater) popup->LeaveRowsForLater();
  popup->SetSharedData(std::move(current), std::move(previous), category, type).Render().SetName("RankingsPopup");
  return popup;
}

void EVENT_RANKINGS_SHOW::BuildPopupAhead(const Ref<PRankings>& rankings) {
  if (rankingsPopup || !rankings || rankings->IsAbsent()) return;
  const Ref<Ranks> current = MDomainAccess::Instance().GetRanks(RanksCategory::PLAYERS, RanksType::WEEKLY);
  if (!current || current->isEmpty()) return;
  const Ref<Ranks> previous = MDomainAccess::Instance().GetRanksPrevious(RanksCategory::PLAYERS, RanksType::WEEKLY);
  // The player is not placed in the list here. The tap does that, and ShowFirst then binds the
  // rows anew.
  rankingsPopup = MakePopup(rankings, current, previous, RanksCategory::PLAYERS, RanksType::WEEKLY, /*rowsLater=*/true);
  rankingsPopup->Hide();
}

void EVENT_RANKINGS_CATEGORY_REFRESH::ScriptedEvent() {
  inputs.rankingsTabs->ResetScrollPos();
  if (Ranks::SELECTED_CATEGORY == inputs.category) return;
  // Runs before the selection is written, because the refresh compares its inputs with the old
  // one: going from players to in country, both weekly, an earlier write would make the choice
  // look unchanged and the refresh could return at once.
  New<EVENT_RANKINGS_TABS_REFRESH>(inputs)->Execute();
  Ranks::SELECTED_CATEGORY = inputs.category;
}

void EVENT_RANKINGS_TABS_REFRESH::ScriptedEvent() {
  const Ref<Ranks> current = MDomainAccess::Instance().GetRanks(inputs.category, inputs.type);
  const int medals = PeriodMedals(inputs.category, inputs.type);
  const bool me = current && current->containsMe(medals);
  // Nothing is rebound when the choice is the one shown, unless containsMe answers true for the
  // player's medals. A missing list counts as not containing the player.
  if (inputs.type == Ranks::SELECTED_TYPE && inputs.category == Ranks::SELECTED_CATEGORY && !me) return;

  // This also binds the periods to the new category: after a tap on the in country tab, the all
  // time button asks for in country, all time.
  inputs.rankingsChooser->SetSharedData(inputs.category, inputs.type)
      .Update(inputs.popup, inputs.rankingsTabs, inputs.top3Previous);
  if (current) PlaceMe(*current, inputs.category, inputs.type, "Sortiram rankove u tabs refresh");
  inputs.rankingsTabs->SetShareData(current, inputs.category).Update(inputs.popup);
  rankings_layout::PlacePreviousTop(inputs.popup, inputs.rankingsTabs, inputs.top3Previous, inputs.category,
                                    inputs.type);
  // Written last, as the check near the top needs the old choice.
  Ranks::SELECTED_TYPE = inputs.type;
  Ranks::SELECTED_CATEGORY = inputs.category;
}
