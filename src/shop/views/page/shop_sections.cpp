/*
 * Builds the card sections of the shop list and refreshes those that a reload can change. A
 * section with cards takes its data through SetSharedData, is then rendered, which makes the
 * container, and only then gets its cards from Populate, because the cards are parented to that
 * container. Update, which the daily items and the chests have, reuses cards by position, adds
 * those that are lacking and hides the surplus. The daily items also own the countdown that is
 * bound to PIPELINE_SHOP_ITEMS_REFRESH, and that pipeline feeds new data back through
 * SetSharedData, Update and StartTimer.
 */
#include "shop/views/page/shop_sections.h"

#include "framework/entities/scroll_content.h"
#include "framework/widgets/timers/timer.h"
#include "shop/model/elixir_factories.h"
#include "shop/model/shop_sections.h"
#include "shop/views/cards/chest_card.h"
#include "shop/views/cards/diamond_card.h"
#include "shop/views/cards/free_chest_card.h"
#include "shop/views/cards/item_card.h"
#include "shop/views/cards/particle_card.h"
#include "shop/views/page/shop_reload.h"

namespace {

/// One card's cell in a section's grid.
constexpr float kCellWidth = 335;
// With the spacing added, rows of the daily items start 512 + 230 = 742 apart and those of the
// diamond packs 512 + 25 = 537.
constexpr float kCellHeight = 512;

struct Grid {
  const char* name;
  float width;
  float height;
  float top;
  float spacingX;
  float spacingY;
};

/// The section's root lays out its invisible container, and that lays out the cards.
Ref<MImage> MakeContainer(const Ref<MEntity>& root, const Grid& grid) {
  root.To<MCanvas>()->AddVerticalLayout();
  const Ref<MImage> container = MFactory::CreateMImage(root, nullptr, grid.name, 0, 0, 1);
  container->DisableImage().RemoveMaterial().AddLayoutElement(false).SetLayoutElementMinSize(grid.width, grid.height);
  MSVContent::ConvertToMSVContent(container, {0, 0, grid.top, 0}, kCellWidth, kCellHeight, grid.spacingX,
                                  grid.spacingY);
  return container;
}

Ref<MImage> Decoration(const Ref<MEntity>& parent, const char* sprite, const char* name, float x, float y,
                       float scale) {
  const Ref<MImage> image = MFactory::CreateMImage(parent, MSpriteCache::Get(sprite), name, x, y, scale);
  image->AddLayoutElement(true);
  return image;
}

/// A backdrop of the whole section, which the cards stand in front of.
Ref<MImage> Backdrop(const Ref<MEntity>& root, const char* name, float x, float y) {
  const Ref<MImage> image = Decoration(root, "Shop_Section", name, x, y, 2.02f);
  // The callers make the container first, so without this move the backdrop would come after it
  // among the siblings and cover the cards.
  image->SetHierarchyPosition(0);
  return image;
}

// Hides the cards from index count on and keeps them for a later, longer list: with six cards and
// a count of 4, cards 4 and 5 go. Enabling the others is left to the callers.
template <class Card>
void ShowOnly(std::vector<Ref<Card>>& cards, std::size_t count) {
  for (std::size_t i = count; i < cards.size(); ++i) cards[i]->Root()->Disable();
}

}  // namespace

// The spacer.

void PShopSectionDummy::RenderPipeline() { background = MakeContainer(root, {"bg", 540, 280, -180, 17, 230}); }

// Replaces the minimum height of 280 set on rendering, so the spacer must be rendered first.
PShopSectionDummy& PShopSectionDummy::SetHeight(float height) {
  return After(background->SetLayoutElementMinHeight(height));
}

// The daily items.

PShopItemsNew& PShopItemsNew::SetSharedData(Ref<ShopSectionItems> section) {
  sectionItems = std::move(section);
  shopRewards = sectionItems->getRewards();
  return *this;
}

