// Commands that close any popup.
#pragma once

#include "framework/events/scriptable_event.h"
#include "framework/views/interfaces.h"

class EVENT_POPUP_CLOSE final : public AMScriptableEvent {
 public:
  explicit EVENT_POPUP_CLOSE(Ref<IMPopup> popup) : popup(std::move(popup)) {}

 private:
  void ScriptedEvent() override { popup->Close(); }

  Ref<IMPopup> popup;
};

/// Closes two popups, in that order.
class EVENT_POPUP_CONFIRM_CLOSE final : public AMScriptableEvent {
 public:
  EVENT_POPUP_CONFIRM_CLOSE(Ref<IMPopup> close1, Ref<IMPopup> close2)
      : close1(std::move(close1)), close2(std::move(close2)) {}

 private:
  void ScriptedEvent() override;

  Ref<IMPopup> close1;
  Ref<IMPopup> close2;
};

/// Opens one kept popup and then closes another. Either may be left out.
class EVENT_STATIC_POPUP_CLOSE final : public AMScriptableEvent {
 public:
  EVENT_STATIC_POPUP_CLOSE(Ref<IMStaticPopup> toOpen, Ref<IMStaticPopup> toClose)
      : toOpen(std::move(toOpen)), toClose(std::move(toClose)) {}

 private:
  void ScriptedEvent() override;

  Ref<IMStaticPopup> toOpen;
  Ref<IMStaticPopup> toClose;
};
