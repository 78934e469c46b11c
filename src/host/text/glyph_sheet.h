// A texture that collects small pictures.
#pragma once

#include <condition_variable>
#include <glm/vec2.hpp>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "host/assets/texture.h"

namespace host {

/// Fills row by row. Letters are drawn near the size they were made for, so it has no mipmaps. A picture's place is
/// taken on the main thread, in the order in which pictures come, and its pixels may be filled in later on any thread:
/// reading the sheet waits until every place taken is filled.
class GlyphSheet final : public Texture {
 public:
  GlyphSheet();

  /// Where the picture now is, in texture coordinates; none when there is no room left for it.
  std::optional<Rect> Add(const Pixels& picture);

  /// The place for a picture of that size, its upper left corner in pixels; none when there is no room left. The sheet
  /// counts it as changed at once, and its pixels as still to come until `Fill` gives them.
  std::optional<glm::ivec2> Take(glm::ivec2 size);
  /// The place's texture coordinates.
  static Rect CoordinatesOf(glm::ivec2 corner, glm::ivec2 size);
  /// The pixels of a place taken, of the size given: once for each, on any thread.
  void Fill(glm::ivec2 corner, const Pixels& picture);

  Pixels ReadPixels() const override;
  bool NeedsMipmaps() const override { return false; }
  bool ChangesOften() const override { return true; }
  /// New letters come often, and each touches only the row it is put in. The bands are read in place: the rows above
  /// the last and, of the last, the columns left of where the next letter goes, which no later letter writes.
  std::vector<Rows> ReadRowsChangedSince(int revision) const override;

 private:
  /// Until all places taken are filled; the pixels are made with the first picture, off the main thread where it is
  /// filled there, as clearing them is several milliseconds.
  void WaitForFills() const;
  void MakePixels() const;

  mutable std::once_flag made;
  /// Shared with the bands read from it, which a thread may still read once the sheet is gone.
  mutable std::shared_ptr<Pixels> pixels;
  /// A copy made with them, into which letters are filled too until the first reading takes it whole, as copying the
  /// sheet on the thread that reads it was several milliseconds of new memory, and its filled rows still a tenth.
  mutable std::optional<Pixels> firstReading;
  mutable std::mutex mutex;
  mutable std::condition_variable filled;
  int unfilled = 0;
  glm::ivec2 next{0};
  int rowHeight = 0;
  /// For each revision, the upper left corner of the picture that made it. Rows fill downwards and each from the left,
  /// so neither its row nor, within a row, its column ever decreases.
  std::vector<glm::ivec2> changedAt{{0, 0}};
};

}  // namespace host
