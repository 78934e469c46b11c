#include "host/engine.h"

#include "host/core/background.h"
#include "host/http/threaded_transport.h"
#include "host/input/input.h"
#include "host/scene/frame_time.h"
#include "host/storage/settings_reader.h"
#include "host/ui/layout.h"

namespace host {

void EngineOptions::Read(SettingsReader& settings) {
  settings.Read("platform", platform, {"android", "iphone", "desktop"});
  settings.Read("caFile", caFile);
  services.Read(settings);
}

Engine::Engine(const EngineOptions& options, std::unique_ptr<HttpTransport> transport)
    : device(options.platform),
      preferences(options.dataFolder),
      services(options.services),
      http(transport ? std::move(transport) : std::make_unique<ThreadedTransport>(options.caFile)) {}

Engine::~Engine() { background::JoinAll(); }

void Engine::RunFrame() {
  // Actions started between frames, as at start-up, must not race with this one.
  background::JoinAll();
  time::BeginFrame(1.0 / time::kFramesPerSecond);
  input::BeginFrame();
  eventSystem.Deliver();
  http.DeliverCompletions();
  services.DeliverAnswers();
  while (time::BeginFixedStep()) {
    scene.FixedUpdate();
    physics.Step(time::kFixedDelta);
  }
  scene.Update();
  scene.ResumeRoutines();
  scene.Animate();
  scene.LateUpdate();
  scene.DestroyDoomed();
  UpdateLayouts();
  background::JoinAll();
  http.BeginQueued();
}

}  // namespace host
