// The development scenes, opened as a developer opens them: the test fight and its console, the element fight scene
// and the direct start of a fight with the narrator's explanation.
#include <gmock/gmock.h>

#include <filesystem>

#include "app/scenes/main_menu.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "fight/engine/ai/ai_controller.h"
#include "fight/engine/bout/fight_resolver.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/flow/versus_screen.h"
#include "fight/model/ai.h"
#include "fight/presentation/fight_scene.h"
#include "fight/presentation/hud/fight_ui.h"
#include "fight/test_fight/element_fight.h"
#include "fight/test_fight/fight_resolver_test.h"
#include "fight/test_fight/test_fight_scene.h"
#include "framework/entities/mono_behaviour.h"
#include "host/scene/node.h"
#include "host/ui/input_field.h"
#include "items/model/ability.h"
#include "items/model/character.h"
#include "play/game_test.h"

namespace {

constexpr const char* kSuccess = "Command successful!";
constexpr const char* kInvalid = "Invalid command!";

class TestFight : public GameTest {
 protected:
  static SFightTest& Scene() { return SFightTest::Instance(); }
  static FightResolverTest& Resolver() { return Scene().fightResolverTest->Controller(); }
  static Player& Own() { return *MDomainCache::player; }
  static Ai& Opponent() { return *MDomainCache::currentAi; }
  static bool Stopped(const Ref<PPlayer>& fighter) { return fighter->Properties().EndFightInput; }

  void OpenTestFight() {
    StartAtMainMenu();
    game->Open("test-fight");
    game->UntilTrue("a test bout runs", [] { return SFightTest::IsBuilt() && Resolver().IsPlaying(); });
  }

  void OpenConsole() {
    game->Tap("settings/settings");
    game->Until("SettingsBox/frame");
    // Until the box has popped up, its buttons are not where they will be.
    game->Seconds(0.3f);
  }

  void CloseConsole() {
    game->Tap("SettingsBox/frame/X");
    game->UntilTrue("the next bout runs", [] { return Resolver().IsPlaying(); });
  }

  /// Types a line into the console and submits it; gives whether it said that it succeeded.
  bool Command(const std::string& line) {
    game->Tap("inputBox");
    game->Type(line);
    game->Key("return");
    game->Frames(2);
    const bool succeeded = game->Shows(kSuccess);
    EXPECT_NE(succeeded, game->Shows(kInvalid)) << line;
    said = game->TextOf("msgHolder/message");
    return succeeded;
  }

  void Succeeds(const std::string& line) { EXPECT_TRUE(Command(line)) << line << ": " << said; }

  /// Submits a line that must fail, and clears it again. Gives what the console said.
  std::string Refused(const std::string& line) {
    EXPECT_FALSE(Command(line)) << line;
    EXPECT_EQ(Line(), line);
    game->Get("inputBox").Require<host::InputField>().SetText("");
    return said;
  }

  /// What the console's line holds.
  std::string Line() const { return game->Get("inputBox").Require<host::InputField>().Text(); }

  /// The console's last message.
  std::string said;

