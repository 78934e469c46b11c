// Commands that send the player to a page. A position is a page's camera x.
#pragma once

#include "app/navigation/menu_pages.h"
#include "framework/events/scriptable_event.h"

/// Slides the camera to a page, unless it stands there or paging is off.
class EVENT_SWIPE final : public AMScriptableEvent {
 public:
  /// `eventAfterSwipe` runs as soon as the slide has been asked for.
  explicit EVENT_SWIPE(float position, Ref<AMScriptableEvent> eventAfterSwipe = nullptr)
      : position(position), eventAfterSwipe(std::move(eventAfterSwipe)) {}

  /// The page that was asked for last.
  static inline float currentPos = kMainPageX;

 private:
  void ScriptedEvent() override;

  float position;
  Ref<AMScriptableEvent> eventAfterSwipe;
};

/// Gives a page's tab the focus; with `swipe` it also slides there.
class EVENT_NAVBAR_CHANGE final : public AMScriptableEvent {
 public:
  EVENT_NAVBAR_CHANGE(float position, bool swipe)
      : position(position), swipe(swipe), event_swipe(New<EVENT_SWIPE>(position)) {}

  /// The page whose tab has the focus.
  static inline float currentPosition = kMainPageX;

 private:
  void ScriptedEvent() override;

  float position;
  bool swipe;
  Ref<EVENT_SWIPE> event_swipe;
};
