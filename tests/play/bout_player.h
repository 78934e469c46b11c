// A player of bouts, for the scenarios.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/core/ref.h"

class Driver;
class PPlayer;
class Tournament;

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
    /// Lets the opponent come and strike, blocks at the last moment and strikes back while the opponent is stunned
    /// or busy; strikes first only when the opponent dawdles, and only after a long wait into a guard that would
    /// stun him. He gives no ground to a strike from afar, and at his edge strikes back instead of blocking.
    Counter,
  };

  BoutPlayer(Driver& game, Ref<PPlayer> own, Ref<PPlayer> opponent);

  /// Waits for the next bout, tapping through a lesson if one comes first, and plays it to its end, which may be a
  /// golden point. Gives whether he had the higher score.
  bool Play(Aim aim);
  /// The counter-puncher also completes the perfect blocks and the hits with given moves that the tournament's
  /// challenges ask for, and keeps his lead short of the border until they are done.
  BoutPlayer& Pursue(const Tournament& tournament);
  /// Plays on within a bout.
  void PlayUntil(Aim aim, const std::function<bool()>& done);
  void UntilBoutBegins();
  /// The same, but gives false as soon as `stop` holds instead.
  bool UntilBoutBeginsUnless(const std::function<bool()>& stop);

 private:
  enum class Move { Wait, Forward, Backward };

  /// Gives false, with `canEnd`, when the match is over instead.
  bool UntilBoutBeginsOrMatchEnds(bool canEnd = true);
  Move ChooseToWin() const;
  Move ChooseToLose() const;
  Move ChooseInRhythm();
  Move ChooseToCounter();
  /// Lasts at least a frame.
  void Make(Move move);
  bool IsFree() const;
  bool IsOver() const;
  bool HasTasksLeft() const;
  /// His next strike, if blocked, would stun him for long.
  bool WouldBounce() const;
  /// The opponent's plain step is about to give him his guard back.
  bool StepEnds() const;
  bool IsWanted(const std::string& move) const;

  Driver& game;
  Ref<PPlayer> own;
  Ref<PPlayer> opponent;
  int taps = 0;
  /// Frames in reach of a free opponent that struck no blow.
  int patience = 0;
  int perfectBlocksWanted = 0;
  /// Moves, and how many times each must score.
  std::vector<std::pair<std::string, int>> hitsWanted;
};

/// Whether one who means to lose can step in, without the step turning into a strike. A tap takes hold only after
/// the frame's physics step, so while the two fighters close in, or the opponent has set off towards him, a step
/// judged out of reach may arrive as a strike.
bool CanStepInHarmlessly(const Ref<PPlayer>& own, const Ref<PPlayer>& opponent);