  std::filesystem::path SnapshotFile(const std::string& name) const {
    return std::filesystem::path(dataFolder.Path()) / "GameplaySnapshots" / name;
  }
};

TEST_F(TestFight, TheConsoleChangesLoadoutsDifficultyAndControls) {
  OpenTestFight();
  Shot("test_fight");

  // Closing the box leaves its empty line, which is no command.
  OpenConsole();
  game->Tap("SettingsBox/frame/X");
  EXPECT_FALSE(game->Shows(kInvalid));
  game->UntilTrue("the next bout runs", [] { return Resolver().IsPlaying(); });
  OpenConsole();
  // The bout stands still from the next frame on.
  EXPECT_FALSE(Resolver().IsPlaying());
  EXPECT_TRUE(Stopped(Scene().playerL) && Stopped(Scene().playerR));
  Shot("test_fight_console");

  Succeeds("l,ch_12");
  EXPECT_EQ(Line(), "");
  Succeeds("R,CH_13");
  Succeeds("l,ab_13,fire,2,1");
  Succeeds("r,ab_21,no,0,2");
  Succeeds("r,sk_53,1");
  Succeeds("l,hard");
  Succeeds("r,boss");
  Succeeds("a,ai");

  EXPECT_EQ(Own().getCharacter()->getId(), "ch_12");
  EXPECT_EQ(Opponent().getCharacter()->getId(), "ch_13");
  const Ability& ownMove = *Own().getAbilities().at(1);
  EXPECT_EQ(ownMove.getIdAbility(), "ab_13");
  EXPECT_EQ(ownMove.getFireEnchLvl(), 2);
  EXPECT_EQ(Opponent().getAbilities().at(2)->getIdAbility(), "ab_21");
  EXPECT_TRUE(Opponent().getCharacter()->hasEquipedSkin("sk_53"));
  const MPlayerPrefs& prefs = MPlayerPrefs::Instance();
  EXPECT_EQ(prefs.GetTestDifficultyLeft(), "hard");
  EXPECT_EQ(prefs.GetTestDifficultyRight(), "boss");
  EXPECT_EQ(prefs.GetTestMode(), "ai");

  // A refused line stays, to be mended.
  for (const char* line : {"l,ch_999", "q,ch_12", "a,ch_12", "a,players", "x,ai", "l,zz", "l,ab_13,fire"}) {
    Refused(line);
  }
  EXPECT_EQ(prefs.GetTestMode(), "ai");
  Shot("test_fight_console_refused");

  CloseConsole();
  // The next bout is fought by the changed records, and in "ai" both fighters are the computer's.
  EXPECT_THAT(Own().getAbilities(), testing::Contains(Scene().playerL->Reveal().CurrentAbility));
  EXPECT_TRUE(Scene().aiControllerLeft && Scene().aiControllerRight);
  game->Seconds(2);
  Shot("test_fight_changed");
}

TEST_F(TestFight, ComputerAgainstComputerPlaysUntilTheConsoleOpens) {
  preferences.Set("testMode", "ai");
  OpenTestFight();
  ASSERT_TRUE(Scene().aiControllerLeft);
  const auto points = [] { return Scene().playerL->Reveal().Score + Scene().playerR->Reveal().Score; };
  game->UntilTrue("both have scored",
                  [&] { return Scene().playerL->Reveal().Score > 0 && Scene().playerR->Reveal().Score > 0; });
  Shot("test_fight_ai");
  OpenConsole();
  const int scored = points();
  game->Seconds(3);
  EXPECT_EQ(points(), scored);
  EXPECT_TRUE(Stopped(Scene().playerL) && Stopped(Scene().playerR));

  // Each bout takes the mode that is stored when it starts: a controller that one bout removes, the next brings back.
  const std::pair<const char*, std::pair<bool, bool>> modes[] = {
      {"a,player", {false, true}}, {"a,ai", {true, true}}, {"a,off", {false, false}}, {"a,ai", {true, true}}};
  for (const auto& [line, controlled] : modes) {
    Succeeds(line);
    CloseConsole();
    game->Frames(2);
    EXPECT_EQ(bool(Scene().aiControllerLeft), controlled.first) << line;
    EXPECT_EQ(bool(Scene().aiControllerRight), controlled.second) << line;
    OpenConsole();
  }
}

TEST_F(TestFight, SnapshotsKeepAFighterWholeAndRefuseWhatTheyCannotTrust) {
  OpenTestFight();
  OpenConsole();
  const Json player = Own().ToJson();
  const Json opponent = Opponent().ToJson();
  Succeeds("l,sns,alpha");
  Succeeds("r,sns,beta");
  ASSERT_TRUE(std::filesystem::is_regular_file(SnapshotFile("alpha")));

  Succeeds("l,ch_13");
  Succeeds("r,ab_21,no,0,0");
  ASSERT_NE(Own().ToJson(), player);
  Succeeds("l,snl,alpha");
  Succeeds("r,snl,beta");
  EXPECT_EQ(Own().ToJson(), player);
  EXPECT_EQ(Opponent().ToJson(), opponent);

  // Names that would reach beyond the folder, or name nothing in it.
  for (const char* line : {"l,sns,../escape", "l,sns,a/b", "l,sns,a\\b", "l,sns,..", "l,snl,never"}) {
    Refused(line);
  }
  EXPECT_THAT(said, testing::HasSubstr("There is no snapshot \"never\""));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dataFolder.Path()) / "escape"));
  EXPECT_FALSE(std::filesystem::exists(SnapshotFile("a")));

  // A file that is cut short, garbage, of another version or of the other side changes nothing.
  const std::string saved = player.Dump();
  Json older = player;
  older.Set("snapshotVersion", 0).Set("snapshotOf", "player");
  dataFolder.Write("GameplaySnapshots/cut", saved.substr(0, saved.size() / 2));
  dataFolder.Write("GameplaySnapshots/garbage", "\x01\x02 not a record");
  dataFolder.Write("GameplaySnapshots/older", older.Dump());
  const Ref<Player> before = MDomainCache::player;
  const Ref<Ai> opponentBefore = MDomainCache::currentAi;
  for (const char* line : {"l,snl,cut", "l,snl,garbage", "l,snl,older", "l,snl,beta", "r,snl,alpha"}) {
    Refused(line);
  }
  EXPECT_EQ(MDomainCache::player, before);
  EXPECT_EQ(MDomainCache::currentAi, opponentBefore);

  // A slot beyond the four, or none at all, and a count that is no number.
  for (const char* line : {"l,ab_13,no,0,4", "r,ab_13,no,0,-1", "l,ab_13,fire,1,"}) {
    EXPECT_THAT(Refused(line), testing::HasSubstr("The slot must be a whole number from 0 to 3")) << line;
  }
  EXPECT_THAT(Refused("l,ab_13,fire,x,0"), testing::HasSubstr("The number of upgrades must be a whole number"));
  EXPECT_EQ(Own().ToJson(), player);
  EXPECT_EQ(Opponent().ToJson(), opponent);
  Shot("test_fight_refused_slot");
}

