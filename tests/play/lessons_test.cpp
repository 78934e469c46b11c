// The dojo's lessons of a white belt, each from a stored step, by following the hand alone.
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "app/scenes/main_menu.h"
#include "app/scenes/static_objects.h"
#include "chests/model/chest.h"
#include "chests/model/my_chests.h"
#include "chests/views/chest_slots.h"
#include "customization/customization_scene.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "framework/entities/camera.h"
#include "framework/entities/image.h"
#include "host/render/screen.h"
#include "host/scene/node.h"
#include "host/ui/button.h"
#include "host/ui/hit_test.h"
#include "items/model/character.h"
#include "items/model/characters.h"
#include "items/model/skin.h"
#include "items/views/block_info.h"
#include "play/game_test.h"
#include "play/guide_follower.h"
#include "play/lesson_test.h"
#include "tutorial/guide/chest_commands.h"
#include "tutorial/guide/mask.h"

namespace {

class Lessons : public LessonTest {
 protected:
  /// A white belt who has won the tutorial tournaments up to that one, and opened their chests, on the server; the
  /// game has that lesson's step stored. It is launched unless a test does that itself.
  void StartLesson(int tournament, const std::string& step, int rock = 0, bool launch = true) {
    WinTutorialsUpTo(tournament, rock);
    if (HasFatalFailure()) return;
    preferences.Set("TutorialVersion", "1").Set("tutorialStep", "1_" + step);
    if (!launch) return;
    Launch();
    UntilMainMenu();
    game->Seconds(1);
  }

  static bool OnMainPage() { return MCamera::Main()->GetCameraPosition().x == 0; }

  GuideFollower Pupil() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test.test_suite_name()) + "_" + test.name();
    std::ranges::replace(name, '/', '_');
    return GuideFollower(*game, name);
  }
};

TEST_F(Lessons, AbilityEquipLeadsToTheDojoAndBackToFight) {
  StartLesson(1, "ABILITY");
  Shot("ability_0_main");
  Pupil().FollowUntil("the dojo", [] { return MCamera::Main()->GetCameraPosition().x < -1110; });
  game->Seconds(1);
  Shot("ability_1_dojo");
  Pupil().FollowUntil("the equipped move", [] { return MDomainCache::player->hasActiveAbility("ab_23"); });
  EXPECT_EQ(Step(), "1_FIGHT");
  Pupil().FollowUntil("the main page", [] { return OnMainPage(); });
  game->Seconds(1);
  Shot("ability_2_fight");
}

// The hand goes to a tutorial chest on the main page, also when the mask last stood over the dojo.
TEST_F(Lessons, TheTutorialChestPointsAtItsSlot) {
  SignUp("white");
  Launch();
  UntilMainMenu();
  const Ref<Chest> chest = MDomainCache::myChests->getFirst()->getFirst();
  ASSERT_TRUE(chest->isTutorialChest());
  SStaticObjects::Instance().CreateMask(0);
  SStaticObjects::Instance().Mask->SetPosition(PMask::kCustomizationX, 0);

  New<EVENT_TUTORIAL_CHEST>(SMainMenu::Instance().ActiveChests->Slot(0), chest)->Execute();
  game->Frames(2);
  const PMask& mask = *SStaticObjects::Instance().Mask;
  EXPECT_EQ(mask.Root()->GetPosition(), Vec2(0, 0));
  EXPECT_EQ(mask.Hand()->GetPosition(), Vec2(-23, -42));
  EXPECT_TRUE(GuideFollower(*game).Fingertip());
  EXPECT_FALSE(FightIsOpen());
  Shot("chest_hand");

  // The slot now opens the chest the tutorial's way: keys only, with the hand on the popup's button.
  game->Tap("SilverSlot/bgGlass");
  game->Seconds(1);
  const host::Node* diamonds = game->Find("ChestUnlocker/frame/Diamonds");
  EXPECT_TRUE(!diamonds || !diamonds->IsActiveInHierarchy());
  EXPECT_EQ(mask.Hand()->GetPosition(), Vec2(-1, -21));
  game->Tap("ChestUnlocker/frame/Keys");
  game->Until("ChestMiddleScreen");
  EXPECT_FALSE(mask.IsActive()) << "the opening screen hides the mask";
}

