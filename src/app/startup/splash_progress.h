// What the sequences that build scenes behind the splash have in common.
#pragma once

#include <deque>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/clock.h"
#include "host/core/pool.h"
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

  /// Writes ahead at most so many pages of the memory that later frames take.
  using WriteAhead = std::function<void(std::size_t pages)>;

  /// `built` turns false when any step fails, and must outlive this. `clock` tells the time that the work costs, by
  /// default the processor time of the calling thread, which the machine's other work hardly changes. `writeAhead`
  /// runs in each frame that runs no step, until the steps are finished: once they are, what it wrote would only weigh
  /// on the frames that share out the work beside, and on the fade's.
  explicit BuildSteps(bool& built, std::function<double()> clock = host::clock::ThreadSeconds,
                      WriteAhead writeAhead = host::pool::TouchAhead)
      : built(built), clock(std::move(clock)), writeAhead(std::move(writeAhead)) {}

  /// A scene, whose steps are made, as its root is, only once its turn comes.
  void Add(std::string title, std::function<std::vector<Step>()> makeSteps, Around around = nullptr);
  /// An action in the same frame as the step before it, whether the scenes before were built or not.
  void Then(Step action);
  /// Work of many small pieces, shared out over the frames from this one on after the steps that come in them, so that
  /// each frame takes about as long as the others. A frame's share is worked out from what its own steps cost, what
  /// the steps of this build cost on average (for those still to come) and what the work has taken so far for each
  /// unit of it; a step costs twice what it takes, for laying out and listing what it made in its frame. `left` gives
  /// how much of it is still to be done, in units of about as long each, or none while it cannot begin yet; `addOne`
  /// adds its next piece. The last frame adds all that is left, and work that could not begin by then is left out.
  /// With `afterTheSteps`, it begins only in a frame after every step has been run, so that its first piece, which
  /// is added however long it takes, comes in a frame of its own.
  void Beside(std::string title, std::function<std::optional<int>()> left, std::function<void()> addOne,
              bool afterTheSteps = false);

  /// Has the one added last come in the same frame as the step before it, as the first of its steps or shares.
  void WithTheOneBefore();

  /// Runs the next step, and those that come with it, with `framesLeft` frames for all that is left, this one counted.
  void RunNext(int framesLeft);
  /// Runs every step that is left, and this frame's share of the work beside them, with `framesLeft` frames for
  /// that work, this one counted.
  void FinishSteps(int framesLeft);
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
    std::function<std::optional<int>()> left;
    std::function<void()> addOne;
    /// What the pieces added so far took and how many units they were, and what the last one took, as pieces of a
    /// size mostly come together.
    double seconds = 0;
    int units = 0;
    double lastPiece = 0;
    bool afterTheSteps = false;
  };

  void RunOne();
  /// Runs the next step and those that come with it, or all that are left, and this frame's share of the work beside.
  void Run(int framesLeft, bool allSteps);
  /// `began` is when this frame's work began, counting its steps as they cost; `stepped`, whether it ran any.
  void RunBeside(int framesLeft, double began, bool stepped);
  /// Adds this frame's share of the work, and gives whether it is all done.
  bool Share(Work& work, bool last, double began, double stepsAhead, int framesFromHere);

  bool& built;
  std::function<double()> clock;
  WriteAhead writeAhead;
  /// Whether all the steps have been run, when nothing is written ahead any more.
  bool finished = false;
  std::deque<Entry> entries;
  std::vector<Work> beside;
  /// What the frames that ran steps took for them, as they cost, and how many they were.
  double stepSeconds = 0;
  int stepFrames = 0;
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
