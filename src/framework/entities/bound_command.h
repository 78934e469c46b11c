// Where a widget keeps its command.
#pragma once

#include "framework/events/scriptable_event.h"
#include "host/scene/component.h"

/// A command often holds the view that holds the widget. Kept on the node, it goes when the node does.
class BoundCommand final : public host::Component {
 public:
  void ExecuteIfAny() const {
    if (scriptedEvent) scriptedEvent->Execute();
  }

  Ref<AMScriptableEvent> scriptedEvent;
};