// On a taller screen the hands over the navigation bar follow it down; the chest hand that comes after one of them
// must still find its slot.
TEST_F(Lessons, TheChestHandFindsItsSlotAfterAHandOverTheBarOnATallScreen) {
  setenv("QUILLMAR_SIZE", "540x1170", 1);
  SignUp("white");
  Launch();
  unsetenv("QUILLMAR_SIZE");
  UntilMainMenu();
  const Ref<Chest> chest = MDomainCache::myChests->getFirst()->getFirst();
  ASSERT_TRUE(chest->isTutorialChest());
  SStaticObjects::Instance().CreateMask(0);
  SStaticObjects::Instance().Mask->LoopHandOverlayHome();

  New<EVENT_TUTORIAL_CHEST>(SMainMenu::Instance().ActiveChests->Slot(0), chest)->Execute();
  game->Seconds(1);
  Shot("chest_hand_tall");
  const std::optional<Vec2> tip = GuideFollower(*game).Fingertip();
  ASSERT_TRUE(tip);
  const Rect slot = host::ScreenRect(game->Get("SilverSlot/bgGlass"));
  const float fromBottom = host::screen::Size().y - tip->y;
  EXPECT_TRUE(tip->x >= slot.min.x && tip->x <= slot.max.x && fromBottom >= slot.min.y && fromBottom <= slot.max.y)
      << "fingertip (" << tip->x << ", " << fromBottom << ") off the slot";
}

// The hands over the navigation bar rest on its items all through their pulse, whatever the screen's shape, and never
// on the chest slots or dojo cards just above the bar, which a player would then tap instead.
class HandOverTheBar : public Lessons, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override { setenv("QUILLMAR_SIZE", GetParam(), 1); }
  void TearDown() override { unsetenv("QUILLMAR_SIZE"); }

  void ExpectTheFingertipOn(const std::string& item) {
    const Rect rect = host::ScreenRect(game->Get(item + "/action"));
    for (int sample = 0; sample < 10; ++sample) {
      game->Seconds(0.1f);
      const std::optional<Vec2> tip = GuideFollower(*game).Fingertip();
      ASSERT_TRUE(tip);
      const float fromBottom = host::screen::Size().y - tip->y;
      EXPECT_TRUE(tip->x >= rect.min.x && tip->x <= rect.max.x && fromBottom >= rect.min.y && fromBottom <= rect.max.y)
          << item << ": fingertip (" << tip->x << ", " << fromBottom << ") off the item's (" << rect.min.x << ", "
          << rect.min.y << ") to (" << rect.max.x << ", " << rect.max.y << ")";
    }
  }
};

TEST_P(HandOverTheBar, RestsOnTheItemToTap) {
  SignUp("white");
  Launch();
  UntilMainMenu();
  SStaticObjects::Instance().CreateMask(0);
  SStaticObjects::Instance().Mask->LoopHandOverlay();
  ExpectTheFingertipOn("ChooseCust");
  SStaticObjects::Instance().Mask->LoopHandOverlayHome();
  ExpectTheFingertipOn("ChooseMainMenu");
}

INSTANTIATE_TEST_SUITE_P(, HandOverTheBar, testing::Values("540x960", "540x1170", "720x960"),
                         [](const auto& info) { return "s" + std::string(info.param); });