TEST_F(TestFight, TheElementSceneIsComposedOnceAndItsFightersStandStill) {
  StartAtMainMenu();
  EXPECT_FALSE(SFightChakra::IsBuilt());
  const auto loaded = [&] { return SFightChakra::IsBuilt() && !SLoadingScreen::Instance().IsActive(); };
  game->Open("element-fight");
  game->UntilTrue("the element scene is on", loaded);
  SFightChakra& scene = SFightChakra::Instance();
  const Ref<MEntity> root = scene.Root();
  const float apart = scene.playerL->DistanceToOtherPlayer(scene.playerR);
  game->Tap(host::screen::Size() * 0.75f);
  game->Seconds(2);
  EXPECT_EQ(scene.playerL->DistanceToOtherPlayer(scene.playerR), apart);
  EXPECT_FALSE(scene.fightUI->IsActive());
  Shot("element_fight");

  game->Open("element-fight");
  game->UntilTrue("the versus screen is up", [] { return SLoadingScreen::Instance().IsActive(); });
  game->UntilTrue("the element scene is on again", loaded);
  EXPECT_EQ(scene.Root(), root);
}

TEST_F(TestFight, TheDirectStartExplainsABossBeforeTheCountdown) {
  StartAtMainMenu("yellow");
  game->Open("direct-fight:boss_yellow");
  game->Until("infoBox/frame/title");
  game->Seconds(2);
  EXPECT_EQ(game->TextOf("infoBox/frame/title"), "FIGHT FOR NEXT BELT!");
  EXPECT_TRUE(Own().getFirstTimeBoss());
  EXPECT_FALSE(SFight::Instance().playerL->CanCollide());
  Shot("direct_fight_explanation");

  game->Tap(host::screen::Size() * 0.5f);
  game->UntilGone("infoBox/frame/title");
  EXPECT_FALSE(Own().getFirstTimeBoss());
  game->UntilTrue("the bout starts", [] { return SFight::Instance().playerL->CanCollide(); });
  Shot("direct_fight");
}

TEST_F(TestFight, TheGameOpensItOnceTheMenusAreUpWhenAskedAtLaunch) {
  SignUp();
  dataFolder.Write("preferences.json", preferences.Dump());
  const LaunchOptions options{.dataDir = dataFolder.Path(), .localPort = server.Port(), .openScene = "test-fight"};
  game.emplace(DriveOptions{.launch = options, .now = server.Now()});
  game->UntilTrue("a test bout runs", [] { return SFightTest::IsBuilt() && Resolver().IsPlaying(); });
  EXPECT_FALSE(SMainMenu::Instance().IsActive());
}

TEST_F(TestFight, NothingOfItIsBuiltWithoutBeingAskedFor) {
  StartAtMainMenu();
  game->Seconds(2);
  EXPECT_FALSE(SFightTest::IsBuilt());
  EXPECT_FALSE(SFightChakra::IsBuilt());
  for (const char* node : {"FightTest", "FightChakra", "SettingsBox"}) EXPECT_FALSE(game->Find(node)) << node;
  EXPECT_THROW(game->Open("boss-fight"), std::runtime_error);
}

}  // namespace
