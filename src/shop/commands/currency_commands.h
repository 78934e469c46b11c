// Commands around the currency bar.
#pragma once

#include <string>

#include "framework/events/scriptable_pipeline.h"

class EVENT_NAVBAR_CHANGE;
class PCurrencySpawner;

/// The spawner is kept, so every later burst has the amount of the first.
class PIPELINE_CURRENCY_BURST final : public AMScriptablePipeline {
 public:
  explicit PIPELINE_CURRENCY_BURST(int amount) : amount(amount) {}

 private:
  Routine iPipeline() override;

  static inline Ref<PCurrencySpawner> currencySpawner;

  int amount;
};

/// Leads to the customization page if an upgrade of that element, or with "no" of any, can be paid now.
class EVENT_CURRENCIES_INFO final : public AMScriptableEvent {
 public:
  explicit EVENT_CURRENCIES_INFO(std::string type);

 private:
  void ScriptedEvent() override;

  std::string type;
  Ref<EVENT_NAVBAR_CHANGE> event_navbar_change;
};

/// Leads to the shop's diamond packs, unless the shop is in view or still closed to the player.
class EVENT_DIAMOND_SHOP final : public AMScriptableEvent {
 public:
  explicit EVENT_DIAMOND_SHOP(Ref<EVENT_NAVBAR_CHANGE> event_navbar_change)
      : event_navbar_change(std::move(event_navbar_change)) {}

 private:
  void ScriptedEvent() override;

  Ref<EVENT_NAVBAR_CHANGE> event_navbar_change;
};
