/*
 * Builds the shop page as one scrolling list and keeps its sections in step with the cached shop.
 * Rendering comes in two parts: the special offer and the daily items first, then RenderRest for
 * the sections below, which may be put off. Later updates hand fresh model data to the existing
 * sections. Whether the special offer is shown depends on the model's lock, while
 * `specialOfferHidden` remembers which way its clip was last played, so that the two can be
 * compared before it plays again.
 */
#include "shop/views/page/shop_page.h"

#include "chests/model/reward.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/audio/audio_player.h"
#include "framework/entities/scroll_content.h"
#include "framework/entities/scroll_view.h"
#include "framework/widgets/popups/blocker.h"
#include "framework/widgets/timers/timer.h"
#include "host/core/string_utils.h"
#include "shop/model/shop.h"
#include "shop/model/shop_reward.h"
#include "shop/model/shop_sections.h"
#include "shop/redeem/redeem_section.h"
#include "shop/views/cards/special_offer_card.h"
#include "shop/views/page/shop_sections.h"

namespace {

constexpr const char* kHideOfferClip = "shopBuySpecialOffer";
/// How far a forced scroll moves in a frame, and how close to its target it may start and still step.
constexpr int kScrollStep = 200;
constexpr int kScrollSlack = 40;

// No offer at all and a locked offer both count as closed.
bool OfferOpen() {
  const Ref<ShopSectionSpecialOffer> offer = MDomainCache::shop->getSpecialOffer();
  return offer && !offer->isLocked();
}

// The special offer has no countdown of its own here; it shows the time left for the daily items.
int ItemsTimeLeft() { return MDomainCache::shop->getItems()->getTimeLeft(); }

// Only a touchable section gets a raycaster; the spacer sections at both ends go without.
Ref<MCanvas> SectionCanvas(const Ref<MEntity>& content, bool touchable) {
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(content)->ToCenter();
  if (touchable) canvas->AddRaycaster();
  return canvas;
}

}  // namespace

// Needs the cached shop to be loaded. Sections appear in the order they are added to `content`, so
// moving a block here moves it on the page.
void PShopNew::RenderPipeline() {
  const Shop& shop = *MDomainCache::shop;
  shopBG = MFactory::CreateMImage(root, MSpriteCache::Get("Main_BG"), "shopBG", 0, 0, 3.2f);
  shopScrollView = MFactory::CreateMScrollView(root, nullptr, "ShopContent", Layout::VERTICAL, 0, -22, 1);
  // With an order of its own the list would lie over the menus' bars and take their taps.
  shopScrollView->MakeBaseTransparent().SetSize(1120, 2169);
  const Ref<MSVContent> content = shopScrollView->Content();
  content->SetVerticalLayoutParams(Anchor::MiddleCenter, 10);

  New<PShopSectionDummy>(SectionCanvas(content, false))->Render().SetName("DummySection1");
  shopSpecialOffer = New<PShopSpecialOfferNew>(SectionCanvas(content, true))
                         ->SetSharedData(shop.getSpecialOffer(), ItemsTimeLeft())
                         .Render()
                         .SetName("shopSpecialOffer");
  shopSpecialOffer->StartTimer();
  shopitems = New<PShopItemsNew>(SectionCanvas(content, true))->SetSharedData(shop.getItems()).Render().Populate();
  // The items' timer is given the special offer card, which therefore has to be built first.
  shopitems->StartTimer(shopSpecialOffer).SetName("ShopItems");
  // When `restLater` is set, the chests, diamonds, particles and redeem section stay null until
  // RenderRest is called, and UpdateChests and FullShopUpdate must wait for it.
  if (!restLater) RenderRest();
}

