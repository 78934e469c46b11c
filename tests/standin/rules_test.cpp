// The arithmetic that the game repeats on its own copy of the account.

#include <gmock/gmock.h>

#include "rules/loot.h"
#include "rules/matches.h"
#include "rules/rewards.h"
#include "rules/upgrades.h"

namespace standin {
namespace {

// Gives each test a fresh account on the real content, at a fixed time. The order of the fields
// matters, since they are initialised as declared: the world is built from the content, and the
// account from the world.
class Rules : public testing::Test {
 protected:
  void Win(const std::string& id, int count) { Grant(world, account, Reward{id, count}); }

  const Content content = LoadContent(ContentFolder());
  World world{content, 1'800'000'000};
  Account account = NewAccount(world, "Newcomer", "ch_31", "Serbia");
};

TEST_F(Rules, AMoveGetsAnotherCopyOnlyForCardsThatItsCopiesCannotUse) {
  const int allowance = content.MoveOf("ab_61").upgrades.TotalCards();
  // A reference into the account, so it shows the state after each win below.
  const OwnedMove& owned = account.moves.at("ab_61");
  // The first number is added, not a total. With an allowance of A, the cards won come to A, A +
  // 1, 2A and 2A + 1, and a copy appears each time the existing ones are full. The last 999 show
  // that it ends at three.
  for (const auto& [cards, copies] : {std::pair{allowance, 1u}, {1, 2u}, {allowance - 1, 2u}, {1, 3u}, {999, 3u}}) {
    Win("ab_61", cards);
    EXPECT_EQ(owned.copies.size(), copies) << "with " << owned.cards << " cards";
  }
  EXPECT_EQ(owned.copies.back().level, 7);
}

TEST_F(Rules, NewCardsCountAsInTheGameAndCharactersFillThePresets) {
  Win("ch_12", 1);
  Win("ch_13", 3);
  Win("ch_14", 1);
  Win("ch_12", 1);
  Win("sk_31", 2);
  // Two single cards make 2, but the three that came at once with a new character count as 4.
  EXPECT_EQ(FindById(account.characters, "ch_12")->cards, 2);
  EXPECT_EQ(FindById(account.characters, "ch_13")->cards, 4);
  EXPECT_EQ(FindById(account.skins, "sk_31")->cards, 3);
  // The first two characters won take the free presets in the order they came.
  EXPECT_EQ(account.presets.at(1).character, "ch_12");
  EXPECT_EQ(account.presets.at(2).character, "ch_13");
}

TEST_F(Rules, ASkinIsWornByOneCharacterAtATime) {
  Win("ch_12", 1);
  Win("sk_33", 1);
  EquipSkin(world, account, "sk_33", "sk_13");
  // Preset 1 holds the character just won, so the second call dresses that one. The skin leaves
  // the first character, who goes back to sk_13.
  account.activePreset = 1;
  EquipSkin(world, account, "sk_33", "sk_23");
  EXPECT_EQ(account.characters.at(0).worn.at(kKimono), "sk_13");
  EXPECT_EQ(account.characters.at(1).worn.at(kKimono), "sk_33");
}

TEST_F(Rules, KeysRegenerateUpToTheirLimit) {
  // Moved on from the time of creation, so that lastKey can tell the two moments apart.
  const Time start = world.now + 5;
  world.now = start;
  Spend(world, account, "key", 3);
  // The clock starts when the key is spent, not when the account is next read.
  EXPECT_TRUE(account.keyOnTimer);
  EXPECT_EQ(account.lastKey, start);
  world.now = start + 75;
  Refresh(world, account);
  EXPECT_EQ(account.balances.at("key"), 4);
  // One key came back after 60 seconds. The other 15 count towards the next, so the clock moves by
  // 60 and not by 75.
  EXPECT_EQ(account.lastKey, start + 60);

  // The copy is never refreshed, so its limit and its stopped timer must come from Grant itself,
  // while the original fills up through Refresh.
  Account gifted = account;
  Grant(world, gifted, Reward{"key", 10});
  world.now = start + 900;
  Refresh(world, account);
  for (const Account& full : {account, gifted}) {
    EXPECT_EQ(full.balances.at("key"), kMaxKeys);
    EXPECT_FALSE(full.keyOnTimer);
  }
}

// Builds a story from one list of opponents per round. The first medalRounds of them pay medals.
Story MadeUpStory(const std::string& id, std::vector<std::vector<int>> rounds, int medalRounds) {
  Story story{.id = id, .medalRounds = medalRounds};
  for (std::vector<int>& opponents : rounds) story.levels.push_back({.opponents = std::move(opponents)});
  return story;
}

TEST(Reveal, CountsTheLessonsFirstRoundsAndPassesOverALeadingFinal) {
  Belt belt{.id = "dan2", .bottomBorder = 100};
  belt.stories = {MadeUpStory("tutorial_dan2_1", {{1}, {1, 1}}, 2), MadeUpStory("tutorial_dan2_2", {{1}}, 1),
                  MadeUpStory("element_dan2_1", {{1, 1}}, 1),       MadeUpStory("normal_boss_final", {{10}}, 0),
                  MadeUpStory("normal_dan2_1", {{1, 1}}, 1),        MadeUpStory("normal_dan2_2", {{1, 1, 1}}, 1),
                  MadeUpStory("element_dan2_2", {{1}}, 1)};
  // Leaves out the belt's border of 100. A round of {1, 1} stands for 2 medals, so the first
  // lesson pays 1 + 2 and the second 1, which is the 4 in the last sum.
  const auto needs = [&](size_t story) { return belt.MedalsToReveal(belt.stories.at(story)) - belt.bottomBorder; };
  EXPECT_EQ(needs(1), 1);
  EXPECT_EQ(needs(3), 1000);
  // One first round of each lesson; the walk over the earlier normal stories ends at the final.
  EXPECT_EQ(needs(4), 2);
  EXPECT_EQ(needs(5), 2);
  // All that the lessons pay, the first normal story after the final, and the earlier element story.
  EXPECT_EQ(needs(6), 4 + 2 + 2);
}

TEST_F(Rules, MedalsFillTheMedalChestOnlyAfterItsCooldown) {
  Win("medal", 2);
  // Starts the cooldown. The 3 medals won during it raise the total to 5, but the chest keeps the
  // 2 from before.
  account.medalChest.lastTaken = world.now;
  Win("medal", 3);
  EXPECT_EQ(account.Medals(), 5);
  EXPECT_EQ(account.medalsForChest, 2);
}

TEST_F(Rules, ALessonPaysTheKeyForItsChestWhenNoneIsLeft) {
  const Story& lesson = FindStory(content, "white", "tutorial_white_1");
  // With no key left, the lesson has to hand out one, or its chest could not be opened.
  account.balances.at("key") = 0;
  EXPECT_THAT(WinMatch(world, account, lesson), testing::Contains(Reward{"key", 1}));
  EXPECT_EQ(account.balances.at("key"), 1);
  EXPECT_EQ(account.chests.back().id, "silver_1");
}

TEST_F(Rules, EveryChestCanBeDrawnAndCreditedAtEveryBelt) {
  // One account goes through all the belts and keeps what it wins, so later draws also meet an
  // account that owns a lot.
  for (account.belt = kWhiteBelt; account.belt <= kLastBelt; ++account.belt) {
    for (int draw = 0; draw < 200; ++draw) {
      // The draw reads the account, so a chest is credited before the next one is drawn. The
      // remainder lets the 200 draws take the chests in turn.
      for (const Reward& prize : DrawChest(content, account, content.chests.at(draw % content.chests.size()))) {
        ASSERT_GT(prize.count, 0);
        Grant(world, account, prize);
      }
    }
    for (const OwnedCharacter& owned : account.characters) EXPECT_LE(content.CharacterOf(owned.id).belt, account.belt);
    for (const OwnedCard& owned : account.skins) EXPECT_FALSE(content.SkinOf(owned.id).IsDefault());
  }
}

TEST(Refunds, AreHalfOfEachPaymentRoundedDownAndAConversionPaysItsWholeCostAtOnce) {
  // A copy of its own that can be changed. The prices are set before the world is built from it.
  Content content = LoadContent(ContentFolder());
  Upgrades& table = std::ranges::find(content.moves, "ab_12", &Move::id)->upgrades;
  // Odd prices show where the rounding happens: 201 and 301 give back 100 + 150 = 250, while half
  // of their sum would be 251.
  table.cost.at(0) = 201;
  table.cost.at(1) = 301;
  const World world{content, 1'800'000'000};
  Account account = NewAccount(world, "Newcomer", "ch_31", "Serbia");
  Grant(world, account, Rewards{{"spark", 990}, {"drop", 990}});
  const MoveCopy& copy = account.moves.at("ab_12").copies.at(0);

  EnchantMove(world, account, "ab_12", 0, "fire");
  EnchantMove(world, account, "ab_12", 0, "fire");
  EXPECT_THAT(copy.refunds, testing::ElementsAre(100 + 150, 0, 0));
  // Pays 502 drops as one payment, so 251 are noted for water, and returns the 250 sparks noted
  // for fire.
  ConvertMove(world, account, "ab_12", 0, "water");
  EXPECT_THAT(copy.refunds, testing::ElementsAre(0, 502 / 2, 0));
  EXPECT_EQ(account.balances.at("spark"), 1000 - 502 + 250);
  EXPECT_EQ(account.balances.at("drop"), 1000 - 502);
  DisenchantMove(world, account, "ab_12", 0);
  // The 498 drops left and the refund of 251 make 749.
  EXPECT_EQ(account.balances.at("drop"), 498 + 251);
  EXPECT_THAT(copy.refunds, testing::ElementsAre(0, 0, 0));
  EXPECT_EQ(copy.level, 0);
}

}  // namespace
}  // namespace standin
