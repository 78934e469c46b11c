// The fighter of the whole-game run, who learns to wait for a boss.
#pragma once

#include "host/core/ref.h"

class Driver;
class PPlayer;

/// He acts through taps on the two halves of the screen alone, as `BoutPlayer` does. Against an ordinary opponent he
/// presses on as that one does; against one who dances in and out of reach and blocks at the last moment, which every
/// boss does, he holds his ground, blocks the strike that comes to its end and answers it, at once if the other is
/// stunned.
class WholeGameFighter {
 public:
  WholeGameFighter(Driver& game, Ref<PPlayer> own, Ref<PPlayer> opponent);

  /// Waits for the next bout, tapping through a lesson if one comes first, and plays it to its end, which may be a
  /// golden point. Gives whether he had the higher score. Meant to lose, he walks into every strike.
  bool PlayBout(bool toWin);
  /// Plays a boss's rounds until either side has won the match. Gives whether he did.
  bool PlayBossMatch(bool toWin);

 private:
  enum class Move { Wait, Forward, Backward };

  /// Until the bout, or the part of it up to a golden point, is over.
  void PlayOn(bool toWin);
  void UntilBoutBegins();
  Move ChooseToWin() const;
  Move ChooseToWait() const;
  Move ChooseToLose() const;
  void Make(Move move);
  bool IsFree() const;
  bool IsOver() const;
  /// The rounds counted so far in a boss's match.
  int Rounds() const;

  Driver& game;
  Ref<PPlayer> own;
  Ref<PPlayer> opponent;
  /// The opponent follows a boss's routine.
  bool patient = false;
};
