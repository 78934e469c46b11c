/*
 * Builds and runs the three views of the chest preview: the page with the figure and the item
 * buttons, an item's card and the chest's description. SetSharedData only stores what to show;
 * Render builds the widgets from it, and Filter or Update brings widgets that already exist up to
 * date. The page filters its buttons by the player's belt and the chest's odds, and its Preview
 * methods change the figure alone, never the player. Closing hides a view without destroying it,
 * so it can be filled and shown again.
 */
#include "shop/preview/preview_views.h"

#include "app/scenes/main_overlay.h"
#include "chests/model/chest.h"
#include "chests/model/chest_deffinition.h"
#include "chests/model/chest_preview_items.h"
#include "customization/views/battle_deck.h"
#include "customization/views/card_stats.h"
#include "customization/views/cards_bar.h"
#include "customization/views/fighter_ui.h"
#include "domain/constants/constants.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/effects/particle.h"
#include "framework/entities/camera.h"
#include "framework/entities/scroll_content.h"
#include "framework/entities/scroll_view.h"
#include "framework/widgets/buttons/button_bloop.h"
#include "framework/widgets/popups/blocker.h"
#include "framework/widgets/popups/popup_commands.h"
#include "items/model/ability.h"
#include "items/model/character.h"
#include "items/model/skin.h"
#include "shop/preview/preview_commands.h"
#include "shop/shop_scene.h"
#include "shop/views/page/shop_sections.h"

namespace {

// Both popups add itemInfo/itemInfoShow with automatic play turned off and start it under this
// name in Animate, so the two have to change together.
constexpr const char* kShowClip = "itemInfoShow";
/// The reward slots of a shop chest that give skins, characters and moves.
constexpr int kSkinSlot = 2;
constexpr int kCharacterSlot = 3;
constexpr int kAbilitySlot = 4;

// The place of a belt in BELTS, used as its rank, so the order of that list matters. An unknown
// name gives -1, which ranks below the first belt.
int BeltIndex(std::string_view belt) {
  const auto& belts = CONSTANTS::BELTS;
  const auto found = std::find(belts.begin(), belts.end(), belt);
  return found == belts.end() ? -1 : int(found - belts.begin());
}

/// The odds of a slot at a belt. The last belt has no table of its own and uses the one below it.
Ref<RandomRewardCard> OddsAt(const std::string& type, const std::string& belt, int slot) {
  // The belt's own table is asked first, and one step down is tried when it gives nothing. With no
  // rewards at index 3, index 2 is asked, but not index 1. The test index > 0 keeps both the first
  // belt (0) and an unknown one (-1) from reading before the start of BELTS. Only the first reward
  // of the slot counts, and null means that the slot gives nothing.
  const ChestDeffinitions& definitions = *MDomainCache::chestDeffinitions;
  std::vector<Ref<RandomRewardAll>> rewards = definitions.getChestRewardAtSlot(type, belt, slot);
  const int index = BeltIndex(belt);
  if (rewards.empty() && index > 0) rewards = definitions.getChestRewardAtSlot(type, CONSTANTS::BELTS[index - 1], slot);
  return rewards.empty() ? nullptr : rewards.front()->getAsItemCard();
}

// Missing odds count as no chance, so a chest without a reward in a slot shows no item of that
// slot's kind.
bool Allowed(const Ref<RandomRewardCard>& odds, Rareness rareness) { return odds && odds->getChanse(rareness) != 0; }

// The cast relies on isAbility being true just for objects of type Ability.
std::string IconOf(const Item& item) {
  return item.isAbility() ? static_cast<const Ability&>(item).getBaseIcon() : item.getIcon();
}

}  // namespace

// The page.

PShopChestPreviewContent& PShopChestPreviewContent::SetSharedData(Ref<Player> value, Ref<ChestPreviewItems> preview,
                                                                  Ref<Chest> shown) {
  // Nothing is redrawn here. Before the first Render this supplies what RenderPipeline reads; on a
  // reused page Filter and ResetFighter have to follow for the new values to show.
  player = std::move(value);
  chestPreview = std::move(preview);
  chest = std::move(shown);
  return *this;
}

