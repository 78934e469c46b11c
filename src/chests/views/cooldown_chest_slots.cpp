/*
 * Draws the two chests that come back after a wait, the free one and the medal one, as mirrored
 * buttons built from the same set of parts. SetSharedData stores the chest with the count or
 * medals read at that moment, the render makes the widgets, and Update picks the look for the
 * current state: no chest, ready, cooling down or, for medals, still collecting. While a chest
 * cools, its timer carries a refresh command that fires at the end of the countdown.
 * ResolveAnimations only restarts the looping clips.
 */
#include "chests/views/cooldown_chest_slots.h"

#include "chests/commands/cooldown_chest_commands.h"
#include "chests/model/cooldown_chests.h"
#include "domain/constants/translation_defaults.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/widgets/timers/timer.h"
#include "host/ui/image.h"

namespace {

/// The countdowns end a little after the chest is due, so that its refresh finds it ready.
constexpr int kCountdownMargin = 3;

// Adds the clip without starting it. The path is given here, but the clip is later played by its
// last part, so chest/chestJump is played as chestJump.
Ref<MImage> WithClip(const Ref<MImage>& image, const std::string& clip) {
  image->EnableAnimations().Animations().AddPreMadeAnimation(clip).PlayAutomatically(false);
  return image;
}

/// The track under the fill is the filled bar itself, dimmed. In grey it reads as empty, where in the bar's own colour
/// a cooling chest's bar looked full.
Ref<MImage> EmptyTrack(const Ref<MImage>& bar) {
  bar->SetColor(206, 206, 206, 120);
  bar->SetGrayscale();
  return bar;
}

}  // namespace

// The look shared by both slots when there is no chest: glass button, empty bar, blank timer and
// no moving parts. Update returns right after it, because the rest of its code reads the chest.
void APCooldownChestSlot::ShowNothing(Parts& p) {
  p.bg->MImage()->SetSprite(MSpriteCache::Get("Chest_Free_Button_Glass"));
  p.timer->Stop().SetText("");
  p.fill->Animations().Stop();
  p.fill->GetImage().SetFillAmount(0);
  p.glow->Animations().Stop();
  p.clock->Animations().Stop();
  p.icon->Animations().Stop();
}

PChestSlotFree& PChestSlotFree::SetSharedData(Ref<ChestFree> value) {
  chestFree = std::move(value);
  // Read at binding and not in Update, so a changed number shows only after binding again. Without
  // the list the count is 0.
  count = MDomainCache::myFreeChests ? MDomainCache::myFreeChests->getCountOfAvaiable() : 0;
  return *this;
}

// Lays out the widgets in a neutral look; Update must follow to show the chest's state.
void PChestSlotFree::RenderPipeline() {
  Parts& p = parts;
  p.bg = MFactory::CreateMButton(root, MSpriteCache::Get("Chest_Free_Button_Glass"), "bg",
                                 New<EVENT_CHEST_FREE_OPEN>(*this, chestFree), 0, 0, 1)
             ->EnableBloopAndTrackHolding("cardOnSelect");
  p.glow = WithClip(MFactory::CreateMImage(p.bg, MSpriteCache::Get("Chest_Glow"), "glow", -56, -5, 1),
                    "chest/chestFreeGlow");
  p.glow->SetColor(0, 255, 0, 255);
  p.fillBg = EmptyTrack(MFactory::CreateMImage(p.bg, MSpriteCache::Get("Chest_Free_Bar"), "fillBg", -5.5f, -4.6f, 1));
  p.fill = WithClip(MFactory::CreateMImage(p.fillBg, MSpriteCache::Get("Chest_Free_Bar"), "fill", 0, 0, 1),
                    "chest/chestFill1");
  p.fill->GetImage().SetFillMethod(host::FillMethod::Horizontal);
  p.fill->GetImage().SetFillOrigin(host::FillOrigin::Left);
  p.icon =
      WithClip(MFactory::CreateMImage(p.bg, MSpriteCache::Get("Chest_Free"), "icon", -86, 19, 1), "chest/chestJump");
  p.title = MFactory::CreateMText(p.bg, "Free chest", "title", -11, -27, 22);
  p.timer = New<PTimer>(MFactory::NULL_WORLD(p.bg))->Render().SetName("Timer").SetPosition(32, 30);
  p.timer->SetTimerSize(27);
  p.clock = WithClip(MFactory::CreateMImage(p.bg, MSpriteCache::Get("Chest_Clock"), "clock", 114, 13, 1),
                     "clock/chestClockTick");
  p.clockNeedle = MFactory::CreateMImage(p.clock, MSpriteCache::Get("Chest_Clock_Needle"), "needle", 0, 0, 1);
}

