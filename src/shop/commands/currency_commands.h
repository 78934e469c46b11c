// Commands around the currency bar.
#pragma once

#include <string>

#include "framework/events/scriptable_pipeline.h"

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
