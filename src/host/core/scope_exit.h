// An action that runs however its scope is left.
#pragma once

#include <functional>
#include <utility>

#include "host/core/log.h"

/// Stopping a routine destroys its locals, so this is how a sequence gives back its locks and blockers.
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(std::function<void()> action) : action(std::move(action)) {}
  ScopeExit(ScopeExit&& other) noexcept : action(std::exchange(other.action, nullptr)) {}
  ScopeExit& operator=(ScopeExit&&) = delete;
  ~ScopeExit() { RunNow(); }

  /// Runs the action here instead of at the end of the scope.
  void RunNow() {
    if (action) host::Guarded("Scope guard", std::exchange(action, nullptr));
  }

  /// Drops the action, for when the sequence has handed on what it held.
  void Dismiss() { action = nullptr; }

 private:
  std::function<void()> action;
};
