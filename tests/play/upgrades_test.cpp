// Upgrading moves and the block, and buying the particles they lack, through taps on the real screens.
#include <gmock/gmock.h>

#include "app/reconnect/reconnect.h"
#include "app/scenes/static_objects.h"
#include "chests/model/reward.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/audio/audio_player.h"
#include "host/audio/audio.h"
#include "host/services/local_services.h"
#include "host/ui/hit_test.h"
#include "items/commands/middle_screen_commands.h"
#include "items/model/ability.h"
#include "items/model/character.h"
#include "items/model/characters.h"
#include "items/model/enchantment.h"
#include "items/model/my_abilities.h"
#include "items/views/ability_screen.h"
#include "items/views/block_info.h"
#include "play/game_test.h"
#include "play/upgrade_paths.h"

namespace {

using namespace upgrade_paths;

// Scenarios grant rewards before the launch, then tap through the screens and compare the player's
// records with balances read beforehand. `OpenScreen` sets `screen`, which `Upgrade` reads to see
// whether a gem must be chosen, so a move's screen has to be opened before its first upgrade.
class Upgrades : public GameTest {
 protected:
  /// A yellow belt with two copies of each starter move, on the Dojo page.
  void Start(const std::vector<std::pair<std::string, int>>& rewards = {}) {
    SignUp("yellow");
    // Grants need the account's id, so they follow the sign-up; they precede the launch so that
    // the first load already contains them.
    for (const auto& [reward, count] : rewards) Grant(reward, count);
    Launch();
    UntilMainMenu();
    game->Tap("ChooseCust/action");
    game->Seconds(1);
  }

  void Grant(const std::string& reward, int count) {
    server.Post("debug/addreward", Json().Set("id", account.id).Set("reward", reward).Set("count", count));
  }

  /// The server's balance of a currency before the launch.
  int Held(const std::string& currency) const {
    return server.Get("player/getmy/" + account.id)["parram"][currency].AsInt();
  }

  // Asks the cache each time, so after a reload it gives the record that is in use now, where a
  // reference kept from before may not.
  static Ref<Ability> Copy(const std::string& id) { return MDomainCache::myAbilities->findAbility(id); }
  static Player& Me() { return *MDomainCache::player; }

  /// Through the equipped move's card and its options.
  void OpenScreen(const std::string& copyId) {
    static constexpr const char* kDeckCards[] = {"abOne", "abTwo", "abThree", "abFour"};
    const std::vector<std::string>& equipped = Me().getActiveAbilities();
    // The place in the equipped list picks the card: the second move has row 1 and lies under
    // "abTwo". A row of 4 would read past the card names, hence the check before the tap.
    const auto row = std::ranges::find(equipped, copyId) - equipped.begin();
    ASSERT_LT(row, 4) << copyId << " is not equipped";
    game->Tap(std::string("ActiveAbilities/") + kDeckCards[row]);
    game->Seconds(0.5f);
    game->Tap("options/INFO/button");
    game->Seconds(0.5f);
    // Read only after the INFO tap has had time to open the screen. The checks then make sure that
    // it is active and shows the cache's record for this id.
    screen = EVENT_MIDDLESCREEN_ABILITY_OPEN::pmsAbility;
    ASSERT_TRUE(screen && screen->IsActive());
    ASSERT_EQ(screen->getAbility(), Copy(copyId));
  }

  void OpenBlock() {
    game->Tap("ActiveAbilities/block");
    game->Seconds(0.5f);
  }

  /// With no element yet the gem is chosen; later the copy's own is offered by itself.
  /// With `shots`, the offer and the gem in the middle of its show are written too.
  void Upgrade(std::string_view element, const std::string& shots = "") {
    // Read before the taps, because the upgrade itself changes the answer: the first upgrade of a
    // plain copy chooses a gem, the next ones do not.
    const bool choose = !screen->getAbility()->isEnchanted();
    game->Tap(kCard);
    game->Seconds(0.5f);
    if (choose) {
      game->Tap(GemOf(element));
      game->Seconds(0.3f);
    }
    if (!shots.empty()) Shot(shots + "_offer");
    game->Tap(kUpgrade);
    // Both ways wait equally long in total: 4.9 seconds at once, or 1.2, the picture, and the
    // remaining 3.7.
    if (shots.empty()) return game->Seconds(kUpgradeShow);
    game->Seconds(1.2f);
    Shot(shots + "_gem");
    game->Seconds(kUpgradeShow - 1.2f);
  }

