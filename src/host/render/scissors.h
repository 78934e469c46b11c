// What a batch's scissor box keeps it from painting, left out before the driver is handed it, and batches joined where
// their boxes allow, as every change of texture or box between draws costs the driver much.
#pragma once

#include <cstddef>

#include "host/render/draw_list.h"

namespace host {

/// Leaves out of each batch from `first` on the triangles that lie wholly beyond its clip, where its scissor box keeps
/// them from painting any pixel, as when a batch is drawn in several parts of the picture, each with a clip of its own
/// and all of its triangles: the driver sets up every triangle of a draw, however little of it the scissor leaves.
/// What a batch keeps is added at the end of the indices, as other batches may share its own. A triangle with a corner
/// behind the eye is kept, unless the clip holds nothing. Gives how many triangles it left out.
std::size_t LeaveOutBeyondClips(DrawList& list, std::size_t first);

/// Joins each batch from `first` on to an earlier one with its texture, pass and masks where that paints the same
/// pixels the same: where the batches between them paint none of its pixels, and the two share a clip or one of them
/// lies so far inside its own that the other's cuts nothing off it either. Their triangles stay in their order, and a
/// batch that paints the shape of a mask is neither joined nor passed. Leaves out batches that draw nothing, and gives
/// how many it joined to others.
std::size_t JoinBatches(DrawList& list, std::size_t first);

}  // namespace host
