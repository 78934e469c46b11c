#include <filesystem>

#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "fight/engine/ai/ai_controller.h"
#include "fight/engine/bout/fight_resolver.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/model/ai.h"
#include "fight/presentation/fight_scene.h"
#include "fight/test_fight/element_fight.h"
#include "fight/test_fight/fight_resolver_test.h"
#include "fight/test_fight/test_fight_scene.h"
#include "framework/entities/mono_behaviour.h"
#include "items/model/character.h"
#include "play/game_test.h"

namespace {

constexpr const char* kSuccess = "Command successful!";
constexpr const char* kInvalid = "Invalid command!";

class TestFight : public GameTest {
 protected:
  static SFightTest& Scene() { return SFightTest::Instance(); }
  static FightResolverTest& Resolver() { return Scene().fightResolverTest->Controller(); }

  void OpenTestFight() {
    StartAtMainMenu();
    game->Open("test-fight");
    game->UntilTrue("a test bout runs", [] { return SFightTest::IsBuilt() && Resolver().IsPlaying(); });
  }

  void OpenConsole() {
    game->Tap("settings/settings");
    game->Until("SettingsBox/frame");
  }

  void CloseConsole() {
    game->Tap("SettingsBox/frame/X");
    game->UntilTrue("the next bout runs", [] { return Resolver().IsPlaying(); });
  }

  /// Types a line into the console and submits it; gives whether it says it succeeded.
  bool Command(const std::string& line) {
    game->Tap("inputBox");
    game->Type(line);
    game->Key("return");
    game->Frames(2);
    return game->Shows(kSuccess);
  }
};

TEST_F(TestFight, Opens) {
  OpenTestFight();
  game->Seconds(2);
  Shot("test_fight");
  OpenConsole();
  Shot("test_fight_console");
  EXPECT_TRUE(Command("l,ch_12"));
  Shot("test_fight_console_ok");
  EXPECT_FALSE(Command("l,ab_11,no,0,4"));
  Shot("test_fight_console_bad");
  CloseConsole();
  game->Seconds(3);
  Shot("test_fight_after");
}

}  // namespace