// The first silver chest is opened under the mask by following the hand, and tapped through; its closing tap hands
// the menu back to the guide.
TEST_F(Lessons, TheFirstChestOpensByFollowingTheHand) {
  SignUp("white");
  preferences.Set("TutorialVersion", "1").Set("tutorialStep", "1_ABILITY");
  Launch();
  UntilMainMenu();
  game->Seconds(1);
  const Ref<Chest> chest = MDomainCache::myChests->getFirst()->getFirst();
  ASSERT_TRUE(chest->isTutorialChest());
  const auto silvers = [] {
    const Ref<SlotChest> queue = MDomainCache::myChests->find("0");
    return queue ? queue->size() : 0;
  };
  const int queued = silvers();
  EXPECT_FALSE(FightIsOpen());
  Shot("chest_lesson_0_slot");

  Pupil().FollowUntil("the unlock offer", [&] { return game->Find("ChestUnlocker/frame/Keys") != nullptr; });
  game->Seconds(1);
  Shot("chest_lesson_1_offer");
  const host::Node* diamonds = game->Find("ChestUnlocker/frame/Diamonds");
  EXPECT_TRUE(!diamonds || !diamonds->IsActiveInHierarchy()) << "the lesson's chest is paid with keys only";
  Pupil().FollowUntil("the opening screen", [&] { return game->Find("ChestMiddleScreen") != nullptr; });

  game->Seconds(2.5f);
  std::vector<std::string> captions;
  for (int taps = 0; game->Find("ChestMiddleScreen") && taps < 20; ++taps) {
    game->Tap("ChestMiddleScreen/uiElements/tap");
    game->Seconds(1.6f);
    const std::string card = "Slot" + std::to_string(taps) + "/UIElements/";
    if (game->Find(card + "rewardName")) {
      captions.push_back(game->TextOf(card + "rewardName") + " / " + game->TextOf(card + "rewarRarity"));
      Shot("chest_lesson_card_" + std::to_string(taps));
    }
  }
  // The first card is the two diamonds, whose second line tells what they are rather than their name again.
  ASSERT_FALSE(captions.empty());
  EXPECT_EQ(captions.front(), "Diamond / shop currency");
  ASSERT_FALSE(game->Find("ChestMiddleScreen"));
  EXPECT_EQ(MPlayerPrefs::Instance().GetTutorialPhase(), "2");
  game->Seconds(1);
  Shot("chest_lesson_2_resumed");
  EXPECT_EQ(silvers(), queued - 1) << "the opened chest has left its queue";
  Pupil().FollowUntil("the next lesson's dojo", [] { return MCamera::Main()->GetCameraPosition().x < -1110; });
  ExpectInStepWithServer();
}

// With no lesson stored to come after it, the chest lesson does not keep FIGHT locked once the chest is opened.
TEST_F(Lessons, TheFirstChestLetsTheFightGoWithNoLessonAfterIt) {
  SignUp("white");
  preferences.Set("TutorialVersion", "1");
  Launch();
  UntilMainMenu();
  game->Seconds(1);
  EXPECT_FALSE(FightIsOpen());
  Pupil().FollowUntil("the opening screen", [&] { return game->Find("ChestMiddleScreen") != nullptr; });
  game->Seconds(2.5f);
  for (int taps = 0; game->Find("ChestMiddleScreen") && taps < 20; ++taps) {
    game->Tap("ChestMiddleScreen/uiElements/tap");
    game->Seconds(1.6f);
  }
  game->Seconds(1);
  EXPECT_TRUE(FightIsOpen());
}

// A fight step stored with no lesson chest waiting is what a finished lesson leaves: the hand goes to FIGHT, and the
// lesson of the last tutorial won is not given again.
TEST_F(Lessons, AStoredFightStepLeadsToTheFight) {
  StartLesson(1, "FIGHT");
  EXPECT_EQ(Step(), "1_FIGHT");
  Pupil().FollowUntil("FIGHT", [&] { return OnMainPage() && FightIsOpen(); });
  EXPECT_EQ(Step(), "1_FIGHT");
  EXPECT_FALSE(MDomainCache::player->hasActiveAbility("ab_23")) << "no lesson was given";
}

// The first chest's lesson, with the ability lesson stored to come after it: quit in the middle and started again, it
// still leads to the chest's opening screen, the next lesson and FIGHT.
class ChestLesson : public Lessons {
 protected:
  void SetUp() override {
    SignUp("white");
    preferences.Set("TutorialVersion", "1").Set("tutorialStep", "1_ABILITY");
  }

