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
