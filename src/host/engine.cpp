#include "host/engine.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "host/core/background.h"
#include "host/http/curl_library.h"
#include "host/http/threaded_transport.h"
#include "host/input/input.h"
#include "host/scene/frame_time.h"
#include "host/storage/settings_reader.h"
#include "host/ui/layout.h"

namespace host {

namespace {

constexpr std::int64_t kNetworkLibraryFrame = time::kFramesPerSecond / 2;

/// Adds the time since the last mark to a phase.
class PhaseClock {
 public:
  explicit PhaseClock(PhaseSeconds& phases) : phases(phases) { phases = {}; }

  void Mark(FramePhase phase) {
    const auto now = std::chrono::steady_clock::now();
    phases[phase] += std::chrono::duration<double>(now - last).count();
    last = now;
  }

 private:
  PhaseSeconds& phases;
  std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
};

}  // namespace

std::string_view Name(FramePhase phase) {
  static constexpr std::array<std::string_view, std::size_t(FramePhase::Count)> kNames{
      "joins", "input", "http", "physics", "updates", "routines", "clips", "late_updates", "destruction", "layout"};
  return kNames.at(std::size_t(phase));
}

FramePhase PhaseSeconds::Longest() const { return FramePhase(std::ranges::max_element(seconds) - seconds.begin()); }

void EngineOptions::Read(SettingsReader& settings) {
  settings.Read("platform", platform, {"android", "iphone", "desktop"});
  settings.Read("caFile", caFile);
  services.Read(settings);
}

Engine::Engine(const EngineOptions& options, std::unique_ptr<HttpTransport> transport)
    : device(options.platform),
      preferences(options.dataFolder, options.textPreferences),
      services(options.services),
      http(transport ? std::move(transport) : std::make_unique<ThreadedTransport>(options.caFile)) {}

Engine::~Engine() {
  background::JoinAll();
  background::JoinLasting();
}

void Engine::RunFrame() {
  PhaseClock clock(phases);
  // Actions started between frames, as at start-up, must not race with this one.
  background::JoinAll();
  clock.Mark(FramePhase::Joins);
  time::BeginFrame(1.0 / time::kFramesPerSecond);
  input::BeginFrame();
  eventSystem.Deliver();
  clock.Mark(FramePhase::Input);
  http.DeliverCompletions();
  services.DeliverAnswers();
  clock.Mark(FramePhase::Http);
  while (time::BeginFixedStep()) {
    scene.FixedUpdate();
    physics.Step(time::kFixedDelta);
  }
  clock.Mark(FramePhase::Physics);
  scene.Update();
  clock.Mark(FramePhase::Updates);
  scene.ResumeRoutines();
  clock.Mark(FramePhase::Routines);
  scene.Animate();
  clock.Mark(FramePhase::Clips);
  scene.LateUpdate();
  clock.Mark(FramePhase::LateUpdates);
  scene.DestroyDoomed();
  clock.Mark(FramePhase::Destruction);
  UpdateLayouts();
  clock.Mark(FramePhase::Layout);
  background::JoinAll();
  clock.Mark(FramePhase::Joins);
  http.BeginQueued();
  // Half a second in: past the graphics driver's loading and the first pictures, as loading a library holds up every
  // thread that is made meanwhile, and long before the start-up's first request. One sent sooner loads it itself.
  if (time::Frame() >= kNetworkLibraryFrame && !std::exchange(networkLibraryAsked, true)) curl::LoadAhead();
  clock.Mark(FramePhase::Http);
}

}  // namespace host
