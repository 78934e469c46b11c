// The profiles, the medals, the achievements and the rankings, played by taps against the stand-in server.
#include <gmock/gmock.h>

#include <algorithm>

#include "app/reconnect/reconnect.h"
#include "app/scenes/main_menu.h"
#include "app/scenes/static_objects.h"
#include "chests/model/reward.h"
#include "domain/domain_access.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/entities/asset_caches.h"
#include "framework/widgets/popups/middle_screen_commands.h"
#include "host/assets/sprite.h"
#include "host/scene/node.h"
#include "host/ui/image.h"
#include "host/ui/label.h"
#include "host/ui/rect_transform.h"
#include "play/game_test.h"
#include "progression/model/achievement.h"
#include "social/achievements/achievement_views.h"
#include "social/model/medal.h"
#include "social/notices/load_notices.h"
#include "social/profiles/profile_middle_screen.h"
#include "social/rankings/last_week.h"
#include "social/rankings/previous_tops.h"
#include "social/rankings/rankings_list.h"
#include "social/rankings/rankings_popup.h"
#include "social/window/social_friends.h"
#include "social/window/social_window.h"
#include "support/records/reading.h"

namespace {

/// Tells which sprites the cache holds.
struct SpritesHeld : MSpriteCache {
  using MSpriteCache::Holds;
};

constexpr const char* kRankProfileName = "PlayerProfile/bg/scaledCanvas/name";
constexpr const char* kRankProfileBack = "PlayerProfile/bg/scaledCanvas/back";
constexpr const char* kOwnProfileName = "PlayerInfo/PlayerProfile/bg/scaledCanvas/name";

class Social : public GameTest {
 protected:
  void OpenRankings() {
    game->Tap("Rankings/rankBtn");
    game->Seconds(0.6f);
  }

  void Choose(const std::string& button) {
    game->Tap("RankingsChooser/" + button);
    game->Seconds(0.3f);
  }

  static PRankingsTabs& Tabs() { return *EVENT_RANKINGS_SHOW::rankingsPopup->Tabs(); }

  /// Dismisses the screens that greet the player at the load, top one first.
  void CloseLoadNotices(int count) {
    for (int notice = 0; notice < count; ++notice) {
      game->Until("ItemBoughtMiddleScreen/Back");
      game->Seconds(1);
      EXPECT_FALSE(SMainMenu::Instance().IsActive()) << "the menus wait behind the notice";
      game->Tap("ItemBoughtMiddleScreen/Back");
      game->Seconds(0.5f);
    }
  }

  /// The rows on screen, from the top: each entry's name.
  std::vector<std::string> ShownNames() const {
    std::vector<std::string> names;
    for (const Ref<PRankingsTab>& row : Tabs().Rows()) {
      if (row->Button()->IsActive()) names.push_back(row->Entry()->getName());
    }
    return names;
  }

  static std::vector<std::string> NamesOf(const Ref<Ranks>& ranks) {
    std::vector<std::string> names;
    for (const Ref<Rank>& rank : *ranks) names.push_back(rank->getName());
    return names;
  }

  void TapRow(int index) {
    game->Tap(game->CenterOf(Tabs().Rows().at(index)->Button()->GetNode()));
    game->Frames(2);
  }

