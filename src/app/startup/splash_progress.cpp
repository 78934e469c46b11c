#include "app/startup/splash_progress.h"

#include <fmt/format.h>

#include "app/startup/splash_screen.h"
#include "framework/entities/asset_caches.h"
#include "host/assets/assets.h"
#include "host/skeleton/skeleton_data.h"
#include "net/calls/load_error_log.h"

namespace {

constexpr float kFadeSeconds = 1;

}  // namespace

Routine SplashCounter::iCountTo(int percent, std::vector<std::function<void()>> steps) {
  auto step = steps.begin();
  while (shown < percent) {
    Splash().SetLoadingText(++shown);
    if (step != steps.end()) (*step++)();
    co_await WaitSeconds(kStepSeconds);
  }
  for (; step != steps.end(); ++step) (*step)();
}

void BuildSteps::Add(std::string title, std::function<std::vector<Step>()> makeSteps, Around around) {
  entries.push_back({.title = std::move(title), .makeSteps = std::move(makeSteps), .around = std::move(around)});
}

void BuildSteps::Then(Step action) { entries.push_back({.step = std::move(action), .withTheOneBefore = true}); }

void BuildSteps::Spread(std::string title, std::function<bool(int framesLeft)> share) {
  entries.push_back({.title = std::move(title), .share = std::move(share)});
}

void BuildSteps::WithTheOneBefore() { entries.back().withTheOneBefore = true; }

void BuildSteps::RunNext(int framesLeft) {
  if (entries.empty()) return;
  RunOne(framesLeft);
  while (!entries.empty() && entries.front().withTheOneBefore) RunOne(framesLeft);
}

void BuildSteps::RunOne(int framesLeft) {
  Entry entry = std::move(entries.front());
  entries.pop_front();
  if (entry.share) {
    bool more = false;
    if (!MenuBuild::Try(entry.title, [&] { more = entry.share(std::max(framesLeft, 1)); })) built = false;
    // Its next share comes in a frame of its own.
    entry.withTheOneBefore = false;
    if (more) entries.push_front(std::move(entry));
    return;
  }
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
  if (!entries.empty()) RunOne(framesLeft);
}

void BuildSteps::RunAll() {
  while (!entries.empty()) RunNext(1);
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
