// What the sequences that build scenes behind the splash have in common.
#pragma once

#include <deque>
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

/// Scenes and actions to be built behind the splash in their order, a step a frame, as a scene takes longer than a
/// frame. A scene whose step fails is logged and reported as `MenuBuild::Try` does, and the rest of its steps are left
/// out; the scenes after it are still built.
class BuildSteps {
 public:
  using Step = std::function<void()>;
  /// Runs one step of a scene, as a setting that must hold while it is built.
  using Around = std::function<void(const Step&)>;

  /// `built` turns false when any step fails, and must outlive this.
  explicit BuildSteps(bool& built) : built(built) {}

  /// A scene, whose steps are made, as its root is, only once its turn comes.
  void Add(std::string title, std::function<std::vector<Step>()> makeSteps, Around around = nullptr);
  /// An action in the same frame as the step before it, whether the scenes before were built or not.
  void Then(Step action);
  /// Work that is shared out over the frames from the next on, after the steps that come in them, so that no frame
  /// takes a large step and a share at once. `share` is told its part of what is left, `weight` out of `of`: a frame
  /// that runs a step counts once and one that runs none five times, among those left, this one counted. It gives
  /// whether any of the work is left; where `weight` is `of`, it is the last frame, which must take all of it.
  void Beside(std::string title, std::function<bool(int weight, int of)> share);

  /// Has the one added last come in the same frame as the step before it, as the first of its steps or shares.
  void WithTheOneBefore();

  /// Runs the next step, and those that come with it, with `framesLeft` frames for all that is left, this one counted.
  void RunNext(int framesLeft);
  /// Runs all that is left.
  void RunAll();

 private:
  struct Entry {
    std::string title;
    std::function<std::vector<Step>()> makeSteps;
    Around around;
    Step step;
    bool withTheOneBefore = false;
  };
  struct Work {
    std::string title;
    std::function<bool(int, int)> share;
  };

  void RunOne();
  void RunBeside(int framesLeft, bool stepped);

  bool& built;
  std::deque<Entry> entries;
  std::vector<Work> beside;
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
