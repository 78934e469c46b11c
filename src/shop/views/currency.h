// One counter of the currency bar.
#pragma once

#include <string>

#include "framework/view_kit.h"

/// It keeps a running balance of its own, and never changes the player's.
class PCurrency final : public AMPrefab<PCurrency> {
 public:
  using AMPrefab::AMPrefab;

  PCurrency& SetSharedData(int newCount, std::string newType);
  PCurrency& Update(int newCount);
  /// When animated, the change floats off first and the figure follows a little later.
  PCurrency& Take(int taken, bool animate);
  PCurrency& Add(int added, bool animate);

  /// These hide and show the figure.
  PCurrency& DisableCurrency();
  PCurrency& EnableCurrency();
  PCurrency& SetTextSize(int size);

  /// Blinks when the cached player has less than that.
  PCurrency& CheckIfHasEnough(int cost);
  PCurrency& Blink();

 private:
  void RenderPipeline() override;
  void AnimateChange(const std::string& label);
  Routine iRefreshCurrency();

  Ref<MText> amount;
  Ref<MText> toAddAmount;
  int count = 0;
  std::string type;
};
