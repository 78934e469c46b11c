// The phone's screen. Screen points are in its pixels, counted from the lower left corner.
#pragma once

#include "host/core/math.h"

namespace host::screen {

/// What the content is laid out for.
inline constexpr Vec2 kDesignSize{1080, 1920};
inline constexpr Vec2 kDefaultSize{540, 960};

/// It does not follow the window, which shows the screen enlarged or reduced to fit.
Vec2 Size();
void SetSize(Vec2 pixels);
/// Width over height.
float Aspect();

/// In clip space the screen is -1 to 1 on both axes.
Vec2 ToClip(Vec2 point);
Vec2 FromClip(Vec2 point);

/// How many times a shape must be enlarged to just fit in an area: the shape then fills the area along one side.
float FitScale(Vec2 shape, Vec2 area);

/// How many times a reference must be enlarged to be laid out on an area: halfway, in proportion, between fitting its
/// width and fitting its height, so that a reference chosen for a shape keeps about what it frames in view there and
/// fills the rest; but never so much that the design's own area is cut.
float MatchScale(Vec2 reference, Vec2 area);

/// How many times larger than on the design's shape a picture must be to cover this screen as it covers the design's:
/// more than once where the screen is taller or wider, as the content then shows more above and below it or beside it.
float CoverFactor();

/// The largest rectangle of a shape that fits in the middle of an area, in whole pixels.
Rect FitInside(Vec2 shape, Vec2 area);

}  // namespace host::screen
