// What a picture's opaque parts hide, so that it is not drawn.
#pragma once

#include <cstddef>
#include <functional>

#include "host/render/draw_list.h"

namespace host {

/// The first batch that can still be seen: all those before it lie under opaque rectangles that together fill the
/// picture, as a loading screen does. Only plain, unmasked rectangles that are not turned count, with an opaque colour
/// and, when they have a texture, one that `IsOpaque` vouches for.
std::size_t FirstUncovered(const DrawList& list, const std::function<bool(const Texture&)>& IsOpaque);

}  // namespace host
