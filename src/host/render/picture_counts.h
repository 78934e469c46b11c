// What a picture cost to draw, counted in ways that hold on any machine.
#pragma once

#include <cstddef>

#include "host/render/draw_list.h"

namespace host {

/// What a picture drew: its batches, each a draw call, in the list that it drew them from.
struct PictureCounts {
  std::vector<Batch> drawn;
  /// Copies of the whole picture between the framebuffer and the one kept of its first batches (`Renderer`), each a
  /// draw of its own.
  std::size_t copies = 0;
  /// `Pixels` of the list that it was drawn from, with a screenful for each copy, counted by the renderer once the
  /// picture is complete.
  double pixels = 0;

  /// Pixels that the triangles cover within their clips, each time that one is drawn, masks or not. Counted when
  /// asked, from the list as it was drawn, so that counting costs the picture nothing.
  double Pixels(const DrawList& list) const;
};

/// What `PictureCounts::Pixels` counts of one batch.
double PixelsOf(const DrawList& list, const Batch& batch);

}  // namespace host
