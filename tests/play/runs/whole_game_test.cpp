// The whole game by taps alone: from an empty data folder belt by belt, through every kind of screen on the way.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "chests/model/my_chests.h"
#include "chests/model/reward_daily.h"
#include "items/commands/middle_screen_commands.h"
#include "items/model/ability.h"
#include "items/views/ability_screen.h"
#include "play/dojo_tour.h"
#include "play/runs/newcomer_run.h"
#include "play/runs/run_size.h"
#include "play/scroll_to.h"
#include "play/upgrade_paths.h"
#include "progression/model/belt_tournaments.h"
#include "social/rankings/rankings_list.h"
#include "social/rankings/rankings_popup.h"

namespace {

/// How many belts the run wins after the yellow one: the short form one, the long form all ten.
const int kBeltsAfterYellow = RunSize("QUILLMAR_WHOLE_GAME", 1);
/// A belt that has not been won after this many matches is a wall.
constexpr int kMostMatchesABelt = 120;
constexpr const char* kChestTap = "ChestMiddleScreen/uiElements/tap";
constexpr const char* kRedeemCode = "WHOLEGAMECODE001";

/// A story's kind, as its id begins.
std::string KindOf(const std::string& id) { return id.substr(0, id.find('_')); }

class WholeGameRun : public NewcomerRun {
 protected:
  static Player& Me() { return *MDomainCache::player; }

  /// The stories of the player's belt, as the server lists them.
  std::vector<std::string> Stories() const {
    std::vector<std::string> ids;
    const Json answer = server.Get("tournament/getmy/" + Me().getPlayerId())["parram"];
    for (const auto& [kind, list] : answer.Members()) {
      if (!list.IsObject()) continue;
      for (const Json& entry : list["collection"].Elements()) ids.push_back(entry["id"].AsString());
    }
    return ids;
  }

  /// Revealed to the player, with its card on the page.
  bool IsRevealed(const std::string& id) const {
    const Ref<Tournament> story = MDomainCache::myTournaments->tryFind(id);
    return story && MDomainCache::myTournaments->isReachedBy(story, Me()) && !story->isForeverFinished() &&
           game->Find(story->getName() + "/storyAction");
  }
  bool IsOpen(const std::string& id) const { return IsRevealed(id) && !Find(id)->isLocked(); }

  /// One match to its end screen and back to the menus, or on to the next belt. An endless story is won once and then
  /// lost, as that is how it pays. Gives whether every bout went as aimed; a bout meant to be won may be lost to a
  /// stronger opponent, and then the belt's loop comes back to the story.
  bool PlayMatch(const std::string& id, Aim aim) {
    SCOPED_TRACE(id + (aim == Aim::Win ? " won" : " lost"));
    const Ref<Tournament> story = Find(id);
    const std::string belt = Me().getBelt();
    // A closure that is over for the game is over for the server too.
    BringServerClockToTheGame();
    Fight(id);
    bool asAimed = true;
    if (story->isEndless()) {
      if (aim == Aim::Win) asAimed = Fighter().Play(Aim::Win);
      if (asAimed) {
        EXPECT_FALSE(Fighter().Play(Aim::Lose));
      }
    } else {
      const int bouts = story->isBoss() ? 2 : 1;
      for (int bout = 0; bout < bouts; ++bout) asAimed &= Fighter().Play(aim) == (aim == Aim::Win);
    }
    if (aim == Aim::Lose) {
      EXPECT_TRUE(asAimed) << "a bout meant to be lost was won";
    }
    if (!story->isBoss() || !asAimed || aim == Aim::Lose) {
      LeaveEndScreen();
      return asAimed;
    }
    UntilEndButtons();
    game->Tap("EndScreen/MainMenu");
    game->Seconds(2);
    game->Tap("AllProgress/close");
    game->Seconds(1);
    // From the orange belt on a rating is asked for; a tap beside the box declines it.
    if (game->Find("RateUs")) game->Tap(Vec2(20, 150));
    UntilMainMenu();
    EXPECT_NE(Me().getBelt(), belt);
    return true;
  }

