/*
 * Stores commands in slots made beforehand.
 */
#include "framework/events/pipeline_manager.h"

void MPipelineManager::Add(Ref<AMScriptableEvent> pipelineEvent) {
  // `at` throws before `current` moves, so a failed add changes nothing.
  scriptedEvents.at(current) = std::move(pipelineEvent);
  ++current;
}

Routine MPipelineManager::iStartExecuting(Ref<AMScriptableEvent> /*scriptedEvent*/) { co_await NextFrame(); }
