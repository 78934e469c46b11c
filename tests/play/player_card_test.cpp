// The views that show the player's own numbers: the cards and the currency bar.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/navigation/navigation_commands.h"
#include "app/reconnect/reconnect.h"
#include "app/scenes/main_menu.h"
#include "app/scenes/main_overlay.h"
#include "app/scenes/static_objects.h"
#include "domain/domain_cache.h"
#include "host/scene/node.h"
#include "host/ui/image.h"
#include "play/game_test.h"
#include "shop/commands/currency_commands.h"
#include "shop/views/currencies.h"
#include "shop/views/currency_effects.h"
#include "social/profiles/player_info.h"
#include "social/profiles/player_info_new.h"
#include "social/profiles/progress_bar.h"
#include "support/records/reading.h"

namespace {

using testing::ElementsAre;

// Base for the tests of views that read the cached player. The account starts with the belt
// "brown"; the tests then change the cached numbers and redraw the view themselves.
class PlayerCard : public GameTest {
 protected:
  void SetUp() override { StartAtMainMenu("brown"); }

  /// Makes the cached player the server's, with some members replaced.
  Ref<Player> Becomes(std::string_view changes) {
    // Starts from the server's player on each call, so replacements from an earlier call do not
    // add up. Nothing is written back to the server.
    return MDomainCache::player = ReadWith<Player>(server.Get("player/getmy/" + account.id)["parram"], changes);
  }

  static Ref<MCanvas> OnTop() { return MFactory::NULL_WORLD(nullptr)->OverrideSorting(9); }
};

TEST_F(PlayerCard, ShowsNameBeltAndMedalsAndFollowsAReload) {
  Shot("main_page");
  EXPECT_EQ(game->TextOf("PlayerInfo/bg/name"), account.name);
  EXPECT_EQ(game->TextOf("PlayerInfo/bg/belt"), "Brown Belt");

  // The short form begins above 10000: 10000 is written whole and 10001 as "10k". Thousands are
  // cut, not rounded, so 25999 gives "25k". The x does not follow the text's length, as "10k"
  // stands at 160 and "25k" at 143.
  const std::tuple<int, const char*, float> cases[] = {
      {999, "999", 160}, {10001, "10k", 160}, {10000, "10000", 143}, {25999, "25k", 143}};
  for (const auto& [medals, text, x] : cases) {
    Becomes(fmt::format(R"({{"medals": {}}})", medals));
    SMainMenu::Instance().UpdatePlayerInfo();
    EXPECT_EQ(game->TextOf("medalCount"), text);
    EXPECT_EQ(game->Get("medalCount").Position().x, x) << text;
  }

  // Puts the bar 7 diamonds off the player's number, so the reload has to bring it back in line.
  SMainOverlay::Instance().Currencies->Add("diamond", 7, false);
  SStaticObjects::Instance().Reconnect->ReloadApp();
  UntilReloaded();
  EXPECT_EQ(game->TextOf("medalCount"), std::to_string(MDomainCache::player->getMedals()));
  EXPECT_EQ(game->TextOf("Diamond/amount"), std::to_string(MDomainCache::player->getDiamond()));

  game->Tap("MedalHolder/medal");
  game->Seconds(0.5f);
  Shot("medal_bubble");
  EXPECT_TRUE(game->Find("bubble"));
}

TEST_F(PlayerCard, TheStatisticsAreWordedDifferentlyOnceRedrawn) {
  const auto player = Becomes(R"({"myRank": 7, "myCountryRank": 3, "medals": 250, "wins": 41, "losses": 12})");
  const Ref<PPlayerInfoExpand> card = New<PPlayerInfoExpand>(OnTop())->SetSharedData(player).Render().SetScale(2);
  const auto texts = [&] {
    return std::array{game->TextOf("rank"), game->TextOf("countryRank"), game->TextOf("MedalProgress/lvl")};
  };
  game->Frames();
  Shot("statistics");
  EXPECT_THAT(texts(), ElementsAre("Rank: 7", "Serbia Rank: 3", "Belt Medals:"));
  // Update words the same three labels differently, so the texts depend on whether the card was
  // redrawn after Render, though the player is the same.
  card->Update();
  EXPECT_THAT(texts(), ElementsAre("Rank #7", "Country Rank #3", "level: 8"));
}

TEST_F(PlayerCard, TheNextBeltGrowsOverThePresentOneAndItsSparksStayOnTheBar) {
  const Ref<PPlayerProgressBar> bar = New<PPlayerProgressBar>(OnTop())->SetSharedData(MDomainCache::player).Render();
  bar->SetName("ProgressBar").SetScale(1.91f);
  // With borders at 100 and 200 the fill is (medals - 100) / 100, so 150 gives 0.5. For 900 that
  // would be 8, and the bar must stop at 1.
  const std::pair<int, float> cases[] = {{100, 0}, {150, 0.5f}, {900, 1}};
  for (const auto& [medals, fill] : cases) {
    bar->SetSharedData(
        Becomes(fmt::format(R"({{"medals": {}, "beltBottomBorder": 100, "beltTopBorder": 200}})", medals)));
    bar->SetNextToZero().FillAnimation();
    game->Seconds(0.3f);
    Shot(fmt::format("progress_{}", medals));
    game->Seconds(0.3f);
    EXPECT_NEAR(game->Get("Black_Belt_Progress").Child(0).Require<host::Image>().FillAmount(), fill, 0.031f);
    // The bar is 255 wide around zero, so this child belongs at -127.5 for an empty bar, at 0 for
    // half and at 127.5 for a full one.
    EXPECT_FLOAT_EQ(game->Get("ProgressBar").Child(2).Position().x, -127.5f + 255 * fill);
  }
}

class CurrencyBar : public PlayerCard {
 protected:
  void SetUp() override {
    PlayerCard::SetUp();
    // The tests below count on these amounts: leaf and drop are under 100 and spark is over it,
    // while 10000 rocks are the most that is still written whole.
    Bar().SetSharedData(Becomes(R"({"spark": 150, "drop": 50, "leaf": 80, "rock": 10000, "diamond": 20})")).Update();
  }

