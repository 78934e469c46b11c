// Turns the raw pointer into presses, clicks and drags on interface nodes.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "host/scene/handle.h"
#include "host/ui/pointer_handlers.h"

namespace host {

class Node;

/// There is one at a time, owned by the engine.
class EventSystem {
 public:
  EventSystem();
  EventSystem(const EventSystem&) = delete;
  ~EventSystem();

  /// Throws when there is none.
  static EventSystem& Current();

  /// The switch of all interface input. A press under way when it goes off is cancelled.
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value) { enabled = value; }

  /// The node that has the keyboard, or null.
  Node* Selected() const { return selected.Get(); }
  void Select(Node* node);

  /// Asked whenever a press has moved. Once it says yes, the press is a gesture of the game's own and clicks nothing.
  void SetGestureTest(std::function<bool()> test) { isGesture = std::move(test); }

  /// The engine's side: delivers this frame's pointer.
  void Deliver();

 private:
  struct Press {
    PointerEvent event;
    Handle<Node> pressed;
    Handle<Node> clickable;
    std::vector<Handle<Node>> dragged;
    bool dragging = false;
  };

  void BeginPress();
  void MovePress();
  void BeginDrag();
  void GiveUpClick();
  void EndPress(bool cancelled);

  std::optional<Press> press;
  Handle<Node> selected;
  std::function<bool()> isGesture;
  bool enabled = true;
};

}  // namespace host
