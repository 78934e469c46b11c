/*
 * Draws the row of key icons with the countdown to the next key, and a separate row that states a
 * chest's price in keys. PKeyBar reads the player's keys and passes the number to PKeys, which
 * only stores it until its Update redraws the icons. When the countdown ends, EVENT_KEY_REFRESH
 * calls PKeyBar::Update, which sets the next countdown or shows that the keys are full. The player
 * has to be set before Render, as drawing the bar already reads it.
 */
#include "chests/views/key_bar.h"

#include <algorithm>

#include "chests/commands/key_commands.h"
#include "chests/model/chest.h"
#include "chests/model/constants_chests.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/widgets/bubbles/bubble_commands.h"
#include "framework/widgets/bubbles/constants_ui.h"
#include "framework/widgets/timers/timer.h"

namespace {

constexpr std::array kKeyX{-8.0f, 38.0f, 87.0f, 135.0f};

}  // namespace

PKeys& PKeys::SetSharedData(int value) {
  // The count serves as a bound for indexes into the icons, so it is held between 0 and 4: a
  // player with 6 keys shows 4.
  count = std::clamp(value, 0, max);
  return *this;
}

void PKeys::RenderPipeline() {
  keys.reserve(max);
  Populate();
}

void PKeys::Populate() {
  for (int i = 0; i < max; ++i) {
    const Ref<MImage> icon = MFactory::CreateMImage(root, MSpriteCache::Get("Icon_Key"), "keyBar", kKeyX[i], 0, 1);
    // The clips wait to be played by name from Update, Glow and PlayNotEnough.
    icon->EnableAnimations()
        .Animations()
        .AddPreMadeAnimation("key/keyGlow")
        .AddPreMadeAnimation("key/keyNotEnough")
        .AddPreMadeAnimation("key/keyNotEnoughAlpha0")
        .AddPreMadeAnimation("key/keySpawn")
        .PlayAutomatically(false);
    keys.push_back(icon);
  }
}

void PKeys::Update() {
  for (int i = 0; i < max; ++i) {
    // The glow loops until it is stopped, so it ends before the colour or the alpha is set.
    keys[i]->Animations().Stop();
    if (i < count) {
      keys[i]->SetColor(255, 255, 255, 255);
      keys[i]->Animations().Play("keySpawn");
    } else {
      keys[i]->SetAlpha(0);
    }
  }
}

PKeys& PKeys::Glow(int price) {
  // This also keeps the loop below from running under index 0.
  if (count < price) return *this;
  // The glow takes the keys from the right end of those held: with 4 keys and a price of 3, icons
  // 3, 2 and 1 glow.
  for (int i = count - 1; i >= count - price; --i) keys[i]->Animations().Play("keyGlow", WrapMode::Loop);
  return *this;
}

PKeys& PKeys::StopGlowing() {
  // Only held keys are reset, since full alpha on the others would make the hidden icons visible.
  for (int i = 0; i < count; ++i) {
    keys[i]->Animations().Stop();
    keys[i]->SetColor(255, 255, 255, 255);
  }
  return *this;
}

PKeys& PKeys::PlayNotEnough(const Ref<Chest>& chest) {
  const int price = std::min(chest->returnUnlockAmountKey(), max);
  // With 1 key and a price of 3, icon 0 plays the first clip, and icons 1 and 2, which are hidden,
  // play the other.
  for (int i = 0; i < price; ++i) keys[i]->Animations().Play(i < count ? "keyNotEnough" : "keyNotEnoughAlpha0");
  return *this;
}

PKeyBar& PKeyBar::SetSharedData(Ref<Player> value) {
  player = std::move(value);
  return *this;
}

