// The platform log, and the catching of failures so that the game can go on.
#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

namespace host {

enum class LogLevel { Info, Error, MissingAsset };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Replaces the sink, which at first prints to the standard error stream, and returns the former one.
LogSink SetLogSink(LogSink sink);

/// These may be called from any thread.
void Log(std::string_view message);
void LogError(std::string_view message);
void LogMissingAsset(std::string_view path);
void LogFailure(std::string_view where, const std::exception_ptr& failure);

/// Runs an action. A failure ends it, is logged, and goes no further. Returns whether it ran to its end.
template <class Action>
bool Guarded(std::string_view where, Action&& action) {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (...) {
    LogFailure(where, std::current_exception());
    return false;
  }
}

}  // namespace host