// Needs SetSharedData before it, since UpdateTimer at its end reads the section.
void PShopItemsNew::RenderPipeline() {
  background = MakeContainer(root, {"contBig", 552, 1900, -180, 17, 230});
  bg1 = Backdrop(root, "bg1", 0, 466);
  bg2 = Decoration(bg1, "Shop_Section", "bg2", 0, -367, 1);
  titleBg = Decoration(bg1, "Shop_Section_Items_Title", "titleBg", 0, 185, 1);
  title = MFactory::CreateMText(titleBg, "Daily Offers", "title", 0, 16.5f, 34);
  subtitle = MFactory::CreateMText(titleBg, "New items will appear in:", "subtitle", -47.5f, -16, 17);
  timer = PShopItemsNew::MakeCountdown(subtitle);
  UpdateTimer();
}

Ref<PTimer> PShopItemsNew::MakeCountdown(const Ref<MText>& subtitle) {
  const Ref<PTimer> countdown = New<PTimer>(MFactory::NULL_WORLD(subtitle)->ToCenter());
  countdown->Render().SetTimerSize(17).SetFont(FontID::YELLOW).SetTextAlignment(Anchor::MiddleLeft);
  countdown->SetName("Timer").SetPosition(507, 0);
  return countdown;
}

Ref<PShopItemNew> PShopItemsNew::MakeItem(const Ref<ShopReward>& entry) {
  return New<PShopItemNew>(MFactory::NULL_RECT(background))->SetSharedData(entry).Render();
}

// Appends to the items without clearing them, so a second call would double the cards; later data
// goes through Update.
PShopItemsNew& PShopItemsNew::Populate() {
  // The first entry is the free chest; a list without one has neither it nor items.
  if (shopRewards.empty()) return *this;
  freeChest = New<PShopFreeChest>(MFactory::NULL_RECT(background))->SetSharedData(shopRewards.front()).Render();
  for (std::size_t k = 1; k < shopRewards.size(); ++k) items.push_back(MakeItem(shopRewards[k]));
  return *this;
}

PShopItemsNew& PShopItemsNew::Update() {
  if (!shopRewards.empty()) {
    if (freeChest) {
      freeChest->SetSharedData(shopRewards.front()).Update().Unlock();
      freeChest->Root()->Enable();
    } else {
      freeChest = New<PShopFreeChest>(MFactory::NULL_RECT(background))->SetSharedData(shopRewards.front()).Render();
    }
  } else if (freeChest) {
    freeChest->Root()->Disable();
  }
  // The free chest is not counted. The test for an empty list matters because size() is unsigned:
  // 0 - 1 would wrap to a huge number and the loop would read past the end.
  const std::size_t onSale = shopRewards.empty() ? 0 : shopRewards.size() - 1;
  // A reload may bring more items than the page was built with, or fewer: stale cards must not stay on sale.
  for (std::size_t k = 0; k < onSale; ++k) {
    // Card k shows entry k + 1. With seven entries and four cards built, cards 0 to 3 take entries
    // 1 to 4, and entries 5 and 6 get new cards.
    if (k < items.size()) {
      items[k]->SetSharedData(shopRewards[k + 1]).Update().Unlock();
      // An earlier, shorter list may have hidden this card.
      items[k]->Root()->Enable();
    } else {
      items.push_back(MakeItem(shopRewards[k + 1]));
    }
  }
  ShowOnly(items, onSale);
  return UpdateTimer();
}

PShopItemsNew& PShopItemsNew::UpdateTimer() { return After(timer->SetTime(sectionItems->getTimeLeft())); }

// A timer that has started keeps its time and its bound event. Otherwise the event is bound before
// the start, and it carries both sections so that the reload can redraw them.
PShopItemsNew& PShopItemsNew::StartTimer(Ref<PShopSpecialOfferNew> specialOffer) {
  if (timer->HasStarted()) return *this;
  timer->SetTime(sectionItems->getTimeLeft());
  timer->BindEvent(New<PIPELINE_SHOP_ITEMS_REFRESH>(Ref(*this), std::move(specialOffer)), 0);
  return After(timer->Start());
}

