// Chests, keys and the daily track, played by taps against the stand-in server.
#include "app/scenes/main_menu.h"
#include "chests/model/chest.h"
#include "chests/model/cooldown_chests.h"
#include "chests/model/my_chests.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "host/core/clock.h"
#include "host/scene/frame_time.h"
#include "play/game_test.h"

namespace {

class Chests : public GameTest {
 protected:
  void Grant(const std::string& type) {
    server.Post("debug/addchest", Json::Object{{"playerId", account.id}, {"chestType", type}});
  }

  /// Both clocks jump ahead, the server's and the game's.
  void MoveClocks(std::int64_t seconds) {
    shift += seconds;
    server.Post("debug/clock", Json::Object{{"now", server.Now() + shift}});
    host::clock::SetSource([start = server.Now(), by = shift] {
      return start + by + host::time::Frame() / host::time::kFramesPerSecond;
    });
  }

  /// Taps through an open chest to its summary and closes it; returns how many taps it took.
  int TapThroughChest() {
    game->Until("ChestMiddleScreen");
    int taps = 0;
    while (game->Find("ChestMiddleScreen") && taps < 20) {
      game->Seconds(1.6f);
      game->Tap("ChestMiddleScreen/uiElements/tap");
      ++taps;
    }
    game->Seconds(0.5f);
    return taps;
  }

  std::int64_t shift = 0;
};

TEST_F(Chests, SlotChestsOpenWithAKeyOrWithDiamonds) {
  SignUp("blue", true);
  Grant("silver");
  Grant("gold");
  Launch();
  UntilMainMenu();
  Shot("chests_main_page");

  game->Tap("SilverSlot/bgGlass");
  game->Seconds(1);
  Shot("chests_unlock_offer");
  game->Tap("ChestUnlocker/frame/Keys");
  game->Seconds(2.5f);
  Shot("chests_opening");
  game->Tap("ChestMiddleScreen/uiElements/tap");
  game->Seconds(1.5f);
  Shot("chests_reward_card");
  EXPECT_GT(TapThroughChest(), 2);
  ExpectInStepWithServer();

  game->Tap("GoldSlot/bgGlass");
  game->Seconds(1);
  game->Tap("ChestUnlocker/frame/Diamonds");
  TapThroughChest();
  ExpectInStepWithServer();
}

}  // namespace
