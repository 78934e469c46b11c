// The engine: owns the scene and the devices, and runs a frame's phases in their order.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/audio/audio.h"
#include "host/http/http.h"
#include "host/physics/physics.h"
#include "host/scene/scene.h"
#include "host/services/device.h"
#include "host/services/local_services.h"
#include "host/storage/preferences.h"
#include "host/ui/event_system.h"

namespace host {

struct EngineOptions {
  /// Takes the host's keys from the settings.
  void Read(SettingsReader& settings);

  /// Where the preferences are kept; with none they last as long as the engine.
  std::string dataFolder;
  /// The preferences that must be texts: a file where one is not is set aside.
  std::vector<std::string> textPreferences;
  Platform platform = Platform::Android;
  /// The certificate authorities to trust in place of the system's.
  std::string caFile;
  ServiceOutcomes services;
};

/// The phases of a frame, in their order. The joins of background actions are one phase, at both ends.
enum class FramePhase {
  Joins,
  Input,
  Http,
  Physics,
  Updates,
  Routines,
  Clips,
  LateUpdates,
  Destruction,
  Layout,
  Count
};

std::string_view Name(FramePhase phase);

/// The real seconds that each phase of a frame took.
struct PhaseSeconds {
  double& operator[](FramePhase phase) { return seconds[std::size_t(phase)]; }
  double operator[](FramePhase phase) const { return seconds[std::size_t(phase)]; }
  /// The phase that took longest.
  FramePhase Longest() const;

  std::array<double, std::size_t(FramePhase::Count)> seconds{};
};

/// One to a process. It needs no window: whoever owns one feeds it input before a frame and draws after it.
class Engine {
 public:
  /// Without a transport, requests run on threads and take as long as they take.
  explicit Engine(const EngineOptions& options = {}, std::unique_ptr<HttpTransport> transport = nullptr);
  ~Engine();

  /// Advances everything by a sixtieth of a real second, up to and including layout.
  void RunFrame();
  /// How long the phases of the last frame took.
  const PhaseSeconds& LastFramePhases() const { return phases; }

  LocalServices& GetServices() { return services; }

 private:
  Device device;
  Preferences preferences;
  LocalServices services;
  HttpClient http;
  Mixer mixer;
  Physics physics;
  EventSystem eventSystem;
  /// Last, so that it goes first: what ends with it may still use any of the above.
  Scene scene;
  PhaseSeconds phases;
  bool networkLibraryAsked = false;
};

}  // namespace host
