// The client or the server is killed at a random moment, also in the dojo and in the middle of a chest opening, an
// upgrade, a purchase, a claim and a preset switch: nothing that the server confirmed is lost, and nothing is credited
// or charged twice.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <functional>
#include <map>

#include "chests/model/reward.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "host/scene/behaviour.h"
#include "host/scene/node.h"
#include "host/storage/files.h"
#include "items/model/ability.h"
#include "items/model/ability_slot.h"
#include "items/model/my_abilities.h"
#include "play/dojo_tour.h"
#include "play/newcomer.h"
#include "play/runs/monkey.h"
#include "play/runs/run_size.h"
#include "play/tournament_test.h"
#include "progression/model/achievement.h"
#include "shop/model/shop.h"
#include "social/achievements/achievement_views.h"
#include "social/window/social_window.h"

namespace {

constexpr const char* kNotes = "confirmed.json";

/// Ends the process as kill -9 does, or does something else as sudden, after some frames.
class Fuse final : public host::Behaviour {
 public:
  explicit Fuse(
      int frames, std::function<void()> blast = [] { std::raise(SIGKILL); })
      : framesLeft(frames), blast(std::move(blast)) {}

 private:
  void LateUpdate() override {
    if (--framesLeft == 0) blast();
  }

  int framesLeft;
  std::function<void()> blast;
};

class KillRun : public TournamentTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override { notes.Write(kNotes, R"({"wins": 0})"); }

  /// The account's id, once there is one, and its wins. They are kept in a file, which outlives a killed client.
  Json Confirmed() const { return Json::Parse(host::files::Read(notes.Path() + "/" + kNotes)); }

  /// Gives whether the answer confirmed a change.
  bool Note(const host::HttpRequest& request, const host::HttpResponse& response) {
    const bool created = request.url.ends_with("player/create");
    if (!response.IsSuccess() || !(created || request.url.ends_with("wonmatch"))) return false;
    const Json result = Json::Parse(response.body)["parram"];
    if (!result.IsObject()) return false;
    Json confirmed = Confirmed();
    created ? confirmed.Set("id", result["id"]) : confirmed.Set("wins", confirmed["wins"].AsInt() + 1);
    notes.Write(kNotes, confirmed.Dump());
    return true;
  }

  /// The account is made and two matches are won. The fuse is lit by one of these three answers.
  [[noreturn]] void PlayUntilKilled() {
    constexpr int kFuseFrames[] = {1, 2, 5, 30, 200, 1000};
    const int frames = dice.OneOf(kFuseFrames) + dice.Below(3);
    int changesLeft = 1 + GetParam() % 3;
    Launch();
    game->Network().tamper = [&](const host::HttpRequest& request, host::HttpResponse& response) {
      if (Note(request, response) && --changesLeft == 0) host::Node::Create("Fuse").Add<Fuse>(frames);
      if (HasFailure()) _exit(EXIT_FAILURE);
    };
    EXPECT_NO_THROW({
      Newcomer(*game).PlayFirstRun();
      game->Seconds(5);
      Fight("tutorial_white_2");
      Fighter().Play(Aim::Win);
      LeaveEndScreen();
      game->Seconds(30);
    });
    _exit(EXIT_FAILURE);
  }

  void ExpectAllThatWasConfirmed(const std::string& id, int winsBefore) {
    ASSERT_TRUE(Monkey(*game, GetParam()).FindsTheWayToAFight());
    EXPECT_EQ(MDomainCache::player->getPlayerId(), id);
    EXPECT_EQ(MDomainCache::player->getWins(), winsBefore + Confirmed()["wins"].AsInt());
    ExpectInStepWithServer();
  }

  Dice dice{GetParam()};
  TempFolder notes;
};

