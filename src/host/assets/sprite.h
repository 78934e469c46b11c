// Pictures from the assets.
#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/assets/texture.h"

namespace host {

class PaintedMask;

/// Loading reads only the size; the pixels are decoded when the sprite is first drawn.
class Sprite final : public Texture {
 public:
  /// The sprite at an asset path without extension, like "textures/bar"; the same object while anyone holds it.
  /// A missing one is logged and comes back empty.
  static Ref<Sprite> Load(std::string_view path);
  static bool Exists(std::string_view path);
  /// All sprites under a folder, in the order of `assets::List`.
  static std::vector<Ref<Sprite>> LoadAll(std::string_view folder);
  /// Reads the sizes of the sprites under a folder on a thread of its own, so that loading one later opens no file:
  /// a screen that loads hundreds would spend most of its building on that. One loaded before its size is read is
  /// read then.
  static void ReadSizesAhead(std::string_view folder);

  Sprite(std::string file, Vec2 size);

  /// The file's own name, without folder or extension.
  const std::string& Name() const { return name; }
  /// In pixels.
  Vec2 Size() const { return size; }
  Vec2 SizeBeforeReading() const override { return size; }

  /// Frees the memory of the pixels. Whoever still holds the sprite may go on using it; they are then decoded again.
  void Release() { PixelsChanged(); }

  /// May run on another thread while the main one draws.
  Pixels ReadPixels() const override;
  /// Holds no more than a band of the picture's rows at a time, where its file allows.
  void ReadBands(Bands& bands) const override;
  Rect PaintedPart() const override;
  std::span<const Rect> PaintedParts() const override;
  bool PaintedPartsChangedSince(std::uint64_t taken) const override { return hasFound || takenAt > taken; }

 private:
  struct Painted {
    Rect part = kWholeTexture;
    std::vector<Rect> parts{kWholeTexture};
    bool operator==(const Painted&) const = default;
  };

  /// Hands over where a reading found the picture painted.
  void NoteFound(const PaintedMask& pixels) const;
  /// The main thread's copy takes up what the last reading found.
  void TakeFound() const;

  std::string file;
  std::string name;
  Vec2 size;
  /// Found out when the pixels are read, and handed over under the lock.
  mutable std::mutex foundLock;
  mutable std::optional<Painted> found;
  mutable std::atomic<bool> hasFound = false;
  mutable Painted painted;
  /// The count of takings in (`PaintedPartsTaken`) when this one's were last taken in.
  mutable std::uint64_t takenAt = 0;
};

/// A set of sprites that is loaded as one: a JSON list of their asset paths.
class Atlas final : public Shared {
 public:
  /// The atlas at an asset path without extension; empty when it is missing.
  static Ref<Atlas> Load(std::string_view path);

  /// Empty when the atlas has no sprite of that name.
  Ref<Sprite> GetSprite(std::string_view name) const;

 private:
  std::vector<Ref<Sprite>> sprites;
};

}  // namespace host
