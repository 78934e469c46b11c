// A tap beside what is open, as a player dismisses it, found on the screen as it is rather than at a fixed point: the
// bars, the page and the night beside it lie elsewhere at each shape.
#pragma once

#include <string_view>

class Driver;

/// Taps the first point, from the top left, at which the named node itself catches the touch: the dark sheet of a
/// pop-up, beside its box. Fails the test if it catches none.
void TapOn(Driver& game, std::string_view path);
/// Taps the first point, from the top left, at which nothing catches the touch. Fails the test if every point does.
void TapWhereNothingIs(Driver& game);
