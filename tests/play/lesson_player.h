// A pupil of the first fight, for the scenarios.
#pragma once

#include <functional>

class Driver;

/// He goes by what is on the screen, and acts through taps alone.
class LessonPlayer {
 public:
  explicit LessonPlayer(Driver& game) : game(game) {}

  /// From the last comic of the first run, or from anywhere in the lessons, until the bout is won. The win screen comes
  /// a moment later.
  void PlayFirstFight();

  /// Until the lessons are over and the countdown is about to start.
  void PlayLessons();
  /// Taps the narrator's box when it is open, and where the hand points when there is one.
  void FollowUntil(const std::function<bool()>& done);
  /// Plays bouts until one is won.
  void WinBout();

  bool NarratorSpeaks() const;
  bool LessonsAreOver() const;
  /// Whether the fighters have been let loose, and the bout is not decided yet.
  static bool BoutIsOn();

 private:
  Driver& game;
};
