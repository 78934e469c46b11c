// A picture in the interface.
#pragma once

#include <vector>

#include "host/assets/sprite.h"
#include "host/render/draw_list.h"
#include "host/ui/graphic.h"

namespace host {

/// `None` shows the whole picture, whatever the fill amount.
enum class FillMethod { None, Horizontal, Vertical, Radial };

/// Where a fill starts. A horizontal one starts on the left unless this is `Right`, a vertical one at the bottom unless
/// it is `Top`; a radial one sweeps round from the middle of that side.
enum class FillOrigin { Bottom, Right, Top, Left };

/// Stretches a sprite over the node's rectangle. Without a sprite it is a rectangle of its colour.
class Image final : public Graphic {
 public:
  const Ref<Sprite>& GetSprite() const { return sprite; }
  /// Leaves the rectangle's size as it is.
  void SetSprite(Ref<Sprite> value) {
    if (value != sprite) LooksChanged();
    sprite = std::move(value);
  }

  FillMethod GetFillMethod() const { return fillMethod; }
  void SetFillMethod(FillMethod value) {
    if (std::exchange(fillMethod, value) != value) LooksChanged();
  }
  void SetFillOrigin(FillOrigin value) {
    if (std::exchange(fillOrigin, value) != value) LooksChanged();
  }
  void SetFillClockwise(bool value) {
    if (std::exchange(fillClockwise, value) != value) LooksChanged();
  }
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float value) {
    if (std::exchange(fillAmount, Clamp01(value)) != Clamp01(value)) LooksChanged();
  }

  void Draw(Painter& painter) const override;
  /// Its setters and its rectangle tell of every change.
  bool PaintsAlikeWhileUnchanged() const override { return true; }
  /// A fill shows a part of the rectangle, and a sprite is stretched over it.
  std::optional<Rect> PaintedBounds() const override { return Bounds(); }

 private:
  const Texture* GetTexture() const { return sprite ? &*sprite : nullptr; }
  /// The part of the picture that is shown, in fractions of it.
  Rect LinearFill() const;
  void Paint(Painter& painter) const;
  void DrawRadialFill(Painter& painter) const;

  /// All that the triangles are made from besides the parts of the picture that hold colour and the painter's setting.
  struct Inputs {
    Rect bounds;
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Bottom;
    bool fillClockwise = true;
    float fillAmount = 1;
    Color color;
    bool grey = false;

    bool operator==(const Inputs&) const = default;
  };

  Ref<Sprite> sprite;
  FillMethod fillMethod = FillMethod::None;
  FillOrigin fillOrigin = FillOrigin::Bottom;
  bool fillClockwise = true;
  float fillAmount = 1;

  /// The triangles of the last time it was painted, painted again when any of the inputs, the picture's painted parts
  /// (which are known once it has been read) included, has changed. The picture is held, so that another never takes
  /// its address unnoticed.
  mutable Inputs painted;
  mutable Ref<Sprite> paintedSprite;
  mutable Rect paintedPart;
  mutable std::vector<Rect> paintedParts;
  mutable KeptPiece kept;
};
template <>
inline constexpr bool kTellsOfEveryChange<Image> = true;

}  // namespace host
