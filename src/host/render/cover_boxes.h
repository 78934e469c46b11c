// The boxes of the picture in which a large batch that later opaque parts hide only in part is still seen.
#pragma once

#include <vector>

#include "host/render/cover_pixels.h"

namespace host::cover {

/// No more boxes than this to a batch.
inline constexpr int kMostParts = 12;

/// Of a batch that is large on the picture, the parts that what is painted over it later leaves to be seen: boxes of
/// pixels apart from each other, outside which all that it would paint is painted over. Empty when it is to be drawn
/// whole, as a cut would save little.
std::vector<PixelBox> SeenParts(const DrawList& list, const Batch& batch, Coverage& coverage);

/// The clip of a batch drawn in only a part of the picture, which the renderer's scissor box rounds back to that part.
Rect ClipOf(const PixelBox& part, glm::ivec2 pixels);

}  // namespace host::cover
