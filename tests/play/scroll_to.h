// Scrolling a list by drags, as a player finds something further down.
#pragma once

#include <string>

class Driver;

/// Drags the list under the screen's left edge until the node stands in the middle of the screen; fails the test if
/// it never does.
void ScrollTo(Driver& game, const std::string& path);