// May be called before the shop has loaded, and then does nothing.
void PShopNew::AskForCardPicturesAhead() {
  if (!MDomainCache::shop) return;
  const Shop& shop = *MDomainCache::shop;
  // Only read ahead: what is missing here is left to the cards, which report it as ever.
  const auto ask = [](const std::string& picture) {
    // The returned sprite is dropped; the call is made for its effect on the cache.
    if (!picture.empty()) MSpriteCache::Get(picture);
  };
  // `first` is the index to start from, so 1 skips the first reward, and a list no longer than
  // `first` asks for nothing. `icon` is passed in because the daily items use another picture than
  // the chests and diamonds do.
  const auto askForCards = [&ask](const auto& section, std::size_t first, auto icon) {
    if (!section) return;
    const auto& rewards = section->getRewards();
    for (std::size_t k = first; k < rewards.size(); ++k) {
      if (!rewards[k] || !rewards[k]->getReward()) continue;
      ask(rewards[k]->getBorderIcon());
      ask(icon(*rewards[k]->getReward()));
    }
  };
  // As the cards ask for them: the daily items after the free chest, the chests, the diamond packs and the bundles.
  askForCards(shop.getItems(), 1, [](const Reward& reward) { return reward.getIcon(); });
  askForCards(shop.getChests(), 0, [](const Reward& reward) { return reward.getIconShop(); });
  askForCards(shop.getDiamonds(), 0, [](const Reward& reward) { return reward.getIconShop(); });
  if (const auto& particles = shop.getParticles()) {
    for (const Ref<ShopRewards>& bundle : particles->getRewards()) {
      // This name has to be put together exactly as the particle card does it, or the wrong
      // picture is read ahead.
      if (bundle && bundle->getPrice()) ask("Shop_Particle_" + strings::FromNumber(bundle->getPrice()->getCost()));
    }
  }
}

// Appends to the list that RenderPipeline created, so it has to run after that and only once; a
// second call would add the sections again.
PShopNew& PShopNew::RenderRest() {
  const Shop& shop = *MDomainCache::shop;
  const Ref<MSVContent> content = shopScrollView->Content();
  shopChests = New<PShopChests>(SectionCanvas(content, true))->SetSharedData(shop.getChests()).Render().Populate();
  shopChests->SetName("ShopChests");
  shopDiamonds = New<PShopDiamonds>(SectionCanvas(content, true))->SetSharedData(shop.getDiamonds()).Render();
  shopDiamonds->Populate().SetName("ShopDiamonds");
  shopParticles = New<PShopParticles>(SectionCanvas(content, true))->SetSharedData(shop.getParticles()).Render();
  shopParticles->Populate().SetName("ShopParticles");
  shopRedeemCode = New<PShopRedeemCode>(content)->Render();
  New<PShopSectionDummy>(SectionCanvas(content, false))->Render().SetName("DummySection2");

  // Loaded before the check at the end of this method, because hiding the offer plays this clip.
  root->EnableAnimations().Animations().AddPreMadeAnimation("shop/shopBuySpecialOffer").PlayAutomatically(false);
  if (MDomainCache::player->isWhiteBelt()) {
    // Above the list, but not above the bars: a cover of its own order would also take the navigation bar's taps.
    const Ref<MCanvas> cover = MFactory::NULL_WORLD(root)->AddRaycaster();
    shopLocker = New<PShopLocker>(cover)->Render().SetName("ShopLocker");
  }
  if (!OfferOpen()) SpecialOfferHide();
  return *this;
}

float PShopNew::ScrollPosition() const { return shopScrollView->Content()->GetPosition().y; }

// Hiding and showing are one clip played forwards and backwards, and the flag has to change with
// it.
PShopNew& PShopNew::SpecialOfferHide() {
  root->Animations().Play(kHideOfferClip);
  specialOfferHidden = true;
  return *this;
}

PShopNew& PShopNew::SpecialOfferShow() {
  root->Animations().Reverse(kHideOfferClip);
  specialOfferHidden = false;
  return *this;
}

PShopNew& PShopNew::UpdateItems() { return After(shopitems->SetSharedData(MDomainCache::shop->getItems()).Update()); }

