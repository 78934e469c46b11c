// The whole game by taps alone: from an empty data folder belt by belt, through every kind of screen on the way.
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "app/scenes/main_menu.h"
#include "chests/model/my_chests.h"
#include "chests/model/reward_daily.h"
#include "customization/customization_scene.h"
#include "customization/model/presets.h"
#include "customization/model/set_section.h"
#include "customization/model/set_sections.h"
#include "customization/views/active_abilities.h"
#include "customization/views/content_box/content_box.h"
#include "customization/views/content_box/set_sections.h"
#include "customization/views/content_box/set_tiles.h"
#include "fight/presentation/fight_scene.h"
#include "host/core/clock.h"
#include "host/scene/frame_time.h"
#include "items/commands/middle_screen_commands.h"
#include "items/model/ability.h"
#include "items/model/my_abilities.h"
#include "items/views/ability_screen.h"
#include "items/views/ability_view.h"
#include "play/beside.h"
#include "play/dojo_tour.h"
#include "play/runs/newcomer_run.h"
#include "play/runs/run_size.h"
#include "play/runs/whole_game_fighter.h"
#include "play/scroll_to.h"
#include "play/upgrade_paths.h"
#include "progression/model/belt_tournaments.h"
#include "progression/model/tournament_challenge.h"
#include "social/rankings/rankings_list.h"
#include "social/rankings/rankings_popup.h"

namespace {

/// How many belts the run wins after the yellow one: the short form one, the long form all ten, up to the bosses of the
/// last one.
const int kBeltsAfterYellow = RunSize("QUILLMAR_WHOLE_GAME", 1);
/// No belt follows this one: it is won with its bosses.
constexpr std::string_view kLastBelt = "dan2";
/// A belt that has not been won after this many matches is a wall. The brown belt's closures take about half as many.
constexpr int kMostMatchesABelt = 300;
/// After this many matches of a story in a row that paid no medal, the run would rather wait for a closure.
constexpr int kFruitlessMatches = 3;
/// A day and a minute, so that the next day's reward is due.
constexpr std::int64_t kNight = 24 * 3600 + 60;
/// Where a run leaves the time of the next morning for the next start.
constexpr const char* kMorningFile = "morning";
constexpr const char* kNoticeBack = "ItemBoughtMiddleScreen/Back";
constexpr int kMostNotices = 4;
constexpr const char* kChestTap = "ChestMiddleScreen/uiElements/tap";
constexpr const char* kRedeemCode = "WHOLEGAMECODE001";
/// A move is raised by at most this many levels at one visit to the dojo.
constexpr int kMostUpgradesAMove = 4;
/// Particles that an upgrade lacks are bought with diamonds only while the player holds at least this many.
constexpr int kDiamondsForParticles = 200;

/// A story's kind, as its id begins.
std::string KindOf(const std::string& id) { return id.substr(0, id.find('_')); }

class WholeGameRun : public NewcomerRun {
 protected:
  void TearDown() override {
    if (HasFailure()) Shot("whole_game");
  }

