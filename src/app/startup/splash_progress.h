// What the sequences that build scenes behind the splash have in common.
#pragma once

#include <functional>
#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/ref.h"

#include "host/scene/routine.h"

/// Counts the splash's percentage up, one at a time. It must outlive its routines.
class SplashCounter {
 public:
  static constexpr float kStepSeconds = 0.01f;

  explicit SplashCounter(int start) : shown(start) {}

  /// Runs one of the steps with each count, in turn, and those that are left over once it has counted to `percent`.
  Routine iCountTo(int percent, std::vector<std::function<void()>> steps = {});

 private:
  int shown;
};

namespace host {
class SkeletonData;
}

/// Reads a skeleton of the spine cache on a thread of its own while the splash counts, as one takes longer than a
/// frame to read.
class SkeletonReadAhead {
 public:
  explicit SkeletonReadAhead(std::string name);

  /// Hands it to the cache, waiting for it if need be. One that could not be read is left to the cache's own loading,
  /// which reports the failure where the skeleton is wanted.
  void Keep();

 private:
  std::string name;
  std::future<Ref<host::SkeletonData>> reading;
};

/// Fades the splash out, and hides it once it is clear.
Routine iFadeSplashAway();

/// Building the menus, at a start or at the end of the first run.
class MenuBuild {
 public:
  MenuBuild() = delete;

  /// Between these two, buttons are off and nothing may reload, as that would stop the build.
  static void Begin();
  static void End();
  static bool IsUnderWay() { return underWay; }

  /// Gives whether it worked. A failure is logged and reported to the server.
  static bool Try(std::string_view sceneTitle, const std::function<void()>& build);

  template <class Scene>
  static void Compose() {
    Scene::Instance().SetupRoot().Initialize();
  }

 private:
  static inline bool underWay = false;
};
