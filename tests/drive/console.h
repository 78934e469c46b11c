// The driver's commands as lines of text.
#pragma once

#include <string>
#include <string_view>

#include "drive/driver.h"
#include "host/core/log.h"

/// While it lives it collects what is logged, for its answers.
class Console {
 public:
  explicit Console(const DriveOptions& options);
  ~Console();

  /// Carries out one command. The answer lists the errors and missing assets since the last one.
  Json Answer(std::string_view line);

 private:
  void Run(std::string_view command, const std::string& argument, Json& answer);

  Json::Array errors;
  Json::Array missingAssets;
  host::LogSink formerSink;
  Driver driver;
};