  static Player& Me() { return *MDomainCache::player; }
  /// The menus take taps a moment before the camera has come back to the main page.
  void UntilMainPage() {
    UntilMainMenu();
    game->UntilTrue(
        "the main page is in place", [] { return MCamera::Main()->GetCameraPosition().x == 0; }, 10);
  }
  WholeGameFighter Fighter() { return {*game, SFight::Instance().playerL, SFight::Instance().playerR}; }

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
    TapFight(id);
    // Otherwise the match that follows is not the one that is played. Later, a closure that ends behind the versus
    // screen may select another card.
    EXPECT_EQ(MDomainCache::myTournaments->SELECTED_TOURNAMENT->getId(), id) << "another story was fought";
    UntilOnStage();
    bool asAimed = true;
    WholeGameFighter fighter = Fighter();
    if (story->isEndless()) {
      if (aim == Aim::Win) asAimed = fighter.PlayBout(true);
      if (asAimed) {
        EXPECT_FALSE(fighter.PlayBout(false));
      }
    } else if (story->isBoss()) {
      asAimed = fighter.PlayBossMatch(aim == Aim::Win) == (aim == Aim::Win);
    } else {
      asAimed = fighter.PlayBout(aim == Aim::Win) == (aim == Aim::Win);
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
    // The belt is won with its last boss, and the progress across the belts is shown; a belt may have two. The last
    // belt's boss leads to no other belt, and nothing is shown.
    if (game->Find("AllProgress/close")) {
      game->Tap("AllProgress/close");
      game->Seconds(1);
      EXPECT_NE(Me().getBelt(), belt);
    }
    // From the orange belt on a rating is asked for; a tap beside the box declines it.
    if (game->Find("RateUs")) TapOn(*game, "RateUs/Blocker/blocker");
    UntilMainMenu();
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
    std::map<std::string, int> fruitless;
    ASSERT_NO_FATAL_FAILURE(StrengthenTheFighter());
    for (int match = 0; match < kMostMatchesABelt && !IsWon(belt); ++match) {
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
      // A story that has paid no medal for a while is left until something has reopened, as a player would rather
      // wait for a closure than play on for nothing.
      std::vector<std::string> fruitful;
      std::ranges::copy_if(open, std::back_inserter(fruitful),
                           [&](const std::string& id) { return fruitless[id] < kFruitlessMatches; });
      const bool reopens = std::ranges::any_of(stories, [&](const std::string& id) {
        return IsRevealed(id) && Find(id)->isLocked() && Find(id)->getTimeLeft() > 0;
      });
      if (fruitful.empty() && reopens) {
        ASSERT_NO_FATAL_FAILURE(WaitForAClosure(stories));
        fruitless.clear();
        continue;
      }
      if (fruitful.empty()) fruitful = open;
      // A kind not won yet in the run; then the boss once he is open; then what pays medals, the least played first.
      const auto rank = [&](const std::string& id) {
        return std::tuple(wonKinds.contains(KindOf(id)), !Find(id)->isBoss(), Find(id)->getMedalCount() == 0,
                          winsHere[id]);
      };
      const std::string next = *std::ranges::min_element(fruitful, {}, rank);
      ASSERT_NO_FATAL_FAILURE(EquipForTheChallenge(next));
      ++winsHere[next];
      const int medals = Me().getMedals();
      if (PlayMatch(next, Aim::Win)) wonKinds.insert(KindOf(next));
      if (HasFatalFailure()) return;
      if (Me().getMedals() > medals) {
        fruitless.clear();
      } else {
        ++fruitless[next];
      }
    }
    ASSERT_TRUE(IsWon(belt)) << "the belt was not won in " << kMostMatchesABelt << " matches";
    ExpectInStepWithServer();
  }

