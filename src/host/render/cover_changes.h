// What changed in a picture's batches since the picture before, and where: so that a picture kept of its first batches
// is drawn again only where they changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/render/cover_pixels.h"

namespace host::cover {

/// The smallest box that holds both; of an empty one, the other.
PixelBox Joined(const PixelBox& a, const PixelBox& b);
/// What lies in both.
PixelBox Within(const PixelBox& a, const PixelBox& b);
double AreaOf(const PixelBox& box);
inline PixelBox NoPixels() { return {glm::ivec2(0), glm::ivec2(-1)}; }

/// The pixels of a picture of `pixels` that the renderer's scissor lets a clip of clip space touch, and a pixel more on
/// each side.
PixelBox ScissorOf(const Rect& clip, glm::ivec2 pixels);

/// Boxes apart from each other, at most `kMost`, that hold all the pixels added to them: where what changed in a
/// picture is drawn again.
class Boxes {
 public:
  static constexpr std::size_t kMost = 8;

  /// Whether that changed them.
  bool Add(PixelBox box);
  bool Empty() const { return boxes.empty(); }
  const std::vector<PixelBox>& All() const { return boxes; }
  /// Of what lies in them: all of it, and that of a box.
  double Area() const;
  double AreaWithin(const PixelBox& box) const;

 private:
  std::vector<PixelBox> boxes;
};

/// Of a batch of a picture, and how it stands to the one in its place in the picture before.
struct BatchChange {
  /// All that its triangles may touch, within its scissor.
  PixelBox bounds = NoPixels();
  /// About how many pixels it paints: its triangles' area, at most its bounds'.
  double pixels = 0;
  /// Whether it has the state of the one in its place before, and then whether its vertices are all the same too.
  bool sameState = false;
  bool sameVertices = false;
  /// For how many pictures before this one it and all those before it have each had their states.
  int sameFor = 0;
  /// Where its state is the same, the bounds of the one before; and where its vertices differ, all that either may
  /// touch. Empty otherwise.
  PixelBox before = NoPixels();
  PixelBox changed = NoPixels();
  /// Where it changed within the last few pictures (`kRecently`), as a guess at where it will: empty where it did not.
  PixelBox recent = NoPixels();
  /// For how many pictures its vertices have been the same.
  int quietFor = 0;
};

/// Compares the batches of each picture with those of the one before, on the cover thread.
class BatchChanges {
 public:
  static constexpr int kRecently = 30;

  /// Of the batches of `list` from `first` on, each one's change since the list that it was given last (`Compared`),
  /// then kept for the next.
  void Compare(const DrawList& list, std::size_t first, std::uint64_t picture, std::vector<BatchChange>& changes);
  /// The picture that was last compared, and so the one that the next is compared with: none at first.
  std::uint64_t Compared() const { return compared; }

 private:
  /// Of the list before: its size, and of each batch its state, bounds and how long it and those before it were the
  /// same, and its vertices in the order of its indices, one batch after another.
  glm::ivec2 pixels{0};
  std::vector<BatchState> states;
  std::vector<PixelBox> bounds;
  std::vector<int> sameFor;
  std::vector<PixelBox> recent;
  std::vector<int> quietFor;
  std::vector<std::size_t> firstVertex;
  std::vector<Vertex> vertices;
  /// Being made for the next.
  std::vector<Vertex> spare;
  std::uint64_t compared = 0;
};

}  // namespace host::cover
