// A walk through the dojo page by taps: every tab and its list, the card options, the swap boxes, an equip and the
// screens behind the options.
#pragma once

#include <functional>

class Driver;

/// What a walk reached.
struct DojoTourSeen {
  /// Lists opened by a tab or by the options' upper button.
  int lists = 0;
  /// The options of a card.
  int options = 0;
  /// Screens and panels behind the options, and the block's panel.
  int screens = 0;
};

/// Goes from the main menu to the dojo and back. A step whose button is not there, as when a reload covers the page,
/// is passed over, so that a failing server only shortens the walk. `beforeStep`, if given, is called with the number
/// of each step before it is taken. With a `pace` below 1 it waits that share of each wait, and may then pass over
/// what has not opened yet.
DojoTourSeen TourTheDojo(Driver& game, const std::function<void(int step)>& beforeStep = nullptr, float pace = 1);

/// How many steps the walk has.
inline constexpr int kDojoTourSteps = 12;