  /// The player has gone on to the next belt, or there is none and every boss of the last one is beaten.
  bool IsWon(const std::string& belt) const {
    if (belt != kLastBelt) return Me().getBelt() != belt;
    const std::vector<std::string> stories = Stories();
    return std::ranges::all_of(
        stories, [](const std::string& id) { return !Find(id)->isBoss() || Find(id)->isForeverFinished(); });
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
        // An empty slot only explains itself, until the next touch.
        TapWhereNothingIs(*game);
        game->Seconds(0.5f);
        continue;
      }
      game->Tap("ChestUnlocker/frame/Keys");
      ASSERT_NO_FATAL_FAILURE(TapThroughChest());
      openedKinds.insert(slot);
    }
  }

  /// In the dojo, as a player spends what he has won: every equipped move as far up as its cards go, and the block as
  /// far as the rocks go. Then, once a second character has come, its preset is worn and the first one again.
  void StrengthenTheFighter() {
    game->Tap("ChooseCust/action");
    game->Seconds(1.5f);
    for (const char* deckCard : {"abOne", "abTwo", "abThree", "abFour"}) {
      ASSERT_NO_FATAL_FAILURE(UpgradeTheMove(deckCard));
    }
    ASSERT_NO_FATAL_FAILURE(UpgradeTheBlock());
    ASSERT_NO_FATAL_FAILURE(SwitchPresets());
    game->Tap("ChooseMainMenu/action");
    UntilMainPage();
  }

  /// The particles that a move lacks are bought with diamonds while they last. A move with no element yet takes the
  /// one of which the player holds the most particles.
  void UpgradeTheMove(const std::string& deckCard) {
    using namespace upgrade_paths;
    game->Tap("ActiveAbilities/" + deckCard);
    game->Seconds(0.5f);
    game->Tap("options/INFO/button");
    game->Seconds(0.5f);
    const Ref<Ability> copy = EVENT_MIDDLESCREEN_ABILITY_OPEN::pmsAbility->getAbility();
    SCOPED_TRACE(copy->getId());
    for (int upgrade = 0; upgrade < kMostUpgradesAMove && copy->hasCards() && !copy->isMaximumLevel(); ++upgrade) {
      const int level = copy->getLevel();
      const bool choose = !copy->isEnchanted();
      game->Tap(kCard);
      game->Seconds(0.5f);
      if (choose) {
        game->Tap(GemOf(RichestElement()));
        game->Seconds(0.3f);
      }
      game->Tap(kUpgrade);
      game->Seconds(1);
      if (game->Find(kBuy)) {
        const bool affordable = Me().getDiamond() >= kDiamondsForParticles;
        if (affordable) {
          game->Tap(kBuy);
          game->Seconds(1.5f);
        }
        // Beside the offer, which a purchase may leave open.
        if (game->Find("PMissingParticles/bg")) TapOn(*game, "PMissingParticles/blocker/blocker");
        game->UntilGone("PMissingParticles/bg");
        if (!affordable) {
          // The element panel is still open; a tap beside it closes it.
          TapOn(*game, "enchantContainer/blocker");
          game->Seconds(0.5f);
          break;
        }
        if (game->Find(kUpgrade)) game->Tap(kUpgrade);
      }
      game->Seconds(kUpgradeShow);
      ASSERT_GT(copy->getLevel(), level) << "the upgrade did not take";
      ++upgrades;
    }
    game->Until("AbilityMiddleScreen/close/back");
    game->Tap("AbilityMiddleScreen/close/back");
    game->Seconds(0.8f);
    ASSERT_FALSE(game->Find("AbilityMiddleScreen/close/back")) << "back did not close the move's screen";
  }

  /// A challenge to score with a move wants it more often in the queue: a second copy of it goes in, in place of a
  /// move that is equipped twice.
  void EquipForTheChallenge(const std::string& id) {
    const Ref<TournamentChallenge> challenge = Find(id).As<TournamentChallenge>();
    if (!challenge || !challenge->isHithWithTournament()) return;
    const std::vector<std::string> wanted = challenge->getHithWithIds();
    const auto copiesOf = [](const std::string& move) {
      return std::ranges::count_if(Me().getActiveAbilities(), [&](const std::string& copy) {
        return MDomainCache::myAbilities->findAbility(copy)->getIdAbility() == move;
      });
    };
    for (const std::string& move : wanted) {
      if (copiesOf(move) >= 2) continue;
      const std::vector<std::string>& deck = Me().getActiveAbilities();
      // The weakest of the moves that are equipped twice makes room.
      const auto level = [](const std::string& copy) {
        return MDomainCache::myAbilities->findAbility(copy)->getLevel();
      };
      auto slot = deck.end();
      for (auto copy = deck.begin(); copy != deck.end(); ++copy) {
        const std::string other = MDomainCache::myAbilities->findAbility(*copy)->getIdAbility();
        const bool spare = copiesOf(other) >= 2 && std::ranges::find(wanted, other) == wanted.end();
        if (spare && (slot == deck.end() || level(*copy) < level(*slot))) slot = copy;
      }
      if (slot == deck.end()) continue;
      static constexpr const char* kDeckCards[] = {"abOne", "abTwo", "abThree", "abFour"};
      game->Tap("ChooseCust/action");
      game->Seconds(1.5f);
      game->Tap(std::string("ActiveAbilities/") + kDeckCards[slot - deck.begin()]);
      game->Seconds(0.5f);
      game->Tap("options/USE/button");
      game->Seconds(1);
      const Ref<PContentBox<Ability>>& box = SCustomization::Instance().ActiveAbilities->SwapBox();
      ASSERT_TRUE(box->IsActive());
      // The strongest copy that is not equipped comes in.
      Ref<IMCollectable> spare;
      Ref<Ability> best;
      for (const auto& holder : box->SwapHolders()) {
        const Ref<Ability> copy = holder->GetSet(0)->GetSharedData()->getFirst();
        const bool better = !best || copy->getLevel() > best->getLevel();
        if (copy->getIdAbility() == move && !Me().hasActiveAbilityFullId(copy->getId()) && better) {
          spare = holder->GetSet(0)->GetItem(0);
          best = copy;
        }
      }
      if (spare) {
        game->Tap(game->CenterOf(spare.As<PAbility>()->Root()->GetNode()));
        game->Seconds(3.5f);
        EXPECT_EQ(copiesOf(move), 2);
      } else {
        game->Tap("closeBG/close");
        game->Seconds(0.8f);
      }
      game->Tap("ChooseMainMenu/action");
      UntilMainPage();
    }
  }

  static std::string RichestElement() {
    const std::pair<int, const char*> held[] = {
        {Me().getSpark(), "fire"}, {Me().getDrop(), "water"}, {Me().getLeaf(), "wind"}};
    return std::ranges::max(held).second;
  }

  void UpgradeTheBlock() {
    game->Tap("ActiveAbilities/block");
    game->Seconds(0.5f);
    ASSERT_TRUE(game->Find(upgrade_paths::kBlockUpgrade));
    while (!Me().isBlockMax() && Me().getRock() >= Me().getBlockCost()) {
      const int level = Me().getBlockLvl();
      game->Tap(upgrade_paths::kBlockUpgrade);
      game->Seconds(1.6f);
      ASSERT_EQ(Me().getBlockLvl(), level + 1);
      ++upgrades;
    }
    // Beside the popup.
    TapOn(*game, "PBlockInfo/blocker/blocker");
    game->Seconds(0.8f);
    ASSERT_FALSE(game->Find("PBlockInfo/frame"));
  }

  void SwitchPresets() {
    const host::Node* const second = game->Find("Presets/Preset1/button");
    if (!second || !second->Require<host::Button>().IsEnabled()) return;
    for (const char* preset : {"1", "0"}) {
      game->Tap(std::string("Presets/Preset") + preset + "/button");
      game->UntilTrue("the preset is worn", [&] { return Me().getActivePreset() == preset; });
      game->Seconds(1.5f);
      EXPECT_EQ(Me().getIdCharacter(), MDomainCache::myPresets->getByPresetId(preset)->getCharacter());
    }
    ++presetSwitches;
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
    UntilMainPage();
  }

  /// The track's first day that can be claimed. Gives whether there was one.
  bool ClaimTheDay() {
    const Ref<RewardsDaily>& track = MDomainCache::myDailyRewards;
    int entry = 0;
    while (entry < track->size() && (track->get(entry)->isClaimed() || !track->get(entry)->isClaimable())) ++entry;
    if (entry == track->size()) return false;
    SCOPED_TRACE("day " + std::to_string(entry + 1));
    game->Until("DailyRewardsBtn/PositionRoot/button");
    game->Seconds(1);
    game->Tap("DailyRewardsBtn/PositionRoot/button");
    game->Seconds(0.5f);
    // The seventh day's tile is a chest.
    const std::string tile = entry == 6 ? "DailyReward7" : "day" + std::to_string(entry + 1);
    game->Tap(tile);
    if (entry == 6) {
      EXPECT_NO_FATAL_FAILURE(TapThroughChest());
    } else {
      game->Seconds(1);
    }
    EXPECT_TRUE(track->get(entry)->isClaimed());
    game->Tap("DailyRewards/close");
    game->Seconds(1);
    return true;
  }

  /// The night after a day's play: the server's calendar moves a day on, and the player closes the game.
  void Sleep() {
    const std::int64_t morning = host::clock::Now() + kNight;
    server.Post("debug/clock", Json::Object{{"now", morning}});
    dataFolder.Write(kMorningFile, std::to_string(morning));
  }

  /// The next start, on the new day, whose reward is claimed first thing, once the `notices` that greet it are closed.
  void WakeUp(int notices) {
    std::int64_t morning = 0;
    std::ifstream(dataFolder.Path() + "/" + kMorningFile) >> morning;
    ASSERT_GT(morning, 0);
    Launch();
    host::clock::SetSource([morning, from = host::time::Frame()] {
      return morning + (host::time::Frame() - from) / host::time::kFramesPerSecond;
    });
    game->UntilTrue("the menus or a notice", [&] {
      return game->Find(kNoticeBack) || (SMainMenu::IsBuilt() && SMainMenu::Instance().IsActive() &&
                                         MButton::EventsEnabled() && !game->Find("SplashScreen"));
    });
    game->Seconds(1);
    int shown = 0;
    for (; shown < kMostNotices && game->Find(kNoticeBack); ++shown) {
      game->Tap(kNoticeBack);
      game->Seconds(1);
    }
    EXPECT_EQ(shown, notices);
    UntilMainMenu();
    EXPECT_TRUE(ClaimTheDay()) << "nothing to claim on a new day";
    ExpectInStepWithServer();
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

  /// The first day ends at the yellow belt, and two more mornings follow; each day's reward is claimed. Then the
  /// screens beside the fights, and the belts one by one.
  void PlayTheWholeGame() {
    InAnotherProcess([&] {
      PlayToTheYellowBelt(/*loseALesson=*/true);
      ExpectInStepWithServer();
      EXPECT_TRUE(ClaimTheDay());
      Sleep();
    });
    // The first start after the yellow belt tells of the first boss's medal and of the gift that came with it, the
    // next of nothing.
    InAnotherProcess([&] {
      WakeUp(2);
      Sleep();
    });
    ASSERT_NO_FATAL_FAILURE(WakeUp(0));
    ASSERT_NO_FATAL_FAILURE(VisitTheShop());
    ASSERT_NO_FATAL_FAILURE(VisitSettingsRankingsAndProfiles());
    ExpectInStepWithServer();
    for (int belt = 0; belt < kBeltsAfterYellow; ++belt) ASSERT_NO_FATAL_FAILURE(WinTheBelt());
    // Last, as its swap equips whatever copy comes first in the list, which may be much weaker than the one it takes.
    ASSERT_NO_FATAL_FAILURE(VisitTheDojo());
    ExpectInStepWithServer();
    EXPECT_THAT(wonKinds, testing::IsSupersetOf({"normal", "element", "challenge", "survival", "boss"}));
    EXPECT_THAT(lostKinds, testing::IsSupersetOf({"normal", "element", "challenge", "survival", "boss"}));
    EXPECT_THAT(openedKinds, testing::IsSupersetOf({"FreeChest", "MedalChest", "SilverSlot", "bought"}));
    EXPECT_GT(upgrades, 0);
    EXPECT_GT(presetSwitches, 0);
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