  static bool IsPlaying(const char* sound) { return MAudioPlayer::Load(sound).IsStarted(); }

  /// The converter's line and pictures lie inside its frame, below the middle of the title.
  void ExpectConverterInItsFrame() const {
    // Screen y grows upwards here, so lying below the title means a smaller y, and the frame's
    // lower edge is its `min.y`.
    const Rect frame = host::ScreenRect(game->Get("Convert/frame"));
    const float title = host::ScreenRect(game->Get("Convert/frame/title")).Center().y;
    EXPECT_LT(host::ScreenRect(game->Get("Convert/frame/particles")).Center().y, title);
    for (const char* picture : {"originalAb", "convertedAb", "arrow"}) {
      const Rect rect = host::ScreenRect(game->Get(std::string("Convert/frame/") + picture));
      EXPECT_LT(rect.max.y, title) << picture;
      EXPECT_GT(rect.min.y, frame.min.y) << picture;
      EXPECT_GT(rect.min.x, frame.min.x) << picture;
      EXPECT_LT(rect.max.x, frame.max.x) << picture;
    }
  }

  Ref<PMSAbility> screen;
};

// Runs the whole climb once for each element given, each with a fresh account, since a copy holds
// one element at a time.
class ToTheTop : public Upgrades, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Elements, ToTheTop, testing::Values("fire", "water", "wind"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(ToTheTop, AMoveGoesToItsLastLevelAndFightsWithIt) {
  const std::string element = GetParam();
  // Particles of the three elements are granted whichever one is tested. The amounts have to last
  // to the top level, because a missing particle would bring up an offer instead of an upgrade.
  Start({{"spark", 60000}, {"drop", 60000}, {"leaf", 60000}, {"ab_11", 5000}});
  OpenScreen("ab_11-0");
  // Held through the whole climb: the checks rely on upgrades changing this record in place rather
  // than replacing it.
  const Ref<Ability> copy = Copy("ab_11-0");
  Shot("screen_" + element);
  while (!copy->isMaximumLevel()) {
    // Level, balance and cost are taken before the tap, as the cost asked for afterwards would be
    // that of the next level.
    const int level = copy->getLevel();
    const int balance = Me().getParticlesByType(element);
    const int cost = copy->getCost();
    // Pictures are taken of the first upgrade and of the one from level 6. At level 0 with fire
    // they are "level0_fire_offer" and "level0_fire_gem"; an empty name takes none.
    Upgrade(element, level == 0 || level == 6 ? "level" + std::to_string(level) + "_" + element : "");
    ASSERT_EQ(copy->getLevel(), level + 1) << "at level " << level;
    ASSERT_EQ(Me().getParticlesByType(element), balance - cost);
    if (level == 5) Shot("upgraded_" + element);
  }
  EXPECT_EQ(copy->getEnchantment(), element);
  EXPECT_TRUE(IsPlaying(element == "fire" ? "fireAbility" : element == "water" ? "waterAbility" : "windAbility"));
  // The fighter's next bout is fought with the copy as it is now.
  const auto fought = std::ranges::find(Me().getAbilities(), copy);
  // Must be fatal, since the iterator is dereferenced next. Finding the copy here shows that the
  // fighter's moves share the upgraded record.
  ASSERT_NE(fought, Me().getAbilities().end());
  EXPECT_EQ((*fought)->getLevel(), copy->getEnchantmentValue()->getMaxLvl());
  EXPECT_EQ((*fought)->getParticleName(), element + "_Ability 12");

  game->Tap(kCard);
  game->Seconds(0.5f);
  Shot("top_" + element);
  EXPECT_EQ(game->TextOf(kUpgrade + std::string("/text")), "Max level");
  // At the top the button can still be tapped, but it must answer with a message and leave the
  // client and the server in step.
  game->Tap(kUpgrade);
  game->Seconds(0.2f);
  EXPECT_TRUE(game->Shows("Maximum level!"));
  ExpectInStepWithServer();
}

TEST_F(Upgrades, AConversionPaysTheLevelsAgainAndADisenchantGivesAllBack) {
  Start({{"spark", 2000}, {"leaf", 2000}, {"ab_12", 100}});
  OpenScreen("ab_12-0");
  const Ref<Ability> copy = Copy("ab_12-0");
  // Only the first round chooses the wind gem; the other two find the copy enchanted and take the
  // element offered.
  for (int upgrade = 0; upgrade < 3; ++upgrade) Upgrade("wind");
  ASSERT_EQ(copy->getLevel(), 3);
  ExpectInStepWithServer();

  // Everything is read before the conversion, which replaces the enchantment that these costs and
  // rewards are computed from.
  const int sparks = Me().getSpark();
  const int leaves = Me().getLeaf();
  const int paid = copy->getPreviousCostEchantment();
  const int putAside = copy->getDisenchantReward()->getCount();
  game->Tap(kCard);
  game->Seconds(0.5f);
  // On a copy of another element the gem opens the converter, where on a plain copy it would only
  // choose the element.
  game->Tap(GemOf("fire"));
  game->Seconds(0.5f);
  Shot("convert");
  // What the conversion gives: the wind's particles back, the same level, and no cards.
  EXPECT_EQ(game->TextOf("Convert/frame/particles"), "+" + std::to_string(putAside) + "]");
  EXPECT_EQ(game->TextOf("Convert/frame/convertedAb/lvl"), "3");
  EXPECT_FALSE(game->Find("Convert/frame/convertedAb/count"));
  ExpectConverterInItsFrame();
  game->Tap(kConfirm);
  // Short enough to fall within the show, while the new element's sound still plays. The rest of
  // the show is waited out further down.
  game->Seconds(0.2f);
  EXPECT_TRUE(IsPlaying("fireAbility"));
  EXPECT_FALSE(IsPlaying("windAbility")) << "the old element's loop plays on";
  game->Seconds(kUpgradeShow + 0.4f);
  Shot("converted");
  EXPECT_EQ(copy->getEnchantment(), "fire");
  EXPECT_EQ(copy->getLevel(), 3);
  // The conversion costs as many sparks as the three wind levels cost leaves, while the leaves put
  // aside come back.
  EXPECT_EQ(Me().getSpark(), sparks - paid);
  EXPECT_EQ(Me().getLeaf(), leaves + putAside);
  // The three requests are those of the wind upgrades, so the conversion must not add an upgrade
  // of its own.
  EXPECT_EQ(RequestsTo("ability/enchant"), 3) << "the conversion upgraded too";
  ExpectInStepWithServer();

  // Read anew, because the copy is now a fire copy: its reward is in sparks, and after the
  // disenchant there would be none to ask for.
  const int cards = MDomainCache::myAbilities->findCards(*copy);
  const int returned = copy->getPreviousCostCards();
  const int sparksBack = copy->getDisenchantReward()->getCount();
  game->Tap(kCard);
  game->Seconds(0.5f);
  // With an enchanted copy this button opens the same converter popup, now filled in for a
  // disenchant.
  game->Tap("pivotRoot/exitButton");
  game->Seconds(0.5f);
  Shot("disenchant");
  // What the disenchant gives: every card that the levels took, and the copy at the table's first level.
  EXPECT_EQ(game->TextOf("Convert/frame/particles"), "+" + std::to_string(sparksBack) + ">");
  EXPECT_EQ(game->TextOf("Convert/frame/convertedAb/count"), "x" + std::to_string(returned));
  EXPECT_EQ(game->TextOf("Convert/frame/convertedAb/lvl"),
            std::to_string(copy->getEnchantmentValue()->getStartingLvl()));
  ExpectConverterInItsFrame();
  game->Tap(kConfirm);
  game->Seconds(1);
  EXPECT_FALSE(IsPlaying("fireAbility"));
  EXPECT_FALSE(copy->isEnchanted());
  EXPECT_EQ(copy->getLevel(), copy->getEnchantmentValue()->getStartingLvl());
  EXPECT_EQ(MDomainCache::myAbilities->findCards(*copy), cards + returned);
  // Counted from the balance before the conversion: less what the conversion took, plus what the
  // disenchant gave back.
  EXPECT_EQ(Me().getSpark(), sparks - paid + sparksBack);
  ExpectInStepWithServer();
}

TEST_F(Upgrades, TheBlockGoesToLevel13AndItsPopupFollowsAReload) {
  Start({{"rock", 60000}});
  OpenBlock();
  Shot("block");
  while (!Me().isBlockMax()) {
    // The popup stays open between rounds, so its level text is also checked for following each
    // upgrade.
    const int level = Me().getBlockLvl();
    const int rocks = Me().getRock();
    const int cost = Me().getBlockCost();
    EXPECT_EQ(game->TextOf("PBlockInfo/frame/icon/level"), "Level " + std::to_string(level));
    game->Tap(kBlockUpgrade);
    // A second tap while it is shown changes nothing.
    game->Tap(kBlockUpgrade);
    // Waits out the block's show, so that the next round's first tap is accepted and not ignored
    // like the second one here.
    game->Seconds(1.6f);
    ASSERT_EQ(Me().getBlockLvl(), level + 1);
    ASSERT_EQ(Me().getRock(), rocks - cost);
  }
  EXPECT_EQ(game->TextOf(kBlockUpgrade + std::string("/text")), "Max lvl");
  game->Tap(kBlockUpgrade);
  game->Seconds(0.2f);
  EXPECT_TRUE(game->Shows("block is on maximum lvl"));
  Shot("block_top");
  ExpectInStepWithServer();
  // One request for each of twelve levels: neither the doubled taps nor the tap at the top may
  // send another.
  EXPECT_EQ(RequestsTo("ability/block/enchant"), 12);
}

TEST_F(Upgrades, TheBlockPopupShowsTheLevelOfItsLatestOpening) {
  Start({{"rock", 1000}});
  OpenBlock();
  const int level = Me().getBlockLvl();
  // Closed while it still shows the old level. The upgrade is then posted straight to the server,
  // so the client can learn of it only through the reload.
  SStaticObjects::Instance().BlockInfo->Close();
  // Upgraded elsewhere, and reloaded.
  server.Post("ability/block/enchant", Json().Set("id", account.id));
  SStaticObjects::Instance().Reconnect->ReloadApp();
  UntilReloaded();
  OpenBlock();
  EXPECT_EQ(game->TextOf("PBlockInfo/frame/icon/level"), "Level " + std::to_string(level + 1));
  EXPECT_EQ(SStaticObjects::Instance().BlockInfo->getCost(), Me().getBlockCost());
}

TEST_F(Upgrades, ARefusedUpgradeComesBackUnlockedAsTheServerHasIt) {
  Start({{"spark", 1000}, {"ab_11", 100}});
  OpenScreen("ab_11-0");
  // An answer whose `parram` is false counts as a refusal, upon which the game reloads by itself;
  // the test only waits for that.
  AnswerWith("ability/enchant", Answered(R"({"name": "", "message": "Not now", "parram": false})"));
  game->Tap(kCard);
  game->Seconds(0.5f);
  game->Tap(GemOf("fire"));
  game->Seconds(0.3f);
  game->Tap(kUpgrade);
  UntilReloaded();
  // Has to go before the second attempt, which would otherwise get the same refusal.
  game->Network().intercept = nullptr;
  EXPECT_FALSE(screen->getAbility()->isEnchanted()) << "the screen shows what the reload replaced";
  ExpectInStepWithServer();

  // Works without opening the screen again: the copy is plain once more, so the gem is chosen as
  // in a first upgrade.
  Upgrade("fire");
  EXPECT_EQ(Copy("ab_11-0")->getEnchantment(), "fire") << "the screen stayed locked";
  EXPECT_EQ(screen->getAbility(), Copy("ab_11-0"));
  ExpectInStepWithServer();
}

TEST_F(Upgrades, ARefusedBlockUpgradeGivesThePopupBack) {
  Start({{"rock", 1000}});
  OpenBlock();
  const int level = Me().getBlockLvl();
  AnswerWith("ability/block/enchant", Answered(R"({"name": "", "message": "Not now", "parram": false})"));
  game->Tap(kBlockUpgrade);
  UntilReloaded();
  game->Network().intercept = nullptr;
  EXPECT_EQ(game->TextOf("PBlockInfo/frame/icon/level"), "Level " + std::to_string(level));
  // The popup is still open after the reload and has to accept this tap; if the refused upgrade
  // had left it waiting, the level would not rise.
  game->Tap(kBlockUpgrade);
  game->Seconds(1.6f);
  EXPECT_EQ(Me().getBlockLvl(), level + 1);
  ExpectInStepWithServer();
}

// Scenarios that start in front of an open offer, with the cards at hand and only particles
// lacking. `StartShort` brings one there, and `ExpectBoughtAndUpgradable` finishes it after a
// purchase.
class MissingParticles : public Upgrades {
 protected:
  /// The first upgrade of ab_11 costs 100 sparks; the player lacks `missing` of them.
  void StartShort(int missing) {
    SignUp("yellow");
    const int sparks = Held("spark");
    // Grants can only add, so the account must not start above the wanted balance. For 13 missing
    // that is 87: an account that signs up with 20 would be granted 67.
    ASSERT_LE(sparks, 100 - missing);
    Grant("spark", 100 - missing - sparks);
    Grant("ab_11", 10);
    Launch();
    UntilMainMenu();
    game->Tap("ChooseCust/action");
    game->Seconds(1);
    OpenScreen("ab_11-0");
    game->Tap(kCard);
    game->Seconds(0.5f);
    game->Tap(GemOf("fire"));
    game->Seconds(0.3f);
    // With too few sparks this tap opens the offer instead of upgrading.
    game->Tap(kUpgrade);
    game->Seconds(0.5f);
    ASSERT_TRUE(game->Find(kBuy)) << "no offer";
  }

  /// After the offer has closed, the upgrade can be made with another tap.
  void ExpectBoughtAndUpgradable(int sparks = 100) {
    game->UntilGone("PMissingParticles/bg");
    // Checked before the next tap spends the sparks. The default of 100 fits purchases that give
    // exactly what was missing; others leave a surplus.
    EXPECT_EQ(Me().getSpark(), sparks);
    game->Tap(kUpgrade);
    game->Seconds(kUpgradeShow);
    EXPECT_EQ(Copy("ab_11-0")->getLevel(), 1);
    ExpectInStepWithServer();
  }
};

TEST_F(MissingParticles, AreBoughtOnceForDiamondsHoweverOftenTheButtonIsTapped) {
  // 13 sparks short cost 2 diamonds, which buy 16, as the server credits them.
  StartShort(13);
  Shot("missing");
  const int diamonds = Me().getDiamond();
  // Keeps the first purchase unanswered while the further taps arrive. Neither the second tap on
  // the button nor the one beside the popup may buy again or close it.
  game->Network().latency = 30;
  game->Tap(kBuy);
  game->Tap(kBuy);
  game->Tap("PMissingParticles/blocker");
  EXPECT_TRUE(game->Shows("Please wait..."));
  Shot("missing_wait");
  game->Network().latency = 0;
  // Two diamonds are the price of a single purchase, so a second charge would show here.
  EXPECT_EQ(Me().getDiamond(), diamonds - 2);
  ExpectBoughtAndUpgradable(103);
  EXPECT_EQ(RequestsTo("shop/buyvalute"), 1);
}

TEST_F(MissingParticles, AreBoughtForAnAdvert) {
  StartShort(21);
  const int diamonds = Me().getDiamond();
  ASSERT_TRUE(game->Find(kWatch));
  game->Tap(kWatch);
  // Tapped right after the advert was started: it must not buy for diamonds as well, which the
  // unchanged balance at the end confirms.
  game->Tap(kBuy);
  // The player has 100 - 21 = 79 sparks and is credited 24, which makes 103.
  ExpectBoughtAndUpgradable(103);
  EXPECT_EQ(Me().getDiamond(), diamonds);
}

class UnwatchedAdvert : public MissingParticles, public testing::WithParamInterface<host::AdvertResult> {};

INSTANTIATE_TEST_SUITE_P(SkippedOrFailed, UnwatchedAdvert,
                         testing::Values(host::AdvertResult::Skipped, host::AdvertResult::Failed));

TEST_P(UnwatchedAdvert, EndsTheWaitWithNothingBoughtAndTheOfferFree) {
  StartShort(24);
  // Set only now, because the services belong to the game that `StartShort` launches.
  game->Services().outcomes.adverts = GetParam();
  const int sparks = Me().getSpark();
  game->Tap(kWatch);
  game->Seconds(1);
  EXPECT_EQ(Me().getSpark(), sparks);
  EXPECT_FALSE(game->Shows("Please wait..."));
  EXPECT_EQ(RequestsTo("shop/buyvalute"), 0);

  // A later advert that is watched buys once, and nothing is left of the first.
  game->Services().outcomes.adverts = host::AdvertResult::Finished;
  game->Tap(kWatch);
  // 24 short means a balance of 76, and the purchase gives exactly 24, hence the default of 100.
  ExpectBoughtAndUpgradable();
  EXPECT_EQ(RequestsTo("shop/buyvalute"), 1);
}

}  // namespace

namespace {

TEST_F(MissingParticles, OfACharacterAreBoughtInEachOfItsElementsAndItsUpgradeIsShown) {
  SignUp("yellow");
  // The character's id comes from the server, as the player's record is not loaded before the
  // launch. Its cards are granted so that only particles are lacking.
  Grant(server.Get("player/getmy/" + account.id)["parram"]["idCharacter"].AsString(), 50);
  Launch();
  UntilMainMenu();
  game->Tap("ChooseCust/action");
  game->Seconds(1);
  game->Tap("ActiveSkins/Character");
  game->Seconds(0.5f);
  game->Tap("options/INFO/button");
  game->Seconds(0.5f);
  const Ref<Character> character = Me().getCharacter();
  const int cost = character->getEnchantCost();
  // The scenario needs this shortage, since otherwise the tap on the upgrade button would upgrade
  // at once.
  ASSERT_FALSE(Me().hasParticles(cost, character->isFire(), character->isWater(), character->isWind()));
  const int level = character->getLevel();

  game->Tap("PItemInfo/Upgrade/middleRoot/button");
  game->Seconds(0.5f);
  Shot("missing_character");
  // One tap must cover each element the character has, which the check after it asks for with the
  // same cost and flags.
  game->Tap(kBuy);
  game->UntilGone("PMissingParticles/bg");
  EXPECT_TRUE(Me().hasParticles(cost, character->isFire(), character->isWater(), character->isWind()));
  ExpectInStepWithServer();

  // The purchase does not upgrade by itself, so the button is tapped again.
  game->Tap("PItemInfo/Upgrade/middleRoot/button");
  game->Seconds(0.2f);
  Shot("character_upgrade");
  game->Seconds(1.2f);
  // Looked up by id in the cache, so the level is that of the record now in use.
  EXPECT_EQ(MDomainCache::myCharacters->find(character->getId())->getLevel(), level + 1);
  ExpectInStepWithServer();
}

}  // namespace

namespace {

/// A purchase and an upgrade over each socket transport.
class MissingParticlesOverSockets : public MissingParticles, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(, MissingParticlesOverSockets, testing::Values("socketOld", "socket"));

TEST_P(MissingParticlesOverSockets, AreBoughtAndTheUpgradeIsMade) {
  // Chosen before `StartShort`, which launches the game that is to use it.
  UseTransport(GetParam());
  StartShort(16);
  const int diamonds = Me().getDiamond();
  game->Tap(kBuy);
  game->Seconds(1);
  // 16 short costs 2 diamonds and gives exactly 16, so the balance expected next is the default of
  // 100.
  EXPECT_EQ(Me().getDiamond(), diamonds - 2);
  ExpectBoughtAndUpgradable();
  // The game made no HTTP request at all, so loading, purchase and upgrade went over the socket.
  // The test's own grants do not pass through the game's network.
  EXPECT_THAT(game->Network().Urls(), testing::IsEmpty());
}

}  // namespace
