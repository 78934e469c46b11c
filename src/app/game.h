// One run of the game, whoever shows it.
#pragma once

#include "app/launch_options.h"
#include "host/engine.h"

/// Applies the options, starts the engine and builds the first scene. One to a process.
class Game {
 public:
  /// Makes the transport for the engine's options, when requests are not to run on threads.
  using TransportMaker = std::function<std::unique_ptr<host::HttpTransport>(const host::EngineOptions&)>;

  /// Throws one clear line for a bad setting.
  explicit Game(const LaunchOptions& options, const TransportMaker& makeTransport = nullptr);

  host::Engine& GetEngine() { return engine; }

 private:
  Game(const host::EngineOptions& options, const TransportMaker& makeTransport);

  host::Engine engine;
};