// A missing chest counts as not ready, so callers need no check of their own before asking.
bool PChestSlotFree::IsReady() const { return chestFree && chestFree->canGetFreeChest(); }

void PChestSlotFree::Update() {
  Parts& p = parts;
  // Renewed on each redraw, because the command is built with the chest bound at the time.
  p.bg->AddScriptedEvent(New<EVENT_CHEST_FREE_OPEN>(*this, chestFree));
  if (!chestFree) {
    ShowNothing(p);
    return;
  }
  if (IsReady()) {
    // The timer widget doubles as the label, so its countdown is stopped before the word is put
    // in.
    p.timer->Stop().SetText(TranslationDefaults::lblOpen);
    p.timer->SetPosition(28, 34);
    ClockTickStop();
    GlowStop();
    p.fill->Animations().Play("chestFill1");
    // A count of 0 or 1 leaves the plain title; 3 adds x3.
    p.title->SetText(count < 2 ? TranslationDefaults::lblFreeChest
                               : std::string(TranslationDefaults::lblFreeChest) + " x" + std::to_string(count));
    p.bg->MImage()->SetSprite(MSpriteCache::Get("Chest_Free_Button_Green"));
    p.icon->Animations().Play("chestJump", WrapMode::Loop);
    return;
  }
  p.bg->MImage()->SetSprite(MSpriteCache::Get("Chest_Free_Button_Glass"));
  // The ready state's clip animates this same bar, so it is stopped before the bar is emptied.
  p.fill->Animations().Stop();
  p.fill->GetImage().SetFillAmount(0);
  // With 600 left the timer is set to 603. The time is set again on every redraw, also while the
  // countdown runs.
  p.timer->SetFormat(PTimer::Format::H_M).SetTime(chestFree->getTimeLeft() + kCountdownMargin);
  // The start and the refresh command belong to a new countdown; a running one keeps its own.
  if (!p.timer->HasStarted()) {
    p.timer->Start().BindEvent(New<EVENT_CHEST_FREE_REFRESH>(*this), 0);
    p.timer->SetPosition(32, 30);
  }
  ClockTickStart();
  GlowStart();
  p.icon->Animations().Stop();
  // The jump may have been stopped in mid-leap, so the icon gets back the place it had in the
  // render.
  p.icon->SetPosition(-86, 19).SetScale(1);
}

// Leaves texts, sprites and timer as Update last set them. Without a chest it starts nothing.
void PChestSlotFree::ResolveAnimations() {
  if (IsReady()) {
    parts.icon->Animations().Play("chestJump", WrapMode::Loop);
  } else if (chestFree) {
    ClockTickStart();
    GlowStart();
  }
}

PChestSlotFree& PChestSlotFree::ClockTickStart() {
  return After(parts.clock->Animations().Play("chestClockTick", WrapMode::Loop));
}

PChestSlotFree& PChestSlotFree::ClockTickStop() {
  // Playing the clip once instead of looping lets it run out; the needle is then set to its
  // resting place.
  parts.clock->Animations().Play("chestClockTick", WrapMode::Once);
  return After(parts.clockNeedle->SetPosition(-6, -13).SetScale(0.9f));
}

