// Ever smaller copies of a picture. A software renderer takes many times as long to make them itself.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "host/assets/pixels.h"

namespace host {

struct Batch;
struct DrawList;

/// The premultiplied picture itself, then each half the size of the last, down to one pixel.
std::vector<Pixels> MakeMipmaps(Pixels picture);

/// Makes a picture's levels as its rows come, top down, holding no more than the last few rows of each, which the next
/// level reads: the same levels as `MakeMipmaps` makes of the whole picture.
class MipmapRows {
 public:
  /// Is given each row of each level, the picture's own too, as soon as it is made, counted from the top.
  using Take = std::function<void(std::size_t level, int y, std::span<const Color> row)>;
  MipmapRows(int width, int height, Take take);
  MipmapRows(const MipmapRows&) = delete;
  ~MipmapRows();

  /// Whole rows of the picture, the next in turn.
  void Add(std::span<const Color> rows);

 private:
  struct Level;

  void TakeRow(std::size_t level, std::span<const Color> row);

  Take take;
  std::vector<Level> levels;
};

/// How many texels of a picture a step of one screen pixel crosses in a batch's triangles.
struct Steps {
  /// In the triangle drawn finest, and in the one drawn coarsest.
  float finest;
  float coarsest;
};

/// Of a picture of `texels`: in each triangle, the most texels that a step of one screen pixel crosses. The finest is
/// 0 and the coarsest infinite when a triangle leans away in perspective, where its corners do not tell that for all
/// its pixels. Priming batches, clipped away, are left out: none of them is ever seen, and both are infinite.
Steps StepsOf(const DrawList& list, const Batch& batch, Vec2 texels, Vec2 pixels);

/// How many of the largest levels of a picture to leave out while it is drawn no finer than `step` texels to a pixel:
/// a level from a step of 0.85 of its factor of two on, so that what is held is no larger than it is drawn, give or
/// take a sixth, and never magnified by more than that.
int UnusedLevels(float step, int levels);

/// Whether a picture needs the levels below its largest one held, `unused` left out, while it is drawn no coarser than
/// `step` texels of the whole picture to a pixel: a renderer reads the nearest level, the next from a step of 1.41 on.
bool NeedsSmallerLevels(float step, int unused);

}  // namespace host