// Needs the player and the preview items to be set. The chest is not used until Filter, so every
// item of the collection gets a button here, whatever the chest can give.
void PShopChestPreviewContent::RenderPipeline() {
  const Ref<MCanvas> bgCanvas = MFactory::NULL_WORLD(root);
  bgCanvas->SetName("BG");
  background = MFactory::CreateMImage(bgCanvas, MSpriteCache::Get("Main_BG"), "BG", 0, 0, 3);
  background->BlockInput();
  scrollView = MFactory::CreateMScrollView(root, nullptr, "scrollView", Layout::VERTICAL, 0, -22, 1);
  // A taller screen shows more above and below the list, which would be cut off below the currency bar where that keeps
  // to the top edge: there it reaches further by as much, and the list keeps to that edge, as the daily track does.
  scrollView->MakeBaseTransparent().SetSize(1120, 2169 + 2 * MCamera::BelowTheDesign());
  const Ref<MSVContent> content = scrollView->Content();
  content->SetVerticalLayoutParams(Anchor::MiddleCenter, 10);
  // Leaves 1055 of height free at the top of the list for the figure, which takes no room in the
  // layout itself.
  New<PShopSectionDummy>(MFactory::NULL_WORLD(content))->Render().SetName("DummySection1").SetHeight(1055);
  fighterUI = New<PFighterUI>(MFactory::NULL_WORLD(content))->SetSharedData(player).Render();
  // The figure is placed by hand but stays a child of the content, so it scrolls with the list. A
  // new height for the first dummy section has to be matched by this position.
  fighterUI->SetScale(0.28f).SetName("Fighter").ReloadFighter().IgnoreLayoutAndForcePos(-641, 0);
  halo = MParticle::Create(fighterUI->Root(), "Halo_GUI", true, false, -649, 1248);
  New<PShopSectionDummy>(MFactory::NULL_WORLD(content))->Render().SetName("DummySection2").SetHeight(35);
  buttonsHolder = MFactory::NULL_WORLD(content)->AddRaycaster().AddGridLayout();
  buttonsHolder->SetGridLayoutParams(256, 256, 0, 0, 4).SetName("ButtonsHolder");
  New<PShopSectionDummy>(MFactory::NULL_WORLD(content))->Render().SetName("DummySection3").SetHeight(270);
  // The page owns the buttons and their commands point back to it, so the commands get a weak
  // reference and do not keep the page alive.
  const WeakRef<PShopChestPreviewContent> self(Ref(*this));
  // One button is added for each item, in the order of the collection. Filter pairs the two by
  // index, so skipping an item here would show and hide the wrong buttons.
  for (const Ref<Item>& item : chestPreview->getCollection()) {
    const Ref<MButton> button =
        MFactory::CreateMButton(buttonsHolder, MSpriteCache::Get(IconOf(*item)), item->getName(),
                                New<EVENT_SHOP_CHEST_CARD_INFO>(self, item), 0, 0, 1);
    button->EnableBloopAndTrackHolding("cardOnSelect");
    buttons.push_back(button);
  }
  // The close bar hangs on the root and not on the scrolled content, so it stays in place while
  // the list moves.
  close = MFactory::CreateCloseBar(root, New<EVENT_POPUP_CLOSE>(Ref<IMPopup>(Ref(*this))));
  closeTxt = MFactory::CreateMText(close, "Close", "closeTxt", 0, 11, 70);
}

PShopChestPreviewContent& PShopChestPreviewContent::Filter() {
  // An item has to pass the belt test and then the odds for its kind. With the player at index 2,
  // an item at index 3 is hidden whatever its odds, and one at index 2 is shown only if the chance
  // for its rareness is not zero. An item whose belt is unknown ranks -1 and passes the belt test
  // whenever the player's belt is known.
  const std::string belt = player->getBelt();
  const int playerBelt = BeltIndex(belt);
  const std::string type = chest->getType();
  const Ref<RandomRewardCard> skins = OddsAt(type, belt, kSkinSlot);
  const Ref<RandomRewardCard> characters = OddsAt(type, belt, kCharacterSlot);
  const Ref<RandomRewardCard> abilities = OddsAt(type, belt, kAbilitySlot);
  const auto& items = chestPreview->getCollection();
  // The buttons date from Render while SetSharedData may have brought another collection since, so
  // the loop stops at the shorter of the two.
  for (std::size_t i = 0; i < items.size() && i < buttons.size(); ++i) {
    const Item& item = *items[i];
    bool shown = BeltIndex(item.getBelt()) <= playerBelt;
    if (item.isSkin()) shown = shown && Allowed(skins, item.getRareness());
    if (item.isCharacter()) shown = shown && Allowed(characters, item.getRareness());
    if (item.isAbility()) shown = shown && Allowed(abilities, item.getRareness());
    // A default skin stays hidden even when the odds would allow its rareness.
    if (item.isSkin() && static_cast<const Skin&>(item).isDefault()) shown = false;
    // Hidden buttons have to be shown again as well, because the same button may have been hidden
    // for an earlier chest or belt.
    shown ? buttons[i]->Show() : buttons[i]->Hide();
  }
  return *this;
}