void PKeyBar::RenderPipeline() {
  bg = MFactory::CreateMButton(root, MSpriteCache::Get("Keys_Bg"), "bg",
                               New<PIPELINE_BUBBLE_INFO_SHOW>(CONSTANTS_UI::BUBBLE_INFO_KEYS), 0, 0, 1)
           ->EnableBloopAndTrackHolding("cardOnSelect");
  keys = New<PKeys>(MFactory::NULL_WORLD(bg));
  // Render creates the icons, and the Update at the end of this method indexes them, so it cannot
  // come earlier.
  keys->SetSharedData(player->getKey()).Render().SetName("KeyBar");
  nextKeyIn = MFactory::CreateMText(bg, "Next in:", "next", -106, 23, 32);
  timer = New<PTimer>(MFactory::NULL_WORLD(bg))->Render();
  timer->SetFormat(PTimer::Format::H_M).SetTextPosition(-105, -13).SetTimerSize(32).SetName("Timer");
  timer->SetTime(player->refreshKeys().getCurrentTimeKey());
  Update();
}

void PKeyBar::Update() {
  // The timer goes first because it refreshes the player, and the count read next has to include a
  // key that has just come due.
  UpdateKeyTimer();
  keys->SetSharedData(player->getKey()).Update();
}

void PKeyBar::UpdateKeyTimer() {
  // Refreshed before the timer is asked about, as a key due while the countdown stood hidden may fill the keys.
  player->refreshKeys();
  if (player->isKeyOnTimer()) {
    timer->Show();
    timer->SetFormat(PTimer::Format::H_M);
    // A second more than the wait, so that the key is due when the countdown ends.
    timer->SetTime(player->getCurrentTimeKey() + 1);
    timer->BindEvent(New<EVENT_KEY_REFRESH>(*this), 0);
    // Update can run in the middle of a countdown, which is then given its new time but not
    // started again.
    if (!timer->HasStarted()) timer->Start();
    nextKeyIn->SetText("Next in:").SetFontSize(32).SetPosition(-106, 23);
  } else {
    timer->Stop();
    timer->Hide();
    nextKeyIn->SetText("Keys\nFull").SetFontSize(40).SetPosition(-108, 6);
  }
}

PKeyBar& PKeyBar::KeysGlow(const Ref<Chest>& chest) { return After(keys->Glow(chest->returnUnlockAmountKey())); }

PKeyBar& PKeyBar::KeysGlowStop() { return After(keys->StopGlowing()); }

PKeyBar& PKeyBar::PlayNotEnough(const Ref<Chest>& chest) { return After(keys->PlayNotEnough(chest)); }

void EVENT_KEY_REFRESH::ScriptedEvent() {
  MDomainCache::player->refreshKeys();
  key->Update();
}

// The row is drawn with the silver price. SetGold and SetEpic change the text and the picture made
// here, so they need a rendered row.
void PKeyInfoItem::RenderPipeline() {
  key = MFactory::CreateMImage(root, MSpriteCache::Get("Icon_Key"), "key", -392, 17, 0.5f);
  count = MFactory::CreateMText(root, "x" + std::to_string(CONSTANTS_CHESTS::SILVER_CHEST_KEYS), "count", 19, -16, 70)
              ->SetFont(FontID::YELLOW)
              .SetAlignment(Anchor::MiddleLeft);
  arrow = MFactory::CreateMImage(root, MSpriteCache::Get("Arrow_earth"), "arrow", -87, 21, 0.3f)->SetRotation(270);
  chest = MFactory::CreateMImage(root, MSpriteCache::Get("Shop_Chest_Silver_Open"), "chest", 128, 38, 0.73f);
}

PKeyInfoItem& PKeyInfoItem::SetGold() {
  count->SetText("x" + std::to_string(CONSTANTS_CHESTS::GOLD_CHEST_KEYS));
  return After(chest->SetSprite(MSpriteCache::Get("Shop_Chest_Gold_Open")).SetPosition(128, 20));
}

PKeyInfoItem& PKeyInfoItem::SetEpic() {
  count->SetText("x" + std::to_string(CONSTANTS_CHESTS::EPIC_CHEST_KEYS));
  return After(chest->SetSprite(MSpriteCache::Get("Shop_Chest_Epic_Open")).SetPosition(128, 6));
}
