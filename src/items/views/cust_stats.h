// The gauges of the player's strength in the four elements.
#pragma once

#include <string>

#include "framework/views/prefab.h"
#include "host/scene/routine.h"

class MButton;
class MImage;
class MText;
class PFillable;
class Player;

/// One gauge. A tap explains its element.
class PCustStat final : public AMPrefab<PCustStat> {
 public:
  using AMPrefab::AMPrefab;

  PCustStat& SetSharedData(Ref<Player> value, std::string element);
  /// If the value has changed, shows the difference and then the new value.
  PCustStat& Update();

  /// For a gauge on the right of the screen.
  PCustStat& ReverseFillOrigin();
  PCustStat& SetTextPosForReversed();

 private:
  void RenderPipeline() override;
  void SetToAdd();
  Routine iUpdateStat();
  int Value() const;

  Ref<MButton> btn;
  Ref<MImage> statBg;
  Ref<PFillable> stat;
  /// Also the memory of what was shown last.
  Ref<MText> baseValue;
  Ref<MText> maxValue;
  Ref<MText> toAdd;
  std::string statName;
  int toAddValue = 0;
  Ref<Player> player;
};

/// Fire and wind on the left of the fighter, water and earth on the right. They show the cache's player.
class PCustStats final : public AMPrefab<PCustStats> {
 public:
  using AMPrefab::AMPrefab;

  PCustStats& Update();

 private:
  void RenderPipeline() override;
  Ref<PCustStat> CreateRow(const char* element, float x, float y);

  Ref<PCustStat> fire;
  Ref<PCustStat> water;
  Ref<PCustStat> wind;
  Ref<PCustStat> earth;
};
