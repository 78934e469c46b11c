// The fixture of the scenarios that fight.
#pragma once

#include <string>

#include "play/bout_player.h"
#include "play/game_test.h"

class Tournament;

///     StartWithMedals("yellow", 0);
///     Fight("normal_yellow_1");
///     ASSERT_TRUE(Fighter().Play(Aim::Win));
///     LeaveEndScreen();
///     ExpectInStepWithServer();
class TournamentTest : public GameTest {
 protected:
  using GameTest::GameTest;
  using Aim = BoutPlayer::Aim;

  /// Enough to reveal every tournament of a belt.
  static constexpr int kAllMedals = 40;

  static Ref<Tournament> Find(const std::string& id);

  /// Before `Launch`. Medals reveal a belt's later tournaments; wins give progress in one, and pay as usual.
  void GrantMedals(int count);
  void GrantWins(const std::string& id, int count);
  void StartWithMedals(const std::string& belt, int medals);

  /// Taps the tournament's card and FIGHT.
  void TapFight(const std::string& id);
  /// The same, and waits until the versus screen is gone, tapping through a boss's comic.
  void Fight(const std::string& id);
  void UntilOnStage();
  BoutPlayer Fighter();

  /// Waits until the end screen's buttons are in, tapping through a boss's comic and letting offers run out.
  void UntilEndButtons();
  /// These wait for the buttons too. The first ends in the menus; the second taps next, or try again.
  void LeaveEndScreen();
  void FightOn();

  /// Runs until `done`, tapping through a boss's comic.
  void UntilPastComic(std::string_view what, const std::function<bool()>& done);
};