  /// From the main page, until the lesson after the chest has the dojo shown.
  void OpenTheChestAndGoOn() {
    EXPECT_FALSE(FightIsOpen());
    Pupil().FollowUntil("the chests' prizes", [&] {
      return MPlayerPrefs::Instance().GetTutorialPhase() == "2" && !game->Find("ChestMiddleScreen") &&
             MDomainCache::myChests->noTutorialChests();
    });
    Pupil().FollowUntil("the next lesson's dojo", [] { return MCamera::Main()->GetCameraPosition().x < -1110; });
    Pupil().FollowUntil("the lesson's goal", [] { return MDomainCache::player->hasActiveAbility("ab_23"); });
    Pupil().FollowUntil("FIGHT", [&] { return OnMainPage() && FightIsOpen(); });
    ExpectInStepWithServer();
  }
};

// A client killed after the server confirmed the first win, but before its win screen stored the lesson's step, comes
// back with the fight step and the win's chest waiting: the chest still leads to the ability lesson, and then to FIGHT.
TEST_F(ChestLesson, LeadsToTheLessonOfAWinWhoseStepWasNeverStored) {
  preferences.Set("tutorialStep", "1_FIGHT");
  Launch();
  UntilMainMenu();
  game->Seconds(1);
  EXPECT_EQ(Step(), "1_ABILITY");
  OpenTheChestAndGoOn();
}

TEST_F(ChestLesson, ResumesAfterARestartAtTheUnlockOffer) {
  RelaunchAfter([&] {
    game->Seconds(1);
    Pupil().FollowUntil("the unlock offer", [&] { return game->Find("ChestUnlocker/frame/Keys") != nullptr; });
  });
  game->Seconds(1);
  EXPECT_TRUE(GuideFollower(*game).Fingertip()) << "the hand is on the chest's slot again";
  OpenTheChestAndGoOn();
}

TEST_F(ChestLesson, ResumesAfterARestartOnTheOpeningScreen) {
  RelaunchAfter([&] {
    game->Seconds(1);
    Pupil().FollowUntil("the opening screen", [&] { return game->Find("ChestMiddleScreen") != nullptr; });
    game->Seconds(2.5f);
    game->Tap("ChestMiddleScreen/uiElements/tap");
    game->Seconds(1.6f);
  });
  game->Seconds(1);
  OpenTheChestAndGoOn();
}

// Two tutorial chests wait: after the first one's prizes the hand goes to the second, not on to the dojo.
TEST_F(ChestLesson, OpensEachWaitingTutorialChestFirst) {
  const Json::Object win{{"playerId", account.id}, {"tournamentId", "tutorial_white_2"}, {"belt", "white"}};
  ASSERT_NE(server.Post("tournament/wonmatch", win)["parram"], Json(false));
  Launch();
  UntilMainMenu();
  game->Seconds(1);
  ASSERT_EQ(MDomainCache::myChests->find("0")->size(), 2);
  Pupil().FollowUntil("the first chest's prizes", [&] {
    return MPlayerPrefs::Instance().GetTutorialPhase() == "2" && !game->Find("ChestMiddleScreen");
  });
  game->Seconds(1);
  EXPECT_EQ(MDomainCache::myChests->find("0")->size(), 1);
  EXPECT_EQ(SStaticObjects::Instance().Mask->Hand()->GetPosition(), Vec2(-23, -42)) << "on the silver slot";
  EXPECT_TRUE(GuideFollower(*game).Fingertip());
  OpenTheChestAndGoOn();
}

// The free chest puts the mask away while it opens; once it is closed the hand is back on the lesson's chest.
TEST_F(ChestLesson, GoesOnAfterTheFreeChestIsOpenedInBetween) {
  Launch();
  UntilMainMenu();
  game->Seconds(1);
  ASSERT_TRUE(GuideFollower(*game).Fingertip());
  ASSERT_EQ(game->TextOf("FreeChest/bg/Timer/time"), "Open");
  game->Tap("FreeChest/bg");
  game->Until("ChestMiddleScreen");
  game->Seconds(2.5f);
  for (int taps = 0; game->Find("ChestMiddleScreen") && taps < 20; ++taps) {
    game->Tap("ChestMiddleScreen/uiElements/tap");
    game->Seconds(1.6f);
  }
  ASSERT_FALSE(game->Find("ChestMiddleScreen"));
  game->Seconds(1);
  EXPECT_TRUE(GuideFollower(*game).Fingertip()) << "the hand is on the chest's slot again";
  OpenTheChestAndGoOn();
}

