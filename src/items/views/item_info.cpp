/*
 * Builds the item popup once and redraws it for whichever item card is bound. Binding alone
 * changes nothing on screen: `Update` redraws details, picture and price, and one of the three
 * layouts then sets the panel and the two buttons. The first item must be bound before rendering,
 * which already reads its price.
 */
#include "items/views/item_info.h"

#include "customization/views/card_stats.h"
#include "customization/views/cards_bar.h"
#include "domain/constants/constants_sounds.h"
#include "domain/domain_cache.h"
#include "domain/items/item_card.h"
#include "domain/player/player.h"
#include "framework/audio/audio_player.h"
#include "framework/effects/particle.h"
#include "framework/widgets/buttons/button_bloop.h"
#include "framework/widgets/popups/blocker.h"
#include "items/commands/item_info_commands.h"
#include "items/views/item_card_view.h"

namespace {

constexpr const char* kOneButtonPanel = "Popup_Stone_Small_1";
constexpr const char* kTwoButtonPanel = "Popup_Stone_Small_2";
constexpr Vec2 kUsePlace{145, -235};
constexpr Vec2 kUpgradePlace{-146.5f, -235};
constexpr Vec2 kLonePlace{0, -235};
/// The upgrade glow of the popup is the one at the top of the effects, not the move cards' own.
constexpr const char* kGlowFolder = "";

}  // namespace

PItemInfo& PItemInfo::SetSharedData(Ref<ItemCard> value) { return After(itemCard = std::move(value)); }

void PItemInfo::ReadEffectsAhead() { UpgradeGlow::ReadAhead(kGlowFolder); }

void PItemInfo::RenderPipeline() {
  blocker = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("blocker");
  blocker->SetScriptedEvent(New<EVENT_ITEM_INFO_HIDE>(*this));
  // The panel keeps taps to itself; otherwise they would reach the blocker behind it and close the
  // popup.
  bg = MFactory::CreateMImage(root, MSpriteCache::Get(kTwoButtonPanel), "bg", 0, 0, 1)->BlockInput();
  pItem = New<PItemCard>(MFactory::NULL_WORLD(root))->SetSharedData(itemCard).Render().SetName("Icon");
  pItem->SetPosition(-274, 26).SetScale(0.602f);
  details.Render(root, itemCard);
  details.cardsBar->LoadBlinkAnimation();

  use = New<PButtonBloop>(MFactory::NULL_WORLD(root))->Render().SetName("Use").SetPosition(kUsePlace);
  use->SetTextProperties("Use", 0, 20, 120);
  upgrade = New<PButtonBloop>(MFactory::NULL_WORLD(root))->Render().SetName("Upgrade").SetPosition(kUpgradePlace);
  upgrade->SetTextPos(0, 15).SetFontSize(80).SetTextSpacing(1.1f);
  DrawCost();

  // The glow hangs on the small card, and so shares its place and its scale of 0.602.
  glow.Render(pItem->Root(), kGlowFolder);
  root->EnableAnimations().Animations().AddPreMadeAnimation("itemInfo/itemInfoShow").PlayAutomatically(false);
}

PItemInfo& PItemInfo::Update() {
  details.Update(itemCard);
  // The small card keeps its own reference to the item, so without this binding it would go on
  // drawing the previous one.
  pItem->SetSharedData(itemCard).Update();
  DrawCost();
  return *this;
}

void PItemInfo::DrawCost() {
  const int cost = itemCard->getEnchantCost();
  const bool canPay =
      MDomainCache::player->hasParticles(cost, itemCard->isFire(), itemCard->isWater(), itemCard->isWind());
  upgrade->SetUpgradeCostFull(cost, itemCard->getCostIcon(), canPay);
}

PItemInfo& PItemInfo::SetEvents(Ref<AMScriptableEvent> equipEven, Ref<AMScriptableEvent> upgradeEven) {
  use->SetScriptedEvent(std::move(equipEven));
  return After(upgrade->SetScriptedEvent(std::move(upgradeEven)));
}

