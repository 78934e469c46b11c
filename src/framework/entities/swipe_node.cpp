/*
 * Supplies a menu page's swipe thresholds, scaled by the main camera's resistance, and runs the
 * page's arrival commands in order.
 */
#include "framework/entities/swipe_node.h"

#include "framework/entities/camera.h"

namespace {

// The resistance is read at each call, so a change on the camera counts at once: a stored 20 with
// a resistance of 1.5 gives 30.
float WithResistance(float treshold) { return treshold * float(MCamera::Main()->GetSwipeResistance()); }

}  // namespace

MSwipeNode::MSwipeNode(float position, float swipeTresholdLeft, float swipeTresholdRight,
                       std::vector<Ref<AMScriptableEvent>> scriptedEvent)
    : position(position),
      swipeTresholdLeft(swipeTresholdLeft),
      swipeTresholdRight(swipeTresholdRight),
      scriptedEvents(std::move(scriptedEvent)) {}

float MSwipeNode::GetTresholdLeft() const { return WithResistance(swipeTresholdLeft); }

float MSwipeNode::GetTresholdRight() const { return WithResistance(swipeTresholdRight); }

MSwipeNode& MSwipeNode::SetTreshold(float valueLeft, float valueRight) {
  swipeTresholdLeft = valueLeft;
  swipeTresholdRight = valueRight;
  return *this;
}

MSwipeNode& MSwipeNode::ExecuteEvents() {
  for (const Ref<AMScriptableEvent>& scriptedEvent : scriptedEvents) {
    // Empty entries in the list are skipped.
    if (scriptedEvent) scriptedEvent->Execute();
  }
  return *this;
}
