// A player of bouts, for the scenarios.
#pragma once

#include <functional>

#include "host/core/ref.h"

class Driver;
class PPlayer;

/// He watches both fighters' state, but acts through taps on the two halves of the screen alone.
class BoutPlayer {
 public:
  enum class Aim {
    /// Strikes when he can reach and blocks what comes at him.
    Win,
    /// Walks into the opponent's reach and never defends himself.
    Lose,
    /// Taps forward three times and back once, over and over, whatever the opponent does.
    Rhythm,
  };

  BoutPlayer(Driver& game, Ref<PPlayer> own, Ref<PPlayer> opponent);

  /// Waits for the next bout, tapping through a lesson if one comes first, and plays it to its end, which may be a
  /// golden point. Gives whether he had the higher score.
  bool Play(Aim aim);
  /// Plays on within a bout.
  void PlayUntil(Aim aim, const std::function<bool()>& done);
  void UntilBoutBegins();

 private:
  enum class Move { Wait, Forward, Backward };

  Move ChooseToWin() const;
  Move ChooseToLose() const;
  Move ChooseInRhythm();
  /// Lasts at least a frame.
  void Make(Move move);
  bool IsFree() const;
  bool IsOver() const;

  Driver& game;
  Ref<PPlayer> own;
  Ref<PPlayer> opponent;
  int taps = 0;
};
