// Small pipelines that delay, stagger or hurry what others show.
#pragma once

#include <string>
#include <vector>

#include "framework/events/scriptable_pipeline.h"

class IMAnimationDelayable {
 public:
  virtual ~IMAnimationDelayable() = default;

  virtual void Animate(const std::string& animationName) = 0;
};

class IMComplexShow {
 public:
  virtual ~IMComplexShow() = default;

  virtual void ComplexShow() = 0;
};

/// Plays an animation after some game seconds, unless its view is gone by then.
class PIPELINE_DELAY_ANIMATION final : public AMScriptablePipeline {
 public:
  PIPELINE_DELAY_ANIMATION(Ref<IMAnimationDelayable> delayable, float delay, std::string animationName)
      : delayable(std::move(delayable)), delay(delay), animationName(std::move(animationName)) {}

 private:
  Routine iPipeline() override;

  Ref<IMAnimationDelayable> delayable;
  float delay;
  std::string animationName;
};

/// Triples the speed of the game at the next press. Whoever starts it sets the speed back.
class PIPELINE_FAST_FORWARD final : public AMScriptablePipeline {
 private:
  Routine iPipeline() override;
};

/// Shows `IMComplexShow` views one by one. Each wait is one interval longer than the one before.
template <class T>
class PIPELINE_PREFAB_LIST_SPAWNER final : public AMScriptablePipeline {
 public:
  PIPELINE_PREFAB_LIST_SPAWNER(std::vector<Ref<T>> prefabs, float spawnInterval)
      : prefabs(std::move(prefabs)), spawnInterval(spawnInterval) {}

 private:
  Routine iPipeline() override {
    for (const Ref<T>& prefab : prefabs) {
      timeSinceLastChanged += spawnInterval;
      co_await WaitSeconds(timeSinceLastChanged);
      if (!prefab) co_return;
      prefab->ComplexShow();
    }
    co_await NextFrame();
  }

  std::vector<Ref<T>> prefabs;
  float spawnInterval;
  float timeSinceLastChanged = 0;
};
