// Commands for tests to bind and to watch.
#pragma once

#include <functional>

#include "framework/events/scriptable_event.h"

/// Runs an action, and then a successor if it has one.
class ActionEvent final : public AMScriptableEvent {
 public:
  explicit ActionEvent(std::function<void()> action, Ref<AMScriptableEvent> successor = nullptr)
      : action(std::move(action)), successor(std::move(successor)) {}

 private:
  void ScriptedEvent() override { action(); }
  Ref<AMScriptableEvent> SetNext() override { return successor; }

  std::function<void()> action;
  Ref<AMScriptableEvent> successor;
};

class CountingEvent final : public AMScriptableEvent {
 public:
  int count = 0;

 private:
  void ScriptedEvent() override { ++count; }
};
