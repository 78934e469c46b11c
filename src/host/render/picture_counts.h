// What a picture cost to draw, counted in ways that hold on any machine.
#pragma once

#include <cstddef>

#include "host/render/draw_list.h"

namespace host {

/// What a picture drew: its batches, each a draw call, in the list that it drew them from.
struct PictureCounts {
  std::vector<Batch> drawn;
  /// Copies between the framebuffer and the picture kept of its first batches (`Renderer`), each a draw of its own, and
  /// the pixels that they copied.
  std::size_t copies = 0;
  double copied = 0;
  /// `Pixels` of the list that it was drawn from, with those copied, counted by the renderer once the picture is
  /// complete.
  double pixels = 0;

  /// Pixels that the triangles cover within their clips, each time that one is drawn, masks or not. Counted when
  /// asked, from the list as it was drawn, so that counting costs the picture nothing.
  double Pixels(const DrawList& list) const;
};

}  // namespace host
