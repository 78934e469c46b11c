// The medal pages, the rank and medal lists that grow and shrink, the achievements and the notices.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>

#include "chests/model/reward.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/entities/scroll_content.h"
#include "host/scene/scene.h"
#include "host/ui/label.h"
#include "items/model/ability.h"
#include "progression/model/achievement.h"
#include "social/achievements/achievement_commands.h"
#include "social/medals/medal_popup.h"
#include "social/medals/social_medals.h"
#include "social/model/medal.h"
#include "social/model/rank.h"
#include "social/notices/load_notices.h"
#include "social/profiles/profile_achievements.h"
#include "social/rankings/rankings_list.h"
#include "social/rankings/social_rank.h"
#include "support/catalogue_view_test.h"
#include "support/records/cards.h"
#include "support/records/reading.h"

namespace {

// Medal i has the title "Medal i" and the id "mi", so a test can tell from either one which entry
// it is looking at.
Ref<Medals> SomeMedals(int count, const std::string& name = "Medal") {
  Medals::List list;
  for (int i = 0; i < count; ++i) {
    list.push_back(
        New<Medal>(fmt::format("{} {}", name, i), "2026/12/01", i + 1, "Social_Rank_4", fmt::format("m{}", i)));
  }
  return New<Medals>(std::move(list));
}

// Medals fall by one from 1000, so the list is already in ranking order and Pi stands at index i.
Ref<Ranks> SomeRanks(int count) {
  Ranks::List list;
  for (int i = 0; i < count; ++i) {
    list.push_back(New<Rank>(fmt::format("P{}", i), 1000 - i, "Japan", "main", 1, "blue", fmt::format("p{}", i)));
  }
  return New<Ranks>("Players", std::move(list));
}

class MedalPages : public WidgetTest {
 protected:
  // The player's record can be changed by JSON laid over the default. SetSharedData has to come
  // before Render, which builds the pages from that data.
  Ref<PSocialMedals> Pages(int medals, std::string_view player = "{}") {
    return New<PSocialMedals>(MFactory::NULL_WORLD(page)->AddRaycaster().SetName("view"))
        ->SetSharedData(Read<Player>(R"({"id": "me"})", player), SomeMedals(medals))
        .Render();
  }