  /// Runs until the other player's profile has its data.
  void UntilProfileFilled(const std::string& name) {
    game->UntilTrue(
        "the profile of " + name, [&] { return game->TextOf(kRankProfileName) == name; }, 10);
    game->Seconds(0.3f);
  }
};

TEST_F(Social, RankingsOfEveryCategoryAndPeriodAndThePreviousTops) {
  StartAtMainMenu("green");
  OpenRankings();
  Shot("rankings_players_weekly");
  MDomainAccess& access = MDomainAccess::Instance();
  EXPECT_EQ(ShownNames(), NamesOf(access.GetRanks(RanksCategory::PLAYERS, RanksType::WEEKLY)));
  EXPECT_EQ(game->TextOf("RankingsChooser/sectionTabInCountry/inCountryTxt"), "In Serbia");

  const std::tuple<const char*, RanksCategory, RanksType, const char*> steps[] = {
      {"sectionTabInCountry", RanksCategory::IN_COUNTRY, RanksType::WEEKLY, "rankings_in_country_weekly"},
      {"allTime", RanksCategory::IN_COUNTRY, RanksType::ALL_TIME, "rankings_in_country_all_time"},
      {"sectionTabCountries", RanksCategory::COUNTRIES, RanksType::ALL_TIME, "rankings_countries"},
      {"sectionTabPlayers", RanksCategory::PLAYERS, RanksType::WEEKLY, nullptr},
      {"allTime", RanksCategory::PLAYERS, RanksType::ALL_TIME, "rankings_players_all_time"},
  };
  for (const auto& [button, category, type, shot] : steps) {
    Choose(button);
    if (shot) Shot(shot);
    EXPECT_EQ(ShownNames(), NamesOf(access.GetRanks(category, type))) << button;
    EXPECT_EQ(Ranks::SELECTED_CATEGORY, category) << button;
    EXPECT_EQ(Ranks::SELECTED_TYPE, type) << button;
    const bool countries = category == RanksCategory::COUNTRIES;
    EXPECT_EQ(game->Find("RankingsChooser/weekly") == nullptr, countries) << "only countries have no weekly list";
    EXPECT_EQ(Tabs().Rows().front()->Button()->GetButton().IsEnabled(), !countries) << button;
    // The box of the previous tops shows where there is such a list.
    const Ref<Ranks> previous = access.GetRanksPrevious(category, type);
    EXPECT_EQ(game->Find("TopPrevious/topPrevious") != nullptr, previous && !previous->isEmpty()) << button;
  }

  // Last season's players, in full, and back to the same choice.
  game->Tap("TopPrevious/topPrevious");
  game->Seconds(0.5f);
  Shot("previous_top_season");
  const Ref<Ranks> lastSeason = access.GetRanksPrevious(RanksCategory::PLAYERS, RanksType::ALL_TIME);
  EXPECT_EQ(game->TextOf("TopPrevious/bg/scaledCanvas/title"), lastSeason->getName());
  EXPECT_EQ(game->Find("scaledCanvas/rewards"), nullptr) << "only last week's players won rewards";
  game->Tap("TopPrevious/bg/scaledCanvas/close");
  game->Seconds(0.5f);
  EXPECT_TRUE(EVENT_RANKINGS_SHOW::rankingsPopup->IsActive());
  EXPECT_EQ(Ranks::SELECTED_TYPE, RanksType::ALL_TIME);

  Choose("weekly");
  game->Tap("TopPrevious/topPrevious");
  game->Seconds(0.5f);
  Shot("previous_top_week");
  EXPECT_TRUE(game->Find("scaledCanvas/rewards"));
  game->Tap("TopPrevious/bg/scaledCanvas/close");
  game->Seconds(0.3f);
  ExpectInStepWithServer();
}

TEST_F(Social, TheRowsOfEveryListFindTheirSpritesLoadedBeforeItsTabIsTapped) {
  StartAtMainMenu("green");
  const std::pair<RanksCategory, RanksType> lists[] = {
      {RanksCategory::PLAYERS, RanksType::ALL_TIME},
      {RanksCategory::IN_COUNTRY, RanksType::WEEKLY},
      {RanksCategory::IN_COUNTRY, RanksType::ALL_TIME},
      {RanksCategory::COUNTRIES, RanksType::ALL_TIME},
  };
  // What a row bound to each entry shows: its badge, flag and belt.
  const auto spritesOf = [&](RanksCategory category, RanksType type) {
    std::vector<std::string> names;
    const Ref<Ranks> ranks = MDomainAccess::Instance().GetRanks(category, type);
    for (int i = 0; i < ranks->size(); ++i) {
      Rank entry = *ranks->get(i);
      entry.setPlacing(i + 1);
      names.insert(names.end(),
                   {entry.getPlacingImg(category), "flags/" + entry.getFlag(), "Rankings_Belt_" + entry.getBelt()});
    }
    return names;
  };
  const auto held = [](const std::vector<std::string>& names) {
    return std::ranges::count_if(names, [](const std::string& name) { return SpritesHeld::Holds(name); });
  };
  // The menus read ahead the rows of the popup's first showing, and of no other list.
  game->Seconds(2);
  const auto firstShown = spritesOf(RanksCategory::PLAYERS, RanksType::WEEKLY);
  EXPECT_EQ(held(firstShown), std::ssize(firstShown));
  const auto inCountry = spritesOf(RanksCategory::IN_COUNTRY, RanksType::WEEKLY);
  ASSERT_FALSE(inCountry.empty());
  EXPECT_LT(held(inCountry), std::ssize(inCountry)) << "the country's badges are not loaded before the popup opens";

  OpenRankings();
  for (const auto& [category, type] : lists) {
    const std::vector<std::string> names = spritesOf(category, type);
    EXPECT_EQ(held(names), std::ssize(names)) << int(category) << " " << int(type);
  }
  Choose("sectionTabInCountry");
  EXPECT_EQ(ShownNames(), NamesOf(MDomainAccess::Instance().GetRanks(RanksCategory::IN_COUNTRY, RanksType::WEEKLY)));
}

TEST_F(Social, ThePopupBuiltWhileTheMenusWaitShowsAtTheFirstTapWhatBuildingItThenWould) {
  StartAtMainMenu("green");
  game->Seconds(3);
  const Ref<PRankingsPopup> popup = EVENT_RANKINGS_SHOW::rankingsPopup;
  ASSERT_TRUE(popup) << "built hidden once the menus are up";
  EXPECT_FALSE(popup->IsActive());
  EXPECT_EQ(Tabs().BuiltRows(), MDomainCache::playersWeeklyRanks->size());
  // What changes before the first tap is what the tap shows.
  MDomainCache::lastWeekRanks = nullptr;
  MDomainCache::player->changeCountry("Japan");
  Ranks::List fewer(MDomainCache::playersWeeklyRanks->begin(), MDomainCache::playersWeeklyRanks->begin() + 3);
  MDomainCache::playersWeeklyRanks = New<Ranks>("Weekly", std::move(fewer));

  OpenRankings();
  EXPECT_EQ(EVENT_RANKINGS_SHOW::rankingsPopup, popup);
  EXPECT_TRUE(popup->IsActive());
  EXPECT_EQ(ShownNames(), NamesOf(MDomainCache::playersWeeklyRanks));
  EXPECT_EQ(game->TextOf("RankingsChooser/sectionTabInCountry/inCountryTxt"), "In Japan");
  // A first showing shows the box of the previous tops whatever the previous list, as building the popup does.
  EXPECT_EQ(game->TextOf("TopPrevious/topPrevious/playerOne"), "N/A");
  EXPECT_EQ(Tabs().Root()->GetPosition().y, -228);
}

// A tap while the popup built ahead still lacks most of its rows shows the whole list of then, though it is longer than
// the one it was built for, and no row is built for it after that.
TEST_F(Social, ThePopupBuiltAheadAndTappedBeforeItsRowsAreAllBuiltShowsTheWholeListOfThen) {
  StartAtMainMenu("green");
  game->UntilTrue(
      "the popup built ahead", [] { return bool(EVENT_RANKINGS_SHOW::rankingsPopup); }, 10);
  const Ref<PRankingsPopup> popup = EVENT_RANKINGS_SHOW::rankingsPopup;
  ASSERT_FALSE(popup->IsActive());
  ASSERT_LT(Tabs().BuiltRows(), 3);
  Ranks::List longer(MDomainCache::playersWeeklyRanks->begin(), MDomainCache::playersWeeklyRanks->end());
  longer.push_back(New<Rank>("Latecomer", 0, "Japan", "main", 1, "blue", "late"));
  MDomainCache::playersWeeklyRanks = New<Ranks>("Weekly", std::move(longer));

  OpenRankings();
  EXPECT_EQ(EVENT_RANKINGS_SHOW::rankingsPopup, popup);
  EXPECT_TRUE(popup->IsActive());
  EXPECT_EQ(ShownNames(), NamesOf(MDomainCache::playersWeeklyRanks));
  const int built = Tabs().BuiltRows();
  EXPECT_EQ(built, MDomainCache::playersWeeklyRanks->size());
  game->Seconds(1);
  EXPECT_EQ(Tabs().BuiltRows(), built);
}

TEST_F(Social, WithoutAPreviousListTheBoxOpensAnEmptyOne) {
  StartAtMainMenu("green");
  MDomainCache::lastWeekRanks = nullptr;
  OpenRankings();
  EXPECT_EQ(game->TextOf("TopPrevious/topPrevious/playerOne"), "N/A");
  game->Tap("TopPrevious/topPrevious");
  game->Seconds(0.5f);
  EXPECT_EQ(game->TextOf("TopPrevious/bg/scaledCanvas/title"), "");
  EXPECT_TRUE(EVENT_SHOW_TOP_PREVIOUS::topPrevious->Tabs()->Rows().empty());
  game->Tap("TopPrevious/bg/scaledCanvas/close");
  game->Seconds(0.3f);
  EXPECT_TRUE(EVENT_RANKINGS_SHOW::rankingsPopup->IsActive());
}

TEST_F(Social, AnotherPlayersProfileAndItsMedalsAndTheOwnRow) {
  StartAtMainMenu("green");
  OpenRankings();
  const Ref<Rank> first = Tabs().Rows().front()->Entry();
  game->Network().latency = 30;
  TapRow(0);
  game->Network().latency = 0;
  Shot("other_profile_loading");
  EXPECT_EQ(game->TextOf(kRankProfileName), "Getting player data...");
  UntilProfileFilled(first->getName());
  Shot("other_profile");
  EXPECT_FALSE(EVENT_RANKINGS_SHOW::rankingsPopup->IsActive());
  const Json medals = server.Get("medal/getglobaly/" + first->getId())["parram"]["collection"];
  ASSERT_GT(medals.Elements().size(), 0) << "a rival has medals to show";

  game->Tap("PlayerProfile/bg/scaledCanvas/achievements");
  game->Seconds(0.5f);
  Shot("other_achievements");
  EXPECT_EQ(game->TextOf("title/count"), "Total: " + std::to_string(medals.Elements().size()));
  EXPECT_EQ(game->TextOf("PlayerMedals/bg/scaledCanvas/scrollView/viewport/content/bg/title"),
            medals.Elements().front()["name"].AsString());
  game->Tap("PlayerMedals/bg/scaledCanvas/back");
  game->Seconds(0.5f);
  EXPECT_EQ(game->TextOf(kRankProfileName), first->getName()) << "back leads to the player's profile";
  game->Tap(kRankProfileBack);
  game->Seconds(0.5f);
  EXPECT_TRUE(EVENT_RANKINGS_SHOW::rankingsPopup->IsActive());

  // The own row needs no request.
  const int asked = RequestsTo("getglobaly");
  int own = 0;
  while (Tabs().Rows().at(own)->Entry()->getId() != account.id) ++own;
  TapRow(own);
  game->Seconds(0.5f);
  EXPECT_EQ(RequestsTo("getglobaly"), asked);
  EXPECT_EQ(game->TextOf(kRankProfileName), MDomainCache::player->getName());
  game->Tap(kRankProfileBack);
  ExpectInStepWithServer();
}

// The week's best player has trained for the belt its row shows: its fighter wears no starter's rags, and its moves
// are past their first level.
TEST_F(Social, ATopPlayersProfileShowsTheFighterOfItsBelt) {
  StartAtMainMenu("green");
  OpenRankings();
  const Ref<Rank> first = Tabs().Rows().front()->Entry();
  TapRow(0);
  UntilProfileFilled(first->getName());
  game->Seconds(0.5f);
  Shot("other_profile_top_weekly");
  EXPECT_EQ(game->TextOf("PlayerProfile/bg/scaledCanvas/StatBelt/bg/value"), first->getBelt());
  std::vector<std::string> levels;
  const std::function<void(const host::Node&)> collect = [&](const host::Node& node) {
    for (const Ref<host::Node>& child : node.Children()) {
      if (const host::Node* level = child->Find("lvl")) levels.push_back(level->Require<host::Label>().Text());
      collect(*child);
    }
  };
  collect(game->Get("PlayerProfile/bg/scaledCanvas/BattleDeck/deckBG"));
  ASSERT_EQ(levels.size(), 8u) << "four moves, three pieces and the fighter";
  for (size_t card = 0; card < levels.size(); ++card) EXPECT_GT(std::stoi(levels[card]), 1) << card;
  // The cards keep the names of what they were first drawn for, so what the fighter wears is read where it came from.
  const Json worn = server.Get("player/getglobaly/" + first->getId())["parram"]["character"]["activeSkins"];
  for (const char* rags : {"sk_11", "sk_12", "sk_13"}) {
    EXPECT_THAT(worn.AsArray(), testing::Not(testing::Contains(Json(rags))));
  }
}

TEST_F(Social, AProfileAnsweredLateIsNotShownOverTheOneOpenedSince) {
  StartAtMainMenu("green");
  OpenRankings();
  TapRow(0);
  UntilProfileFilled(Tabs().Rows().at(0)->Entry()->getName());
  game->Tap(kRankProfileBack);
  game->Seconds(0.3f);

  // The second player's answers are held back; meanwhile the third is opened, and answered at once.
  game->Network().latency = 90;
  TapRow(1);
  game->Network().latency = 0;
  game->Tap(kRankProfileBack);
  game->Seconds(0.3f);
  const std::string third = Tabs().Rows().at(3)->Entry()->getName();
  TapRow(3);
  UntilProfileFilled(third);
  game->Seconds(3);
  EXPECT_EQ(game->TextOf(kRankProfileName), third);
}

// What the player was looking at as a reload came, which loads the rankings again.
enum class AtTheReload {
  /// The fetch of another player's profile, which the reload stops: the player is taken back to the rankings.
  aProfileFetched,
  /// A profile filled before, from which he then goes back.
  aProfileShown,
  /// A profile whose fetch fails as the reload runs, which opens the rankings again under the overlay.
  aProfileFailing,
  /// The rankings themselves.
  theRankings,
};

// Whichever way the rankings come back from a reload, they show the lists of that load, on the tab that the player
// had chosen, his own row with the medal that he won meanwhile.
TEST_F(Social, TheRankingsAfterAReloadShowItsLists) {
  StartAtMainMenu("green");
  const std::pair<AtTheReload, const char*> cases[] = {
      {AtTheReload::aProfileFetched, "profile_fetched"},
      {AtTheReload::aProfileShown, "profile_shown"},
      {AtTheReload::aProfileFailing, "profile_failing"},
      {AtTheReload::theRankings, "rankings"},
  };
  for (const auto& [at, title] : cases) {
    SCOPED_TRACE(title);
    OpenRankings();
    Choose("sectionTabInCountry");
    const Ref<Ranks> before = Tabs().Shown();
    int other = 0;
    while (Tabs().Rows().at(other)->Entry()->getId() == account.id) ++other;
    if (at == AtTheReload::aProfileFailing) AnswerWith("getglobaly", Answered(R"({"parram":null})"));
    if (at == AtTheReload::aProfileFetched) game->Network().latency = 300;
    if (at == AtTheReload::aProfileFailing) game->Network().latency = 30;
    if (at != AtTheReload::theRankings) TapRow(other);
    if (at == AtTheReload::aProfileShown) UntilProfileFilled(Tabs().Rows().at(other)->Entry()->getName());

    server.Post("debug/addmedal", Json::Object{{"id", account.id}});
    // The failing answer comes while the reload is still fetching.
    game->Network().latency = at == AtTheReload::aProfileFailing ? 120 : 0;
    SStaticObjects::Instance().Reconnect->ReloadApp();
    UntilReloaded();
    if (at == AtTheReload::aProfileFailing) {
      EXPECT_TRUE(game->Shows("Profile Unavailable.")) << "the fetch failed before the reload ended";
    }
    game->Network().latency = 0;
    game->Network().intercept = nullptr;
    if (at == AtTheReload::aProfileShown) game->Tap(kRankProfileBack);
    game->Seconds(0.5f);
    Shot(std::string("rankings_after_reload_at_") + title);

    ASSERT_TRUE(EVENT_RANKINGS_SHOW::rankingsPopup->IsActive());
    EXPECT_FALSE(game->Find(kRankProfileName));
    EXPECT_EQ(Ranks::SELECTED_CATEGORY, RanksCategory::IN_COUNTRY);
    EXPECT_EQ(game->Get("RankingsChooser/sectionTabInCountry").Require<host::Image>().GetSprite()->Name(),
              "Rankings_Section_Tab_Pressed");
    const Ref<Ranks> fresh = MDomainAccess::Instance().GetRanks(RanksCategory::IN_COUNTRY, RanksType::WEEKLY);
    ASSERT_NE(fresh, before) << "the reload loads the lists again";
    EXPECT_EQ(ShownNames(), NamesOf(fresh));
    const auto own = std::ranges::find_if(Tabs().Rows(), [&](const Ref<PRankingsTab>& row) {
      return row->Button()->IsActive() && row->Entry()->getId() == account.id;
    });
    ASSERT_NE(own, Tabs().Rows().end()) << "the player's medals still place him in the list";
    EXPECT_EQ((*own)->Button()->GetNode().Find("medalCount")->Require<host::Label>().Text(),
              std::to_string(MDomainCache::player->getMyThisWeekMedals()));
    game->Tap("RankingsPopup/bg/close");
    game->Seconds(0.5f);
  }
  ExpectInStepWithServer();
}

TEST_F(Social, OwnProfileReadsTheCacheAtEachOpening) {
  StartAtMainMenu("green");
  game->Tap("PlayerInfo/bg");
  game->Seconds(0.6f);
  Shot("own_profile");
  EXPECT_EQ(game->TextOf(kOwnProfileName), account.name);
  constexpr const char* kWeekMedals = "PlayerProfile/bg/scaledCanvas/medalBg/medalCount";
  const std::string medalsBefore = game->TextOf(kWeekMedals);
  game->Tap("PlayerProfile/bg/scaledCanvas/close");

  // A reload replaces the records that the card and the Achievements button were first given.
  server.Post("debug/addbadge", Json::Object{{"id", account.id}, {"badge", "honour_regional"}});
  server.Post("debug/addmedal", Json::Object{{"id", account.id}});
  SStaticObjects::Instance().Reconnect->ReloadApp();
  UntilReloaded();
  ASSERT_EQ(MDomainCache::myMedals->size(), 1);
  game->Tap("PlayerInfo/bg");
  game->Seconds(0.6f);
  EXPECT_EQ(game->TextOf("PlayerProfile/bg/scaledCanvas/StatGamesWon/bg/value"),
            std::to_string(MDomainCache::player->getWins()));
  EXPECT_EQ(game->TextOf(kWeekMedals), std::to_string(MDomainCache::player->getMyThisWeekMedals()));
  EXPECT_NE(game->TextOf(kWeekMedals), medalsBefore);
  game->Tap("PlayerProfile/bg/scaledCanvas/achievements");
  game->Seconds(0.5f);
  Shot("own_achievements");
  EXPECT_EQ(game->TextOf("title/count"), "Total: 1");
  game->Tap("PlayerMedals/bg/scaledCanvas/back");
  game->Seconds(0.5f);
  EXPECT_TRUE(game->Find("PlayerInfo/PlayerProfile/bg")) << "back leads to the own profile";
  ExpectInStepWithServer();
}

TEST_F(Social, TheOwnProfilePageShowsTheMedalsAndAMedalOpens) {
  SignUp("green");
  server.Post("debug/addbadge", Json::Object{{"id", account.id}, {"badge", "honour_regional"}});
  server.Post("debug/addbadge", Json::Object{{"id", account.id}, {"badge", "honour_world"}});
  Launch();
  CloseLoadNotices(2);
  UntilMainMenu();
  New<EVENT_SOCIAL_OPEN_PROFILE>()->Execute();
  game->Seconds(0.5f);
  Shot("own_profile_page");
  EXPECT_FALSE(game->Find("PlayerInfo/bg")) << "the page takes the menus' place";
  game->Tap("Medals/content/medal");
  game->Seconds(0.4f);
  Shot("medal_popup");
  EXPECT_EQ(game->TextOf("background/title"), MDomainCache::myMedals->get(0)->getName());
  game->Tap("background/X");
  game->Seconds(0.3f);
  EXPECT_FALSE(game->Find("background/title"));
  game->Tap("PlayerProfileMiddleScreen/close");
  game->Seconds(0.5f);
  EXPECT_TRUE(game->Find("PlayerInfo/bg"));
  ExpectInStepWithServer();
}

TEST_F(Social, AnAchievementPaysOnceHoweverOftenItIsTapped) {
  StartAtMainMenu("green");
  const Ref<KAchievement> earned = MDomainCache::myAchievements->find("achievement_first_steps");
  ASSERT_TRUE(earned && !earned->isClaimed());
  const int diamonds = MDomainCache::player->getDiamond();

  // No screen holds the achievements yet, so the test puts their window on the page, from where it rises as it would
  // in the row of social buttons.
  const Ref<MEntity> page = MFactory::NULL_EMPTY(nullptr);
  page->SetPosition(0, 780);
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(page)->AddRaycaster();
  canvas->OverrideSorting(5);
  const auto window = New<PSocialAchievements>(canvas);
  window->Render().SetName("Achievements");
  window->Populate().MoveUp();
  game->Seconds(0.5f);
  Shot("achievements_window");
  int row = 0;
  while (MDomainCache::myAchievements->get(row) != earned) ++row;
  const Ref<PAchievement> shown = window->List()->Rows().at(row);
  ASSERT_TRUE(shown->CanClaim());
  for (int tap = 0; tap < 2; ++tap) game->Tap(game->CenterOf(shown->ClaimNode()));
  game->Seconds(0.5f);
  Shot("achievement_claimed");
  EXPECT_TRUE(earned->isClaimed());
  EXPECT_FALSE(shown->CanClaim());
  EXPECT_EQ(MDomainCache::player->getDiamond(), diamonds + earned->getReward()->getCount());
  EXPECT_EQ(RequestsTo("achievement/use"), 1);
  ExpectInStepWithServer();

  // The same claim sent again, as a resend would be, pays nothing more.
  server.Post("achievement/use", Json::Object{{"playerId", account.id}, {"itemId", "achievement_first_steps"}});
  EXPECT_EQ(server.Get("player/getmy/" + account.id)["parram"]["diamond"].AsInt(), diamonds + 2);
}

// The first boss's belt is the first medal of the profile's achievements, which a newcomer reaches in the first hour.
TEST_F(Social, TheFirstBossBeatenIsTheFirstAchievement) {
  SignUp("white");
  const Json::Object bossWon{{"playerId", account.id}, {"tournamentId", "boss_white"}, {"belt", "white"}};
  while (server.Post("tournament/wonmatch", bossWon)["parram"] == Json(false)) {
    server.Post("debug/addmedal", Json::Object{{"id", account.id}});
  }
  Launch();
  CloseLoadNotices(2);
  UntilMainMenu();
  game->Tap("PlayerInfo/bg");
  game->Seconds(0.6f);
  game->Tap("PlayerProfile/bg/scaledCanvas/achievements");
  game->Seconds(0.5f);
  Shot("own_achievements_first_boss");
  EXPECT_EQ(game->TextOf("title/count"), "Total: 1");
  EXPECT_EQ(game->TextOf("PlayerMedals/bg/scaledCanvas/scrollView/viewport/content/bg/title"), "Brenwick Beaten");
}

class SocialOverEachTransport : public Social, public testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(, SocialOverEachTransport, testing::Values("rest", "socketOld", "socket"));

TEST_P(SocialOverEachTransport, ANewMedalAndAGiftWaitForTheLoad) {
  if (GetParam() != "rest") UseTransport(GetParam());
  SignUp("green");
  server.Post("debug/addbadge", Json::Object{{"id", account.id}, {"badge", "honour_regional"}});
  Launch();
  game->Until("ItemBoughtMiddleScreen/Back");
  game->Seconds(1.5f);
  Shot("load_notice_medal");
  // The medal lies on top; its back button uncovers the gift, whose back button returns to the menus.
  CloseLoadNotices(2);
  UntilMainMenu();
  EXPECT_FALSE(game->Find("ItemBoughtMiddleScreen"));
  EXPECT_EQ(EVENT_NOT_SEEN_MEDALS::Content().size(), 1u);
  ASSERT_EQ(EVENT_NOT_SEEN_GIFTS::Content().size(), 1u);
  EXPECT_EQ(EVENT_NOT_SEEN_GIFTS::Content().front()->getType(), "diamond");
  ExpectInStepWithServer();

  // The server tells of them once.
  EXPECT_THAT(server.Get("gift/getmy/" + account.id)["parram"]["collection"].Elements(), testing::IsEmpty());
  EXPECT_TRUE(server.Get("medal/getmy/" + account.id)["parram"]["collection"].Elements().front()["seen"].AsBool());
  SStaticObjects::Instance().Reconnect->ReloadApp();
  UntilReloaded();
  game->Seconds(2);
  EXPECT_FALSE(game->Find("ItemBoughtMiddleScreen")) << "a notice shown again at the next load";
}

}  // namespace