PShopNew& PShopNew::UpdateChests() {
  return After(shopChests->SetSharedData(MDomainCache::shop->getChests()).Update());
}

PShopNew& PShopNew::UpdateSpecialOffer() {
  // The card gets its new data first, so an offer that has just opened is already up to date when
  // its clip brings it back.
  shopSpecialOffer->SetSharedData(MDomainCache::shop->getSpecialOffer(), ItemsTimeLeft()).Update();
  return ResolveSpecialOffer();
}

// Acts only when the model and the page disagree: closed but shown hides it, open but hidden shows
// it, and the other two cases leave it alone.
PShopNew& PShopNew::ResolveSpecialOffer() {
  // Played again on a hidden offer, the clip would take another piece out of the list.
  if (!OfferOpen() && !specialOfferHidden) return SpecialOfferHide();
  if (OfferOpen() && specialOfferHidden) return SpecialOfferShow();
  return *this;
}

PShopNew& PShopNew::UpdateTimers() {
  shopitems->UpdateTimer();
  return After(shopSpecialOffer->UpdateTimer(ItemsTimeLeft()));
}

PShopNew& PShopNew::ResolveShopChestAnimation() { return After(shopitems->ResolveShopChestAnimation()); }

PShopNew& PShopNew::FullShopUpdate() {
  MAudioPlayer::Play("itemsShopUpdate");
  UpdateItems();
  UpdateChests();
  UpdateSpecialOffer();
  // Only a white belt's page has a locker. Clearing the reference keeps the next full update from
  // destroying it again.
  if (shopLocker) {
    shopLocker->DestroyNew();
    shopLocker = nullptr;
  }
  return *this;
}

PShopNew& PShopNew::ForceScroll(float position) {
  MCoroutine::Instance().Init(iForceScroll(position));
  return *this;
}

Routine PShopNew::iForceScroll(float position) {
  // Keeps the page alive while the coroutine waits between frames.
  const Ref<PShopNew> self(*this);
  // From 0 to 950 this steps through 0, 200, 400, 600 and 800, then stops because 1000 is not
  // below 990. A start well past the target, such as 1500, skips the loop and jumps.
  for (int at = static_cast<int>(ScrollPosition()); at < position + kScrollSlack; at += kScrollStep) {
    shopScrollView->SetScroll(static_cast<float>(at));
    co_await WaitSeconds(0);
  }
  // Lands on the exact target, since the steps may end short of it or, within the slack, slightly
  // past it.
  shopScrollView->SetScroll(position);
}

PShopNew& PShopNew::ResetScroll() {
  // The cast drops fractions, so a list resting at 0.6 counts as being at the top. A locked shop
  // keeps its position.
  if (static_cast<int>(ScrollPosition()) != 0 && !MDomainCache::shop->isLocked()) shopScrollView->SetScroll(0);
  return *this;
}

PShopNew& PShopNew::TryToRefreshSPAfterChest() {
  // Only an offer that is open in the model but still hidden on the page goes on from here. Its
  // data is refreshed before the clip reveals it.
  if (!OfferOpen() || !specialOfferHidden) return *this;
  shopSpecialOffer->SetSharedData(MDomainCache::shop->getSpecialOffer(), ItemsTimeLeft()).Update();
  return SpecialOfferShow();
}

void PShopLocker::RenderPipeline() {
  // The page's own size: a blocker over the whole screen would also stop the taps on the other two pages.
  blocker = MFactory::CreateMImage(root, nullptr, "Blocker", 0, 0, 1);
  // Black at 150 out of 255, so the shop shows through dimly while the blocker takes the taps
  // meant for it.
  blocker->SetSize(1150, 3000).SetColor(0, 0, 0, 150).BlockInput();
  kunai = MFactory::CreateMImage(root, MSpriteCache::Get("Shop_Section_Chests_Title"), "kunai", 0, -162, 2);
  medals = MFactory::CreateMText(kunai, "Reach 7# to Unlock!", "medals", 6, -60, 32);
}
