/*
 * Scans the screen for the first point whose hit test gives what the caller wants, and taps there.
 * When none does, the test is marked as failed and no tap is made.
 */
#include "play/beside.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "drive/driver.h"
#include "host/render/screen.h"
#include "host/ui/hit_test.h"

namespace {

/// Apart enough to keep the search short, close enough to find the strip beside a box on the narrowest screen.
constexpr float kStep = 10;

// Tries the middle of each kStep square, row by row: (5, 5), (15, 5) and so on, then y = 15.
std::optional<Vec2> FirstPoint(const std::function<bool(const host::Node*)>& wanted) {
  const Vec2 size = host::screen::Size();
  for (float y = kStep / 2; y < size.y; y += kStep) {
    for (float x = kStep / 2; x < size.x; x += kStep) {
      if (wanted(host::HitTest({x, y}))) return Vec2(x, y);
    }
  }
  return std::nullopt;
}

}  // namespace

void TapOn(Driver& game, std::string_view path) {
  const host::Node* const node = game.Find(path);
  if (!node) {
    ADD_FAILURE() << std::string(path) << " is not shown";
    return;
  }
  // The hit must be the node itself: a point where its child catches the touch does not count.
  const std::optional<Vec2> point = FirstPoint([&](const host::Node* hit) { return hit == node; });
  if (!point) {
    ADD_FAILURE() << "no point of the screen reaches " << std::string(path);
    return;
  }
  game.Tap(*point);
}

void TapWhereNothingIs(Driver& game) {
  const std::optional<Vec2> point = FirstPoint([](const host::Node* hit) { return hit == nullptr; });
  if (!point) {
    ADD_FAILURE() << "something catches a touch everywhere on the screen";
    return;
  }
  game.Tap(*point);
}
