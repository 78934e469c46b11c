// The game in a window.

#include <algorithm>

#include "app/command_line.h"
#include "app/game.h"
#include "fight/test_fight/dev_scenes.h"
#include "host/render/window.h"
#include "host/scene/frame_time.h"

namespace {

void Play(const LaunchOptions& options) {
  // Meanwhile the game starts, and reads the splash's picture.
  host::Window::LoadDriverAhead();
  Game game(options);
  host::Window window("Quillmar");
  host::Mixer::Current().OpenDevice();
  host::Device& device = host::Device::Current();

  host::FramePacer pacer;
  int undrawnFrames = 0;
  while (!device.IsQuitting()) {
    const int dueFrames = pacer.WaitForFrames();
    if (!window.PumpEvents()) break;
    for (int i = 0; i < dueFrames; ++i) game.GetEngine().RunFrame();
    host::CarryOut(device.TakeRequests());

    undrawnFrames += dueFrames;
    if (undrawnFrames * std::max(device.targetFrameRate, 1) >= host::time::kFramesPerSecond) {
      // The picture is drawn and shown on the renderer's thread while the next frames run: this waits only for the
      // one before it to be shown, and the pacer counts that wait like any other lateness.
      window.Present();
      undrawnFrames = 0;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::string> scene;
  return RunProgram(argc, argv, "Quillmar, a martial-arts fighting game.", {},
                    [&](const LaunchOptions& options) {
                      LaunchOptions withScene = options;
                      withScene.openScene = scene;
                      Play(withScene);
                    },
                    {{"--open", dev_scenes::kHelp, &scene}});
}
