#include "host/ui/image.h"

#include <algorithm>
#include <glm/common.hpp>
#include <numbers>
#include <vector>

#include "host/render/painter.h"

namespace host {
namespace {

/// The point of a rectangle that lies at fractions of its width and height.
Vec2 PointIn(const Rect& bounds, Vec2 fractions) { return bounds.min + bounds.Size() * fractions; }

/// Where a ray from the middle of the unit square leaves it, the ray turned counter-clockwise from straight down.
Vec2 EdgePoint(float turns) {
  const float angle = turns * 2 * std::numbers::pi_v<float>;
  const Vec2 direction(std::sin(angle), -std::cos(angle));
  return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

void Image::Draw(Painter& painter) const {
  const Rect bounds = Bounds();
  if (bounds.Size().x <= 0 || bounds.Size().y <= 0 || (fillMethod != FillMethod::None && fillAmount == 0)) return;
  painter.SetGrey(IsGrey());
  const Texture* const texture = GetTexture();
  const Inputs now{bounds, fillMethod, fillOrigin, fillClockwise, fillAmount, DrawnColor(), IsGrey()};
  bool unchanged = now == painted && paintedSprite == sprite;
  if (texture) {
    // Each asks for what a reading on another thread may have found since, which replaces the parts: so they come last.
    painter.List().NotePartsRead(texture);
    const Rect part = texture->PaintedPart();
    const std::span<const Rect> parts = texture->PaintedParts();
    unchanged = unchanged && part == paintedPart && std::ranges::equal(parts, paintedParts);
    if (!unchanged) {
      paintedPart = part;
      paintedParts.assign(parts.begin(), parts.end());
    }
  }
  if (!unchanged) {
    painted = now;
    paintedSprite = sprite;
  }
  kept.Add(
      painter.List(), PaintSetting::Of(painter), unchanged, [&] { Paint(painter); }, /*whole=*/true);
}

void Image::Paint(Painter& painter) const {
  if (fillMethod == FillMethod::Radial && fillAmount < 1) return DrawRadialFill(painter);
  const Rect bounds = Bounds();
  const Rect shown = LinearFill();
  painter.Quad(GetTexture(), {PointIn(bounds, shown.min), PointIn(bounds, shown.max)}, DrawnColor(), shown);
}

Rect Image::LinearFill() const {
  Rect shown = kWholeTexture;
  if (fillMethod != FillMethod::Horizontal && fillMethod != FillMethod::Vertical) return shown;
  const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
  if (fillOrigin == (fillMethod == FillMethod::Horizontal ? FillOrigin::Right : FillOrigin::Top)) {
    shown.min[axis] = 1 - fillAmount;
  } else {
    shown.max[axis] = fillAmount;
  }
  return shown;
}

void Image::DrawRadialFill(Painter& painter) const {
  constexpr float kQuarter = 0.25f;
  const float start = float(fillOrigin) * kQuarter;
  const float direction = fillClockwise ? -1 : 1;
  std::vector<Corner> fan;
  const auto add = [&](Vec2 uv) { fan.push_back({Vec3(PointIn(Bounds(), uv), 0), uv}); };

  add({0.5f, 0.5f});
  add(EdgePoint(start));
  for (float corner = kQuarter / 2; corner < fillAmount; corner += kQuarter) add(EdgePoint(start + direction * corner));
  add(EdgePoint(start + direction * fillAmount));
  painter.Polygon(GetTexture(), fan, DrawnColor());
}

}  // namespace host
