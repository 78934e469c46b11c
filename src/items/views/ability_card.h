// The large card of the ability screen.
#pragma once

#include <string_view>

#include "framework/views/prefab.h"
#include "items/views/card_face.h"
#include "items/views/gem.h"

class MImage;
class PAbility;
class PAbilityEnchParticles;
class PMSAbility;

/// The move's icon, name and points, its gem, and its cards bar.
class PAbilityCard final : public AMPrefab<PAbilityCard> {
 public:
  using AMPrefab::AMPrefab;

  /// Has the files of the effects of a card, its gem's and glow's among them, read on a thread: they are most of what
  /// building the first one takes, on the first tap that opens a move's screen. The gems' skeletons are
  /// `PGemNew::Skeletons`.
  static void ReadEffectsAhead();

  PAbilityCard& SetSharedData(Ref<Ability> value);
  /// Leaves the gem's element and level to `UpdateGem`.
  PAbilityCard& Update();
  /// A tap on the frame opens the element panel for the screen.
  PAbilityCard& SetEnchantEvent(PMSAbility& pmsAbility);
  /// These switch the frame's tap.
  PAbilityCard& Lock();
  PAbilityCard& Unlock();

  /// In front of the element panel; and back.
  PAbilityCard& SetCardsBarInFront();
  PAbilityCard& SetCardsBarNormal();
  PAbilityCard& BlinkCards();
  PAbilityCard& PlayUpgradeParticle();
  PAbilityCard& StopUpgradeParticle();
  PAbilityCard& UpdateEnchParticlesAfterBuyMissing();

  // See `PGemNew`.
  PAbilityCard& UpdateGem() { return After(gem->SetSharedData(ability).Update()); }
  PAbilityCard& UpdateGem(int gemLevel) { return After(gem->SetSharedData(ability).Update(gemLevel)); }
  PAbilityCard& ShowGem() { return After(gem->Show()); }
  PAbilityCard& HideGem() { return After(gem->Hide()); }
  PAbilityCard& HighlightGemOn() { return After(gem->HighlightOn()); }
  PAbilityCard& HighlightGemOff() { return After(gem->HighlightOff()); }
  PAbilityCard& EnableGemBlocker() { return After(gem->EnableBlocker()); }
  PAbilityCard& DisableGemBlocker() { return After(gem->DisableBlocker()); }
  PAbilityCard& AnimateGem() { return After(gem->Play()); }
  PAbilityCard& ShowGemGlow(std::string_view enchant) { return After(gem->ShowGlow(enchant)); }
  PAbilityCard& HideGemGlow() { return After(gem->HideGlow()); }
  PAbilityCard& ForceHideAllGemGlow() { return After(gem->ForceHideAllGlow()); }
  float GetGemAnimDuration() const { return gem->GetAnimDuration(); }

  /// For the owner's use: the small card that this one was opened from.
  Ref<PAbility> contentBoxPAbility;

 private:
  void RenderPipeline() override;
  void DrawPoints();
  void ShowGemOrButton();

  Ref<Ability> ability;
  Ref<MButton> card;
  Ref<MImage> icon;
  Ref<MText> level;
  Ref<MText> name;
  /// The badges of the last hit, on the right, and of a combination's first, on the left.
  Ref<MImage> points1;
  Ref<MImage> points2;
  Ref<PGemNew> gem;
  Ref<PAbilityEnchParticles> enchParticles;
  Ref<PCardsBarNew> cardsBar;
  Ref<MText> cards;
  UpgradeGlow glow;
};
