/*
 * Runs the full-page view of one owned move: its card, stats, arrows, "Use" button and looping
 * element sound. One screen is kept and reused, so most changes follow the same path:
 * SetSharedData picks the copy, Update pushes it into the children and binds the buttons anew, and
 * UpdateGem redraws the gem, which Update leaves alone. The buttons hold events made for the
 * current copy, and these events get the screen itself to act on. MDomainCache must hold the
 * player and the owned moves before the screen is rendered or updated.
 */
#include "items/views/ability_screen.h"

#include "app/scenes/static_objects.h"
#include "chests/model/my_chests.h"
#include "customization/views/card_stats.h"
#include "domain/constants/constants_sounds.h"
#include "domain/constants/translation_defaults.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/audio/audio_player.h"
#include "framework/entities/camera.h"
#include "framework/view_kit.h"
#include "framework/widgets/buttons/button_bloop.h"
#include "host/render/screen.h"
#include "items/commands/ability_equip_commands.h"
#include "items/commands/middle_screen_commands.h"
#include "items/model/ability.h"
#include "items/model/my_abilities.h"
#include "items/views/ability_card.h"
#include "tutorial/guide/mask.h"
#include "tutorial/model/constants_tutorial.h"

namespace {

/// Where the customization page lies among the three.
constexpr Vec2 kPagePlace{-1120, 0};
constexpr int kScreenOrder = 1;
constexpr float kElementVolume = 0.1f;
// The clip is added by its path, "middlescreen/abCardChange", but played by this last part of it.
constexpr const char* kChangeClip = "abCardChange";
/// What the enchant lesson asks for: particles to spare, and fewer moves enchanted than this.
constexpr int kSpareParticles = 200;
constexpr int kEnchantedEnough = 3;

}  // namespace

// The first call builds the screen and stores it in the caller's reference; later calls refill
// that one. The content box is bound only when the screen is built.
PMSAbility& PMSAbility::Open(Ref<PMSAbility>& kept, const Ref<Ability>& ability, const Ref<IMStackable>& contentBox) {
  if (kept) {
    // UpdateGem has to follow Update, or the gem would still show the element and level of the
    // move seen before.
    kept->SetSharedData(ability).Update().UpdateGem().Show();
    // A glow left from the last visit would otherwise show on the new move.
    return kept->AnimateOnOpen().ForceHideAllGemGlow();
  }
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(nullptr)->AddRaycaster().OverrideSorting(kScreenOrder);
  kept = New<PMSAbility>(canvas);
  // The move and the content box go in before Render, because RenderPipeline draws the one and
  // BindActions puts the other into the "Use" event.
  kept->SetSharedData(ability).BindContentBox(contentBox).Render().SetName("AbilityMiddleScreen");
  return kept->SetPosition(kPagePlace);
}

PMSAbility& PMSAbility::SetSharedData(const Ref<BaseObject>& value) {
  ability = value.To<Ability>();
  // A card of the deck may hold the copy as the player's record brought it; the screen shows the owned one.
  if (MDomainCache::myAbilities) {
    // The copy is looked up by id. If the player does not own it, or the owned moves are not there
    // yet, the given object stays.
    if (const Ref<Ability> owned = MDomainCache::myAbilities->findAbility(ability->getId())) ability = owned;
  }
  return *this;
}

PMSAbility& PMSAbility::BindContentBox(Ref<IMStackable> value) { return After(contentBox = std::move(value)); }

void PMSAbility::RenderPipeline() {
  // The screen takes the page's place: on a taller screen a plain fill of the rays' outer shade also covers the bars
  // above and below the design.
  backdrop = MFactory::CreateMImage(root, nullptr, "backdrop", 0, 0, 1);
  backdrop->FillScreen();
  // A taller or wider screen would show the rays' frame near its edges, so there they grow by as much as it shows more.
  background = MFactory::CreateMImage(root, MSpriteCache::Get("Shop_Item_Gray"), "background", 20, -53,
                                      4.6f * host::screen::CoverFactor());
  // Needs both images above, which were created without a colour.
  DrawBackground();
  abilityCard = New<PAbilityCard>(MFactory::NULL_WORLD(root)->AddRaycaster())->SetSharedData(ability).Render();
  abilityCard->SetEnchantEvent(*this).SetPosition(0, 133).SetName("abilityCard");
  stats = New<PCardStats>(MFactory::NULL_WORLD(root))->SetSharedData(ability).Render().SetName("stats");
  stats->SetPosition(-72, -561).SetScale(1.1f);

  leftArrow = MFactory::CreateMButton(root, MSpriteCache::Get("Event_Arrow_L"), "leftAb", nullptr, -460, 70, 1.3f);
  rightArrow = MFactory::CreateMButton(root, MSpriteCache::Get("Event_Arrow_R"), "rightAb", nullptr, 460, 70, 1.3f);
  equip = New<PButtonBloop>(MFactory::NULL_WORLD(root))->Render().SetName("Equip").SetPosition(0, -842);
  equip->SetTextProperties("Use", -8, 21, 130);
  // On a taller screen the back button keeps to its bottom corner, as the close bars of the pop-ups do.
  closeRoot = MFactory::NULL_WORLD(root)
                  ->AddRaycaster()
                  .SetScale(0.6f)
                  .SetPosition(-466, -918 - MCamera::BelowTheDesign())
                  .SetName("close");
  close = MFactory::CreateMButton(closeRoot, MSpriteCache::Get("Back"), TranslationDefaults::lblBack, nullptr, 0, 0, 1);
  // Needs the arrows, "Use" and the back button, so it comes after all four are made.
  BindActions();
  // Must not play by itself: AnimateOnOpen starts it when it is wanted.
  root->EnableAnimations().Animations().AddPreMadeAnimation("middlescreen/abCardChange").PlayAutomatically(false);
  TutorialDisables();
  PlayElementSound();
}

