/*
 * Passes each message to the one current sink, under a mutex that also guards replacing it.
 */
#include "host/core/log.h"

#include <fmt/format.h>

#include <mutex>

namespace host {
namespace {

void Print(LogLevel level, std::string_view message) {
  const std::string_view prefix = level == LogLevel::Error          ? "error: "
                                  : level == LogLevel::MissingAsset ? "missing asset: "
                                                                    : "";
  fmt::print(stderr, "{}{}\n", prefix, message);
}

std::mutex sinkMutex;
LogSink currentSink = Print;

// The sink runs while the lock is held, so calls from several threads never overlap. It must not
// log or replace the sink itself, as the mutex is not recursive and would never be acquired.
void Write(LogLevel level, std::string_view message) {
  const std::scoped_lock lock(sinkMutex);
  currentSink(level, message);
}

}  // namespace

LogSink SetLogSink(LogSink sink) {
  const std::scoped_lock lock(sinkMutex);
  return std::exchange(currentSink, std::move(sink));
}

void Log(std::string_view message) { Write(LogLevel::Info, message); }

void LogError(std::string_view message) { Write(LogLevel::Error, message); }

void LogMissingAsset(std::string_view path) { Write(LogLevel::MissingAsset, path); }

// Throws the failure again to learn its type, so it must hold an exception. Only a
// `std::exception` has a text to log.
void LogFailure(std::string_view where, const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    LogError(fmt::format("{}: {}", where, error.what()));
  } catch (...) {
    LogError(fmt::format("{}: unknown failure", where));
  }
}

}  // namespace host
