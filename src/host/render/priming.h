// Drawing that shows nothing, so that the driver's first-use work comes when a texture is loaded.
#pragma once

#include <span>

#include "host/assets/texture.h"
#include "host/render/draw_list.h"

namespace host {

/// Adds, for each texture, one triangle, clipped away, in each state that a picture's batches can take. A software
/// driver builds code for each new combination of states and kind of texture when a draw first needs it, which takes
/// tens of milliseconds; added to the picture in which the texture is loaded, as when it is preloaded behind a loading
/// screen, that comes then and not in the frame where the texture first shows.
void AddPriming(DrawList& list, std::span<const Ref<const Texture>> textures);

}  // namespace host