  static PCurrencies& Bar() { return *SMainOverlay::Instance().Currencies; }

  /// From left to right.
  std::string Figures() {
    std::string figures;
    // A space follows the last amount too, so the expected strings end in one.
    for (const std::string counter : kCounters) figures += game->TextOf(counter + "/amount") + " ";
    return figures;
  }

  // Looks 0.2 seconds in, when a blinking amount is larger than its normal size, and joins the
  // names in the order of kCounters. The second waited afterwards lets the blink end before the
  // next call.
  std::string Blinking() {
    game->Seconds(0.2f);
    std::string blinking;
    for (const std::string counter : kCounters) {
      if (game->Get(counter + "/amount").Scale().x > 1) blinking += counter;
    }
    game->Seconds(1);
    return blinking;
  }

  static constexpr std::array kCounters{"Spark", "Leaf", "Drop", "Rock", "Diamond"};
};

TEST_F(CurrencyBar, KeepsARunningBalanceForEachWord) {
  EXPECT_EQ(Figures(), "150 80 50 10000 20 ");
  // "earth" counts as rock and "dollar" as diamond, while "key" and "medal" change no counter.
  // Rock becomes 10001, shown as "10k", and diamond 20 - 25 = -5, so a balance may go below zero.
  Bar().Add("earth", 1, false).Take("dollar", 25, false).Add("key", 9, false).Take("medal", 9, true);
  EXPECT_EQ(Figures(), "150 80 50 10k -5 ");
  // Flags and amounts come in the order spark, drop, leaf, which is not the bar's. Spark is 150 -
  // 30 + 1 = 121 and leaf 80 - 30 + 3 = 53; drop is passed over twice and then gets 4 as "water",
  // which makes 54.
  Bar().Take(true, false, true, 30, false).Add({1, 2, 3}, true, false, true, false).Add("water", 4, false);
  EXPECT_EQ(Figures(), "121 53 54 10k -5 ");
  // The bar keeps its own figures, and the cached player stays as he was.
  EXPECT_EQ(MDomainCache::player->getSpark(), 150);
}

TEST_F(CurrencyBar, AnAnimatedChangeShowsItsAmountFirstAndTheSumLater) {
  Bar().Add("diamond", 5, true).Take("fire", 100, true);
  game->Seconds(0.3f);
  Shot("currency_change");
  EXPECT_EQ(game->TextOf("Diamond/toAdd"), "+5");
  EXPECT_EQ(game->TextOf("Spark/toAdd"), "-100");
  EXPECT_EQ(Figures(), "150 80 50 10000 20 ");

  // Comes before the first change has reached the sum, and neither may be lost: 20 + 5 + 10 = 35.
  Bar().Add("diamond", 10, true);
  game->Seconds(0.55f);
  EXPECT_EQ(Figures(), "50 80 50 10000 35 ");
}

TEST_F(CurrencyBar, BlinksWhatThePlayerLacks) {
  // Asks for 100 of each: 150 sparks are enough, 80 leaves and 50 drops are not.
  Bar().CheckIfHasMoney(100, true, true, true);
  EXPECT_EQ(Blinking(), "LeafDrop");
  // "diamond" makes nothing blink here, though Add knows the word.
  Bar().BlinkParticles("diamond").BlinkParticles("earth");
  EXPECT_EQ(Blinking(), "Rock");

  game->Tap("particlesBG");
  game->Seconds(0.5f);
  Shot("particles_bubble");
  EXPECT_TRUE(game->Find("bubble"));
}

TEST_F(CurrencyBar, TheUpgradeHintLeadsOnOnlyWhenAnUpgradeCanBePaid) {
  New<EVENT_CURRENCIES_INFO>("water")->Execute();
  EXPECT_EQ(EVENT_NAVBAR_CHANGE::currentPosition, kMainPageX);
  New<EVENT_CURRENCIES_INFO>("earth")->Execute();
  EXPECT_EQ(EVENT_NAVBAR_CHANGE::currentPosition, kCustomizationPageX);
}

TEST_F(CurrencyBar, TheShowersSpawnTheirPieces) {
  New<PIPELINE_CURRENCY_BURST>(3)->Execute();
  New<PIPELINE_CURRENCY_BURST>(8)->Execute();
  New<PCurrencyBuyVisual>(OnTop())->Render().ShowAndAnimate(500, 6, "Icon_Diamond");
  game->Seconds(0.2f);
  Shot("currency_showers");
  EXPECT_EQ(game->Get("CurrencySpawner/Origin").ChildCount(), 3);
  EXPECT_EQ(game->TextOf("amountRoot/amount"), "+500");
  const host::Node& icons = game->Get("IconsRoot");
  EXPECT_NE(icons.Child(1).Position(), icons.Child(6).Position());
}

}  // namespace
