// The screen of one owned copy of a move, where it is looked at, stepped through, equipped and upgraded.
#pragma once

#include <string_view>

#include "framework/views/interfaces.h"
#include "framework/views/prefab.h"

class Ability;
class MButton;
class MCanvas;
class MImage;
class PAbilityCard;
class PButtonBloop;
class PCardStats;

/// It lies over the customization page while it is shown, and plays the loop of its copy's element.
class PMSAbility final : public AMPrefab<PMSAbility>, public IMStackable {
 public:
  using AMPrefab::AMPrefab;

  /// Shows the copy on the one screen that `kept` holds, building it the first time on the customization page.
  /// The content box counts only when the screen is built.
  static PMSAbility& Open(Ref<PMSAbility>& kept, const Ref<Ability>& ability, const Ref<IMStackable>& contentBox);

  PMSAbility& SetSharedData(const Ref<BaseObject>& value);
  PMSAbility& BindContentBox(Ref<IMStackable> value);
  PMSAbility& Update();
  /// Binds the copy the cache holds now under the shown copy's id, as after a reload, and redraws.
  PMSAbility& Refresh();
  /// The step to another copy, as an arrow makes it.
  PMSAbility& ShowAbility(const Ref<Ability>& other);
  /// Stops the element's loop and hides the screen.
  PMSAbility& Leave();

  /// As a middle screen of the page: shows the copy, or leaves.
  void Push(const Ref<BaseObject>& sharedData) override;
  void Pop() override { Leave(); }
  bool IsActive() const override { return IsInitialized() && AMPrefabBase::IsActive(); }

  const Ref<Ability>& getAbility() const { return ability; }
  const Ref<PAbilityCard>& Card() const { return abilityCard; }
  const Ref<MButton>& BackButton() const { return close; }

  PMSAbility& AnimateOnOpen();
  PMSAbility& AnimationChange() { return AnimateOnOpen(); }
  PMSAbility& PlayElementSound();
  /// All three loops, whatever the copy's element is now: a conversion or disenchant has changed it.
  PMSAbility& StopElementSound();

  /// The arrows, the back button, "Use" and the large card.
  PMSAbility& Lock();
  PMSAbility& Unlock();

  PMSAbility& AnimateStats();
  PMSAbility& AnimateStatsFills(std::string_view enchantType);
  PMSAbility& AnimateAllStatsFills();
  PMSAbility& UpdateEnchParticlesAfterBuyMissing();

  // These are the large card's.
  PMSAbility& UpdateGem();
  PMSAbility& UpdateGem(int level);
  PMSAbility& ShowGem();
  PMSAbility& HideGem();
  PMSAbility& BlinkCards();
  /// With the halo's sound.
  PMSAbility& PlayUpgradeParticle();
  PMSAbility& StopUpgradeParticle();
  PMSAbility& HighlightGemOn();
  PMSAbility& HighlightGemOff();
  PMSAbility& EnableGemBlocker();
  PMSAbility& DisableGemBlocker();
  PMSAbility& AnimateGem();
  PMSAbility& ShowGemGlow(std::string_view enchant);
  PMSAbility& HideGemGlow();
  PMSAbility& ForceHideAllGemGlow();
  float GetGemAnimDuration() const;

  /// The tutorial's hint at the large card.
  PMSAbility& TutorialDisables();

 private:
  void RenderPipeline() override;
  void DrawBackground();
  void BindActions();

  Ref<MImage> background;

  /// Behind the background, over all of the screen.

  Ref<MImage> backdrop;
  Ref<PAbilityCard> abilityCard;
  Ref<PCardStats> stats;
  Ref<Ability> ability;
  Ref<MButton> leftArrow;
  Ref<MButton> rightArrow;
  Ref<PButtonBloop> equip;
  Ref<MCanvas> closeRoot;
  Ref<MButton> close;
  Ref<IMStackable> contentBox;
};
