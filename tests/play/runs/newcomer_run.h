// The main road from an empty data folder to the yellow belt, by taps alone, for the runs that start there.
#pragma once

#include <string>

#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "framework/entities/camera.h"
#include "host/scene/node.h"
#include "host/ui/button.h"
#include "play/guide_follower.h"
#include "play/newcomer.h"
#include "play/tournament_test.h"
#include "progression/model/tournament.h"

class NewcomerRun : public TournamentTest {
 protected:
  /// Follows the guide's hand, through a tutorial chest and the lesson that it starts, until FIGHT takes taps on the
  /// main page and the hand, if it is up, points there.
  void FollowTheGuide() {
    SCOPED_TRACE(MPlayerPrefs::Instance().GetTutorialStep());
    GuideFollower(*game).FollowUntil("the next fight", [&] {
      const std::string step = MPlayerPrefs::Instance().GetTutorialStep();
      const bool guided = step.empty() || step == "1_FIGHT" || !GuideFollower(*game).Fingertip();
      return guided && MCamera::Main()->GetCameraPosition().x == 0 && FightIsOpen() && !game->Find("Sensei/InfoBox");
    });
  }
  bool FightIsOpen() const {
    const host::Node* button = game->Find("fightBtn");
    return button && button->Require<host::Button>().IsEnabled();
  }

  /// Leaves the win screen up.
  void WinMatch(const std::string& id) {
    SCOPED_TRACE(id);
    Fight(id);
    const int bouts = Find(id)->isBoss() ? 2 : 1;
    for (int bout = 0; bout < bouts; ++bout) ASSERT_TRUE(Fighter().Play(Aim::Win));
    UntilEndButtons();
  }

  /// From an empty data folder through the first run and the white belt. With `loseALesson`, the first lesson after
  /// the first run is lost once before it is won.
  void PlayToTheYellowBelt(bool loseALesson = false) {
    Launch();
    Newcomer(*game).PlayFirstRun();
    game->Seconds(5);
    ASSERT_NO_FATAL_FAILURE(FollowTheGuide());
    if (loseALesson) {
      SCOPED_TRACE("tutorial_white_2 lost");
      Fight("tutorial_white_2");
      EXPECT_FALSE(Fighter().Play(Aim::Lose));
      LeaveEndScreen();
      game->Seconds(2);
      ASSERT_NO_FATAL_FAILURE(FollowTheGuide());
    }

    for (const char* id : {"tutorial_white_2", "tutorial_white_3", "tutorial_white_4", "tutorial_white_5",
                           "normal_white_1", "normal_white_1", "normal_white_1"}) {
      ASSERT_NO_FATAL_FAILURE(WinMatch(id));
      LeaveEndScreen();
      game->Seconds(2);
      ASSERT_NO_FATAL_FAILURE(FollowTheGuide());
    }
    ASSERT_NO_FATAL_FAILURE(WinMatch("boss_white"));
    game->Tap("EndScreen/MainMenu");
    game->Seconds(2);
    game->Tap("AllProgress/close");
    UntilMainMenu();
    game->Seconds(1);
    EXPECT_EQ(MDomainCache::player->getBelt(), "yellow");
  }
};