  // Every button is a direct child of the page's node, so the children are the medals, plus the
  // badge if there is one.
  static int ButtonsOn(const MSVContent& content) { return content.GetNode().ChildCount(); }
};

TEST_F(MedalPages, FifteenToAPageAndTheLastOneShownFirst) {
  // Medals, pages, and the medals on the last page.
  const std::tuple<int, int, int> cases[] = {{0, 1, 0}, {14, 1, 14}, {15, 2, 0}, {31, 3, 1}};
  for (const auto& [medals, pages, onLast] : cases) {
    const auto grid = Pages(medals);
    EXPECT_EQ(grid->ReturnMaxPage(), pages) << medals;
    // The current page is static and so shared by all grids. Each render has to set it again, here
    // to the last page.
    EXPECT_EQ(PSocialMedals::currentPage, pages - 1) << medals;
    EXPECT_TRUE(grid->CurrentIsMax()) << medals;
    EXPECT_EQ(grid->CurrentIsMin(), pages == 1) << medals;
    EXPECT_EQ(ButtonsOn(*grid->Pages().back()), onLast) << medals;
    for (int i = 0; i + 1 < pages; ++i) EXPECT_FALSE(grid->Pages()[i]->IsActive()) << medals;
    // The next case builds its grid under the same name, so this one is destroyed and a frame is
    // run to let it go.
    grid->DestroyNew();
    Frames();
  }
}

TEST_F(MedalPages, ABetaTesterSeesTheBadgeFirstOnTheFirstPage) {
  const auto grid = Pages(15, R"({"isBetaTester": true})");
  // The badge comes on top of the fifteen medals and takes no medal's place on the page. It has to
  // be child 0 to be seen first.
  EXPECT_EQ(ButtonsOn(*grid->Pages().front()), 16);
  EXPECT_EQ(New<MImage>(grid->Pages().front()->GetNode().Child(0))->GetSpriteName(), "Social_Rank_Beta");
}

TEST_F(MedalPages, TheArrowsStopAtBothEnds) {
  // 31 medals make pages 0 to 2, and the grid opens on page 2.
  const auto grid = Pages(31);
  const auto left = MFactory::CreateMButton(page, MSpriteCache::Get("Arrow_earth"), "left", nullptr, 0, 0, 1);
  const auto right = MFactory::CreateMButton(page, MSpriteCache::Get("Arrow_earth"), "right", nullptr, 0, 0, 1);
  const auto enabled = [](const Ref<MButton>& arrow) { return arrow->GetButton().IsEnabled(); };

  // The first step back reaches page 1, where both arrows work. The second reaches page 0, where
  // the left one is disabled and its alpha drops to 130.
  New<EVENT_PREVIOUS_PAGE_MEDALS>(left, right, grid)->Execute();
  EXPECT_EQ(PSocialMedals::currentPage, 1);
  EXPECT_TRUE(enabled(left) && enabled(right));
  New<EVENT_PREVIOUS_PAGE_MEDALS>(left, right, grid)->Execute();
  EXPECT_TRUE(grid->CurrentIsMin());
  EXPECT_FALSE(enabled(left));
  EXPECT_EQ(left->MImage()->GetImage().GetColor().a, 130);
  EXPECT_TRUE(grid->Pages()[0]->IsActive() && !grid->Pages()[2]->IsActive());

  // Two steps forward lead from page 0 to the last one. The left arrow has to be enabled again on
  // the way, or it would stay dead after one visit to the first page.
  New<EVENT_NEXT_PAGE_MEDALS>(left, right, grid)->Execute();
  New<EVENT_NEXT_PAGE_MEDALS>(left, right, grid)->Execute();
  EXPECT_TRUE(enabled(left));
  EXPECT_FALSE(enabled(right));
  EXPECT_EQ(right->MImage()->GetImage().GetColor().a, 130);
}

TEST_F(MedalPages, AnotherMedalReplacesTheOpenOne) {
  const auto grid = Pages(2);
  Frames();
  const auto medals = grid->Pages().front();
  // The second tap comes while the first popup is still open. The frame after it lets the old
  // popup go before the popups are counted.
  Tap(medals->GetNode().Child(0));
  Tap(medals->GetNode().Child(1));
  Frames();
  int popups = 0;
  // Each popup is a top-level node called "container", so two of them would mean that the first
  // was not closed.
  for (const Ref<host::Node>& node : host::Scene::Current().TopLevel()) popups += node->Name() == "container";
  EXPECT_EQ(popups, 1);
  const host::Node* title = host::Scene::Current().Find("container/background/title");
  ASSERT_TRUE(title);
  // Child 1 is the second medal, whose title ends in 1 because SomeMedals counts from 0.
  EXPECT_EQ(title->Require<host::Label>().Text(), "Medal 1");
}

TEST_F(MedalPages, TheCounterPlacesItsIconByTheDigits) {
  const auto info = Build<PMedalInfo>();
  // The icon moves right with the number of digits: 54 for one, 71 for two, 99 for three and 110
  // for four. The minus sign is not counted, so -5 is placed like 7. The case of 1000 must stay
  // last, because the check after the loop expects its position to remain.
  const std::tuple<int, float> cases[] = {{7, 54}, {-5, 54}, {12, 71}, {999, 99}, {1000, 110}};
  for (const auto& [medals, iconX] : cases) {
    info->SetMedals(medals);
    EXPECT_EQ(At("view/medalImg").Position().x, iconX) << medals;
  }
  info->SetMedals(12345);
  EXPECT_EQ(At("view/medalImg").Position().x, 110) << "five digits leave both where they were";
}

// The list popup is held in a static member of the event, so opening it again works on the same
// popup and its rows.
class MedalList : public WidgetTest {
 protected:
  Ref<PProfileAchievements> Open(const Ref<Medals>& medals) {
    const auto from = New<PProfileAchievements>(MFactory::NULL_WORLD(page));  // a popup to go back to
    // The event needs a rendered popup to start from, so that one gets an empty medal list of its
    // own.
    New<EVENT_SHOW_PLAYER_ACHIEVEMENTS>(from->SetSharedData(SomeMedals(0)).Render(), medals)->Execute();
    return EVENT_SHOW_PLAYER_ACHIEVEMENTS::profileAchievements;
  }

