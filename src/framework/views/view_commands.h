// Commands that act on any view. They use the base's `Hide` and `Show`, never a view's own.
#pragma once

#include "framework/events/scriptable_pipeline.h"
#include "framework/views/prefab.h"

/// Hides a view, then runs another command.
class EVENT_REDIRECT_EVENT final : public AMScriptableEvent {
 public:
  EVENT_REDIRECT_EVENT(Ref<AMPrefabBase> hidable, Ref<AMScriptableEvent> toExecute)
      : hidable(std::move(hidable)), toExecute(std::move(toExecute)) {}

 private:
  void ScriptedEvent() override { hidable->Hide(); }
  Ref<AMScriptableEvent> SetNext() override { return toExecute; }

  Ref<AMPrefabBase> hidable;
  Ref<AMScriptableEvent> toExecute;
};

/// Shows a view after some game seconds, unless it is gone by then.
class PIPELINE_DELAY_SHOW final : public AMScriptablePipeline {
 public:
  PIPELINE_DELAY_SHOW(Ref<AMPrefabBase> view, float delay) : view(std::move(view)), delay(delay) {}

 private:
  Routine iPipeline() override;

  Ref<AMPrefabBase> view;
  float delay;
};
