// A player who has no idea what he is doing.
#pragma once

#include <string_view>

#include "host/core/math.h"
#include "play/bout_player.h"
#include "play/runs/dice.h"

class Driver;

/// He taps, holds, drags and presses keys at random, most often on something that reacts.
class Monkey {
 public:
  Monkey(Driver& game, int seed) : game(game), dice(seed) {}

  void PlayFor(int seconds);
  /// Comes to his senses: finishes or leaves whatever is on the screen, and taps the main menu's FIGHT. Gives whether
  /// that led to the versus screen within some minutes.
  bool FindsTheWayToAFight();

 private:
  void Act();
  /// For a moment, if there is a bout.
  void Fight(BoutPlayer::Aim aim);
  void StepHomewards();
  void TapSomething();
  /// Taps the node if it is shown and nothing covers it.
  bool TryTap(std::string_view path);
  Vec2 AnyPoint();

  Driver& game;
  Dice dice;
  bool wantsToWin = true;
};
