// What each reward slot of a chest can hold, as the unlock popup and the shop's chest offer show it.
#pragma once

#include <array>
#include <vector>

#include "domain/model/rareness.h"
#include "framework/view_kit.h"
#include "shop/preview/preview_commands.h"

class Chest;
class RandomRewardAll;
class RandomRewardCard;
class Reward;

/// One slot of the unlock popup: a picture, the possible amount and a word for the kind.
class PChestSlotDesc final : public AMPrefab<PChestSlotDesc>, public IMUpdatable {
 public:
  using AMPrefab::AMPrefab;

  PChestSlotDesc& SetSharedData(std::vector<Ref<RandomRewardAll>> sharedData, std::string type);
  void Update() override { Populate(); }
  /// Shows one of the chest's own prizes instead.
  PChestSlotDesc& ConvertToTutorial(const Ref<Reward>& reward);

  /// The three special chests use the legendary pictures.
  static std::string ShopChestsHack(const std::string& type);
  static int FontByLength(const std::string& word) { return word.size() < 9 ? 50 : 38; }

 private:
  void RenderPipeline() override;
  void Populate();
  void CreateSingleElement();
  void ShowAmount();

  Ref<MImage> slotImg;
  Ref<MText> amount;
  Ref<MText> type;
  std::vector<Ref<RandomRewardAll>> rewards;
  std::string amountText;
  std::string chestType;
};

class PChestInfoBox final : public AMPrefab<PChestInfoBox>, public IMUpdatable {
 public:
  static constexpr int kMaxSlots = 8;

  using AMPrefab::AMPrefab;

  PChestInfoBox& SetSharedData(const Ref<BaseObject>& sharedData);
  /// Builds the rows that the first chest did not have, and hides those that this one lacks.
  void Update() override;
  PChestInfoBox& SetContentPosition(float posY);
  PChestInfoBox& ModifyForShop();
  PChestInfoBox& ConvertToTutorial();

  const std::array<Ref<PChestSlotDesc>, kMaxSlots>& Slots() const { return slots; }

 private:
  void RenderPipeline() override;
  void PopulateSlots();
  Ref<PChestSlotDesc> BuildSlot(std::vector<Ref<RandomRewardAll>> items);

  Ref<MSVContent> content;
  std::array<Ref<PChestSlotDesc>, kMaxSlots> slots;
  Ref<Chest> chest;
};

/// One slot of the shop's offer: the amounts by rarity, with their chances behind a toggle.
class PChestSlotDescShop final : public AMPrefab<PChestSlotDescShop>, public IMUpdatable {
 public:
  using AMPrefab::AMPrefab;

  PChestSlotDescShop& SetSharedData(std::vector<Ref<RandomRewardAll>> sharedData, int slotPosition, std::string type);
  void Update() override;
  PChestSlotDescShop& ShowPCT();
  PChestSlotDescShop& HidePCT();

 private:
  void RenderPipeline() override;
  void Populate();
  void SpawnSlot(const Ref<RandomRewardCard>& randomRewardCard, Rareness rareness, Color color, int i);
  void AddPercent(const Ref<MText>& line, const std::string& text, Color color, float x);
  int ShownLines() const;

  Ref<MImage> slotImg;
  std::vector<Ref<MText>> amounts;
  std::vector<Ref<MText>> percents;
  Ref<MText> type;
  std::vector<Ref<RandomRewardAll>> rewards;
  int slotPosition = 0;
  std::string amountText;
  std::string chestType;
};

class PChestInfoBoxShop final : public AMPrefab<PChestInfoBoxShop>, public IMUpdatable, public IMChestPercentages {
 public:
  using AMPrefab::AMPrefab;

  PChestInfoBoxShop& SetSharedData(Ref<Chest> value);
  void Update() override;
  void ShowPCT() override;
  void HidePCT() override;

 private:
  void RenderPipeline() override;
  void PopulateSlots();
  void BindInfo();

  Ref<MButton> togglePct;
  Ref<MButton> info;
  Ref<MSVContent> content;
  std::array<Ref<PChestSlotDescShop>, PChestInfoBox::kMaxSlots> slots;
  Ref<Chest> chest;
};
