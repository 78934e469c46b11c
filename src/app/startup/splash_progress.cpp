#include "app/startup/splash_progress.h"

#include <fmt/format.h>

#include "app/startup/splash_screen.h"
#include "net/calls/load_error_log.h"

namespace {

constexpr float kFadeSeconds = 1;

}  // namespace

Routine SplashCounter::iCountTo(int percent) {
  while (shown < percent) {
    Splash().SetLoadingText(++shown);
    co_await WaitSeconds(kStepSeconds);
  }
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
