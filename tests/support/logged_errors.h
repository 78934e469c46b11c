// A failure that the game catches and logs fails the test, unless the test expects it.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "host/core/log.h"

/// While one lives, logged errors and missing assets are collected here instead of failing the test. The game's other
/// threads log too, such as the one that writes the preferences.
class LoggedErrors {
 public:
  LoggedErrors();
  LoggedErrors(const LoggedErrors&) = delete;
  ~LoggedErrors();

  std::vector<std::string> Messages() const;

 private:
  mutable std::mutex collecting;
  std::vector<std::string> messages;
  host::LogSink formerSink;
};

/// While one lives, the plain lines of the log are collected here; errors still go where they went before.
class LoggedLines {
 public:
  LoggedLines();
  LoggedLines(const LoggedLines&) = delete;
  ~LoggedLines();

  std::vector<std::string> Lines() const;

 private:
  mutable std::mutex collecting;
  std::vector<std::string> lines;
  host::LogSink formerSink;
};