PItemInfo& PItemInfo::SetUseAndUpgrade(bool hasCards, bool hasMoney) {
  bg->SetSprite(MSpriteCache::Get(kTwoButtonPanel));
  // Undoes what `SetUseOnly` may have left behind: a "Use" that is grey, disabled and centred.
  use->SetGrayescaleOff().EnableBtn().Show().SetPosition(kUsePlace);
  upgrade->Show().SetPosition(kUpgradePlace);
  if (hasCards && hasMoney && !itemCard->isMaximumLevel()) upgrade->SetGreen();
  DrawUpgradeState(hasCards, hasMoney);
  return *this;
}

PItemInfo& PItemInfo::SetUseOnly(bool locked) {
  bg->SetSprite(MSpriteCache::Get(kOneButtonPanel));
  use->Show().SetPosition(kLonePlace);
  upgrade->Hide();
  return After(locked ? use->SetGrayescaleOn().DisableBtn() : use->SetGrayescaleOff().EnableBtn());
}

PItemInfo& PItemInfo::SetUpgradeOnly(bool hasCards, bool hasMoney) {
  bg->SetSprite(MSpriteCache::Get(kOneButtonPanel));
  use->Hide();
  // Green whatever the arguments say; `DrawUpgradeState` then greys the button at the maximum
  // level or without cards.
  upgrade->Show().SetPosition(kLonePlace).SetGreen();
  DrawUpgradeState(hasCards, hasMoney);
  return *this;
}

void PItemInfo::DrawUpgradeState(bool hasCards, bool hasMoney) {
  // Returns before `DrawCost`, which would put a price on the button that should read "Max level".
  // `Update` draws the price without this test, so a layout has to follow it.
  if (itemCard->isMaximumLevel()) {
    upgrade->SetGrayescaleOn().SetText("Max level");
    return;
  }
  // Missing cards grey the button, whereas missing money shows only in the price. With cards but
  // no money it is therefore not grey, yet does not call for a click either.
  hasCards ? upgrade->SetGrayescaleOff() : upgrade->SetGrayescaleOn();
  if (hasCards && hasMoney) upgrade->StartShouldClick();
  DrawCost();
}

PItemInfo& PItemInfo::Animate() { return After(root->Animations().Play("itemInfoShow")); }

PItemInfo& PItemInfo::AnimateStatsBars() { return After(details.stats->AnimateFills()); }

PItemInfo& PItemInfo::BlinkCardsBar() { return After(details.cardsBar->BlinkAmount()); }

PItemInfo& PItemInfo::AnimateStats() { return After(details.stats->AnimateStats()); }

PItemInfo& PItemInfo::AnimateCardsBar() { return After(details.cardsBar->AnimateBar()); }

PItemInfo& PItemInfo::StopUpgradeShouldClick() { return After(upgrade->StopShouldClick()); }

// Changes the look alone: a grey button still takes taps until `Lock` disables it.
PItemInfo& PItemInfo::GreyUpgrade(bool grey) {
  return After(grey ? upgrade->SetGrayescaleOn() : upgrade->SetGrayescaleOff());
}

PItemInfo& PItemInfo::PlayUpgradeParticle() {
  // `StopUpgradeParticle` finds the glow by the bound item too, so binding another item in between
  // may leave this one running.
  glow.For(*itemCard).Play();
  MAudioPlayer::Play(CONSTANTS_SOUNDS::HALO);
  return *this;
}

PItemInfo& PItemInfo::StopUpgradeParticle() { return After(glow.For(*itemCard).Stop()); }

PItemInfo& PItemInfo::LockActions() {
  use->DisableBtn();
  return Lock();
}

PItemInfo& PItemInfo::UnlockActions() {
  use->EnableBtn();
  return Unlock();
}

// For when the upgrade has become affordable: only the price is worked out anew, while the green
// and the call for a click come on without a look at cards or level.
PItemInfo& PItemInfo::UpdatePrice() {
  DrawCost();
  return After(upgrade->SetGreen().SetGrayescaleOff().StartShouldClick());
}

PItemInfo& PItemInfo::Lock() {
  // With the blocker disabled, a tap beside the panel cannot close the popup; "Use" stays as it
  // is.
  blocker->Disable();
  return After(upgrade->DisableBtn());
}

PItemInfo& PItemInfo::Unlock() {
  blocker->Enable();
  return After(upgrade->EnableBtn());
}
