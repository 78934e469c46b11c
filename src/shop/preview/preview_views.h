// What a shop chest may hold: a page of its possible items under the player's figure, an item's card, and the chest's
// story.
#pragma once

#include <vector>

#include "framework/view_kit.h"

// These types occur below only as references and as the targets of Ref, so names are enough here
// and the source file includes their headers.
class Ability;
class Character;
class Chest;
class ChestPreviewItems;
class Item;
class MParticle;
class MScrollView;
class PBattleDeckCard;
class PBlocker;
class PButtonBloop;
class PCardStats;
class PCardsBarNew;
class PFighterUI;
class Player;
class Skin;

// A page that is built once and then reused: SetSharedData, then Render the first time or Show
// later, then ResetScroll, ResetFighter and Filter.
class PShopChestPreviewContent final : public AMPrefab<PShopChestPreviewContent>, public IMPopup {
 public:
  using AMPrefab::AMPrefab;

  // Stores the values only; call it before Render and before Filter, which read them.
  PShopChestPreviewContent& SetSharedData(Ref<Player> value, Ref<ChestPreviewItems> preview, Ref<Chest> shown);
  /// Shows only what the chest can give at the player's belt.
  PShopChestPreviewContent& Filter();
  PShopChestPreviewContent& ResetScroll();
  /// The player's own look again.
  PShopChestPreviewContent& ResetFighter();
  // The three previews act on the figure alone and add up until ResetFighter.
  PShopChestPreviewContent& PreviewAbility(const Ability& ability);
  PShopChestPreviewContent& PreviewCharacter(const Character& character);
  PShopChestPreviewContent& PreviewSkin(const Skin& skin);
  /// Back to the shop.
  IMPopup& Close() override;

  // Holds a button for each item the page was rendered with, including those that Filter has
  // hidden.
  const std::vector<Ref<MButton>>& Buttons() const { return buttons; }

 private:
  void RenderPipeline() override;
  void Halo();

  Ref<Player> player;
  Ref<ChestPreviewItems> chestPreview;
  Ref<Chest> chest;
  Ref<MImage> background;
  Ref<MScrollView> scrollView;
  Ref<PFighterUI> fighterUI;
  // May be null, which Halo checks before it plays the effect.
  Ref<MParticle> halo;
  Ref<MCanvas> buttonsHolder;
  // Button i belongs to item i of the collection; Filter relies on that.
  std::vector<Ref<MButton>> buttons;
  Ref<MButton> close;
  Ref<MText> closeTxt;
};

// The card of one item, reused for the next. After a change of item it needs Update for its parts
// and SetPreviewEvent for its button.
class PShopChestContentCardInfo final : public AMPrefab<PShopChestContentCardInfo>, public IMPopup {
 public:
  using AMPrefab::AMPrefab;

  PShopChestContentCardInfo& SetSharedData(Ref<Item> value);
  PShopChestContentCardInfo& Update();
  PShopChestContentCardInfo& Animate();
  // Call it after Render, which creates the button, and again for each new item.
  PShopChestContentCardInfo& SetPreviewEvent(const Ref<PShopChestPreviewContent>& previewContent);
  IMPopup& Close() override;

 private:
  void RenderPipeline() override;
  void Draw();

  Ref<Item> item;
  Ref<PBlocker> blocker;
  Ref<MImage> bg;
  Ref<MText> name;
  Ref<MText> rarity;
  Ref<PBattleDeckCard> deckCard;
  Ref<PCardStats> stats;
  Ref<PCardsBarNew> cardsBar;
  Ref<PButtonBloop> close;
  Ref<PButtonBloop> preview;
};

// Shows a chest's description in a popup that is kept and refilled through SetSharedData and
// Update.
class PShopChestDesc final : public AMPrefab<PShopChestDesc>, public IMPopup {
 public:
  using AMPrefab::AMPrefab;

  PShopChestDesc& SetSharedData(Ref<Chest> value);
  PShopChestDesc& Update();
  PShopChestDesc& Animate();
  IMPopup& Close() override;

 private:
  void RenderPipeline() override;

  Ref<Chest> chest;
  Ref<PBlocker> blocker;
  Ref<MImage> bg;
  Ref<MText> title;
  Ref<MText> content;
  Ref<PButtonBloop> close;
};
