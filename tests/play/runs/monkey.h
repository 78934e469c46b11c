// A player who has no idea what he is doing.
#pragma once

#include <set>
#include <string>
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
  /// The same, but on the dojo's page: he goes back to it whenever he has left it, and picks its tabs, cards, lists
  /// and options more often than the rest.
  void PlayInTheDojo(int seconds);

  /// The same, but on the main page and the shop: he picks the pages, and what opens their pop-ups and middle screens,
  /// more often than the rest.
  void PlayOnTheMenus(int seconds);

  /// What of the dojo he has had open.
  struct DojoSeen {
    bool list = false;
    bool options = false;
    /// A screen or panel behind the options.
    bool screen = false;
  };
  const DojoSeen& SeenInTheDojo() const { return dojoSeen; }
  /// The names of the screens of `kScreens` (play/runs/screens.h) that he has had in front of him.
  const std::set<std::string>& ScreensSeen() const { return screensSeen; }
  /// Comes to his senses: finishes or leaves whatever is on the screen, and taps the main menu's FIGHT. Gives whether
  /// that led to the versus screen within some minutes.
  bool FindsTheWayToAFight();

 private:
  void Act();
  /// For a moment, if there is a bout.
  void Fight(BoutPlayer::Aim aim);
  void StepHomewards();
  void TapSomething();
  void NoteTheDojo();
  void NoteTheScreens();
  /// Taps the node if it is shown and nothing covers it.
  bool TryTap(std::string_view path);
  Vec2 AnyPoint();

  Driver& game;
  Dice dice;
  bool wantsToWin = true;
  DojoSeen dojoSeen;
  std::set<std::string> screensSeen;
};