PMSAbility& PMSAbility::Update() {
  // The copy has already been replaced by now, so the loop to stop may belong to another element
  // than the current one.
  StopElementSound();
  // The tap event is made anew since the old one still holds the former copy.
  abilityCard->SetSharedData(ability).Update().SetEnchantEvent(*this);
  stats->SetSharedData(ability).Update();
  DrawBackground();
  BindActions();
  TutorialDisables();
  return PlayElementSound();
}

void PMSAbility::DrawBackground() {
  // The shade of the rays' sprite at its edge.
  constexpr float kEdgeShade = 0.52f;
  const Color color = ability->getMSBackgroundColor();
  background->SetColor(color);
  // The product is cut to a whole number: a channel of 255 gives 132.
  backdrop->SetColor(int(color.r * kEdgeShade), int(color.g * kEdgeShade), int(color.b * kEdgeShade), 255);
}

/// The arrows lead to the copies before and after this one; "Use" is there only for a copy that is not equipped.
void PMSAbility::BindActions() {
  const Ref<MyAbilities>& owned = MDomainCache::myAbilities;
  // Either neighbour may be null, and its arrow is then hidden. Show comes first in the other
  // case, because an earlier copy may have hidden the arrow.
  const Ref<Ability> previous = owned->getPreviousAbility(ability);
  const Ref<Ability> next = owned->getNextAbility(ability);
  const Ref<IMStackable> self(Ref<PMSAbility>(*this));
  previous ? leftArrow->Show().AddScriptedEvent(New<EVENT_ABILITY_NEXT>(previous, self)) : leftArrow->Hide();
  next ? rightArrow->Show().AddScriptedEvent(New<EVENT_ABILITY_NEXT>(next, self)) : rightArrow->Hide();
  // Asked again on each Update, so the button returns when the arrows lead from an equipped copy
  // to one that is not.
  if (MDomainCache::player->hasActiveAbility(ability)) {
    equip->Hide();
  } else {
    equip->Show().SetScriptedEvent(New<EVENT_ABILITY_EQUIP_BEGIN>(ability, -1, contentBox, self));
  }
  close->AddScriptedEvent(New<EVENT_MIDDLESCREEN_ABILITY_HIDE>(self));
}

PMSAbility& PMSAbility::Refresh() {
  // Takes the owned object anew by id, in case the collection now holds another one for it. If the
  // id is no longer found, the present copy stays on screen.
  if (const Ref<Ability> fresh = MDomainCache::myAbilities->findAbility(ability->getId())) ability = fresh;
  return Update().UpdateGem();
}

// Changes the copy in place, as for the arrows, with the change clip and refilled stat bars. The
// gem comes last, after Update has given the card its new move.
PMSAbility& PMSAbility::ShowAbility(const Ref<Ability>& other) {
  StopElementSound();
  SetSharedData(other).Update().AnimationChange().AnimateAllStatsFills();
  return UpdateGem();
}

// Shows a copy again without the opening clip, unlike Open.
void PMSAbility::Push(const Ref<BaseObject>& sharedData) { SetSharedData(sharedData).Update().UpdateGem().Show(); }

PMSAbility& PMSAbility::Leave() {
  // The element sounds loop, so hiding the screen without this would leave them playing.
  StopElementSound();
  Hide();
  return StopElementSound();
}

PMSAbility& PMSAbility::AnimateOnOpen() { return After(root->Animations().Play(kChangeClip)); }

PMSAbility& PMSAbility::PlayElementSound() {
  // A move of none of these three elements stays silent. Call StopElementSound first when the
  // element may have changed, since this method stops nothing.
  if (ability->isFire()) MAudioPlayer::Play(CONSTANTS_SOUNDS::FIREAB, /*loop=*/true, kElementVolume);
  if (ability->isWater()) MAudioPlayer::Play(CONSTANTS_SOUNDS::WATERAB, /*loop=*/true, kElementVolume);
  if (ability->isWind()) MAudioPlayer::Play(CONSTANTS_SOUNDS::WINDAB, /*loop=*/true, kElementVolume);
  return *this;
}

