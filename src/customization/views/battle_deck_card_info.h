// The popup that describes any item, with nothing to do but close it.
#pragma once

#include "customization/views/item_details.h"
#include "framework/views/interfaces.h"
#include "framework/views/prefab.h"

class MImage;
class PBattleDeckCard;
class PBlocker;
class PButtonBloop;

class PBattleDeckCardInfo final : public AMPrefab<PBattleDeckCardInfo>, public IMPopup {
 public:
  using AMPrefab::AMPrefab;

  PBattleDeckCardInfo& SetSharedData(Ref<Item> value);
  PBattleDeckCardInfo& Update();
  /// Brings it in.
  PBattleDeckCardInfo& Animate();
  PBattleDeckCardInfo& Close() override { return Hide(); }

 private:
  void RenderPipeline() override;

  Ref<PBlocker> blocker;
  Ref<MImage> bg;
  Ref<PBattleDeckCard> deckCard;
  ItemDetails details;
  Ref<PButtonBloop> close;
  Ref<Item> item;
};
