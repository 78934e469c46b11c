// A list of commands with a fixed capacity.
#pragma once

#include <vector>

#include "framework/events/scriptable_event.h"
#include "host/scene/routine.h"

/// It only collects: neither way of starting it runs a command.
class MPipelineManager final : public Shared {
 public:
  explicit MPipelineManager(int pipelineSize) : done(pipelineSize), scriptedEvents(pipelineSize) {}

  /// Throws when the list is full.
  void Add(Ref<AMScriptableEvent> pipelineEvent);
  void StartExecuting() {}
  Routine iStartExecuting(Ref<AMScriptableEvent> scriptedEvent);

 private:
  std::vector<bool> done;
  std::vector<Ref<AMScriptableEvent>> scriptedEvents;
  int current = 0;
};
