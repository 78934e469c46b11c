#include "play/scroll_to.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "drive/driver.h"
#include "host/render/camera.h"
#include "host/render/screen.h"
#include "host/scene/node.h"

namespace {

/// Near the left edge of the page in view, where the lists have no buttons. On a wide screen the page is narrower than
/// the screen, and beside it there is nothing to drag.
float DragX() {
  const host::Camera& camera = *host::Camera::Main();
  const Vec3 middle = camera.GetNode().WorldPosition();
  return camera.WorldToScreen(middle - Vec3(0.4f * host::screen::kDesignSize.x, 0, 0)).x;
}

}  // namespace

void ScrollTo(Driver& game, const std::string& path) {
  const float height = host::screen::Size().y;
  for (int drag = 0; drag < 40; ++drag) {
    const float y = game.CenterOf(game.Get(path)).y;
    if (y > height * 0.2f && y < height * 0.8f) return;
    const float step = std::clamp(height * 0.45f - y, -height * 0.3f, height * 0.3f);
    // Held still before the release, so that the list does not glide on.
    const Vec2 from{DragX(), height * 0.5f};
    game.Press(from);
    game.Frames();
    for (int i = 1; i <= 12; ++i) {
      game.Move(from + Vec2(0, step * float(i) / 12));
      game.Frames();
    }
    game.Frames(20);
    game.Release();
    game.Seconds(0.5f);
  }
  FAIL() << "could not scroll to " << path;
}
