// Effects that are drawn frame by frame.
#pragma once

#include <string>
#include <vector>

#include "framework/entities/entity.h"
#include "host/scene/behaviour.h"

namespace host {
class Image;
class Sprite;
}  // namespace host
class MCanvas;

/// Shows one sprite of a sequence in each frame, and the last one twice.
class MSpriteAnimator final : public host::Behaviour {
 public:
  /// Takes the sprites of an asset folder and shows the first. Throws when there are none.
  void Initialize(host::Image& target, const std::string& name);
  void Play();
  void Stop() { isPlaying = false; }
  void SetLoop(bool value) { loop = value; }

 private:
  void LateUpdate() override;

  host::Handle<host::Image> image;
  std::vector<Ref<host::Sprite>> frames;
  int index = 0;
  bool loop = false;
  bool isPlaying = false;
};

/// An image that plays a sequence under "vfx/".
class MSpriteAnimation final : public MEntityOf<MSpriteAnimation> {
 public:
  MSpriteAnimation(const Ref<MEntity>& parent, const std::string& name, int width, int height);

  /// From the first frame.
  MSpriteAnimation& Play();
  /// Stays on the frame shown.
  MSpriteAnimation& Stop();
  MSpriteAnimation& SetLoop(bool value);

 private:
  host::Handle<MSpriteAnimator> mAnimator;
};

/// Sprites with random targets around an origin. Nothing moves them there.
class MSpriteBurstEffect final : public host::Behaviour {
 public:
  /// Draws targets for the first `length` sprites; throws when there are fewer.
  void Initialize(const Ref<MCanvas>& originCanvas, std::vector<Ref<MSpriteAnimation>> burstSprites, int length);
  void Play() { isPlaying = true; }
  void Stop() { isPlaying = false; }

 private:
  std::vector<Ref<MSpriteAnimation>> sprites;
  std::vector<Vec2> targetPos;
  Vec2 origin{0};
  bool isPlaying = false;
};