PChestSlotFree& PChestSlotFree::GlowStart() {
  return After(parts.glow->Animations().Play("chestFreeGlow", WrapMode::Loop));
}

PChestSlotFree& PChestSlotFree::GlowStop() {
  return After(parts.glow->Animations().Play("chestFreeGlow", WrapMode::Once));
}

PChestSlotFree& PChestSlotFree::DisableTap() { return After(parts.bg->Disable()); }

PChestSlotFree& PChestSlotFree::EnableTap() { return After(parts.bg->Enable()); }

PChestSlotMedal& PChestSlotMedal::SetSharedData(Ref<ChestMedal> value) {
  chestMedal = std::move(value);
  // Readiness, the bar, the text and the tap command all use this stored number, so bind again
  // when the player's medals change.
  medals = MDomainCache::player->getMedalsForMedalChest();
  return *this;
}

void PChestSlotMedal::RenderPipeline() {
  Parts& p = parts;
  p.bg = MFactory::CreateMButton(root, MSpriteCache::Get("Chest_Free_Button_Glass"), "bg",
                                 New<EVENT_CHEST_MEDAL_OPEN>(*this, chestMedal, medals), 0, 0, 1)
             ->EnableBloopAndTrackHolding("cardOnSelect");
  p.glow = WithClip(MFactory::CreateMImage(p.bg, MSpriteCache::Get("Chest_Glow"), "glow", -56, -5, 1),
                    "chest/chestFreeGlow");
  p.glow->SetColor(220, 0, 255, 255);
  p.fillBg = EmptyTrack(MFactory::CreateMImage(p.bg, MSpriteCache::Get("Chest_Medal_Bar"), "fillBg", 14, -4.6f, 1));
  p.fill = WithClip(MFactory::CreateMImage(p.fillBg, MSpriteCache::Get("Chest_Medal_Bar"), "fill", 0, 0, 1),
                    "chest/chestFill1");
  p.fill->GetImage().SetFillMethod(host::FillMethod::Horizontal);
  // The bar fills from the right, the free slot's from the left, to match the mirrored layout.
  p.fill->GetImage().SetFillOrigin(host::FillOrigin::Right);
  p.icon =
      WithClip(MFactory::CreateMImage(p.bg, MSpriteCache::Get("Chest_Medal"), "icon", 86, 19, 1), "chest/chestJump");
  p.title = MFactory::CreateMText(p.bg, "Medal chest", "title", 20, -27, 22);
  p.timer = New<PTimer>(MFactory::NULL_WORLD(p.bg))->Render().SetName("Timer").SetPosition(-25, 30);
  p.timer->SetTimerSize(27);
  medal = MFactory::CreateMImage(p.bg, MSpriteCache::Get("Icon_Medal"), "medal", -101, 11, 0.3f)->SetRotation(-11.41f);
  p.clock = WithClip(MFactory::CreateMImage(p.bg, MSpriteCache::Get("Chest_Clock"), "clock", -101, 11, 1),
                     "clock/chestClockTickMedal");
  p.clock->FlipX();
  // The clock lies on the same spot as the medal, so one of the two is off at a time. The medal
  // shows first.
  p.clock->Disable();
  p.clockNeedle = MFactory::CreateMImage(p.clock, MSpriteCache::Get("Chest_Clock_Needle"), "needle", 0, 0, 1)->FlipX();
}

// An already opened chest counts as ready whatever the medals; otherwise the stored number must be
// enough.
bool PChestSlotMedal::IsReady() const {
  return chestMedal && (chestMedal->isOpened() || chestMedal->canGetMedalChest(medals));
}

