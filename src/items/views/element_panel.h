// The panel over the large card with the three element gems, the upgrade button and the disenchant button.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/views/interfaces.h"
#include "framework/views/prefab.h"
#include "shop/views/price_offer.h"

class Ability;
class MButton;
class MCanvas;
class MImage;
class MText;
class PAbilityCard;
class PButtonBloop;
class PMSAbility;

class PAbilityCardEnchant final : public AMPrefab<PAbilityCardEnchant>, public IMPriceOffer, public IMPopup {
 public:
  using AMPrefab::AMPrefab;

  PAbilityCardEnchant& SetSharedData(Ref<Ability> value, Ref<PMSAbility> screen, Ref<PAbilityCard> largeCard);
  /// Hides the upgrade button until an element is offered again.
  PAbilityCardEnchant& Update();
  PAbilityCardEnchant& Animate();
  PAbilityCardEnchant& AnimateHide();

  /// The price of the next level in the element's particle; grey without the cards.
  PAbilityCardEnchant& SetUpgradeCost(std::string_view element, bool hasMoney, bool hasCards);
  PAbilityCardEnchant& ShowUpgradeButton(float posX, float posY, bool slow);
  /// The upgrade button upgrades with this element from now on.
  PAbilityCardEnchant& SetUpgradeEvent(std::string element);
  PAbilityCardEnchant& StartUpgradeButtonShouldClick();
  PAbilityCardEnchant& StopUpgradeButtonShouldClick();
  PAbilityCardEnchant& AreaGlow(bool red, bool green, bool blue);

  /// For the upgrade's animation: everything but the large card stops taking taps.
  PAbilityCardEnchant& LockActions();
  PAbilityCardEnchant& UnlockActions();

  PAbilityCardEnchant& UpdatePrice() override;
  /// These leave the disenchant button as it is.
  PAbilityCardEnchant& Lock() override;
  PAbilityCardEnchant& Unlock() override;
  PAbilityCardEnchant& Close() override { return Hide(); }

  PAbilityCardEnchant& SetupDisenchantBtn();
  PAbilityCardEnchant& PMSTutCheck();
  PAbilityCardEnchant& TutorialEnables();
  /// The gem at which the tutorial points: the first of wind, water and fire that the player can pay for and still
  /// keep 100 of. None when there is no such gem.
  std::optional<std::string> TutorialHandElement() const;

  const std::string& getType() const { return type; }
  const Ref<Ability>& getAbility() const { return ability; }
  const Ref<PButtonBloop>& UpgradeButton() const { return upgrade; }

 private:
  void RenderPipeline() override;
  void DrawGems();
  Ref<MButton> CreateGem(const char* element, const char* name, float x, float y, const char* levelName,
                         Ref<MText>& level);

  Ref<MButton> blocker;
  Ref<MEntity> pivotRoot;
  Ref<MImage> frame;
  Ref<MImage> blueArea;
  Ref<MImage> redArea;
  Ref<MImage> greenArea;
  Ref<MButton> disenchantBtn;
  Ref<MImage> arrow;
  Ref<PButtonBloop> upgrade;
  Ref<MCanvas> abRoot;
  Ref<MButton> abFire;
  Ref<MButton> abWind;
  Ref<MButton> abWater;
  Ref<MText> abFireLvl;
  Ref<MText> abWindLvl;
  Ref<MText> abWaterLvl;
  Ref<Ability> ability;
  Ref<PMSAbility> pmsAbility;
  Ref<PAbilityCard> card;
  std::string type;
};
