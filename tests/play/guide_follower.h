// A pupil of the dojo's lessons, for the scenarios.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "host/core/math.h"

class Driver;

/// He taps where the guide's hand points, and closes the narrator's box, and nothing else.
class GuideFollower {
 public:
  explicit GuideFollower(Driver& game) : game(game) {}

  /// The screen point under the hand's fingertip while the hand is shown.
  std::optional<Vec2> Fingertip() const;
  /// The point that he taps: on the button that the fingertip rests on or all but touches.
  std::optional<Vec2> Target() const;
  /// Taps under the fingertip, or the narrator's box, until `done`. `what` names the goal for the failure message.
  void FollowUntil(const std::string& what, const std::function<bool()>& done, int patienceTaps = 40);
  /// Whether the narrator's box is up.
  bool NarratorSpeaks() const;

 private:
  Driver& game;
};
