/*
 * Draws the special offer card and redraws it in place when the offer changes. SetSharedData only
 * stores the offer, its rewards, price and seconds; Render builds the widgets from them once, and
 * Update later writes newer data into those same widgets. Reward icons live in fixed slots that
 * are filled on first need and then reused or hidden. A small behaviour on the card's root shows
 * or hides the dressed fighter by the camera's position.
 */
#include "shop/views/cards/special_offer_card.h"

#include <algorithm>

#include "chests/model/reward.h"
#include "customization/views/fighter_ui.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/entities/camera.h"
#include "framework/entities/mono_behaviour.h"
#include "framework/widgets/timers/timer.h"
#include "host/core/string_utils.h"
#include "shop/commands/offer_show_commands.h"
#include "shop/model/shop_sections.h"
#include "shop/views/dummy_special_offer.h"
#include "shop/views/page/shop_sections.h"

namespace {

/// Beyond this x the camera looks at the shop rather than at the main page.
constexpr float kMainPageEdge = 150;

}  // namespace

// Nothing is redrawn here, so a card that is already rendered needs Update afterwards. After this
// call the stored offer is not null, which lets the drawing code read it unchecked.
PShopSpecialOfferNew& PShopSpecialOfferNew::SetSharedData(Ref<ShopSectionSpecialOffer> offer, int seconds) {
  shopSectionSpecialOffer = offer ? std::move(offer) : DUMMY_SPECIAL_OFFER();
  const auto& all = shopSectionSpecialOffer->getRewards();
  // Keeps the first five at most, so that each reward has a slot in `icons` and `counts`: seven
  // rewards give five, three give three.
  rewards.assign(all.begin(), all.begin() + std::min<std::ptrdiff_t>(std::ssize(all), kMostRewards));
  valute = shopSectionSpecialOffer->getPrice();
  time = seconds;
  return *this;
}

void PShopSpecialOfferNew::RenderPipeline() {
  RootCanvas()->AddVerticalLayout();
  background = MFactory::CreateMImage(root, MSpriteCache::Get("Shop_Section"), "contMedium", 0, 0, 1);
  background->DisableImage().AddLayoutElement(false).SetLayoutElementMinSize(552, 960);
  bgWood = MFactory::CreateMImage(root, MSpriteCache::Get("Shop_Section"), "bgWood", 0, 0, 2.02f);
  bgWood->AddLayoutElement(true);
  offerBg = MFactory::CreateMButton(bgWood, MSpriteCache::Get(shopSectionSpecialOffer->getShopBackground()), "offerBg",
                                    nullptr, 2, -3, 1);
  offerBg->EnableBloopAndTrackHolding("cardOnSelect");
  titleBg = MFactory::CreateMImage(bgWood, MSpriteCache::Get("Shop_Section_Items_Title"), "titleBg", 0, 185, 1);
  title = MFactory::CreateMText(titleBg, "Special Offer", "title", 0, 16.5f, 34);
  subtitle = MFactory::CreateMText(titleBg, "New offer will appear in:", "subtitle", -47.5f, -16, 17);
  // The countdown shows its seconds from here on but does not run until StartTimer.
  timer = PShopItemsNew::MakeCountdown(subtitle);
  timer->SetTime(time);
  offerName = MFactory::CreateMText(offerBg, shopSectionSpecialOffer->getTitle(), "offerName", 76, 92, 32);
  offerDesc = MFactory::CreateMText(offerBg, shopSectionSpecialOffer->getDesc(), "offerDesc", 76, 61, 13);
  content = MFactory::NULL_WORLD(offerBg)->AddRaycaster();
  content->SetName("Content").SetPosition(0, -5).SetScale(0.27f);
  fighter = New<PFighterUI>(MFactory::NULL_WORLD(offerBg))->SetSharedData(MDomainCache::player).Render();
  fighter->SetName("Fighter").SetScale(0.09f).SetPosition(-148, -113).Hide();
  // The fighter starts hidden, and this behaviour decides from then on when it is seen.
  New<MMonoBehaviour<FighterUIShopHack>>("FighterUIShopHack", root)->Controller().Initialize(fighter);
  Dress();
  for (int i = 0; i < std::ssize(rewards); ++i) DrawIcon(i);
  valueBg =
      MFactory::CreateMImage(offerBg, MSpriteCache::Get("Shop_Special_Offer_Value_BG"), "valueBg", 228, -84, 0.5f);
  value = MFactory::CreateMText(valueBg, "x3\nvalue", "value", 18, 6, 32);
  value->SetLineSpacing(0.9f);
  price = MFactory::CreateMText(offerBg, "$" + strings::FromNumber(valute->getCost()), "price", 78, -102, 25);
  if (shopSectionSpecialOffer->isYellowDragon()) SetYellowDragonLayout();
  if (rewards.size() == 3) content->SetPosition(60, -5).SetScale(0.34f);
  if (rewards.size() == 4) content->SetPosition(34, -5).SetScale(0.3f);
}