  /// Waits for the story that reopens first, with the server's clock moved on with the game's.
  void WaitForAClosure(const std::vector<std::string>& stories) {
    int shortest = 0;
    for (const std::string& id : stories) {
      if (IsRevealed(id) && Find(id)->isLocked()) {
        const int left = Find(id)->getTimeLeft();
        if (shortest == 0 || left < shortest) shortest = left;
      }
    }
    ASSERT_GT(shortest, 0) << "nothing is open and nothing reopens";
    game->Seconds(float(shortest) + 1);
    BringServerClockToTheGame();
  }

  /// Until the next belt: each kind is lost once in the run, the boss is fought once it is revealed, and in between the
  /// open stories are won, those not won yet at this belt first. Whatever chest is ready is opened between matches.
  void WinTheBelt() {
    const std::string belt = Me().getBelt();
    SCOPED_TRACE(belt);
    std::map<std::string, int> winsHere;
    upgrades += UpgradeAMove();
    if (HasFatalFailure()) return;
    for (int match = 0; match < kMostMatchesABelt && Me().getBelt() == belt; ++match) {
      ASSERT_NO_FATAL_FAILURE(OpenReadyChests());
      const std::vector<std::string> stories = Stories();
      std::vector<std::string> open;
      std::ranges::copy_if(stories, std::back_inserter(open), [&](const std::string& id) { return IsOpen(id); });
      if (open.empty()) {
        ASSERT_NO_FATAL_FAILURE(WaitForAClosure(stories));
        continue;
      }
      const auto unlost =
          std::ranges::find_if(open, [&](const std::string& id) { return !lostKinds.contains(KindOf(id)); });
      if (unlost != open.end()) {
        lostKinds.insert(KindOf(*unlost));
        PlayMatch(*unlost, Aim::Lose);
        if (HasFatalFailure()) return;
        continue;
      }
      // A kind not won yet in the run; then the boss once he is open; then what pays medals, the least played first.
      const auto rank = [&](const std::string& id) {
        return std::tuple(wonKinds.contains(KindOf(id)), !Find(id)->isBoss(), Find(id)->getMedalCount() == 0,
                          winsHere[id]);
      };
      const std::string next = *std::ranges::min_element(open, {}, rank);
      ++winsHere[next];
      if (PlayMatch(next, Aim::Win)) wonKinds.insert(KindOf(next));
      if (HasFatalFailure()) return;
    }
    ASSERT_NE(Me().getBelt(), belt) << "the belt was not won in " << kMostMatchesABelt << " matches";
    ExpectInStepWithServer();
  }

  /// Opens a chest's screen tap by tap until it closes.
  void TapThroughChest() {
    game->Until("ChestMiddleScreen");
    game->Seconds(2.5f);
    for (int taps = 0; game->Find("ChestMiddleScreen") && taps < 20; ++taps) {
      game->Tap(kChestTap);
      game->Seconds(1.6f);
    }
    ASSERT_FALSE(game->Find("ChestMiddleScreen"));
    game->Seconds(0.5f);
    ++chestsOpened;
  }

  /// The free and the medal chest once they are ready, and a slot chest while there are keys for it.
  void OpenReadyChests() {
    for (const char* chest : {"FreeChest", "MedalChest"}) {
      const std::string timer = std::string(chest) + "/bg/Timer/time";
      if (!game->Find(timer) || game->TextOf(timer) != "Open") continue;
      game->Tap(std::string(chest) + "/bg");
      ASSERT_NO_FATAL_FAILURE(TapThroughChest());
      openedKinds.insert(chest);
    }
    for (const char* slot : {"SilverSlot", "GoldSlot", "EpicSlot", "LegendarySlot"}) {
      Me().refreshKeys();
      if (Me().getKey() == 0 || !game->Find(std::string(slot) + "/bgGlass")) continue;
      game->Tap(std::string(slot) + "/bgGlass");
      game->Seconds(1);
      if (!game->Find("ChestUnlocker/frame/Keys")) {
        // An empty slot only explains itself.
        game->Tap(Vec2(20, 150));
        game->Seconds(0.5f);
        continue;
      }
      game->Tap("ChestUnlocker/frame/Keys");
      ASSERT_NO_FATAL_FAILURE(TapThroughChest());
      openedKinds.insert(slot);
    }
  }

