// The popup of the block: its level, what it does, and its upgrade.
#pragma once

#include "framework/views/interfaces.h"
#include "framework/views/prefab.h"
#include "shop/views/price_offer.h"

class Ability;
class MImage;
class MParticle;
class MText;
class PBlocker;
class PButtonBloop;

class PBlockInfo final : public AMPrefab<PBlockInfo>, public IMPopup, public IMPriceOffer {
 public:
  using AMPrefab::AMPrefab;

  // Stores the values without drawing. Call it before Render, and follow a later call with Update
  // for the level and UpdatePrice for the button.
  PBlockInfo& SetSharedData(Ref<Ability> value, int newCost, int newBlockLvl);
  PBlockInfo& Update();
  PBlockInfo& Animate();
  PBlockInfo& PlayUpgradeParticle();
  PBlockInfo& StopUpgradeParticle();

  PBlockInfo& UpdatePrice() override;
  PBlockInfo& Lock() override;
  PBlockInfo& Unlock() override;
  // The popup is hidden and its parts are kept, so it can be shown again without rendering.
  PBlockInfo& Close() override { return Hide(); }

  int getCost() const { return cost; }
  int getBlockLvl() const { return blockLvl; }
  const Ref<PButtonBloop>& UpgradeButton() const { return upgrade; }

 private:
  void RenderPipeline() override;

  Ref<PBlocker> blocker;
  Ref<MImage> frame;
  Ref<MText> title;
  Ref<MText> level;
  Ref<MImage> icon;
  Ref<MImage> stunIcon;
  Ref<MText> stunText;
  Ref<MText> blockDesc;
  Ref<PButtonBloop> upgrade;
  Ref<MParticle> upgradeParticle;
  // Handed to the upgrade command during rendering, so it must be set by then.
  Ref<Ability> block;
  int cost = 0;
  // Both the number shown and what UpdatePrice compares with the highest level.
  int blockLvl = 0;
};