PMSAbility& PMSAbility::StopElementSound() {
  // Not only the copy's own: once its element has changed, the old loop would play on for ever.
  for (const char* sound : {CONSTANTS_SOUNDS::FIREAB, CONSTANTS_SOUNDS::WATERAB, CONSTANTS_SOUNDS::WINDAB}) {
    MAudioPlayer::Stop(sound);
  }
  return *this;
}

// Covers each way to leave or change the copy, and the card's own tap. Unlock must name the same
// controls, or one of them would stay dead.
PMSAbility& PMSAbility::Lock() {
  for (const Ref<MButton>& button : {leftArrow, rightArrow, close}) button->Disable();
  equip->DisableBtn();
  return After(abilityCard->Lock());
}

PMSAbility& PMSAbility::Unlock() {
  for (const Ref<MButton>& button : {leftArrow, rightArrow, close}) button->Enable();
  equip->EnableBtn();
  return After(abilityCard->Unlock());
}

// This and most methods below pass the call on to the stats or the card, so a command needs to
// hold only the screen. Both children are created in RenderPipeline, so none of these may run
// before it.
PMSAbility& PMSAbility::AnimateStats() { return After(stats->AnimateStats()); }

PMSAbility& PMSAbility::AnimateStatsFills(std::string_view enchantType) {
  return After(stats->AnimateFills(enchantType));
}

PMSAbility& PMSAbility::AnimateAllStatsFills() { return After(stats->AnimateFills()); }

PMSAbility& PMSAbility::UpdateEnchParticlesAfterBuyMissing() {
  return After(abilityCard->UpdateEnchParticlesAfterBuyMissing());
}

// The card passes its own move to the gem, so it is given the screen's current one first. This
// keeps the gem right even when Update has not run since the copy changed.
PMSAbility& PMSAbility::UpdateGem() { return After(abilityCard->SetSharedData(ability).UpdateGem()); }

// Draws the gem at the given level instead of leaving the level to the gem's plain Update.
PMSAbility& PMSAbility::UpdateGem(int level) { return After(abilityCard->SetSharedData(ability).UpdateGem(level)); }

PMSAbility& PMSAbility::ShowGem() { return After(abilityCard->ShowGem()); }

PMSAbility& PMSAbility::HideGem() { return After(abilityCard->HideGem()); }

PMSAbility& PMSAbility::BlinkCards() { return After(abilityCard->BlinkCards()); }

PMSAbility& PMSAbility::PlayUpgradeParticle() {
  abilityCard->PlayUpgradeParticle();
  // StopUpgradeParticle ends only the glow, not this sound.
  MAudioPlayer::Play(CONSTANTS_SOUNDS::HALO);
  return *this;
}

PMSAbility& PMSAbility::StopUpgradeParticle() { return After(abilityCard->StopUpgradeParticle()); }

PMSAbility& PMSAbility::HighlightGemOn() { return After(abilityCard->HighlightGemOn()); }

PMSAbility& PMSAbility::HighlightGemOff() { return After(abilityCard->HighlightGemOff()); }

PMSAbility& PMSAbility::EnableGemBlocker() { return After(abilityCard->EnableGemBlocker()); }

PMSAbility& PMSAbility::DisableGemBlocker() { return After(abilityCard->DisableGemBlocker()); }

PMSAbility& PMSAbility::AnimateGem() { return After(abilityCard->AnimateGem()); }

PMSAbility& PMSAbility::ShowGemGlow(std::string_view enchant) { return After(abilityCard->ShowGemGlow(enchant)); }

PMSAbility& PMSAbility::HideGemGlow() { return After(abilityCard->HideGemGlow()); }

PMSAbility& PMSAbility::ForceHideAllGemGlow() { return After(abilityCard->ForceHideAllGemGlow()); }

float PMSAbility::GetGemAnimDuration() const { return abilityCard->GetGemAnimDuration(); }

// Shows or hides the hand of the enchant lesson. It runs on each render and update, because the
// answer depends on the copy shown.
PMSAbility& PMSAbility::TutorialDisables() {
  if (!SStaticObjects::HasInstance()) return *this;
  const Player& player = *MDomainCache::player;
  SStaticObjects& overlays = SStaticObjects::Instance();
  // Four conditions must hold together. With 0, 1 or 2 active enchanted moves the last one passes;
  // with 3 it fails.
  if (CONSTANTS_TUTORIAL::isEnchantLessonDue() && !ability->isEnchanted() && !player.doesntHaveAny(kSpareParticles) &&
      player.activeEnchanted() < kEnchantedEnough) {
    overlays.CreateMask(0);
    // Checked even after CreateMask, so the code does not rely on a mask having been made.
    if (overlays.Mask) {
      overlays.Mask->SetPosition(PMask::kCustomizationX, 0).LoopHand(0, -5, 105, false).SetAlpha(0).BlankMaskSize(0, 0);
    }
  } else if (overlays.Mask && overlays.Mask->IsActive() && MDomainCache::myChests->noTutorialChests()) {
    // Reached only when the lesson does not apply. A mask that is up while tutorial chests remain
    // is left alone, as it may serve another step.
    overlays.HideMask();
  }
  return *this;
}
