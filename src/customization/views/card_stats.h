// The panel of an item's fire, wind and water values.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "framework/views/prefab.h"

class Item;
class MImage;
class MText;
class PFillable;

/// One element's row: a bar, the value, and in green what the next level adds.
class PCardStat final : public AMPrefab<PCardStat> {
 public:
  using AMPrefab::AMPrefab;

  PCardStat& SetSharedData(const Ref<Item>& value, std::string element);
  /// Only the texts; the bar is redrawn by `AnimateFill`.
  PCardStat& Update();
  PCardStat& AnimateFill();
  /// The jolt of an upgrade.
  PCardStat& Animate();
  void RemoveMaterial();

 private:
  void RenderPipeline() override;
  void DrawNextValue();

  Ref<MImage> bg;
  Ref<PFillable> stat;
  Ref<MText> statCurrent;
  Ref<MText> statNext;
  Ref<Item> item;
  std::string type;
  bool hasCards = false;
  double currentLvlValue = 0;
  double nextLvlValue = 0;
  float currentFill = 0;
};

/// Shows the rows of the elements that the item has.
class PCardStats final : public AMPrefab<PCardStats> {
 public:
  using AMPrefab::AMPrefab;

  PCardStats& SetSharedData(Ref<Item> value);
  /// Leaves the bars to `AnimateFills`.
  PCardStats& Update();
  PCardStats& AnimateStats();
  /// The bar of that element, or for any other word all three.
  PCardStats& AnimateFills(std::string_view enchantType = "");
  PCardStats& RemoveMaterial();

 private:
  struct Row {
    PCardStat& view;
    const char* element;
    bool isShown;
  };

  void RenderPipeline() override;
  Ref<PCardStat> CreateRow(const char* element, float y);
  std::array<Row, 3> Rows() const;

  Ref<MImage> bg;
  Ref<PCardStat> fire;
  Ref<PCardStat> water;
  Ref<PCardStat> wind;
  Ref<Item> item;
};