namespace {

/// The views that no screen opens yet, each put on the main page to be looked at.
class SocialGallery : public GameTest {
 protected:
  void SetUp() override { StartAtMainMenu("green"); }

  static Ref<MCanvas> OnTop(float y = 0) {
    const Ref<MEntity> holder = MFactory::NULL_EMPTY(nullptr);
    holder->SetPosition(0, y);
    const Ref<MCanvas> canvas = MFactory::NULL_WORLD(holder)->AddRaycaster();
    canvas->OverrideSorting(6);
    return canvas;
  }
};

TEST_F(SocialGallery, TheRankWindowsRiseOneAtATime) {
  const auto triggers = New<PSocialTriggers>(OnTop(-230));
  triggers->Render().SetName("Triggers");
  game->Seconds(0.3f);
  game->Tap("Triggers/topPlayers");
  game->Seconds(0.5f);
  Shot("social_players_window");
  EXPECT_TRUE(game->Find("PlayersRank/window"));
  game->Tap("Triggers/countries");
  game->Seconds(0.5f);
  Shot("social_countries_window");
  EXPECT_FALSE(game->Find("PlayersRank/window"));
  EXPECT_TRUE(game->Find("CountriesRank/window"));
  game->Tap("Triggers/countries");
  game->Seconds(0.5f);
  EXPECT_FALSE(game->Find("CountriesRank/window"));
  EXPECT_FALSE(EVENT_SOCIAL_WINDOW_SHOW::currentWindow);

  // Called back up while it slides down, the window stays.
  game->Tap("Triggers/countries");
  game->Seconds(0.5f);
  game->Tap("Triggers/countries");
  game->Frames(2);
  game->Tap("Triggers/countries");
  game->Seconds(0.5f);
  EXPECT_TRUE(game->Find("CountriesRank/window"));
}

TEST_F(SocialGallery, FriendsOptionsAndTheConnectBox) {
  const auto friends = New<PSocialFriends>(OnTop(780));
  friends->Render().SetName("Friends");
  friends->Populate().MoveUp();
  game->Seconds(0.5f);
  Shot("social_friends_window");
  EXPECT_EQ(friends->Pending()->Rows().size(), 6u);
  friends->MoveDown();
  game->Seconds(0.5f);

  New<PSocialOptions>(OnTop(300))->Render().SetName("Options");
  New<PSocialConnectBox>(OnTop(-300))->Render().SetName("ConnectBox");
  game->Seconds(0.3f);
  Shot("social_options_and_connect");
  game->Tap("ConnectBox/frame/X");
  game->Seconds(1);
  EXPECT_FALSE(game->Find("ConnectBox/frame"));
}

TEST_F(SocialGallery, LastWeeksRewardedPlayers) {
  // The country's page lies under the world's; the world's back button uncovers it, and its own leads to the menus.
  const auto world = New<EVENT_NOT_SEEN_LAST_WEEK_RANKS>();
  const auto country = New<EVENT_NOT_SEEN_LAST_WEEK_RANKS_BY_COUNTRY>();
  ASSERT_TRUE(world->ShouldBeCreated() && country->ShouldBeCreated());
  world->SetSortingLayer(12).Execute();
  country->SetSortingLayer(11).Execute();
  world->LoadPrefabDestroy();
  country->LoadPrefabCloseMiddleScreen();
  game->Seconds(1);
  Shot("last_week_players");
  EXPECT_EQ(game->TextOf("ItemBoughtMiddleScreen/title"), "Congratulations!");
  game->Tap("Back/BUTTON_ACTION/button");
  game->Seconds(0.5f);
  Shot("last_week_players_in_country");
  EXPECT_EQ(game->TextOf("ItemBoughtMiddleScreen/subtitle"),
            "last week rewarded players in " + MDomainCache::player->getCountryName());
  const host::Label& subtitle = game->Find("ItemBoughtMiddleScreen/subtitle")->Require<host::Label>();
  EXPECT_LE(subtitle.PreferredSize().x, subtitle.GetNode().Require<host::RectTransform>().Size().x) << "on one line";
  EXPECT_FALSE(game->Find("PlayerInfo/bg"));
  game->Tap("Back/BUTTON_ACTION/button");
  game->Seconds(0.5f);
  EXPECT_FALSE(game->Find("ItemBoughtMiddleScreen/title"));
  EXPECT_TRUE(game->Find("PlayerInfo/bg"));

  MDomainCache::lastWeekRanksByCountry = New<Ranks>("", Ranks::List{});
  EXPECT_FALSE(country->ShouldBeCreated()) << "an empty list is nothing to show";
}

}  // namespace