// Fills slot `i` from reward `i`. The first call for a slot creates its button and count; later
// calls change the sprite, name and text of the same widgets, and show them again in case a
// shorter offer had hidden them.
void PShopSpecialOfferNew::DrawIcon(int i) {
  const Ref<Reward>& reward = rewards.at(i);
  // A reward without an icon has nothing to show in its slot.
  if (reward->getIcon().empty()) {
    // A slot that was never filled has no widgets yet, hence the null checks.
    if (icons[i]) icons[i]->Hide();
    if (counts[i]) counts[i]->Disable();
    return;
  }
  const Ref<host::Sprite> sprite = MSpriteCache::Get(reward->getIcon());
  if (icons[i]) {
    icons[i]->MImage()->SetSprite(sprite);
    icons[i]->SetName(reward->getIcon()).Show();
    counts[i]->SetText("x" + std::to_string(reward->getCount()));
    counts[i]->Enable();
  } else {
    // The x belongs to the slot and not to the reward, so a reused icon needs no move; spacing for
    // fewer rewards comes from placing and scaling `content`.
    const float x = ShopSectionSpecialOffer::LAYOUT_5_POSITIONS.at(i);
    icons[i] = MFactory::CreateMButton(content, sprite, reward->getIcon(), nullptr, x, 0, 1);
    icons[i]->EnableBloopAndTrackHolding("cardOnSelect");
    counts[i] = MFactory::CreateMText(icons[i], "x" + std::to_string(reward->getCount()), "count", -2, -148, 50);
  }
  // A currency has no card to show; its icon opens nothing, also where an item stood before.
  icons[i]->AddScriptedEvent(reward->isValute() ? nullptr : New<EVENT_SPECIAL_OFFER_ITEM_SHOW_INFO>(reward));
}

PShopSpecialOfferNew& PShopSpecialOfferNew::Update() {
  offerBg->MImage()->SetSprite(MSpriteCache::Get(shopSectionSpecialOffer->getShopBackground()));
  offerName->SetText(shopSectionSpecialOffer->getTitle());
  offerDesc->SetText(shopSectionSpecialOffer->getDesc());
  price->SetText("$" + strings::FromNumber(valute->getCost()));
  for (int i = 0; i < std::ssize(rewards); ++i) DrawIcon(i);
  // Clears what a longer offer left behind: going from five rewards to three hides slots 3 and 4.
  // Slots that were never created are skipped, and the others have an icon and a count together.
  for (std::size_t i = rewards.size(); i < icons.size(); ++i) {
    if (!icons[i]) continue;
    icons[i]->Hide();
    counts[i]->Disable();
  }
  // The layout is set on every update, because the previous offer may have used the other one.
  shopSectionSpecialOffer->isYellowDragon() ? SetYellowDragonLayout() : SetNormalLayout();
  Dress();
  return After(timer->SetTime(time));
}

void PShopSpecialOfferNew::Dress() {
  const ShopSectionSpecialOffer& offer = *shopSectionSpecialOffer;
  fighter->SetSkinManual(offer.getCharacter(), offer.getKimono(), offer.getGloves(), offer.getFeet());
}

PShopSpecialOfferNew& PShopSpecialOfferNew::StartTimer() {
  if (!timer->HasStarted()) timer->Start();
  return *this;
}

PShopSpecialOfferNew& PShopSpecialOfferNew::UpdateTimer(int seconds) {
  // Stored as well as shown, since Update writes `time` back to the countdown.
  time = seconds;
  return After(timer->SetTime(seconds));
}

PShopSpecialOfferNew& PShopSpecialOfferNew::SetNormalLayout() {
  offerName->SetPosition(76, 115);
  offerDesc->SetPosition(76, 79);
  price->SetPosition(78, -102);
  // The positive scales also undo the mirroring that the yellow dragon layout leaves on the badge
  // and its text.
  valueBg->SetPosition(228, -84).SetScale(0.5f);
  value->SetScale(1);
  PlaceContent();
  return *this;
}

// The more rewards, the smaller the row: 0.34 for three, 0.3 for four and 0.27 for five. Other
// counts leave `content` as it stood.
void PShopSpecialOfferNew::PlaceContent() {
  if (rewards.size() == 3) content->SetPosition(39, 6).SetScale(0.34f);
  if (rewards.size() == 4) content->SetPosition(34, -5).SetScale(0.3f);
  if (rewards.size() == 5) content->SetPosition(-5, 0).SetScale(0.27f);
}

PShopSpecialOfferNew& PShopSpecialOfferNew::SetYellowDragonLayout() {
  offerName->SetPosition(0, 115);
  offerDesc->SetPosition(0, 79);
  price->SetPosition(0, -102);
  FlipValueAndSetPos(-227, 88);
  return After(content->SetPosition(-14, 6));
}

PShopSpecialOfferNew& PShopSpecialOfferNew::FlipValueAndSetPos(float posX, float posY) {
  // The text is a child of the badge, so its own flip cancels the badge's: -0.5 times -1 gives 0.5
  // across, and the words still read from left to right.
  valueBg->SetScale(-0.5f, 0.5f).SetPosition(posX, posY);
  return After(value->SetScale(-1, 1));
}

void FighterUIShopHack::Initialize(Ref<PFighterUI> preview) {
  fighter = std::move(preview);
  initialized = true;
}

// From 0 up to the edge the fighter is hidden, beyond the edge it is shown. At 100 it goes, at 400
// it comes back; at exactly 150 or below 0 neither test holds and it stays as it was. IsActive
// keeps Hide and Show from being repeated every frame.
void FighterUIShopHack::Update() {
  if (!initialized || !fighter) return;
  const float x = MCamera::Main()->GetPosition().x;
  if (x >= 0 && x < kMainPageEdge && fighter->IsActive()) fighter->Hide();
  if (x > kMainPageEdge && !fighter->IsActive()) fighter->Show();
}
