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

/// Whether all that drawing the part `uv` of a texture reads is opaque, where one step of a screen pixel crosses at
/// most `uvPerPixel` of it.
using OpaquePart = std::function<bool(const Texture& texture, const Rect& uv, Vec2 uvPerPixel)>;

/// Takes out of the batches from `first` on each triangle whose pixels opaque rectangles of later batches all paint
/// over, so that it is not drawn: as the menus beneath a pop-up's panel, or a stage's far layers behind its near
/// ones. Only plain, unmasked rectangles with an opaque colour, upright or turned a quarter, and whose textures are
/// opaque where they are drawn, hide anything; the shapes of masks are always kept, as they change what later
/// triangles draw. Gives how many triangles it took out.
std::size_t LeaveOutHidden(DrawList& list, std::size_t first, const OpaquePart& IsOpaque);

}  // namespace host
