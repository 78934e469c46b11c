// Many bouts in one process, with chests opened, moves upgraded and the shop's wares bought between them, leave
// nothing behind.
#include <malloc.h>

#include <fmt/format.h>

#include <cstdio>
#include <optional>

#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "host/render/renderer.h"
#include "host/render/screen.h"
#include "host/scene/scene.h"
#include "items/model/ability.h"
#include "items/model/my_abilities.h"
#include "play/runs/run_size.h"
#include "play/tournament_test.h"

namespace {

constexpr double kAllowedGrowth = 1.02;
/// The copy that the yellow belt's strip starts with, and whose screen the upgrades are made on.
constexpr const char* kUpgraded = "ab_11-0";
constexpr const char* kChestTap = "ChestMiddleScreen/uiElements/tap";
/// What the chests of the first two belts can hold that is new to a player: given at the start, so that the dojo's
/// lists hold all of it before the first census and the chests give only more of the same.
constexpr const char* kCollection[] = {
    "ch_31", "ch_32", "ch_33", "ch_12", "ch_13", "ch_14", "ch_15", "ch_21",
    "ch_22", "ch_23", "ab_11", "ab_12", "ab_13", "ab_23", "ab_21", "ab_22",
};
constexpr int kSets = 6;

int CountNodes(std::span<const Ref<host::Node>> nodes) {
  int count = int(nodes.size());
  for (const Ref<host::Node>& node : nodes) count += CountNodes(node->Children());
  return count;
}

struct Census {
  int nodes = CountNodes(host::Scene::Current().TopLevel());
  int routines = host::Scene::Current().RoutineCount();
  /// Always 0 under the sanitizers, which have a heap and a leak check of their own.
  std::size_t heapBytes = mallinfo2().uordblks + mallinfo2().hblkhd;
};

double Growth(double morning, double evening) { return morning == 0 ? 0 : 100 * (evening - morning) / morning; }

class LongDayRun : public TournamentTest {
 protected:
  /// Rich enough for a whole day of upgrades, chests and purchases.
  void Start(bool drawn = false) {
    SignUp("yellow");
    GrantMedals(kAllMedals);
    for (const char* particle : {"spark", "drop", "leaf", "rock"}) Grant(particle, 5'000'000);
    Grant("diamond", 5'000'000);
    Grant("key", 100'000);
    Grant("ab_11", 100'000);
    for (const char* item : kCollection) Grant(item, 1);
    for (int set = 1; set <= kSets; ++set) {
      for (int piece = 1; piece <= 3; ++piece) Grant(fmt::format("sk_{}{}", set, piece), 1);
    }
    Launch();
    if (drawn) {
      renderer = std::make_unique<host::OffscreenRenderer>();
      game->runFrame = [this](host::Engine& engine) {
        engine.RunFrame();
        renderer->Draw();
      };
    }
    UntilMainMenu();
  }

  /// Plays so many bouts, and checks that those after the morning, by default half way or after 20, left no more
  /// behind than those before had.
  void PlayADay(int bouts, std::optional<int> morningAt = std::nullopt) {
    PlayUntil(morningAt.value_or(std::min(20, bouts / 2)));
    const int morningBouts = played;
    Settle();
    const Census morning;
    PlayUntil(bouts);
    Settle();
    const Census evening;

    std::printf(
        "bouts %d to %d, with %d chests opened, %d upgrades and %d purchases: nodes %d to %d (%+.2f %%), "
        "routines %d to %d (%+.2f %%), heap %zu to %zu bytes (%+.2f %%)\n",
        morningBouts, played, chestsOpened, upgrades, purchases, morning.nodes, evening.nodes,
        Growth(morning.nodes, evening.nodes), morning.routines, evening.routines,
        Growth(morning.routines, evening.routines), morning.heapBytes, evening.heapBytes,
        Growth(double(morning.heapBytes), double(evening.heapBytes)));
    EXPECT_GT(chestsOpened + upgrades + purchases, 0);
    EXPECT_LE(evening.nodes, morning.nodes * kAllowedGrowth);
    EXPECT_LE(evening.routines, morning.routines * kAllowedGrowth);
    EXPECT_LE(evening.heapBytes, morning.heapBytes * kAllowedGrowth);
    ExpectInStepWithServer();
  }

  /// Drawn, pictures are taken in over some frames and drawn on the renderer's thread: a census waits until all that
  /// is on its way is in, so that it counts what is held rather than what is passing.
  void Settle() {
    if (!renderer) return;
    for (int frame = 0; frame < 600 && renderer->Preloading(); ++frame) game->Frames();
    renderer->Finish();
  }

  void Grant(const std::string& reward, int count) {
    server.Post("debug/addreward", Json().Set("id", account.id).Set("reward", reward).Set("count", count));
  }

  /// Plays whole rounds, so that every census is taken on the same main menu. Between them a move is upgraded, and
  /// the shop sells a bundle and a chest, which is opened.
  void PlayUntil(int bouts) {
    while (played < bouts) {
      Fight("survival_yellow_1");
      if (Play(Aim::Win)) Play(Aim::Lose);
      LeaveEndScreen();

      // The loss starts the tournament over, so it never closes.
      Fight("normal_yellow_1");
      Play(Aim::Win);
      FightOn();
      UntilOnStage();
      Play(Aim::Lose);
      LeaveEndScreen();
      game->Seconds(5);
      UpgradeAMove();
      Shop();
    }
  }

  bool Play(Aim aim) {
    ++played;
    return Fighter().Play(aim);
  }

  void TapThroughChest() {
    game->Until("ChestMiddleScreen");
    game->Seconds(2.5f);
    for (int taps = 0; game->Find("ChestMiddleScreen") && taps < 20; ++taps) {
      game->Tap(kChestTap);
      game->Seconds(1.6f);
    }
    ASSERT_FALSE(game->Find("ChestMiddleScreen")) << "the chest closes";
    game->Seconds(0.5f);
  }

  /// One level up on the dojo, or the element taken off again once the copy is at its top.
  void UpgradeAMove() {
    game->Tap("ChooseCust/action");
    game->Seconds(1.5f);
    game->Tap("ActiveAbilities/abOne");
    game->Seconds(0.5f);
    game->Tap("options/INFO/button");
    game->Seconds(0.8f);
    game->Tap("AbilityMiddleScreen/abilityCard/card");
    game->Seconds(0.5f);
    const Ref<Ability> copy = MDomainCache::myAbilities->findAbility(kUpgraded);
    if (copy->isMaximumLevel()) {
      game->Tap("pivotRoot/exitButton");
      game->Seconds(0.5f);
      game->Tap("Convert/frame/Confirm/middleRoot/button");
      game->Seconds(1);
    } else {
      if (!copy->isEnchanted()) {
        game->Tap("abilities/abFire");
        game->Seconds(0.3f);
      }
      const int level = copy->getLevel();
      game->Tap("enchantContainer/Upgrade/middleRoot/button");
      game->Seconds(4.9f);
      EXPECT_EQ(copy->getLevel(), level + 1);
      ++upgrades;
    }
    game->Tap("AbilityMiddleScreen/close/back");
    game->Seconds(0.8f);
    game->Tap("ChooseMainMenu/action");
    game->Seconds(1.5f);
  }

  /// Drags the shop's list until the node stands in the middle half of the screen.
  void ScrollTo(const std::string& path) {
    const float height = host::screen::Size().y;
    for (int drag = 0; drag < 40; ++drag) {
      const float y = game->CenterOf(game->Get(path)).y;
      if (y > height * 0.2f && y < height * 0.8f) return;
      const float step = std::clamp(height * 0.45f - y, -height * 0.3f, height * 0.3f);
      // Held still before the release, so that the list does not glide on.
      const Vec2 from{host::screen::Size().x * 0.1f, height * 0.5f};
      game->Press(from);
      game->Frames();
      for (int i = 1; i <= 12; ++i) {
        game->Move(from + Vec2(0, step * float(i) / 12));
        game->Frames();
      }
      game->Frames(20);
      game->Release();
      game->Seconds(0.5f);
    }
    FAIL() << "could not scroll to " << path;
  }

  /// A bundle of sparks and a chest, which is opened over the shop.
  void Shop() {
    game->Tap("ChooseShop/action");
    game->Seconds(1.5f);
    const int sparks = MDomainCache::player->getSpark();
    ScrollTo("ShopParticles/contMedium");
    game->Tap("ShopParticles/contMedium/node/60");
    game->Seconds(0.5f);
    game->Tap("ShopOfferParticle/frame/buy/middleRoot/button");
    game->Seconds(1);
    EXPECT_GT(MDomainCache::player->getSpark(), sparks);
    // Beside the popup, which closes it.
    game->Tap(host::screen::Size() * Vec2(0.5f, 0.15f));
    game->Seconds(0.5f);
    ScrollTo("ShopChests/contMedium");
    game->Tap("ShopChests/contMedium/node/Samurai Chest");
    game->Seconds(0.5f);
    game->Tap("ShopOfferChest/frame/ScaledCanvas/Buy/middleRoot/button");
    game->Seconds(1.5f);
    TapThroughChest();
    ++chestsOpened;
    purchases += 2;
    game->Tap("ChooseMainMenu/action");
    game->Seconds(1.5f);
  }

  std::unique_ptr<host::OffscreenRenderer> renderer;
  int played = 0;
  int chestsOpened = 0;
  int upgrades = 0;
  int purchases = 0;
};

TEST_F(LongDayRun, NodesRoutinesAndMemoryDoNotGrow) {
  Start();
  PlayADay(RunSize("QUILLMAR_LONG_DAY", 24));
}

// Drawn as the game draws, each bout also sets aside the menus' pictures and the end screen takes them back: what the
// renderer holds in the heap must not grow from one bout to the next either. It draws at the size players use, where
// pictures keep more of their levels than on a small screen, so what a picture leaves behind when it is set aside and
// taken back weighs as it does for them. The store keeps each icon that a chest or the shop shows for the first time
// for as long as something holds that picture: a few new ones a round at first, fewer later, as the collection is
// finite. So its morning comes after three quarters of the day, three rounds of its sixteen bouts, once they have
// mostly been shown. Filling pixels is most of its time: a round here costs about three times one at 270 x 480.
TEST_F(LongDayRun, DrawnPicturesDoNotGrow) {
  // The sanitizers keep a heap of their own, which the census cannot count: there it would check only what the day
  // without drawing does.
  if (mallinfo2().uordblks + mallinfo2().hblkhd == 0) GTEST_SKIP() << "the heap is not counted under the sanitizers";
  screenSize = Vec2(540, 960);
  Start(/*drawn=*/true);
  const int bouts = RunSize("QUILLMAR_LONG_DAY_DRAWN", 16);
  PlayADay(bouts, bouts * 3 / 4);
}

}  // namespace
