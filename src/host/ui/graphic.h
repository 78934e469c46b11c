// What images and labels have in common.
#pragma once

#include <utility>

#include "host/assets/material.h"
#include "host/core/math.h"
#include "host/render/drawable.h"

namespace host {

class RectTransform;

/// A drawable that fills its node's rectangle and can be touched there. It adds a `RectTransform` if there is none.
class Graphic : public Drawable {
 public:
  Color GetColor() const { return color; }
  void SetColor(Color value) {
    if (std::exchange(color, value) != value) LooksChanged();
  }
  /// Draws it darker, as a pressed button is, without changing its colour.
  void SetDimmed(bool value) {
    if (std::exchange(dimmed, value) != value) LooksChanged();
  }
  Color DrawnColor() const;

  /// Empty for the normal look.
  const Ref<Material>& GetMaterial() const { return material; }
  void SetMaterial(Ref<Material> value) {
    if (value != material) LooksChanged();
    material = std::move(value);
  }

  /// Whether it catches touches, however transparent it is.
  bool IsRaycastTarget() const { return raycastTarget; }
  void SetRaycastTarget(bool value) {
    if (std::exchange(raycastTarget, value) != value) Edited();
  }

  /// The node's rectangle.
  Rect Bounds() const;

  /// A backdrop is drawn and touched on all of the screen, beside the camera's viewport too, whatever its rectangle,
  /// its canvas and its clips. It still takes its place in the order, its colour and its fading.
  bool IsBackdrop() const { return backdrop; }
  void SetBackdrop(bool value) {
    if (std::exchange(backdrop, value) != value) Changed();
  }

 protected:
  void OnCreate() override;
  bool IsGrey() const { return material && material->IsGrey(); }

 private:
  Handle<RectTransform> rectangle;
  Color color;
  Ref<Material> material;
  bool raycastTarget = true;
  bool dimmed = false;
  bool backdrop = false;
};

}  // namespace host
