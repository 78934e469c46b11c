// The dojo's lessons of a white belt, each from a stored step, by following the hand alone.
#include "app/scenes/static_objects.h"
#include "customization/customization_scene.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "framework/entities/camera.h"
#include "items/model/character.h"
#include "items/model/characters.h"
#include "items/model/skin.h"
#include "play/game_test.h"
#include "play/guide_follower.h"
#include "tutorial/guide/mask.h"

namespace {

class Lessons : public GameTest {
 protected:
  /// A white belt who has won the tutorial tournaments up to that one, and opened their chests, on the server; the
  /// game has that lesson's step stored.
  void StartLesson(int tournament, const std::string& step, int rock = 0) {
    SignUp("white");
    if (rock > 0) server.Post("debug/addreward", Json().Set("id", account.id).Set("reward", "rock").Set("count", rock));
    OpenLessonChest();
    for (int won = 2; won <= tournament; ++won) {
      const Json::Object win{
          {"playerId", account.id}, {"tournamentId", "tutorial_white_" + std::to_string(won)}, {"belt", "white"}};
      ASSERT_NE(server.Post("tournament/wonmatch", win)["parram"], Json(false)) << won;
      OpenLessonChest();
    }
    preferences.Set("TutorialVersion", "1").Set("tutorialStep", "1_" + step);
    Launch();
    UntilMainMenu();
    game->Seconds(1);
  }

  /// As the chest lesson does: with a key, and then every prize.
  void OpenLessonChest() {
    server.Post("chest/unlockkey", Json().Set("playerId", account.id).Set("slotId", "0"));
    for (int row = 0; row < 4; ++row) {
      server.Post("chest/getitem", Json().Set("playerId", account.id).Set("slotId", "0").Set("slotRow", row));
    }
  }

  static std::string Step() { return MPlayerPrefs::Instance().GetTutorialStep(); }
  static bool OnMainPage() { return MCamera::Main()->GetCameraPosition().x == 0; }

  GuideFollower Pupil() { return GuideFollower(*game); }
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

struct Lesson {
  int tournament;
  const char* step;
  /// What is left once it is done.
  const char* stepAfter;
  bool (*done)();
  /// The last tournament pays its lesson's rock at five medals, where a start no longer resumes the guide; so the
  /// block lesson starts after the fourth, with the rock given.
  int rock = 0;
};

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

class EachLesson : public Lessons, public testing::WithParamInterface<Lesson> {};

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

INSTANTIATE_TEST_SUITE_P(, EachLesson,
                         testing::Values(Lesson{2, "PARTICLES", "1_FIGHT", ThreeEnchantedOrNoneToSpare},
                                         Lesson{3, "CHARACTER", "1_FIGHT", CharacterUpgraded},
                                         Lesson{4, "SKINS", "", NoDefaultSkins},
                                         Lesson{4, "BLOCK", "", BlockUpgraded, 200}),
                         [](const auto& info) { return std::string(info.param.step); });

}  // namespace