TEST_P(KillRun, OfTheClient) {
  std::fflush(nullptr);
  const pid_t client = fork();
  ASSERT_GE(client, 0);
  if (client == 0) PlayUntilKilled();
  int status = 0;
  waitpid(client, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The client failed before it was killed";

  Launch();
  UntilMainMenu();
  ExpectAllThatWasConfirmed(Confirmed()["id"].AsString(), 0);
}

TEST_P(KillRun, OfTheServer) {
  StartWithMedals("yellow", kAllMedals);
  const int winsBefore = MDomainCache::player->getWins();
  game->Network().tamper = [this](const auto& request, const auto& response) { Note(request, response); };
  Fight("normal_yellow_1");
  ASSERT_TRUE(Fighter().Play(Aim::Win));

  Monkey monkey(*game, GetParam());
  monkey.PlayFor(dice.Below(20));
  // The server goes down somewhere in a walk through the dojo, which swaps a move on its way.
  const int killedAt = dice.Below(kDojoTourSteps);
  TourTheDojo(*game, [&](int step) {
    if (step == killedAt) server.Kill();
  });
  monkey.PlayFor(1 + dice.Below(40));
  server.Restart();

  ExpectAllThatWasConfirmed(account.id, winsBefore);
}

INSTANTIATE_TEST_SUITE_P(Seed, KillRun, testing::Range(0, RunSize("QUILLMAR_KILLS", 3)));

/// What a side is killed in the middle of.
enum class Act { ChestOpening, Upgrade, Purchase, DailyClaim, AchievementClaim, PresetSwitch };

struct ActCase {
  Act act;
  const char* name;
  const char* belt;
  /// Words of the address of the requests that confirm it.
  const char* request;
  /// How many there are.
  int confirmations;
  /// About how long it takes from the main menu, in frames.
  int frames;
};

constexpr ActCase kActs[] = {
    // The unlock, and each row of the gold chest.
    {Act::ChestOpening, "ChestOpening", "blue", "chest/", 5, 700},
    {Act::Upgrade, "Upgrade", "yellow", "ability/enchant", 1, 550},
    {Act::Purchase, "Purchase", "orange", "/buy", 1, 300},
    {Act::DailyClaim, "DailyClaim", "blue", "dailyreward/use", 1, 180},
    {Act::AchievementClaim, "AchievementClaim", "green", "achievement/use", 1, 90},
    {Act::PresetSwitch, "PresetSwitch", "yellow", "preset/use", 1, 200},
};

constexpr const char* kCurrencies[] = {"spark", "drop", "leaf", "rock", "diamond", "key"};
/// A gold chest opens for twenty diamonds. Keys would grow back while the run goes on.
constexpr int kGoldChestDiamonds = 20;
constexpr const char* kUpgraded = "ab_12-0";
constexpr const char* kAchievement = "achievement_first_steps";
constexpr const char* kItemBuy = "ShopOfferCard/frame/buy/middleRoot/button";

class KillRunInTheMiddle : public TournamentTest, public testing::WithParamInterface<std::tuple<ActCase, int>> {
 protected:
  const ActCase& Case() const { return std::get<0>(GetParam()); }
  int Seed() const { return std::get<1>(GetParam()); }

  Json Mine(const std::string& subject) const { return server.Get(subject + "/getmy/" + account.id)["parram"]; }
  void Grant(const std::string& reward, int count) {
    server.Post("debug/addreward", Json().Set("id", account.id).Set("reward", reward).Set("count", count));
  }

  /// The account, what the act needs, and the server's records before it.
  void Prepare() {
    SignUp(Case().belt);
    switch (Case().act) {
      case Act::ChestOpening:
        server.Post("debug/addchest", Json::Object{{"playerId", account.id}, {"chestType", "gold"}});
        break;
      case Act::Upgrade:
        Grant("spark", 2000);
        Grant("ab_12", 100);
        break;
      case Act::Purchase:
        for (const char* currency : {"spark", "drop", "leaf", "diamond"}) Grant(currency, 20000);
        break;
      case Act::PresetSwitch:
        // The second character comes with the preset of its number.
        for (const char* character : {"ch_33", "ch_31", "ch_32"}) Grant(character, 1);
        break;
      case Act::DailyClaim:
      case Act::AchievementClaim:
        break;
    }
    before = Mine("player");
    cardsBefore = FromJson<Ref<MyAbilities>>(Mine("ability"))->find("ab_12")->getCards();
    chestsBefore = Mine("chest");
    trackBefore = Mine("dailyreward");
  }

  /// Taps the node if it is shown; gives whether it was.
  bool TapIfShown(const std::string& path, float wait) {
    if (!game->Find(path)) return false;
    game->Tap(path);
    game->Seconds(wait);
    return true;
  }

  /// Does what is left of the act by taps, from the main menu. A step whose button is not there, as when a reload
  /// covers the page, ends it early.
  void Play() {
    switch (Case().act) {
      case Act::ChestOpening: {
        if (!TapIfShown("GoldSlot/bgGlass", 1)) return;
        TapIfShown("ChestUnlocker/frame/Diamonds", 0);
        for (int taps = 0; taps < 20 && game->Find("ChestMiddleScreen"); ++taps) {
          game->Seconds(taps == 0 ? 2.5f : 1.6f);
          TapIfShown("ChestMiddleScreen/uiElements/tap", 0);
        }
        game->Seconds(0.5f);
        return;
      }
      case Act::Upgrade: {
        if (!TapIfShown("ChooseCust/action", 1.5f)) return;
        const std::vector<std::string>& equipped = MDomainCache::player->getActiveAbilities();
        const auto row = std::ranges::find(equipped, kUpgraded) - equipped.begin();
        static constexpr const char* kDeckCards[] = {"abOne", "abTwo", "abThree", "abFour"};
        ASSERT_LT(row, 4) << kUpgraded << " is not equipped";
        const Ref<Ability> copy = MDomainCache::myAbilities->findAbility(kUpgraded);
        if (copy->getLevel() > 0) return;
        if (!TapIfShown(std::string("ActiveAbilities/") + kDeckCards[row], 0.5f)) return;
        if (!TapIfShown("options/INFO/button", 0.8f)) return;
        if (!TapIfShown("AbilityMiddleScreen/abilityCard/card", 0.5f)) return;
        if (!copy->isEnchanted() && !TapIfShown("abilities/abFire", 0.3f)) return;
        if (!TapIfShown("enchantContainer/Upgrade/middleRoot/button", 4.9f)) return;
        TapIfShown("AbilityMiddleScreen/close/back", 0.8f);
        return;
      }
      case Act::Purchase: {
        if (!TapIfShown("ChooseShop/action", 1.5f)) return;
        const std::string card = ItemCard();
        if (!game->Find(card) || game->TextOf(card + "/price") == "Purchased") return;
        if (!TapIfShown(card, 0.5f)) return;
        TapIfShown(kItemBuy, 2);
        return;
      }
      case Act::DailyClaim:
        game->Until("DailyRewardsBtn/PositionRoot/button");
        game->Seconds(1);
        if (!TapIfShown("DailyRewardsBtn/PositionRoot/button", 0.5f)) return;
        TapIfShown("day1", 1);
        TapIfShown("DailyRewards/close", 0.5f);
        return;
      case Act::AchievementClaim:
        ClaimTheAchievement();
        return;
      case Act::PresetSwitch:
        if (!TapIfShown("ChooseCust/action", 1.5f)) return;
        if (MDomainCache::player->getActivePreset() == "1") return;
        TapIfShown("Presets/Preset1/button", 1.5f);
        return;
    }
  }

  /// The daily item that is bought: the first after the free chest.
  static std::string ItemCard() {
    const Ref<ShopReward> item = MDomainCache::shop->getItems()->getRewards().at(1);
    return "ShopItems/contBig/node/" + item->getReward()->getDisplayTitle();
  }

  /// No screen of the game holds the achievements yet, so their window is put on the page, as the social buttons
  /// would raise it.
  void ClaimTheAchievement() {
    const Ref<KAchievement> earned = MDomainCache::myAchievements->find(kAchievement);
    if (!earned || earned->isClaimed()) return;
    const Ref<MEntity> page = MFactory::NULL_EMPTY(nullptr);
    page->SetPosition(0, 780);
    const Ref<MCanvas> canvas = MFactory::NULL_WORLD(page)->AddRaycaster();
    canvas->OverrideSorting(5);
    const auto window = New<PSocialAchievements>(canvas);
    window->Render().SetName("Achievements");
    window->Populate().MoveUp();
    game->Seconds(0.5f);
    int row = 0;
    while (MDomainCache::myAchievements->get(row) != earned) ++row;
    const Ref<PAchievement> shown = window->List()->Rows().at(row);
    if (shown->CanClaim()) game->Tap(game->CenterOf(shown->ClaimNode()));
    game->Seconds(1);
    page->Destroy();
  }

  /// Leaves what a reload left open, and goes to the main menu.
  void GoHome() {
    for (int step = 0; step < 30 && game->Find("ChestMiddleScreen"); ++step) {
      TapIfShown("ChestMiddleScreen/uiElements/tap", 1.6f);
    }
    for (const char* close : {"ChestUnlocker/Blocker", "DailyRewards/close", "AbilityMiddleScreen/close/back",
                              "closeBG/close", "ShopOfferCard/frame/close", "ChooseMainMenu/action"}) {
      TapIfShown(close, 1);
    }
    UntilMainMenu();
  }

  /// Lights the fuse either at a random moment of the act, or a frame or two after one of its confirmations.
  void LightFuse(const std::function<void()>& blast) {
    if (dice.Chance(50)) {
      host::Node::Create("Fuse").Add<Fuse>(1 + dice.Below(Case().frames), blast);
      return;
    }
    const int frames = 1 + dice.Below(3);
    int confirmationsLeft = 1 + dice.Below(Case().confirmations);
    game->Network().tamper = [=, this](const host::HttpRequest& request, host::HttpResponse& response) mutable {
      if (!response.IsSuccess() || request.url.find(Case().request) == std::string::npos) return;
      if (--confirmationsLeft == 0) host::Node::Create("Fuse").Add<Fuse>(frames, blast);
    };
  }

  /// Once the act has been finished after the kill, the server holds it once: each balance has moved by what one such
  /// act moves it, and the act is not offered again.
  void ExpectDoneOnce() {
    const Json after = Mine("player");
    std::map<std::string, int> moved;
    switch (Case().act) {
      case Act::ChestOpening: {
        const Json gold = GoldChestIn(chestsBefore);
        ASSERT_TRUE(gold.IsObject());
        for (const Json& prize : gold["rewards"].Elements()) moved[prize["id"].AsString()] += prize["count"].AsInt();
        moved["diamond"] -= kGoldChestDiamonds;
        EXPECT_FALSE(GoldChestIn(Mine("chest")).IsObject()) << "the chest is emptied";
        break;
      }
      case Act::Upgrade: {
        const Ref<Ability> copy = MDomainCache::myAbilities->findAbility(kUpgraded);
        EXPECT_EQ(copy->getLevel(), 1);
        moved["spark"] = -copy->getPreviousCostEchantment();
        const int cards = FromJson<Ref<MyAbilities>>(Mine("ability"))->find("ab_12")->getCards();
        EXPECT_EQ(cardsBefore - cards, copy->getPreviousCostCards()) << "cards paid";
        break;
      }
      case Act::Purchase: {
        const Ref<ShopReward> item = MDomainCache::shop->getItems()->getRewards().at(1);
        moved[item->getPrice()->getValute()] = -int(item->getPrice()->getCost());
        game->Tap("ChooseShop/action");
        game->Seconds(1.5f);
        EXPECT_EQ(game->TextOf(ItemCard() + "/price"), "Purchased");
        break;
      }
      case Act::DailyClaim: {
        const Json day = trackBefore["collection"].Elements().at(0);
        ASSERT_TRUE(day["canClaim"].AsBool());
        moved[day["reward"]["id"].AsString()] = day["reward"]["count"].AsInt();
        const Json track = Mine("dailyreward")["collection"];
        EXPECT_TRUE(track.Elements().at(0)["claimed"].AsBool());
        EXPECT_FALSE(track.Elements().at(1)["canClaim"].AsBool()) << "one day's claim opens the next at once";
        break;
      }
      case Act::AchievementClaim: {
        const Ref<KAchievement> earned = MDomainCache::myAchievements->find(kAchievement);
        EXPECT_TRUE(earned->isClaimed());
        moved[earned->getReward()->getId()] = earned->getReward()->getCount();
        break;
      }
      case Act::PresetSwitch:
        EXPECT_EQ(after["activePresetId"].AsString(), "1");
        break;
    }
    for (const char* currency : kCurrencies) {
      EXPECT_EQ(after[currency].AsInt() - before[currency].AsInt(), moved[currency]) << currency;
    }
  }

  static Json GoldChestIn(const Json& chests) {
    for (const Json& queue : chests["collection"].Elements()) {
      for (const Json& chest : queue["collection"].Elements()) {
        if (chest["type"].AsString() == "gold") return chest;
      }
    }
    return Json();
  }

  /// After the act and the kill, with the server up: the act is finished by taps, and what the server holds is what one
  /// act gives.
  void FinishAndExpectDoneOnce() {
    ExpectInStepWithServer();
    Play();
    GoHome();
    ExpectInStepWithServer();
    ExpectDoneOnce();
  }

  Dice dice{Seed()};
  Json before;
  Json chestsBefore;
  Json trackBefore;
  int cardsBefore = 0;
};

TEST_P(KillRunInTheMiddle, OfTheClient) {
  Prepare();
  std::fflush(nullptr);
  const pid_t client = fork();
  ASSERT_GE(client, 0);
  if (client == 0) {
    EXPECT_NO_THROW({
      Launch();
      UntilMainMenu();
      LightFuse([] { std::raise(SIGKILL); });
      Play();
      game->Seconds(float(Case().frames) / 60 + 5);
    });
    _exit(EXIT_FAILURE);
  }
  int status = 0;
  waitpid(client, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The client failed before it was killed";

  preferences = Json::Object();
  Launch();
  UntilMainMenu();
  FinishAndExpectDoneOnce();
}

TEST_P(KillRunInTheMiddle, OfTheServer) {
  Prepare();
  Launch();
  UntilMainMenu();
  // The server is down for up to ten seconds, and comes back with what it had confirmed.
  const int down = 1 + dice.Below(600);
  bool killed = false;
  LightFuse([this, down, &killed] {
    killed = true;
    server.Kill();
    host::Node::Create("Restart").Add<Fuse>(down, [this] { server.Restart(); });
  });
  Play();
  game->Seconds(float(down) / 60 + 1);
  ASSERT_TRUE(killed) << "the act ended before the server was killed";
  game->UntilTrue("the server is back and the state reloaded",
                  [&] { return game->Network().IsIdle() && !game->Find("RECONNECT"); });
  ExpectInStepWithServer();
  GoHome();
  FinishAndExpectDoneOnce();
}

INSTANTIATE_TEST_SUITE_P(Seed, KillRunInTheMiddle,
                         testing::Combine(testing::ValuesIn(kActs), testing::Range(0, RunSize("QUILLMAR_KILLS", 3))),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