PShopChestPreviewContent& PShopChestPreviewContent::ResetScroll() { return After(scrollView->SetScroll(0)); }

// The previews dress only the figure and leave the player untouched, so handing over the player
// again and reloading drops whatever was tried on.
PShopChestPreviewContent& PShopChestPreviewContent::ResetFighter() {
  return After(fighterUI->SetSharedData(player).ReloadFighter());
}

// Stopping first makes the effect start over when a second preview comes while it is still
// playing. Without an effect nothing happens.
void PShopChestPreviewContent::Halo() {
  if (!halo) return;
  halo->Stop();
  halo->Play();
}

// Only plays the ability's movement; a look that was put on by an earlier preview stays, and there
// is no halo.
PShopChestPreviewContent& PShopChestPreviewContent::PreviewAbility(const Ability& ability) {
  return After(fighterUI->Animate(ability.getAnimationName()));
}

PShopChestPreviewContent& PShopChestPreviewContent::PreviewCharacter(const Character& character) {
  fighterUI->SetCharacter(character.getEquipName());
  Halo();
  return *this;
}

PShopChestPreviewContent& PShopChestPreviewContent::PreviewSkin(const Skin& skin) {
  // Each kind of skin replaces its own part and leaves the others, so kimono, gloves and feet
  // previewed one after another are worn together until ResetFighter.
  if (skin.isKimono()) fighterUI->SetKimono(skin.getEquipName());
  if (skin.isGloves()) fighterUI->SetGloves(skin.getEquipName());
  if (skin.isFeet()) fighterUI->SetFeet(skin.getEquipName());
  Halo();
  return *this;
}

// The counterpart of EVENT_SHOW_CHEST_CONTENT, which hid the shop and the navbar and turned off
// the swipe. The page itself is only hidden, and that command's static Ref keeps it for the next
// chest.
IMPopup& PShopChestPreviewContent::Close() {
  Hide();
  SShop::Instance().Show();
  if (SMainOverlay::IsBuilt()) SMainOverlay::Instance().ShowNavbar();
  MCamera::Main()->EnableSwipe();
  return *this;
}

// An item's card.

PShopChestContentCardInfo& PShopChestContentCardInfo::SetSharedData(Ref<Item> value) {
  item = std::move(value);
  return *this;
}

void PShopChestContentCardInfo::RenderPipeline() {
  // One command serves both the blocker and the Close button, so a tap beside the card does the
  // same as the button.
  const auto hide = New<EVENT_POPUP_CLOSE>(Ref<IMPopup>(Ref(*this)));
  blocker = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("blocker");
  blocker->SetScriptedEvent(hide);
  bg = MFactory::CreateMImage(root, MSpriteCache::Get("Popup_Stone_Small_2"), "bg", 0, 0, 1);
  // Keeps taps on the card itself from reaching the blocker behind it, which would close the card.
  bg->BlockInput();
  const Ref<MCanvas> buttons = MFactory::NULL_WORLD(bg)->AddRaycaster();
  close = New<PButtonBloop>(MFactory::NULL_WORLD(buttons))->Render().SetName("CloseBtn");
  close->SetTextProperties("Close", 0, 20, 100).SetScriptedEvent(hide).SetPosition(-146.5f, -235);
  // The button has no command yet; SetPreviewEvent gives it one once the card is built.
  preview = New<PButtonBloop>(MFactory::NULL_WORLD(buttons))->Render().SetName("PreviewBtn");
  preview->SetTextProperties("Preview", 0, 20, 100).SetGreen().SetPosition(145, -235);
  name = MFactory::CreateMText(bg, "", "skinName", 0, 252, 56);
  rarity = MFactory::CreateMText(bg, "", "rarity", 0, 196, 45);
  // The stats, the deck card and the bar take the item before their own Render, so the card's item
  // has to be set before the card is rendered.
  stats = New<PCardStats>(MFactory::NULL_WORLD(bg))->SetSharedData(item).Render().SetName("stats").SetPosition(144, 4);
  deckCard = New<PBattleDeckCard>(MFactory::NULL_WORLD(bg))->SetSharedData(item).Render().SetName("Card");
  deckCard->SetPosition(-274, 20).SetScale(1.16f);
  cardsBar = New<PCardsBarNew>(MFactory::NULL_WORLD(bg))->SetSharedData(item).Render().SetName("CardsBar");
  cardsBar->SetPosition(-274, -139).SetScale(0.44f);
  root->EnableAnimations().Animations().AddPreMadeAnimation("itemInfo/itemInfoShow").PlayAutomatically(false);
  // The name and rarity texts were created empty and are filled here, after both exist.
  Draw();
}

