// What others may know of a fighter during a bout.
#pragma once

#include "host/core/ref.h"

class Ability;
struct PlayerProperties;

struct RevealProperties {
  /// A point or a foul is being scored, and neither fighter takes a decision.
  static inline bool SOMEONE_SCORED = false;
  /// An overpowered fighter is on the floor, and no input is unlocked.
  static inline bool SOMEONE_OVERPOWERED = false;
  /// The lessons of the first fight are running.
  static inline bool BEFORE_TUTORIAL_FIGHT = false;

  RevealProperties() = default;
  explicit RevealProperties(const PlayerProperties& properties);

  /// For a new fight. Also clears the three flags above.
  void Update(const PlayerProperties& properties);
  /// At the end of every move.
  void SetDefault();
  /// When his strike has been scored, or never will be.
  void ForgetHits() { ComboRepeat = CurrentPoints = 0; }
  bool RevealIsAction() const { return IsStriking || IsBlocking || IsGoingForward || IsGoingBackward; }

  bool IsStriking = false;
  /// A block or a dodge.
  bool IsBlocking = false;
  bool IsGoingForward = false;
  bool IsGoingBackward = false;
  /// The ability in use during a strike, and the queued one between moves.
  Ref<Ability> CurrentAbility;
  int Score = 0;
  /// The bouts won in a match against a boss.
  int RoundWins = 0;
  /// The strength of `CurrentAbility` in a clash.
  double AbFire = 0;
  /// He stands near his own edge.
  bool DangerZone = false;
  bool IsCombo = false;
  /// How many hits his strike has landed so far, and what the first of them was worth.
  int ComboRepeat = 0;
  int CurrentPoints = 0;
  /// After a perfect block: his next strike reaches at any distance.
  bool EnhanceDistance = false;
  /// The tournament's panel counts what he does.
  bool IsChallengeUI = false;
  /// The points he has conceded since he last defended against a strike.
  int TookPoints = 0;
  bool Afk = false;
  /// Hits on him change nothing. For the block lesson.
  bool CanIgnoreHit = false;
};
