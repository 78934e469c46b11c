#include "app/startup/splash_progress.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/startup/splash_screen.h"
#include "framework/entities/asset_caches.h"
#include "host/assets/assets.h"
#include "host/core/pool.h"
#include "host/skeleton/skeleton_data.h"
#include "net/calls/load_error_log.h"

namespace {

constexpr float kFadeSeconds = 1;
/// What a frame that runs steps costs for them, for what they took: what they made is laid out, listed and handed to
/// the renderer in the same frame, as the work beside them, such as a closed box's catalogue, mostly is not. On the
/// menus' build that comes to about as much again.
constexpr double kStepsWithTheirListing = 2;

}  // namespace

Routine SplashCounter::iCountTo(int percent, std::vector<std::function<void()>> steps) {
  auto step = steps.begin();
  while (shown < percent) {
    Splash().SetLoadingText(++shown);
    // A count without a step has the time to touch ahead the memory that the next steps will take.
    step != steps.end() ? (*step++)() : host::pool::TouchAhead();
    co_await WaitSeconds(kStepSeconds);
  }
  for (; step != steps.end(); ++step) (*step)();
}

void BuildSteps::Add(std::string title, std::function<std::vector<Step>()> makeSteps, Around around) {
  entries.push_back({.title = std::move(title), .makeSteps = std::move(makeSteps), .around = std::move(around)});
}

void BuildSteps::Then(Step action) { entries.push_back({.step = std::move(action), .withTheOneBefore = true}); }

void BuildSteps::Beside(std::string title, std::function<std::optional<int>()> left, std::function<void()> addOne,
                        bool afterTheSteps) {
  beside.push_back({.title = std::move(title),
                    .left = std::move(left),
                    .addOne = std::move(addOne),
                    .afterTheSteps = afterTheSteps});
}

void BuildSteps::WithTheOneBefore() { entries.back().withTheOneBefore = true; }

void BuildSteps::RunNext(int framesLeft) { Run(framesLeft, /*allSteps=*/false); }

void BuildSteps::FinishSteps(int framesLeft) {
  Run(framesLeft, /*allSteps=*/true);
  finished = true;
}

void BuildSteps::Run(int framesLeft, bool allSteps) {
  const double began = clock();
  const bool stepped = !entries.empty();
  // Writing ahead as the steps are finished or after, as at 100 % and in the fade, added its pages to the frames that
  // share out the work beside them. Before, the pages are those that the steps to come take, and a share of the work
  // beside counts them as what this frame has taken.
  if (stepped) {
    RunOne();
  } else if (writeAhead && !finished && !allSteps) {
    writeAhead(host::pool::kPagesAhead);
  }
  while (!entries.empty() && (allSteps || entries.front().withTheOneBefore)) RunOne();
  double steps = 0;
  if (stepped) {
    steps = (clock() - began) * kStepsWithTheirListing;
    stepSeconds += steps;
    ++stepFrames;
  }
  // As if the frame had begun that much sooner; one without steps has taken what it wrote ahead.
  RunBeside(framesLeft, stepped ? clock() - steps : began, stepped);
}

void BuildSteps::RunBeside(int framesLeft, double began, bool stepped) {
  if (beside.empty()) return;
  const bool last = framesLeft <= 1;
  // Of the frames after this one, those that begin a step: a scene not yet begun counts as one.
  const int after = std::max(framesLeft, 1) - 1;
  const int stepping =
      std::min(int(std::ranges::count_if(entries, [](const Entry& entry) { return !entry.withTheOneBefore; })), after);
  const double stepsAhead = stepFrames > 0 ? stepping * stepSeconds / stepFrames : 0;
  std::erase_if(beside, [&](Work& work) {
    if (work.afterTheSteps && (stepped || !entries.empty())) return false;
    bool done = false;
    if (MenuBuild::Try(work.title, [&] { done = Share(work, last, began, stepsAhead, after + 1); })) return done;
    built = false;
    return true;
  });
}

bool BuildSteps::Share(Work& work, bool last, double began, double stepsAhead, int framesFromHere) {
  // What is left is asked once a piece, as telling it may cost as much as going through all of it.
  for (std::optional<int> left = work.left(); left;) {
    if (*left <= 0) return true;
    // A piece is added however long the steps took until one has told what a unit costs.
    if (!last && work.units > 0) {
      const double spent = clock() - began;
      const double share = (spent + stepsAhead + *left * work.seconds / work.units) / framesFromHere;
      // Where a piece like the last would take it further beyond its share than it is short of it now.
      if (spent + work.lastPiece / 2 > share) return false;
    }
    const double start = clock();
    work.addOne();
    work.lastPiece = clock() - start;
    work.seconds += work.lastPiece;
    const std::optional<int> after = work.left();
    work.units += *left - after.value_or(0);
    left = after;
  }
  return last;
}

void BuildSteps::RunOne() {
  Entry entry = std::move(entries.front());
  entries.pop_front();
  if (!entry.makeSteps) {
    entry.step();
    return;
  }

  std::vector<Step> steps;
  if (!MenuBuild::Try(entry.title, [&] { steps = entry.makeSteps(); })) {
    built = false;
    return;
  }
  // Each is a step of its own, and those after one that failed are left out, as a scene stops at its failure.
  const auto failed = std::make_shared<bool>(false);
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    entries.push_front({.step = [this, failed, title = entry.title, around = entry.around, step = std::move(*step)] {
      if (*failed) return;
      if (!MenuBuild::Try(title, [&] { around ? around(step) : step(); })) {
        *failed = true;
        built = false;
      }
    }});
  }
  // Its first step comes with it.
  if (!entries.empty()) RunOne();
}

void BuildSteps::RunAll() {
  while (!entries.empty() || !beside.empty()) RunNext(1);
  finished = true;
}

SkeletonReadAhead::SkeletonReadAhead(std::string name) : name(std::move(name)) {
  const std::string path = "spine/" + this->name;
  // A missing one is reported by the cache, on this thread.
  if (!host::assets::Exists(path + ".json")) return;
  reading = std::async(std::launch::async, [path] { return host::SkeletonData::Load(path); });
}

void SkeletonReadAhead::Keep() {
  if (!reading.valid()) return;
  Ref<host::SkeletonData> skeleton;
  try {
    skeleton = reading.get();
  } catch (const std::exception&) {
    return;
  }
  if (skeleton) MSpineCache::Keep(name, skeleton);
}

Routine iFadeSplashAway() {
  Splash().FadeOut();
  co_await WaitSeconds(kFadeSeconds);
  Splash().Hide();
}

void MenuBuild::Begin() {
  underWay = true;
  MButton::DisableEvents();
}

void MenuBuild::End() {
  underWay = false;
  MButton::EnableEvents();
}

bool MenuBuild::Try(std::string_view sceneTitle, const std::function<void()>& build) {
  try {
    build();
    return true;
  } catch (const std::exception& failure) {
    const std::string report = fmt::format("Error at loading {}: {}", sceneTitle, failure.what());
    host::LogError(report);
    New<SERVER_LOAD_ERROR_LOG>(report, /*outcome=*/true)->Execute();
    return false;
  }
}
