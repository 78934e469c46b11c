/*
 * Opens and feeds the chest content preview: the page of possible items, the card of one item, the
 * chest's description and the percentage toggle. The page, the card and the description are kept
 * in static Refs, so the first run of a command builds the view and later runs give it new data
 * and show it again. Control goes from the page to an item's card, and from the card's Preview
 * button back to the page, which then changes its figure. Data has to be set before Render,
 * because the views read it while they are built.
 */
#include "shop/preview/preview_commands.h"

#include "app/scenes/main_overlay.h"
#include "domain/constants/constants.h"
#include "domain/domain_cache.h"
#include "framework/audio/audio_player.h"
#include "framework/entities/camera.h"
#include "framework/view_kit.h"
#include "items/model/ability.h"
#include "items/model/character.h"
#include "items/model/characters.h"
#include "items/model/my_abilities.h"
#include "items/model/skin.h"
#include "items/model/skins.h"
#include "shop/preview/preview_views.h"
#include "shop/shop_scene.h"

namespace {

/// The player's own copy of an owned item; the catalogue's when the player has none after all.
Ref<Item> OwnCopyOf(const Ref<Item>& item) {
  // A locked item is not owned, so there is no copy to look for and the catalogue's is used.
  if (item->isLocked()) return item;
  const std::string id = item->getId();
  Ref<Item> own;
  if (item->isAbility()) own = MDomainCache::myAbilities->findAbility(id);
  // Default skins are not looked up among the player's skins; for them own stays null and the
  // catalogue's item is returned.
  if (item->isSkin() && !CONSTANTS_SKINS::isDefault(id)) own = MDomainCache::mySkins->find(id);
  if (item->isCharacter()) own = MDomainCache::myCharacters->find(id);
  return own ? own : item;
}

}  // namespace

void EVENT_SHOW_CHEST_CONTENT::ScriptedEvent() {
  // The page makes its buttons once, in RenderPipeline. On a later run Show is enough, and the
  // Filter below fits the same buttons to the new chest.
  if (previewContent) {
    previewContent->SetSharedData(MDomainCache::player, MDomainCache::shopChestPreview, chest).Show();
  } else {
    const Ref<MCanvas> canvas = MFactory::NULL_WORLD(nullptr)->AddRaycaster();
    previewContent = New<PShopChestPreviewContent>(canvas);
    previewContent->SetSharedData(MDomainCache::player, MDomainCache::shopChestPreview, chest).Render();
    previewContent->SetName("LegendartyContentPreview").SetPosition(1168, 0);
  }
  // Runs for a new page and a reused one alike: a reused page still has the scroll position, the
  // previewed look and the visible buttons of its last use.
  previewContent->ResetScroll().ResetFighter().Filter();
  // PShopChestPreviewContent::Close takes back these steps one by one: it shows the shop and the
  // navbar and enables the swipe. A step added here needs its counterpart there.
  SShop::Instance().Hide();
  if (SMainOverlay::IsBuilt()) SMainOverlay::Instance().HideNavbar();
  MCamera::Main()->DisableSwipe(/*toZero=*/false);
}

void EVENT_SHOP_CHEST_CARD_INFO::ScriptedEvent() {
  // The page is held weakly, so it may be gone by the time the button is pressed; then no card is
  // opened.
  const Ref<PShopChestPreviewContent> preview = previewContent.Lock();
  if (!preview) return;
  // An owned item whose copy is missing still shows the catalogue's.
  const Ref<Item> shown = OwnCopyOf(item);
  if (cardInfo) {
    // A reused card needs Update to pass the new item to its parts. A new card skips it, because
    // Render already draws the item that was set before.
    cardInfo->SetSharedData(shown).Update().Show().Animate();
  } else {
    const Ref<MCanvas> canvas = MFactory::NULL_WORLD(preview->Root())->AddRaycaster();
    cardInfo = New<PShopChestContentCardInfo>(canvas);
    cardInfo->SetSharedData(shown).Render().SetName("CardInfo").Animate();
  }
  // The Preview button's command keeps the item it was made with, so it is replaced each time the
  // card gets an item. It comes after Render, which creates that button.
  cardInfo->SetPreviewEvent(preview);
}

void EVENT_SHOP_CHEST_CONTENT_PREVIEW::ScriptedEvent() {
  const Ref<PShopChestPreviewContent> preview = previewContent.Lock();
  // The card closes before the page is checked, so it goes away even when there is no page left to
  // preview on.
  if (const Ref<PShopChestContentCardInfo> info = cardInfo.Lock()) info->Close();
  if (!preview) return;
  // The figure stands above the item buttons, so the list returns to its start before the figure
  // changes.
  preview->ResetScroll();
  // The kind is tested before each cast. An ability is played as an animation, while a character
  // or a skin changes the figure's look; an item of another kind changes nothing.
  if (item->isAbility()) {
    preview->PreviewAbility(*item.To<Ability>());
    MAudioPlayer::Play("GotHitShakeOne");
  } else if (item->isCharacter()) {
    preview->PreviewCharacter(*item.To<Character>());
    MAudioPlayer::Play("halo2");
  } else if (item->isSkin()) {
    preview->PreviewSkin(*item.To<Skin>());
    MAudioPlayer::Play("halo2");
  }
}

void EVENT_SHOP_CHEST_SHOW_INFO::ScriptedEvent() {
  if (chestDesc) {
    chestDesc->SetSharedData(chest).Show().Animate().Update();
    return;
  }
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(chestInfoBoxShop->Root())->OverrideSorting(7).AddRaycaster();
  // The description text is read from the chest during Render, so the chest is set first; later
  // runs replace the text through Update.
  chestDesc = New<PShopChestDesc>(canvas);
  chestDesc->SetSharedData(chest).Render().Animate().SetName("ChestDesc");
}

void EVENT_SHOP_CHEST_RESOLVE_PCT::ScriptedEvent() {
  // i is 1 while this command has the percentages shown and 0 otherwise. It is not read from the
  // box, so the box has to start hidden, and showing or hiding it from elsewhere would put the two
  // out of step.
  if (i != 0) {
    chestInfoBoxShop->HidePCT();
    i = 0;
  } else {
    chestInfoBoxShop->ShowPCT();
    i = 1;
  }
}
