// A pupil of the dojo's lessons, for the scenarios.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "host/core/math.h"

class Driver;

/// He taps where the guide's hand points, a chest's opening screen, and the narrator's box, and nothing else.
class GuideFollower {
 public:
  /// With a name, and QUILLMAR_SHOTS naming a folder, he writes NAME_N.png before each of his taps.
  explicit GuideFollower(Driver& game, std::string shots = "") : game(game), shots(std::move(shots)) {}

  /// The screen point under the hand's fingertip while the hand is shown.
  std::optional<Vec2> Fingertip() const;
  /// The point that he taps: on the button that the fingertip rests on or all but touches.
  std::optional<Vec2> Target() const;
  /// Taps under the fingertip, or the narrator's box, until `done`. `what` names the goal for the failure message. He
  /// taps where the hand points only once: a hand that still points there a moment later fails the test, for a player
  /// would take his tap for lost.
  void FollowUntil(const std::string& what, const std::function<bool()>& done, int patienceTaps = 40);
  /// Whether the narrator's box is up.
  bool NarratorSpeaks() const;

 private:
  /// The box goes on at a tap; one that only says something closes at a tap on the dark around it.
  void TapNarrator();

  Driver& game;
  std::string shots;
  /// Counted over the whole test, so that the names of followers one after another do not repeat.
  static inline int taps = 0;
};