  // Counts the active rows only. Rows that a shorter list does not need stay in the content as
  // inactive nodes, so the number of children would be too high.
  static int ShownRows() {
    const host::Node& content = *EVENT_SHOW_PLAYER_ACHIEVEMENTS::profileAchievements->Root()->GetNode().Find(
        "bg/scaledCanvas/scrollView/viewport/content");
    int shown = 0;
    for (const Ref<host::Node>& row : content.Children()) shown += row->IsActive();
    return shown;
  }
};

TEST_F(MedalList, ReusesItsRowsAndGrowsPastAnyLength) {
  const auto list = Open(SomeMedals(5));
  EXPECT_EQ(list->BuiltRows(), 5);
  // Two medals after five hide three rows but destroy none, so going back to five builds nothing
  // new.
  Open(SomeMedals(2));
  EXPECT_EQ(list->BuiltRows(), 5);
  EXPECT_EQ(ShownRows(), 2);
  Open(SomeMedals(5));
  EXPECT_EQ(ShownRows(), 5);
  EXPECT_EQ(list->BuiltRows(), 5);
  // Longer than the table of the design.
  Open(SomeMedals(130));
  EXPECT_EQ(list->BuiltRows(), 130);
  EXPECT_EQ(ShownRows(), 130);
  // An empty list hides all 130 rows. None may stay from the list before.
  Open(SomeMedals(0));
  EXPECT_EQ(ShownRows(), 0);
}

TEST_F(MedalList, LongTitlesAreSmallerAndARowKeepsItsSize) {
  const std::string name31(29, 'x');  // with " 0", 31 characters
  const std::string name32(30, 'x');
  Open(SomeMedals(1, name31));
  // The title is looked up afresh on each call, and the path leads to the first row.
  const auto title = [] {
    return EVENT_SHOW_PLAYER_ACHIEVEMENTS::profileAchievements->Root()->GetNode().Find(
        "bg/scaledCanvas/scrollView/viewport/content/bg/title");
  };
  // Thirty-one characters still get the full size of 50 when the row is built.
  EXPECT_EQ(title()->Require<host::Label>().FontSize(), 50);
  Open(SomeMedals(1, name32));
  EXPECT_EQ(title()->Require<host::Label>().Text(), name32 + " 0");
  // The text has changed to 32 characters but the size has not: it is chosen when a row is built
  // and is not worked out again when the row is reused.
  EXPECT_EQ(title()->Require<host::Label>().FontSize(), 50) << "a reused row keeps its size";
}

class RankRows : public CatalogueViewTest {
 protected:
  // The order of these calls matters: the data is set first, Render builds the frame of the list,
  // and Populate then fills in the rows.
  Ref<PRankingsTabs> List(const Ref<Ranks>& ranks, RanksCategory category) {
    const auto list = New<PRankingsTabs>(MFactory::NULL_WORLD(page)->AddRaycaster().SetName("view"));
    list->SetShareData(ranks, category).Render().Populate(nullptr);
    return list;
  }

  // Rows() also holds the rows that are hidden, so the ones on show are told by whether their
  // button is active.
  static int Shown(const PRankingsTabs& list) {
    return int(
        std::ranges::count_if(list.Rows(), [](const Ref<PRankingsTab>& row) { return row->Button()->IsActive(); }));
  }
};

TEST_F(RankRows, ReusesItsRowsAndGrowsPastAnyLength) {
  const auto list = List(SomeRanks(60), RanksCategory::PLAYERS);
  // SetShareData only hands over the new ranks, and Update brings the rows into line with them.
  // Twenty of the sixty rows are hidden here and used again by the next update.
  list->SetShareData(SomeRanks(40), RanksCategory::PLAYERS).Update(nullptr);
  EXPECT_EQ(list->BuiltRows(), 60);
  EXPECT_EQ(Shown(*list), 40);
  list->SetShareData(SomeRanks(60), RanksCategory::PLAYERS).Update(nullptr);
  EXPECT_EQ(list->BuiltRows(), 60);
  EXPECT_EQ(Shown(*list), 60);
  // Longer than the table of the design.
  list->SetShareData(SomeRanks(125), RanksCategory::PLAYERS).Update(nullptr);
  EXPECT_EQ(list->BuiltRows(), 125);
  // The last of 125 entries is P124, which shows that the new rows were filled and not only
  // created.
  EXPECT_EQ(list->Rows().back()->Entry()->getName(), "P124");
}

TEST_F(RankRows, ShownAgainWithTheSameEntriesTheyChangeNothing) {
  const auto ranks = SomeRanks(3);
  // The entry holds the full name while the label holds the shortened one. Comparing the two
  // directly would find a difference at each update and write the text again.
  ranks->getCollection()[1] = New<Rank>("A name far longer than a row", 5, "Japan", "main", 1, "blue", "long");
  const auto list = List(ranks, RanksCategory::PLAYERS);
  Frames();
  // As a picture is listed, so that a change from here on is told apart.
  host::Node::NewStamp();
  const host::Node& rows = list->Root()->GetNode();
  // The stamp is read after NewStamp, so a change made from here on would give the node a
  // different value.
  const std::uint64_t before = rows.ChangedAt();
  list->SetShareData(ranks, RanksCategory::PLAYERS).Update(nullptr);
  // Equal stamps prove that the update left the rows alone, which a check of the texts alone could
  // not show.
  EXPECT_EQ(rows.ChangedAt(), before);
  const host::Node* name = list->Rows()[1]->Button()->GetNode().Find("name");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->Require<host::Label>().Text(), "A name far ...");
}