  /// In the dojo: the first equipped move that has the cards for it one level up, with the element of its first gem if
  /// it has none yet; what particles it lacks are bought with diamonds. Gives whether a level rose.
  bool UpgradeAMove() {
    using namespace upgrade_paths;
    game->Tap("ChooseCust/action");
    game->Seconds(1.5f);
    bool rose = false;
    for (const char* deckCard : {"abOne", "abTwo", "abThree", "abFour"}) {
      if (rose) break;
      game->Tap(std::string("ActiveAbilities/") + deckCard);
      game->Seconds(0.5f);
      game->Tap("options/INFO/button");
      game->Seconds(0.5f);
      const Ref<Ability> copy = EVENT_MIDDLESCREEN_ABILITY_OPEN::pmsAbility->getAbility();
      const int level = copy->ToJson()["enchantmentLvl"].AsInt();
      const bool choose = !copy->isEnchanted();
      game->Tap(kCard);
      game->Seconds(0.5f);
      if (choose) {
        game->Tap(GemOf("fire"));
        game->Seconds(0.3f);
      }
      game->Tap(kUpgrade);
      game->Seconds(1);
      if (game->Find(kBuy)) {
        game->Tap(kBuy);
        game->Seconds(1.5f);
        if (game->Find("PMissingParticles/bg")) game->Tap("PMissingParticles/blocker");
        game->UntilGone("PMissingParticles/bg");
        if (game->Find(kUpgrade)) game->Tap(kUpgrade);
      }
      game->Seconds(kUpgradeShow);
      rose = copy->ToJson()["enchantmentLvl"].AsInt() > level;
      // A refused upgrade leaves the element panel open; a tap beside it closes it.
      if (game->Find(kUpgrade)) {
        game->Tap(Vec2(20, 150));
        game->Seconds(0.5f);
      }
      // At the green belt the first tap on back after an upgrade does not close the screen and a second one does;
      // that is still to be looked into, and is allowed here so that the run goes on.
      game->Until("AbilityMiddleScreen/close/back");
      for (int tap = 0; tap < 2 && game->Find("AbilityMiddleScreen/close/back"); ++tap) {
        game->Tap("AbilityMiddleScreen/close/back");
        game->Seconds(0.8f);
      }
    }
    // Once a second character has come, its preset is worn and the first one again.
    if (game->Find("Presets/Preset1/button")) {
      for (const char* preset : {"Presets/Preset1/button", "Presets/Preset0/button"}) {
        game->Tap(preset);
        game->Seconds(1.5f);
      }
      game->UntilTrue("the first preset worn again", [] { return Me().getActivePreset() == "0"; });
      ++presetSwitches;
    }
    game->Tap("ChooseMainMenu/action");
    UntilMainMenu();
    return rose;
  }

  /// The dojo's lists, options, swaps and screens.
  void VisitTheDojo() {
    const DojoTourSeen seen = TourTheDojo(*game);
    EXPECT_GT(seen.lists, 0);
    EXPECT_GT(seen.options, 0);
    UntilMainMenu();
  }

  /// A redeem code and the daily day's claim.
  void VisitTheShop() {
    server.Post(
        "debug/redeemcode",
        Json().Set("playerId", Me().getPlayerId()).Set("code", kRedeemCode).Set("rewards", "diamond:120,spark:300"));
    game->Tap("ChooseShop/action");
    game->Seconds(1.5f);
    const int diamonds = Me().getDiamond();
    ASSERT_NO_FATAL_FAILURE(ScrollTo(*game, "Redeem/input"));
    game->Tap("Redeem/input");
    game->Type(kRedeemCode);
    game->Key("return");
    // The diamonds are counted once the code's answer has come and shown what it gave.
    game->Until("ItemBoughtMiddleScreen/Back");
    EXPECT_EQ(Me().getDiamond() - diamonds, 120);
    game->Tap("ItemBoughtMiddleScreen/Back");
    game->Seconds(1);

    // A chest for diamonds, opened over the shop.
    ASSERT_NO_FATAL_FAILURE(ScrollTo(*game, "ShopChests/contMedium"));
    game->Tap("ShopChests/contMedium/node/Samurai Chest");
    game->Seconds(0.5f);
    game->Tap("ShopOfferChest/frame/ScaledCanvas/Buy/middleRoot/button");
    ASSERT_NO_FATAL_FAILURE(TapThroughChest());
    openedKinds.insert("bought");
    game->Tap("ChooseMainMenu/action");
    UntilMainMenu();
  }