// The server refuses to open the chest, which reloads the game behind its opening screen: the hand stays off that
// screen, and once it is closed the lessons go on and FIGHT comes back.
TEST_F(ChestLesson, GoesOnAfterARefusedUnlock) {
  Launch();
  UntilMainMenu();
  game->Seconds(1);
  const auto armed = std::make_shared<bool>(true);
  game->Network().intercept = [armed](const host::HttpRequest& request) -> std::optional<host::HttpResponse> {
    if (request.url.find("chest/unlockkey") == std::string::npos || !std::exchange(*armed, false)) return std::nullopt;
    return Answered(R"({"message": "Not now", "parram": false})");
  };
  Pupil().FollowUntil("a refusal", [&] { return !*armed; });
  game->UntilTrue("the reload is over", [&] { return RequestsTo("init/getallmy") > 1 && !game->Find("RECONNECT"); });
  game->Seconds(1);
  Shot("chest_lesson_refused");
  EXPECT_FALSE(GuideFollower(*game).Fingertip()) << "no hand over the opening screen";
  Pupil().FollowUntil("the end of the opening screen", [&] { return !game->Find("ChestMiddleScreen"); });
  Pupil().FollowUntil(
      "FIGHT", [&] { return OnMainPage() && FightIsOpen() && Step() == "1_FIGHT"; }, 80);
  ExpectInStepWithServer();
}

// What the start-up makes of a stored step that it should not act on.
struct StoredStep {
  const char* name;
  const char* belt;
  const char* version;
  const char* step;
  /// What is stored once the menus are up.
  const char* stepAfter;
};

void PrintTo(const StoredStep& stored, std::ostream* out) { *out << stored.name; }

class StartUp : public Lessons, public testing::WithParamInterface<StoredStep> {};

TEST_P(StartUp, LeavesTheMenuAloneForAStepItDoesNotGuide) {
  const StoredStep& stored = GetParam();
  if (std::string_view(stored.belt) == "white") {
    StartLesson(1, "ABILITY", 0, /*launch=*/false);
  } else {
    SignUp(stored.belt);
  }
  preferences.Set("TutorialVersion", stored.version).Set("tutorialStep", stored.step);
  Launch();
  UntilMainMenu();
  game->Seconds(1);
  EXPECT_TRUE(FightIsOpen());
  EXPECT_FALSE(GuideFollower(*game).Fingertip());
  EXPECT_EQ(Step(), stored.stepAfter);
}