TEST_F(RankRows, TheOwnRowAndCountryStandOutAndCountriesCannotBeTapped) {
  Player& me = *MDomainCache::player;
  auto ranks = SomeRanks(3);
  // Index 1 now carries the player's own id, name and belt, so this row should get the sprite for
  // the own entry.
  ranks->getCollection()[1] = New<Rank>(me.getName(), 5, me.getFlag(), "main", 0, me.getBelt(), me.getId());
  const auto players = List(ranks, RanksCategory::PLAYERS);
  EXPECT_EQ(players->Rows()[1]->Button()->MImage()->GetSpriteName(), "Rankings_Tab_Me");
  EXPECT_EQ(players->Rows()[0]->Button()->MImage()->GetSpriteName(), "Rankings_Tab");
  EXPECT_TRUE(players->Rows()[0]->Button()->GetButton().IsEnabled());
  // The next list is built under the same name "view", so this one must be gone before TextAt
  // looks for a path in it.
  players->DestroyNew();
  Frames();

  // Here the row that stands out is the one whose name is the player's country. The entry has an
  // id of its own, "c1", so the id cannot be what matches.
  const auto countries =
      New<Ranks>("Countries", Ranks::List{New<Rank>(me.getCountryName(), 90, "Serbia", "", 1, "", "c1"),
                                          New<Rank>("Japan", 80, "Japan", "", 7, "", "c2")});
  const auto list = List(countries, RanksCategory::COUNTRIES);
  EXPECT_EQ(list->Rows()[0]->Button()->MImage()->GetSpriteName(), "Rankings_Tab_Me");
  // A country row is disabled even when it is the player's own.
  EXPECT_FALSE(list->Rows()[0]->Button()->GetButton().IsEnabled());
  // On a country row the label called belt shows the player count instead of a belt.
  EXPECT_EQ(TextAt("view/scrollView/viewport/content/bg/belt"), "player count: tba");
  EXPECT_EQ(list->Rows()[0]->Entry()->getPlacing(RanksCategory::COUNTRIES), "1.");
}

TEST_F(RankRows, OnlyAnAllTimeListOfPlayersWithoutThePlayerEndsWithTheOwnRow) {
  // The columns are country, weekly, whether the list contains the player, and the rows expected.
  // Only the case where all three are false gets a fourth row: each of the others has one reason
  // to leave it out.
  const std::tuple<bool, bool, bool, size_t> cases[] = {
      {false, false, false, 4}, {false, true, false, 3}, {true, false, false, 3}, {false, false, true, 3}};
  for (const auto& [country, weekly, containsMe, rows] : cases) {
    const auto ranks = SomeRanks(3);
    // The entry is called "me" and has its own medals and flag. Only its id ties it to the player,
    // and that is enough to leave out the extra row.
    if (containsMe) ranks->getCollection()[2] = New<Rank>("me", 1, "Serbia", "", 0, "", MDomainCache::player->getId());
    const auto tab = New<PSocialRankTab>(MFactory::NULL_WORLD(page)->SetName("tab"));
    tab->SetSharedData(ranks, country, weekly, nullptr, nullptr).Render().Populate(true);
    EXPECT_EQ(tab->Rows().size(), rows);
    EXPECT_TRUE(tab->Rows().front()->IsLocked());
    if (rows == 4) {
      const host::Node& content = tab->Root()->GetNode().Child(0);
      EXPECT_EQ(content.Child(3).Find("name")->Require<host::Label>().Text(), "??." + MDomainCache::player->getName());
    }
    // Each case builds a tab with the same name, so the old one is removed before the next.
    tab->DestroyNew();
    Frames();
  }
}

