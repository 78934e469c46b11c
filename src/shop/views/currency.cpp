/*
 * Shows one currency's balance and animates changes to it. Take and Add change the stored count at
 * once; without animation the figure follows immediately, otherwise a label with the change plays
 * its clip and a coroutine redraws the figure afterwards.
 */
#include "shop/views/currency.h"

#include "domain/constants/short_count.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"

PCurrency& PCurrency::SetSharedData(int newCount, std::string newType) {
  count = newCount;
  type = std::move(newType);
  return *this;
}

void PCurrency::RenderPipeline() {
  amount = MFactory::CreateMText(root, ShortCount(count), "amount", -45, 5.5f, 38);
  toAddAmount = MFactory::CreateMText(root, "", "toAdd", -45, -30, 34)->SetFont(FontID::GREEN);
  // Both clips are loaded with automatic play off, so they wait until a change or a blink calls
  // for them.
  MAnimations& clips = root->EnableAnimations().Animations();
  clips.AddPreMadeAnimation("currencies/currencyAdd").AddPreMadeAnimation("currencies/currencyNotEnough");
  clips.PlayAutomatically(false);
}

PCurrency& PCurrency::Update(int newCount) {
  count = newCount;
  return After(amount->SetText(ShortCount(count)));
}

// With 100 stored, an animated take of 30 leaves 70 in `count` right away, while the text still
// shows the old figure until the refresh.
PCurrency& PCurrency::Take(int taken, bool animate) {
  count = ClampedDifference(count, taken);
  if (!animate) return Update(count);
  AnimateChange("-" + std::to_string(taken));
  return *this;
}

PCurrency& PCurrency::Add(int added, bool animate) {
  count = ClampedSum(count, added);
  if (!animate) return Update(count);
  AnimateChange("+" + std::to_string(added));
  return *this;
}

void PCurrency::AnimateChange(const std::string& label) {
  toAddAmount->SetText(label).Enable();
  root->Animations().Play("currencyAdd");
  MCoroutine::Instance().Init(iRefreshCurrency());
}

// Reads `count` after the wait, not before it, so overlapping changes agree: from 100, a take of
// 30 and an add of 5 soon after both end by drawing 75.
Routine PCurrency::iRefreshCurrency() {
  co_await WaitSeconds(0.8f);
  if (!IsAbsent()) Update(count);
}

PCurrency& PCurrency::DisableCurrency() {
  amount->Disable();
  return *this;
}

PCurrency& PCurrency::EnableCurrency() {
  amount->Enable();
  return *this;
}

PCurrency& PCurrency::SetTextSize(int size) {
  amount->SetFontSize(size);
  return After(toAddAmount->SetFontSize(size));
}

PCurrency& PCurrency::CheckIfHasEnough(int cost) {
  // Asks the player's balance and not `count`, which may have moved ahead of it or behind it.
  return MDomainCache::player->hasMoney(cost, type) ? *this : Blink();
}

PCurrency& PCurrency::Blink() { return After(root->Animations().Play("currencyNotEnough")); }
