// The popup that shows every item of one belt.
#pragma once

#include <vector>

#include "framework/view_kit.h"
#include "progression/all_progress/belt_items.h"

class PBlocker;
class PCBDummySectionFix;

/// An item's icon, grey while it is locked. A tap opens its card info.
class PSimpleCard final : public AMPrefab<PSimpleCard> {
 public:
  using AMPrefab::AMPrefab;

  PSimpleCard& SetSharedData(Ref<Item> newItem) { return After(item = std::move(newItem)); }
  PSimpleCard& Update();

 private:
  void RenderPipeline() override;

  Ref<MButton> icon;
  Ref<Item> item;
};

/// The cards in a grid, under a count of those collected for each rarity.
class PAllProgressCards final : public AMPrefab<PAllProgressCards>, public IMPopup {
 public:
  using AMPrefab::AMPrefab;

  PAllProgressCards& SetSharedData(BeltItems newItems) { return After(items = std::move(newItems)); }
  PAllProgressCards& Update();
  PAllProgressCards& Animate();
  PAllProgressCards& Close() override { return Hide(); }

 private:
  void RenderPipeline() override;
  Ref<MText> RenderRarityLine(Rareness rareness, const std::string& name, float posY);
  void UpdateCount(MText& count, Rareness rareness) const;
  void UpdateCards();

  Ref<PBlocker> blocker;
  Ref<MScrollView> scrollView;
  Ref<PCBDummySectionFix> topOffset;
  Ref<MCanvas> content;
  Ref<PCBDummySectionFix> bottomOffset;
  Ref<MText> commonCount;
  Ref<MText> rareCount;
  Ref<MText> epicCount;
  Ref<MText> legendaryCount;
  std::vector<Ref<PSimpleCard>> cards;
  Ref<MButton> close;
  Ref<MText> closeTxt;

  BeltItems items;
};
