/*
 * Builds two popups from one template, which keeps the layout, price and lock and asks each form
 * for its glyphs. SetSharedData works out the price and whether an advert is ready, Render or
 * Update draws from those fields, and SetScriptedEvent hands the price to new purchases for both
 * buttons. The Offer functions keep that order and reuse the popup that an opener already has.
 */
#include "shop/missing_particles/missing_particle_offer.h"

#include "domain/constants/constants.h"
#include "domain/constants/constants_valute.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/hooks.h"
#include "framework/view_kit.h"
#include "framework/widgets/buttons/button_bloop.h"
#include "framework/widgets/popups/blocker.h"
#include "framework/widgets/popups/popup_commands.h"
#include "framework/widgets/popups/screen_message.h"
#include "shop/missing_particles/missing_particle_purchase.h"
#include "shop/model/elixir_factories.h"

namespace {

constexpr const char* kOneButtonStone = "Popup_Stone_Small_1";
constexpr const char* kTwoButtonStone = "Popup_Stone_Small_2";
// The last part of the animation path that RenderPipeline loads. Lock plays the clip by this name,
// so the two have to change together.
constexpr const char* kPleaseWaitClip = "pleaseWaitShow";
constexpr Vec2 kLoneBuyPlace{0, -237};
constexpr Vec2 kBuyBesideAdvertPlace{145, -237};
constexpr float kPleaseWaitHeight = -384;

}  // namespace

template <class T>
void APMissingParticlesPopup<T>::RenderPipeline() {
  const Ref<MEntity>& root = this->root;
  blocker = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("blocker");
  blocker->SetScriptedEvent(New<EVENT_POPUP_CLOSE>(Ref<IMPopup>(Ref<T>(this->mPrefab()))));
  bg = MFactory::CreateMImage(root, MSpriteCache::Get(kOneButtonStone), "bg", 0, 0, 1.08f)->BlockInput();
  title = MFactory::CreateMText(bg, "New offer", "title", 0, 250, 47);
  missingText = MFactory::CreateMText(bg, "", "missingTxt", 0, -30, 78);
  buy = New<PButtonBloop>(MFactory::NULL_WORLD(bg))->Render().SetName("buy").SetPosition(kLoneBuyPlace);
  buy->SetTextPos(0, 11).SetFontSize(120);
  watchAd = New<PButtonBloop>(MFactory::NULL_WORLD(bg))->Render().SetName("watchAd").SetPosition(-146.5f, -237);
  watchAd->SetTextProperties("Watch ad", 0, 11, 100).Hide();
  // Below the panel: at -324 our panel's lower border would run through the line.
  pleaseWait = MFactory::CreateMText(bg, "Please wait...", "pleaseWait", 0, kPleaseWaitHeight, 70);
  pleaseWait->EnableAnimations().Animations().AddPreMadeAnimation("infoBox/pleaseWaitShow").PlayAutomatically(false);
  pleaseWait->Disable();
  root->EnableAnimations().Animations().AddPreMadeAnimation("itemInfo/itemInfoShow").PlayAutomatically(false);
  // Comes last because it fills the widgets made above. It reads the price, so SetSharedData has
  // to come before Render.
  DrawLayout();
}

template <class T>
T& APMissingParticlesPopup<T>::Update() {
  DrawLayout();
  return this->mPrefab();
}

template <class T>
void APMissingParticlesPopup<T>::DrawLayout() {
  missingText->SetText("Buy missing" + Glyphs() + "?");
  UpdatePrice();
  // At 25 diamonds a ready advert gets its button, at 26 it does not. Both cases set sprite, place
  // and visibility anew, since a reused popup may still have the other layout.
  const bool advert = OffersAdvert();
  bg->SetSprite(MSpriteCache::Get(advert ? kTwoButtonStone : kOneButtonStone));
  buy->SetPosition(advert ? kBuyBesideAdvertPlace : kLoneBuyPlace);
  advert ? watchAd->Show() : watchAd->Hide();
}

template <class T>
T& APMissingParticlesPopup<T>::Animate() {
  return this->After(this->root->Animations().Play("itemInfoShow"));
}

// The price stays as SetSharedData left it, and just whether the player can afford it is looked up
// again. The purchase checks the balance once more before it takes diamonds.
template <class T>
IMPriceOffer& APMissingParticlesPopup<T>::UpdatePrice() {
  const bool hasDiamonds = MDomainCache::player->hasMoney(diamondCost, CONSTANTS_VALUTE::DIAMOND);
  buy->SetCost(diamondCost, CONSTANTS_VALUTE::DIAMOND, hasDiamonds);
  return *this;
}

// The blocker is disabled along with the buttons, as a tap on it would close the popup in the
// middle of a purchase.
template <class T>
IMPriceOffer& APMissingParticlesPopup<T>::Lock() {
  blocker->Disable();
  buy->DisableBtn();
  watchAd->DisableBtn();
  pleaseWait->Enable();
  pleaseWait->Animations().Play(kPleaseWaitClip, WrapMode::Loop);
  return *this;
}

// Runs however a purchase ends, also after the popup was hidden, so that a reused popup opens with
// working buttons.
template <class T>
IMPriceOffer& APMissingParticlesPopup<T>::Unlock() {
  blocker->Enable();
  buy->EnableBtn();
  watchAd->EnableBtn();
  pleaseWait->Animations().Stop();
  pleaseWait->Disable();
  return *this;
}

