// What triangles are painted with.
#pragma once

#include <vector>

#include "host/assets/pixels.h"
#include "host/core/ref.h"

namespace host {

inline constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

/// The renderer asks for the pixels when it first draws them, and keeps them until the texture is gone or changes.
class Texture : public Shared {
 public:
  /// With the alpha multiplied into the colours. It is called on a thread of its own while the main one waits.
  virtual Pixels ReadPixels() const = 0;
  /// Whether it may be drawn much smaller than it is.
  virtual bool NeedsMipmaps() const { return true; }
  /// The part of it, in texture coordinates, outside which it is known to be clear.
  virtual Rect PaintedPart() const { return kWholeTexture; }

  /// Has the renderer take the pixels with its next picture, even if they are not in it, so that the pause which a
  /// large texture causes comes at a moment of the caller's choice.
  void Preload() const;
  /// For the renderer: those asked for since its last call.
  static std::vector<Ref<const Texture>> TakePreloads();

  int Revision() const { return revision; }

 protected:
  void PixelsChanged() { ++revision; }

 private:
  int revision = 0;
};

}  // namespace host