void PShopChestContentCardInfo::Draw() {
  name->SetText(item->getDisplayTitle());
  rarity->SetText(item->getRarenessPreview()).SetColor(item->getRarityColor(), 255);
}

// Passes the current item on to the three nested views, which keep their own reference to it, and
// refills the card's own texts. It needs a rendered card, since the parts do not exist before
// that.
PShopChestContentCardInfo& PShopChestContentCardInfo::Update() {
  deckCard->SetSharedData(item).Update();
  Draw();
  stats->SetSharedData(item).Update();
  return After(cardsBar->SetSharedData(item).Update());
}

PShopChestContentCardInfo& PShopChestContentCardInfo::Animate() { return After(root->Animations().Play(kShowClip)); }

PShopChestContentCardInfo& PShopChestContentCardInfo::SetPreviewEvent(
    const Ref<PShopChestPreviewContent>& previewContent) {
  // The command captures the item as it is now, so a later SetSharedData does not reach it and
  // this has to be called again. Card and page are passed weakly, because the button that holds
  // the command is itself part of the card.
  return After(preview->SetScriptedEvent(New<EVENT_SHOP_CHEST_CONTENT_PREVIEW>(
      WeakRef<PShopChestContentCardInfo>(Ref(*this)), WeakRef<PShopChestPreviewContent>(previewContent), item)));
}

// Only hides the card; EVENT_SHOP_CHEST_CARD_INFO keeps it and fills it with the next item.
IMPopup& PShopChestContentCardInfo::Close() {
  Hide();
  return *this;
}

// The chest's story.

PShopChestDesc& PShopChestDesc::SetSharedData(Ref<Chest> value) {
  chest = std::move(value);
  return *this;
}

void PShopChestDesc::RenderPipeline() {
  const auto hide = New<EVENT_POPUP_CLOSE>(Ref<IMPopup>(Ref(*this)));
  blocker = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("blocker");
  blocker->SetScriptedEvent(hide);
  bg = MFactory::CreateMImage(root, MSpriteCache::Get("Popup_Stone_Small_1"), "bg", 0, 0, 1);
  bg->BlockInput();
  title = MFactory::CreateMText(bg, "Info", "title", 0, 252, 56);
  title->SetColor({255, 255, 0, 255});
  // The text is taken from the chest once, here. For another chest SetSharedData alone changes
  // nothing on screen until Update sets the text again.
  content = MFactory::CreateMText(bg, chest->getDescription(), "content", 0, 27, 38);
  content->SetLineSpacing(1.05f);
  close = New<PButtonBloop>(MFactory::NULL_WORLD(bg)->AddRaycaster())->Render().SetName("Close");
  close->SetTextProperties("Close", 0, 20, 120).SetScriptedEvent(hide).SetPosition(0, -235);
  root->EnableAnimations().Animations().AddPreMadeAnimation("itemInfo/itemInfoShow").PlayAutomatically(false);
}

PShopChestDesc& PShopChestDesc::Update() { return After(content->SetText(chest->getDescription())); }
PShopChestDesc& PShopChestDesc::Animate() { return After(root->Animations().Play(kShowClip)); }

IMPopup& PShopChestDesc::Close() {
  Hide();
  return *this;
}
