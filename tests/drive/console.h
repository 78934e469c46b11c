// The driver's commands as lines of text.
#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "drive/driver.h"
#include "host/core/scope_exit.h"

/// While it lives it collects what is logged, for its answers.
class Console {
 public:
  explicit Console(const DriveOptions& options);
  /// What the game logs as it ends goes to the former sink, as no answer will report it.
  ~Console() { restoreSink.RunNow(); }

  /// Carries out one command. The answer lists the errors and missing assets since the last one.
  Json Answer(std::string_view line);

 private:
  void Run(std::string_view command, const std::string& argument, Json& answer);

  /// What is logged comes from the game's other threads too, such as the one that writes the preferences.
  std::mutex logging;
  Json::Array errors;
  Json::Array missingAssets;
  /// Before the driver, so that it also runs when the game refuses to start.
  ScopeExit restoreSink;
  Driver driver;
};