PShopItemsNew& PShopItemsNew::ResolveShopChestAnimation() {
  if (!freeChest) return *this;
  // The animation stops only when the chest is taken and no advert is available.
  const bool attention = ElixirAdFactory::getInstance().IsAdAvailable() || !freeChest->Taken();
  return After(attention ? freeChest->AnimateChestStart() : freeChest->AnimateChestStop());
}

// The chests.

PShopChests& PShopChests::SetSharedData(Ref<ShopSectionChests> section) {
  sectionChests = std::move(section);
  shopRewards = sectionChests->getRewards();
  return *this;
}

void PShopChests::RenderPipeline() {
  background = MakeContainer(root, {"contMedium", 552, 560, 0, 17, 0});
  titleBg = Decoration(root, "Shop_Section_Chests_Title", "kunai", 0, 505, 2);
  title = MFactory::CreateMText(titleBg, "Premium Chests", "title", 0, -58, 40);
}

Ref<PShopChestNew> PShopChests::MakeCard(const Ref<ShopReward>& entry) {
  return New<PShopChestNew>(MFactory::NULL_RECT(background))->SetSharedData(entry).Render();
}

PShopChests& PShopChests::Populate() {
  for (const Ref<ShopReward>& entry : shopRewards) chests.push_back(MakeCard(entry));
  return *this;
}

// Entry i belongs to card i, with no shift, as there is no free chest here. Reused cards also get
// UpdateScriptedEvent, after the new data is in.
PShopChests& PShopChests::Update() {
  for (std::size_t i = 0; i < shopRewards.size(); ++i) {
    if (i < chests.size()) {
      chests[i]->SetSharedData(shopRewards[i]).Update().UpdateScriptedEvent().Unlock();
      chests[i]->Root()->Enable();
    } else {
      chests.push_back(MakeCard(shopRewards[i]));
    }
  }
  ShowOnly(chests, shopRewards.size());
  return *this;
}

// The diamond packs.

PShopDiamonds& PShopDiamonds::SetSharedData(Ref<ShopSectionDiamonds> section) {
  sectionDiamonds = std::move(section);
  shopRewards = sectionDiamonds->getRewards();
  return *this;
}

void PShopDiamonds::RenderPipeline() {
  background = MakeContainer(root, {"contBig", 552, 1300, 210, 17, 25});
  titleBg = Decoration(root, "Shop_Section_Diamonds_Title", "titleBg", 0, 547, 2.01f);
  titleBg->RemoveMaterial();
  title = MFactory::CreateMText(titleBg, "Diamonds", "title", -10, 6, 43);
}

// Cards are made from the packs held at this call; the class has no Update, so a later
// SetSharedData alone leaves them as they are.
PShopDiamonds& PShopDiamonds::Populate() {
  for (const Ref<ShopReward>& entry : shopRewards) {
    const Ref<PShopDiamondNew> card = New<PShopDiamondNew>(MFactory::NULL_RECT(background));
    card->SetSharedData(entry).Render();
    diamonds.push_back(card);
    card->GrayScaleOff();
  }
  return *this;
}

// The particle bundles.

PShopParticles& PShopParticles::SetSharedData(Ref<ShopSectionParticles> section) {
  sectionParticles = std::move(section);
  shopRewards = sectionParticles->getRewards();
  return *this;
}

void PShopParticles::RenderPipeline() {
  background = MakeContainer(root, {"contMedium", 552, 900, 56, 17, 25});
  bgWood = Backdrop(root, "bgWood", 0, -24);
  titleBg = Decoration(bgWood, "Shop_Section_Particles_Title", "titleBg", 0, 185, 1);
  title = MFactory::CreateMText(titleBg, "Particles", "title", 0, 4, 41);
}

PShopParticles& PShopParticles::Populate() {
  // The card gets its place in the list along with its bundle; std::ssize keeps the count signed,
  // to match the int.
  for (int i = 0; i < std::ssize(shopRewards); ++i) {
    particles.push_back(
        New<PShopParticleNew>(MFactory::NULL_RECT(background))->SetSharedData(shopRewards[i], i).Render());
  }
  return *this;
}
