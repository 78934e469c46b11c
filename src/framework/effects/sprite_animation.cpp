/*
 * Steps an image through the sprites of a folder, one for each late update, and draws random
 * target points for a burst. `MSpriteAnimation` sets up the animator in its constructor and then
 * only forwards to it. Frame lists are shared through a cache that lives as long as the program.
 */
#include "framework/effects/sprite_animation.h"

#include <fmt/format.h>

#include <map>

#include "framework/entities/canvas.h"
#include "framework/entities/entity_cache.h"
#include "host/core/log.h"
#include "host/core/random.h"
#include "host/scene/node.h"
#include "host/ui/image.h"

namespace {

constexpr float kBurstRadius = 300;

/// By asset folder.
std::map<std::string, std::vector<Ref<host::Sprite>>> frameCache;

}  // namespace

void MSpriteAnimator::Initialize(host::Image& target, const std::string& name) {
  // An empty result is cached as well, so a folder without frames is read once but throws each
  // time.
  if (!frameCache.contains(name)) frameCache[name] = host::Sprite::LoadAll(name);
  frames = frameCache[name];
  if (frames.empty()) throw std::runtime_error("There are no frames under " + name);
  image = target;
  image->SetSprite(frames.front());
}

void MSpriteAnimator::Play() {
  index = 0;
  isPlaying = true;
}

void MSpriteAnimator::LateUpdate() {
  if (!isPlaying) return;
  if (index < std::ssize(frames)) {
    // With three frames, updates one to three show 0, 1 and 2. The fourth only rewinds, and a loop
    // shows frame 0 again on the fifth.
    image->SetSprite(frames[index++]);
  } else {
    index = 0;
    // The loop flag is read only here, so changing it midway lets the current run finish.
    isPlaying = loop;
  }
}

MSpriteAnimation::MSpriteAnimation(const Ref<MEntity>& parent, const std::string& name, int width, int height)
    : MEntityOf(MKey::mImage, parent), mAnimator(GetNode().Add<MSpriteAnimator>()) {
  mAnimator->Initialize(GetNode().Require<host::Image>(), "vfx/" + name);
  GetNode().Require<host::RectTransform>().SetSize(Vec2(width, height));
}

MSpriteAnimation& MSpriteAnimation::Play() {
  mAnimator->Play();
  return *this;
}

MSpriteAnimation& MSpriteAnimation::Stop() {
  mAnimator->Stop();
  return *this;
}

MSpriteAnimation& MSpriteAnimation::SetLoop(bool value) {
  mAnimator->SetLoop(value);
  return *this;
}

void MSpriteBurstEffect::Initialize(const Ref<MCanvas>& originCanvas, std::vector<Ref<MSpriteAnimation>> burstSprites,
                                    int length) {
  sprites = std::move(burstSprites);
  origin = originCanvas->GetPosition();
  targetPos.assign(sprites.size(), Vec2(0));
  for (int i = 0; i < length; ++i) {
    const Vec2 point = host::random::InsideUnitCircle();
    host::Log(fmt::format("Point: ({:.1f}, {:.1f})", point.x, point.y));
    // A point (0.5, -0.2) becomes (150, -60). The origin is not added, and sprites past `length`
    // keep a zero target.
    targetPos.at(i) = point * kBurstRadius;
  }
}
