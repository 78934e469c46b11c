// One page of the main menu, as its swiper sees it.
#pragma once

#include <vector>

#include "framework/events/scriptable_event.h"

/// Thresholds are the drags that start a swipe, on a screen that spans -100 to 100.
class MSwipeNode final : public Shared {
 public:
  MSwipeNode(float position, float swipeTresholdLeft, float swipeTresholdRight,
             std::vector<Ref<AMScriptableEvent>> scriptedEvent);

  /// The camera's x on this page.
  float GetPosition() const { return position; }
  /// Multiplied by the camera's swipe resistance.
  float GetTresholdLeft() const;
  float GetTresholdRight() const;
  MSwipeNode& SetTreshold(float valueLeft, float valueRight);
  /// Runs the commands for arriving on the page.
  MSwipeNode& ExecuteEvents();

 private:
  float position;
  float swipeTresholdLeft;
  float swipeTresholdRight;
  std::vector<Ref<AMScriptableEvent>> scriptedEvents;
};