INSTANTIATE_TEST_SUITE_P(, StartUp,
                         testing::Values(StoredStep{"OtherVersion", "white", "0", "1_ABILITY", "1_ABILITY"},
                                         StoredStep{"NoVersion", "white", "", "1_ABILITY", "1_ABILITY"},
                                         StoredStep{"NoUnderscore", "white", "1", "ABILITY", "ABILITY"},
                                         StoredStep{"UnknownName", "white", "1", "1_DANCE", "1_DANCE"},
                                         StoredStep{"PastTheMedalsOfTheLessons", "yellow", "1", "1_ABILITY",
                                                    "1_ABILITY"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A lesson that the player has not the means for ends at once, and never leaves FIGHT locked: no skin won to put on,
// too little rock for the block.
class LessonOutOfReach : public Lessons, public testing::WithParamInterface<const char*> {};

TEST_P(LessonOutOfReach, EndsBasicTrainingAndLetsTheFightGo) {
  StartLesson(1, GetParam());
  Pupil().FollowUntil("the end of basic training", [] { return Step().empty() && OnMainPage(); });
  game->Seconds(1);
  EXPECT_TRUE(FightIsOpen());
}

INSTANTIATE_TEST_SUITE_P(, LessonOutOfReach, testing::Values("SKINS", "BLOCK"),
                         [](const auto& info) { return std::string(info.param); });

struct Lesson {
  int tournament;
  const char* step;
  /// What is left once it is done.
  const char* stepAfter;
  bool (*done)();
  /// The call that confirms what it has the player do.
  const char* change;
  /// The last tournament pays its lesson's rock at five medals, where a start no longer resumes the guide; so the
  /// block lesson starts after the fourth, with the rock given.
  int rock = 0;
};

bool MoveEquipped() { return MDomainCache::player->hasActiveAbility("ab_23"); }
bool ThreeEnchantedOrNoneToSpare() {
  const Player& player = *MDomainCache::player;
  return player.doesntHaveAny(200) || player.activeEnchanted() >= 3;
}
bool CharacterUpgraded() { return !MDomainCache::myCharacters->getFirst()->hasCards(); }
bool NoDefaultSkins() {
  const Ref<Character> character = MDomainCache::player->getCharacter();
  return !character->getKimono()->isDefaultSkin() && !character->getGloves()->isDefaultSkin() &&
         !character->getFeet()->isDefaultSkin();
}
bool BlockUpgraded() { return MDomainCache::player->getBlockLvl() > 1; }

void PrintTo(const Lesson& lesson, std::ostream* out) { *out << lesson.step; }

class EachLesson : public Lessons, public testing::WithParamInterface<Lesson> {
 protected:
  void RestartInPhase(const std::string& phase) {
    const Lesson& lesson = GetParam();
    StartLesson(lesson.tournament, lesson.step, lesson.rock, /*launch=*/false);
    RelaunchAfter([&] {
      game->Seconds(1);
      Pupil().FollowUntil("the phase", [&] { return MPlayerPrefs::Instance().GetTutorialPhase() == phase; });
    });
    game->Seconds(1);
    EXPECT_EQ(Step(), std::string("1_") + lesson.step);
    EXPECT_FALSE(FightIsOpen());
    Pupil().FollowUntil("the lesson's goal", lesson.done);
    Pupil().FollowUntil("the lesson's end", [&] { return Step() == lesson.stepAfter; });
    Pupil().FollowUntil("the main page", [] { return OnMainPage(); });
    game->Seconds(1);
    EXPECT_TRUE(FightIsOpen());
  }
};

TEST_P(EachLesson, IsDoneByFollowingTheHand) {
  const Lesson& lesson = GetParam();
  StartLesson(lesson.tournament, lesson.step, lesson.rock);
  const std::string name = std::string(lesson.step);
  Pupil().FollowUntil("the dojo", [] { return MCamera::Main()->GetCameraPosition().x < -1110; });
  game->Seconds(1);
  Shot(name + "_1_dojo");
  Pupil().FollowUntil("the lesson's goal", lesson.done);
  Shot(name + "_2_done");
  const std::string after = lesson.stepAfter;
  Pupil().FollowUntil("the lesson's end", [&] { return Step() == after; });
  Pupil().FollowUntil("the main page", [] { return OnMainPage(); });
  game->Seconds(1);
  Shot(name + "_3_main");
  ExpectInStepWithServer();
}

// The game is quit where the lesson points at the first thing to tap, or at what confirms it, and started again.
TEST_P(EachLesson, ResumesAfterARestartWhilePointing) { RestartInPhase("3"); }
// The block lesson has nothing to confirm.
using EachConfirmingLesson = EachLesson;
TEST_P(EachConfirmingLesson, ResumesAfterARestartWhileConfirming) { RestartInPhase("4"); }

// The server refuses the lesson's first change, which reloads the game: FIGHT is let go, and the lesson starts over.
TEST_P(EachLesson, StartsOverAfterARefusedCall) {
  const Lesson& lesson = GetParam();
  StartLesson(lesson.tournament, lesson.step, lesson.rock);
  const auto armed = std::make_shared<bool>(true);
  const std::string change = lesson.change;
  game->Network().intercept = [armed, change](const host::HttpRequest& request) -> std::optional<host::HttpResponse> {
    if (request.url.find(change) == std::string::npos || !std::exchange(*armed, false)) return std::nullopt;
    return Answered(R"({"message": "Not now", "parram": false})");
  };
  Pupil().FollowUntil("a refusal", [&] { return !*armed; });
  game->UntilTrue("the reload is over", [&] { return RequestsTo("init/getallmy") > 1 && !game->Find("RECONNECT"); });
  game->Seconds(1);
  // A lesson that ended on the change that the server then refused does not come again.
  if (Step() == std::string("1_") + lesson.step) {
    Pupil().FollowUntil("the lesson's goal", lesson.done);
    Pupil().FollowUntil("the lesson's end", [&] { return Step() == lesson.stepAfter; });
  }
  EXPECT_EQ(Step(), lesson.stepAfter);
  Pupil().FollowUntil("the main page", [] { return OnMainPage(); });
  game->Seconds(1);
  EXPECT_TRUE(FightIsOpen());
  ExpectInStepWithServer();
}

const Lesson kAbility{1, "ABILITY", "1_FIGHT", MoveEquipped, "ability/equip"};
const Lesson kParticles{2, "PARTICLES", "1_FIGHT", ThreeEnchantedOrNoneToSpare, "ability/enchant"};
const Lesson kCharacter{3, "CHARACTER", "1_FIGHT", CharacterUpgraded, "character/enchant"};
const Lesson kSkins{4, "SKINS", "", NoDefaultSkins, "skin/equip"};
const Lesson kBlock{4, "BLOCK", "", BlockUpgraded, "ability/block/enchant", 200};

INSTANTIATE_TEST_SUITE_P(, EachLesson, testing::Values(kAbility, kParticles, kCharacter, kSkins, kBlock),
                         [](const auto& info) { return std::string(info.param.step); });
INSTANTIATE_TEST_SUITE_P(, EachConfirmingLesson, testing::Values(kAbility, kParticles, kCharacter, kSkins),
                         [](const auto& info) { return std::string(info.param.step); });

// The block's popup is still open once the block is upgraded, and its sheet would take a tap meant for the bar: on
// each shape of screen, a pupil who taps once wherever the hand points closes it, and then reaches the main page.
class BlockLessonOnAShape : public Lessons, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override { setenv("QUILLMAR_SIZE", GetParam(), 1); }
  void TearDown() override { unsetenv("QUILLMAR_SIZE"); }
};

TEST_P(BlockLessonOnAShape, LeadsFromTheOpenPopupToTheMainPage) {
  StartLesson(4, "BLOCK", 200);
  Pupil().FollowUntil("the upgrade", BlockUpgraded);
  ASSERT_TRUE(SStaticObjects::Instance().BlockInfo->IsActive());
  Pupil().FollowUntil("the main page", [] { return OnMainPage(); });
  EXPECT_FALSE(SStaticObjects::Instance().BlockInfo->IsActive());
  game->Seconds(1);
  EXPECT_TRUE(FightIsOpen());
  EXPECT_EQ(Step(), "");
}

// The popup's sheet keeps no finger from the pages: a player who swipes away with it still open is met on the main
// page by the end of the training.
TEST_P(BlockLessonOnAShape, EndsOnTheMainPageWhenThePlayerSwipesAwayFromTheOpenPopup) {
  StartLesson(4, "BLOCK", 200);
  Pupil().FollowUntil("the upgrade", BlockUpgraded);
  game->Seconds(2);
  const Vec2 size = host::screen::Size();
  game->Drag({size.x * 0.9f, size.y * 0.5f}, {size.x * 0.1f, size.y * 0.5f});
  game->UntilTrue(
      "the main page", [] { return OnMainPage(); }, 5);
  ASSERT_TRUE(SStaticObjects::Instance().BlockInfo->IsActive()) << "the swipe itself closes nothing";
  game->Seconds(2);
  EXPECT_TRUE(FightIsOpen());
  EXPECT_EQ(Step(), "");
}

INSTANTIATE_TEST_SUITE_P(, BlockLessonOnAShape, testing::Values("540x960", "540x1170", "720x960"),
                         [](const auto& info) { return "s" + std::string(info.param); });

}  // namespace
