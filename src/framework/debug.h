// The game's trace log.
#pragma once

/// Takes any text or object. The shipped game writes nothing; what must be seen goes to the host's log.
class MDebug {
 public:
  static void Log(const auto& /*message*/) {}
  static void LogWarning(const auto& /*message*/) {}
  static void LogError(const auto& /*message*/) {}
};