  void ClaimTheDay() {
    game->Until("DailyRewardsBtn/PositionRoot/button");
    game->Seconds(1);
    game->Tap("DailyRewardsBtn/PositionRoot/button");
    game->Seconds(0.5f);
    game->Tap("day1");
    game->Seconds(1);
    EXPECT_TRUE(MDomainCache::myDailyRewards->get(0)->isClaimed());
    game->Tap("DailyRewards/close");
    game->Seconds(1);
  }

  void VisitSettingsRankingsAndProfiles() {
    game->Tap("Settings/settings");
    game->Seconds(0.5f);
    for (int flip = 0; flip < 2; ++flip) game->Tap("scaledCanvas/Sounds/Button/button");
    game->Tap("scaledCanvas/close");
    game->Seconds(0.5f);

    game->Tap("Rankings/rankBtn");
    game->Seconds(0.6f);
    game->Tap("RankingsChooser/sectionTabCountries");
    game->Seconds(0.3f);
    game->Tap("RankingsChooser/sectionTabPlayers");
    game->Seconds(0.3f);
    const Ref<PRankingsTab> first = EVENT_RANKINGS_SHOW::rankingsPopup->Tabs()->Rows().front();
    game->Tap(game->CenterOf(first->Button()->GetNode()));
    game->UntilTrue(
        "the first player's profile",
        [&] {
          const char* const name = "PlayerProfile/bg/scaledCanvas/name";
          return game->Find(name) && game->TextOf(name) == first->Entry()->getName();
        },
        10);
    game->Tap("PlayerProfile/bg/scaledCanvas/back");
    game->Seconds(0.5f);
    game->Tap("RankingsPopup/bg/close");
    game->Seconds(0.5f);

    game->Tap("PlayerInfo/bg");
    game->Seconds(0.5f);
    EXPECT_EQ(game->TextOf("PlayerInfo/PlayerProfile/bg/scaledCanvas/name"), Me().getName());
    game->Tap("PlayerProfile/bg/scaledCanvas/close");
    game->Seconds(0.5f);
    UntilMainMenu();
  }

  /// The screens beside the fights, which the run passes through once.
  void VisitEveryScreen() {
    ASSERT_NO_FATAL_FAILURE(VisitTheShop());
    ASSERT_NO_FATAL_FAILURE(ClaimTheDay());
    ASSERT_NO_FATAL_FAILURE(VisitSettingsRankingsAndProfiles());
    ExpectInStepWithServer();
  }

  void PlayTheWholeGame() {
    ASSERT_NO_FATAL_FAILURE(PlayToTheYellowBelt());
    ExpectInStepWithServer();
    ASSERT_NO_FATAL_FAILURE(VisitEveryScreen());
    for (int belt = 0; belt < kBeltsAfterYellow; ++belt) ASSERT_NO_FATAL_FAILURE(WinTheBelt());
    // Last, as its swap equips whatever copy comes first in the list, which may be much weaker than the one it takes.
    ASSERT_NO_FATAL_FAILURE(VisitTheDojo());
    ExpectInStepWithServer();
    EXPECT_THAT(wonKinds, testing::IsSupersetOf({"normal", "element", "challenge", "survival", "boss"}));
    EXPECT_THAT(lostKinds, testing::IsSupersetOf({"normal", "element", "challenge", "survival", "boss"}));
    EXPECT_THAT(openedKinds, testing::IsSupersetOf({"FreeChest", "MedalChest", "SilverSlot", "bought"}));
    EXPECT_GT(upgrades, 0);
  }

  std::set<std::string> wonKinds;
  std::set<std::string> lostKinds;
  std::set<std::string> openedKinds;
  int chestsOpened = 0;
  int upgrades = 0;
  int presetSwitches = 0;
};

TEST_F(WholeGameRun, GoesBeltByBeltThroughEveryScreen) { PlayTheWholeGame(); }

/// The short form over each socket transport.
class WholeGameRunOverSockets : public WholeGameRun, public testing::WithParamInterface<const char*> {};

TEST_P(WholeGameRunOverSockets, GoesBeltByBeltThroughEveryScreen) {
  UseTransport(GetParam());
  PlayTheWholeGame();
}

INSTANTIATE_TEST_SUITE_P(, WholeGameRunOverSockets, testing::Values("socketOld", "socket"));

}  // namespace
