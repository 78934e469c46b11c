// A failure that the game catches and logs fails the test, unless the test expects it.
#pragma once

#include <string>
#include <vector>

#include "host/core/log.h"

/// While one lives, logged errors and missing assets are collected here instead of failing the test.
class LoggedErrors {
 public:
  LoggedErrors();
  LoggedErrors(const LoggedErrors&) = delete;
  ~LoggedErrors();

  const std::vector<std::string>& Messages() const { return messages; }

 private:
  std::vector<std::string> messages;
  host::LogSink formerSink;
};