// The template's bodies are in this file, so other files link against these two instances. A
// further form needs a line of its own.
template class APMissingParticlesPopup<PMissingParticleOffer>;
template class APMissingParticlesPopup<PMissingParticlesOffer>;

bool PMissingParticleOffer::Sells(std::string_view valute) {
  const std::string particle = CONSTANTS::ElementToParticle(valute);
  return particle == CONSTANTS_VALUTE::SPARK || particle == CONSTANTS_VALUTE::DROP ||
         particle == CONSTANTS_VALUTE::LEAF;
}

// The diamonds cover the shortfall, not the whole cost, in steps of eight particles: with a cost
// of 100 and 80 owned, 20 are missing, which takes 3 diamonds and credits 24.
PMissingParticleOffer& PMissingParticleOffer::SetSharedData(int newCost, std::string newValute) {
  cost = newCost;
  valute = std::move(newValute);
  // Any other word would read as a shortfall of -666, and so as a price that pays the player.
  diamondCost =
      Sells(valute) ? CONSTANTS_VALUTE::getDiamondFromParticle(MDomainCache::player->getMissingPrice(cost, valute)) : 0;
  // Read once here, so an advert that becomes ready later shows up at the next SetSharedData.
  adAvailable = ElixirAdFactory::getInstance().IsAdAvailable();
  return *this;
}

// Both purchases get the price as it is now, so this has to follow every SetSharedData. It also
// has to follow Render, which makes the buttons.
PMissingParticleOffer& PMissingParticleOffer::SetScriptedEvent(const Ref<IMPriceOffer>& offer) {
  const Ref<PMissingParticleOffer> self(*this);
  buy->SetScriptedEvent(New<PIPELINE_BUY_MISSING_PARTICLE>(cost, diamondCost, valute, false, self, offer));
  return After(
      watchAd->SetScriptedEvent(New<PIPELINE_BUY_MISSING_PARTICLE>(cost, diamondCost, valute, true, self, offer)));
}

std::string PMissingParticleOffer::Glyphs() const { return CONSTANTS_VALUTE::VALUTE_ICON(valute); }

PMissingParticlesOffer& PMissingParticlesOffer::SetSharedData(int newCost, bool fire, bool water, bool wind) {
  cost = newCost;
  isFire = fire;
  isWater = water;
  isWind = wind;
  // The purchase credits exactly these shortfalls, whereas the single form credits what its
  // diamonds buy.
  missingPrice = MDomainCache::player->getMissingPrice(cost, isFire, isWater, isWind);
  diamondCost = CONSTANTS_VALUTE::getDiamondFromParticle(missingPrice);
  valuteIcon = CONSTANTS_VALUTE::VALUTE_ICONS(isFire, isWater, isWind);
  adAvailable = ElixirAdFactory::getInstance().IsAdAvailable();
  return *this;
}

PMissingParticlesOffer& PMissingParticlesOffer::SetScriptedEvent(const Ref<IMPriceOffer>& offer) {
  const Ref<PMissingParticlesOffer> self(*this);
  const auto purchase = [&](bool isAd) {
    return New<PIPELINE_BUY_MISSING_PARTICLES>(cost, diamondCost, missingPrice, isFire, isWater, isWind, isAd, self,
                                               offer);
  };
  buy->SetScriptedEvent(purchase(false));
  return After(watchAd->SetScriptedEvent(purchase(true)));
}

std::string PMissingParticlesOffer::Glyphs() const { return valuteIcon; }

namespace missing_particles {
namespace {

constexpr const char* kName = "PMissingParticles";

template <class Popup, class Bind>
void Open(Ref<Popup>& kept, const Placement& placement, const Ref<IMPriceOffer>& priceOffer, Bind bind) {
  // One that went with the view it was built under counts as not built.
  if (kept) {
    // A kept popup needs new purchases as well as a redraw, or its buttons would still sell at the
    // earlier price. The placement is not applied again.
    bind(*kept).Update().SetScriptedEvent(priceOffer).Show();
    kept->Animate();
    return;
  }
  const Ref<MCanvas> canvas =
      MFactory::NULL_WORLD(placement.parent)->OverrideSorting(placement.sortingOrder).AddRaycaster();
  kept = New<Popup>(canvas);
  bind(*kept).Render().SetScriptedEvent(priceOffer).Animate();
  kept->SetName(kName).SetPosition(placement.position);
}

}  // namespace

void Offer(Ref<PMissingParticleOffer>& kept, const Placement& placement, int cost, const std::string& valute,
           const Ref<IMPriceOffer>& priceOffer) {
  // Tested before Open, so a refused word neither builds nor changes the kept popup.
  if (!PMissingParticleOffer::Sells(valute)) {
    FrameworkHooks::screenMessage()->ShowMessage("Not enough resources!", 50, 0, 0);
    return;
  }
  Open(kept, placement, priceOffer,
       [&](PMissingParticleOffer& popup) -> PMissingParticleOffer& { return popup.SetSharedData(cost, valute); });
}

// Needs no test like the one above, as the flags can name nothing but the three particles.
void Offer(Ref<PMissingParticlesOffer>& kept, const Placement& placement, int cost, bool fire, bool water, bool wind,
           const Ref<IMPriceOffer>& priceOffer) {
  Open(kept, placement, priceOffer, [&](PMissingParticlesOffer& popup) -> PMissingParticlesOffer& {
    return popup.SetSharedData(cost, fire, water, wind);
  });
}

}  // namespace missing_particles
