// Commands of the item info popup.
#pragma once

#include "framework/events/scriptable_event.h"
#include "items/views/item_info.h"

/// Does nothing without a popup.
class EVENT_ITEM_INFO_HIDE final : public AMScriptableEvent {
 public:
  explicit EVENT_ITEM_INFO_HIDE(Ref<PItemInfo> itemInfo) : itemInfo(std::move(itemInfo)) {}

 private:
  void ScriptedEvent() override {
    if (itemInfo) itemInfo->Hide();
  }

  Ref<PItemInfo> itemInfo;
};
