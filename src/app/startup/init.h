// The start-up behaviour.
#pragma once

#include <optional>
#include <string>

#include "host/scene/behaviour.h"

/// Prepares the process and then loads, behind the splash, until the menu builder or the first run takes over. Its
/// routines are its own, so a reload does not stop them. A step that fails stops it for good, with a tip on the splash.
class MInit final : public host::Behaviour {
 public:
  /// Throws before it has started.
  static MInit& Instance() { return *instance; }

  /// From the splash to the choice between an account and the first run.
  void LoadServerData() { StartRoutine(iLoadServerData()); }
  /// From the version check to the player's whole state.
  void GetDataFromServer() { StartRoutine(iGetDataFromServer()); }
  /// Runs the menu builder as soon as `ServerLoaded` holds.
  void LoadApp() { StartRoutine(iLoadApp()); }
  /// Ends once the network can be reached; until then the splash says so.
  Routine CheckInternet();

  /// A development scene to open once the menus are up, as `dev_scenes::Open` reads it.
  static inline std::optional<std::string> requestedScene;

  /// Whether the player and the bundle are in the cache. It is false again during a reload.
  bool ServerLoaded = false;
  bool InternetOK = false;

 private:
  void Start() override;
  void OnDestroy() override;
  static void SetScenePointers();

  Routine iLoadServerData();
  Routine iGetDataFromServer();
  Routine iLoadApp();

  static inline host::Handle<MInit> instance;
};