class Achievements : public CatalogueViewTest {
 protected:
  /// One achievement that the game services know, and that is not yet done.
  Ref<KAchievement> Pending(const std::string& id) {
    // The cached list is replaced by one that holds just this new achievement, so a completion in
    // one case cannot carry over into the next.
    const auto achievement = New<KAchievement>("Bending", id, false, New<Reward>("diamond", 3));
    // One step in total is enough, so a single event can complete the achievement.
    achievement->attach({.id = id, .totalSteps = 1});
    MDomainCache::myAchievements = New<KAchievements>(KAchievements::List{achievement});
    return achievement;
  }
};

TEST_F(Achievements, UpgradingAStarterMoveCompletesTheElementsOne) {
  // The moves ab_11 and ab_12 complete it, but ab_21 does not, so upgrading a move is not enough
  // by itself.
  const std::tuple<const char*, bool> cases[] = {{"ab_12", true}, {"ab_11", true}, {"ab_21", false}};
  for (const auto& [move, completes] : cases) {
    const auto achievement = Pending("achievement_bending_the_elements");
    New<EVENT_ABILITY_ENCHANT_ACHIEVEMENT>(MakeAbility(move))->Execute();
    EXPECT_EQ(achievement->isCompleted(), completes) << move;
  }
  // The same move that completed the element achievement above must leave an achievement with
  // another id untouched.
  const auto other = Pending("achievement_other");
  New<EVENT_ABILITY_ENCHANT_ACHIEVEMENT>(MakeAbility("ab_12"))->Execute();
  EXPECT_FALSE(other->isCompleted()) << "only the element achievement";
}

TEST_F(Achievements, AClaimPaysOnce) {
  const auto achievement = New<KAchievement>("Done", "done", false, New<Reward>("diamond", 3));
  MDomainCache::myAchievements = New<KAchievements>(KAchievements::List{achievement});
  const int diamonds = MDomainCache::player->getDiamond();
  // The claim is tried twice through this command and once through a new one. What stops the
  // second payment therefore has to be kept in the achievement and not in the command.
  const auto claim = New<EVENT_CLAIM_ACHIEVEMENT_REWARD>(achievement, nullptr);
  claim->Execute();
  claim->Execute();
  New<EVENT_CLAIM_ACHIEVEMENT_REWARD>(achievement, nullptr)->Execute();
  EXPECT_TRUE(achievement->isClaimed());
  // Three claims of 3 diamonds raise the balance by 3 and not by 9.
  EXPECT_EQ(MDomainCache::player->getDiamond(), diamonds + 3);
}

using Notices = CatalogueViewTest;

TEST_F(Notices, AreDueForUnseenMedalsAndForGifts) {
  EVENT_NOT_SEEN_MEDALS medals;
  EVENT_NOT_SEEN_GIFTS gifts;
  // Null stands for a list that has not been loaded, and neither notice may be due or fail on it.
  MDomainCache::myMedals = nullptr;
  MDomainCache::myGifts = nullptr;
  EXPECT_FALSE(medals.ShouldBeCreated());
  EXPECT_FALSE(gifts.ShouldBeCreated());

  MDomainCache::myMedals = SomeMedals(3);
  MDomainCache::myGifts = New<Gifts>();
  EXPECT_TRUE(medals.ShouldBeCreated());
  EXPECT_FALSE(gifts.ShouldBeCreated()) << "an empty list is nothing to show";
  // Only the middle medal is seen, so the content should be m0 and m2, in their old order.
  MDomainCache::myMedals->get(1)->see();
  const std::vector<Ref<Reward>> shown = EVENT_NOT_SEEN_MEDALS::Content();
  // This stops the test on a wrong size, because shown[1] is read next.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1]->getId(), "m2");
  EXPECT_EQ(shown[1]->getIcon(), "Social_Rank_4");
  // The medal was made with the number 3, but as a reward it counts as one piece.
  EXPECT_EQ(shown[1]->getCount(), 1);
  // Once the last unseen medal is marked, the notice is no longer due although the list still
  // holds three.
  MDomainCache::myMedals->seeAllMedals();
  EXPECT_FALSE(medals.ShouldBeCreated());

  // A single gift is enough to make the notice due, and the notice made earlier finds it because
  // it reads the cached list at each check.
  MDomainCache::myGifts->insert(New<Reward>("diamond", 15));
  EXPECT_TRUE(gifts.ShouldBeCreated());
}

}  // namespace