void PChestSlotMedal::Update() {
  Parts& p = parts;
  p.bg->AddScriptedEvent(New<EVENT_CHEST_MEDAL_OPEN>(*this, chestMedal, medals));
  if (!chestMedal) {
    ShowNothing(p);
    return;
  }
  const int border = chestMedal->getMedalBorder();
  if (IsReady()) {
    p.timer->Stop().SetText(TranslationDefaults::lblOpen);
    p.timer->SetPosition(-28, 34);
    p.timer->SetTimerSize(27);
    ClockTickStop();
    GlowStop();
    p.fill->Animations().Play("chestFill1");
    p.icon->Animations().Play("chestJump", WrapMode::Loop);
    p.bg->MImage()->SetSprite(MSpriteCache::Get("Chest_Medal_Button"));
  } else if (!chestMedal->canOpenMedalChest()) {
    p.bg->MImage()->SetSprite(MSpriteCache::Get("Chest_Free_Button_Glass"));
    p.fill->Animations().Stop();
    p.fill->GetImage().SetFillAmount(0);
    p.timer->SetFormat(PTimer::Format::H_M).SetTime(chestMedal->getTimeLeft() + kCountdownMargin);
    if (!p.timer->HasStarted()) p.timer->Start().BindEvent(New<EVENT_CHEST_MEDAL_REFRESH>(*this), 0);
    ClockTickStart();
    GlowStart();
    p.icon->Animations().Stop();
    p.timer->SetPosition(-25, 30);
    // The countdown is set smaller than the other texts. Each branch sets the size itself, since
    // one widget serves all three states.
    p.timer->SetTimerSize(22);
    p.icon->SetPosition(86, 19).SetScale(1);
  } else {
    ClockTickStop();
    GlowStop();
    p.fill->Animations().Stop();
    // Here the bar shows progress: 12 medals towards a border of 20 also read as 12/20 in the
    // timer's place.
    p.fill->GetImage().SetFillAmount(chestMedal->getFillAmount(medals));
    p.timer->SetText(std::to_string(medals) + "/" + std::to_string(border));
    p.timer->SetPosition(-25, 30);
    p.timer->SetTimerSize(27);
    p.bg->MImage()->SetSprite(MSpriteCache::Get("Chest_Free_Button_Glass"));
  }
}

// A chest that is still collecting medals gets no looping clip here.
void PChestSlotMedal::ResolveAnimations() {
  if (IsReady()) {
    parts.icon->Animations().Play("chestJump", WrapMode::Loop);
  } else if (chestMedal && !chestMedal->canOpenMedalChest()) {
    ClockTickStart();
    GlowStart();
  }
}

// Puts the clock in the medal's place; ClockTickStop swaps them back.
PChestSlotMedal& PChestSlotMedal::ClockTickStart() {
  parts.clock->Enable();
  medal->Disable();
  return After(parts.clock->Animations().Play("chestClockTickMedal", WrapMode::Loop));
}

PChestSlotMedal& PChestSlotMedal::ClockTickStop() {
  parts.clock->Disable();
  parts.clockNeedle->SetPosition(-6, -13).SetScale(0.9f);
  parts.clockNeedle->FlipX();
  medal->Enable();
  return *this;
}

PChestSlotMedal& PChestSlotMedal::GlowStart() {
  // GlowStop switches the image off, so it must be on again before the clip plays. The clip runs
  // backwards here, unlike in the free slot.
  parts.glow->Enable();
  return After(parts.glow->Animations().Reverse("chestFreeGlow", WrapMode::Loop));
}

PChestSlotMedal& PChestSlotMedal::GlowStop() {
  parts.glow->Animations().Reverse("chestFreeGlow", WrapMode::Once);
  parts.glow->Disable();
  return *this;
}

PChestSlotMedal& PChestSlotMedal::DisableTap() { return After(parts.bg->Disable()); }

PChestSlotMedal& PChestSlotMedal::EnableTap() { return After(parts.bg->Enable()); }

// Keeps the slot's canvas six above the given layer: 4 becomes 10.
PChestSlotMedal& PChestSlotMedal::OverrideChestUIElements(int i) { return After(RootCanvas()->OverrideSorting(i + 6)); }
