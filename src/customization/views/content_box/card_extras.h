// The small panels beside the cards of a content box, and a section's title bar.
#pragma once

#include <string>
#include <vector>

#include "domain/items/item.h"
#include "framework/view_kit.h"

class Character;
class Elixir;
class PToggleButton;

/// One line of the comparison: "+2" in green, "-1" in red, "+0" in white.
class PCBSwapableItemStat final : public AMPrefab<PCBSwapableItemStat> {
 public:
  using AMPrefab::AMPrefab;

  PCBSwapableItemStat& SetSharedData(int value, std::string element);
  PCBSwapableItemStat& Update();

 private:
  void RenderPipeline() override;

  Ref<MText> bonusText;
  int bonus = 0;
  std::string type;
};

/// What a swap card would change in fire, wind and water, and whom a skin is on.
class PCBSwapableItemStats final : public AMPrefab<PCBSwapableItemStats>, public IMUpdatable {
 public:
  using AMPrefab::AMPrefab;

  /// Each difference is the second item's stat less the first's, cut towards zero; the kind of the first decides
  /// whether there are stats at all. The portrait reports the second.
  PCBSwapableItemStats& SetSharedData(const Ref<Item>& itemToEquip, const Ref<Item>& itemToDeequip);
  void Update() override;

  int FireDifference() const { return fireDifference; }
  int WaterDifference() const { return waterDifference; }
  int WindDifference() const { return windDiffence; }

 private:
  void RenderPipeline() override;
  Ref<PCBSwapableItemStat> Line(const std::string& canvasName, int value, const std::string& element, float y);

  Ref<PCBSwapableItemStat> fire;
  Ref<PCBSwapableItemStat> water;
  Ref<PCBSwapableItemStat> wind;
  Ref<MImage> bg;
  Ref<MImage> equipedOn;
  Ref<MCanvas> equipedOnCanvas;
  int fireDifference = 0;
  int waterDifference = 0;
  int windDiffence = 0;
  Ref<Item> itemToEquip;
  Ref<MText> equiedOnText;
};

/// A character's description and flag, beside its card.
class PCBCustomAdditionalDataCharacter final : public AMPrefab<PCBCustomAdditionalDataCharacter> {
 public:
  using AMPrefab::AMPrefab;

  PCBCustomAdditionalDataCharacter& SetSharedData(const Ref<BaseObject>& sharedData);
  /// Only the flag stays.
  PCBCustomAdditionalDataCharacter& HidDescription();

 private:
  void RenderPipeline() override;

  Ref<Character> character;
  Ref<MText> description;
  Ref<MImage> flag;
};

/// An elixir's description and how often it may still be drunk today.
class PCBCustomAdditionalDataElixir final : public AMPrefab<PCBCustomAdditionalDataElixir>, public IMUpdatable {
 public:
  using AMPrefab::AMPrefab;

  PCBCustomAdditionalDataElixir& SetSharedData(const Ref<BaseObject>& sharedData);
  /// Rewrites the daily line only.
  void Update() override;

 private:
  void RenderPipeline() override;

  Ref<MText> description;
  Ref<MText> canDrink;
  Ref<Elixir> elixir;
};

/// A section's title bar, whose button can fold sections away. No screen uses it.
class PCBSectionSplitter final : public AMPrefab<PCBSectionSplitter> {
 public:
  using AMPrefab::AMPrefab;

  PCBSectionSplitter& SetSectionName(const std::string& value);
  PCBSectionSplitter& ColorSpliter(Color color);
  PCBSectionSplitter& Hide();
  /// The button is made the first time only.
  PCBSectionSplitter& SetToggables(std::vector<Ref<IMToggable>> sections);

 private:
  void RenderPipeline() override;

  Ref<PToggleButton> toggleButton;
  Ref<MImage> splitter;
  Ref<MText> sectionName;
  std::vector<Ref<IMToggable>> toggables;
};
