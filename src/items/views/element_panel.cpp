/*
 * Builds the panel on which an ability's element is chosen, upgraded or removed. Three gems stand
 * for fire, wind and water; each carries a command that gets this panel, the screen, the large
 * card and the ability. The commands drive the rest through the public methods: glow an area, set
 * the price and the event, show the upgrade button, lock and unlock. SetSharedData must come
 * before Render, and after another ability is set Update has to run, because the commands hold the
 * ability they were built with.
 */
#include "items/views/element_panel.h"

#include "app/scenes/static_objects.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/view_kit.h"
#include "framework/widgets/buttons/button_bloop.h"
#include "items/commands/ability_convert_commands.h"
#include "items/commands/ability_upgrade_commands.h"
#include "items/model/ability.h"
#include "items/views/ability_card.h"
#include "items/views/ability_screen.h"
#include "tutorial/guide/mask.h"
#include "tutorial/model/constants_tutorial.h"

namespace {

// The resting opacity of an area, set at creation and restored when its glow ends.
constexpr int kAreaAlpha = 110;
constexpr int kFadedArrowAlpha = 120;
// Where the upgrade button waits, hidden, until ShowUpgradeButton gives it a place.
constexpr Vec2 kUpgradeHiddenPlace{-772, -235};
// Clips are loaded with their folder, as in "ability/abEnchantAreaGlow", and played by the last
// part alone.
constexpr const char* kAreaClip = "abEnchantAreaGlow";
constexpr const char* kShowClip = "enchantShow";
/// The tutorial keeps this much of a particle for later.
constexpr int kTutorialReserve = 100;
/// Over the large card, and under its panel of gems.
constexpr int kTutorialHandLayer = 5;

Ref<MImage> CreateArea(const Ref<MEntity>& pivot, const char* sprite, const char* name, float x, float y) {
  const Ref<MImage> area = MFactory::CreateMImage(pivot, MSpriteCache::Get(sprite), name, x, y, 1);
  area->SetAlpha(kAreaAlpha).EnableAnimations().Animations().AddPreMadeAnimation("ability/abEnchantAreaGlow");
  area->Animations().PlayAutomatically(false);
  return area;
}

// Stopping a clip can leave the opacity at any point of the pulse, so the resting value is written
// back.
void Glow(MImage& area, bool on) {
  if (on) {
    area.Animations().Play(kAreaClip, WrapMode::Loop);
  } else {
    area.Animations().Stop();
    area.SetAlpha(kAreaAlpha);
  }
}

// Shows the level the ability would reach, not the one it has, in the colour that level has for
// this element.
void DrawGemLevel(MText& level, const Ability& ability, std::string_view element) {
  level.SetText(std::to_string(ability.getNextLevel()));
  level.SetColor(ability.getNExtLvlEnchColor(element));
  level.SetPosition(73, ability.getLvlYPositionWhenScaled());
}

}  // namespace

PAbilityCardEnchant& PAbilityCardEnchant::SetSharedData(Ref<Ability> value, Ref<PMSAbility> screen,
                                                        Ref<PAbilityCard> largeCard) {
  ability = std::move(value);
  pmsAbility = std::move(screen);
  card = std::move(largeCard);
  return *this;
}

void PAbilityCardEnchant::RenderPipeline() {
  // A dark sheet behind the panel's controls; a tap on it closes the panel.
  blocker = MFactory::CreateMButton(root, nullptr, "blocker", New<EVENT_ABILITY_ENCHANT_CLOSE>(*this), 0, -152, 1);
  blocker->MImage()->SetColor(0, 0, 0, 220).SetSize(1300, 3000);
  pivotRoot = MFactory::NULL_RECT(root);
  pivotRoot->SetName("pivotRoot").SetPosition(-6, -204);
  redArea = CreateArea(pivotRoot, "Enchant_Highlight_Strength", "redArea", -29, -72);
  redArea->SetScale(1.2f, 1);
  greenArea = CreateArea(pivotRoot, "Enchant_Highlight_Speed", "greenArea", -195, -332);
  blueArea = CreateArea(pivotRoot, "Enchant_Highlight_Range", "blueArea", 146, -326);
  frame = MFactory::CreateMImage(pivotRoot, MSpriteCache::Get("Enchant_Frame"), "enchantBorder", -28, -237, 1);

  abRoot = MFactory::NULL_WORLD(pivotRoot)->AddRaycaster().SetName("abilities").SetScale(1.2f);
  abFire = CreateGem(CONSTANTS_ABILITY::TYPE_FIRE, "abFire", -21, 75, "fireLvl", abFireLvl);
  abWind = CreateGem(CONSTANTS_ABILITY::TYPE_WIND, "abWind", -244, -320, "windLvl", abWindLvl);
  abWater = CreateGem(CONSTANTS_ABILITY::TYPE_WATER, "abWater", 203, -320, "waterLvl", abWaterLvl);
  // Runs once all three gems and their level texts exist, as it draws them together.
  DrawGems();

  upgrade = New<PButtonBloop>(MFactory::NULL_WORLD(root))->Render().SetName("Upgrade").SetPosition(kUpgradeHiddenPlace);
  upgrade->SetTextPos(0, 15).SetFontSize(80).SetTextSpacing(1.1f).SetGreen().Hide();
  MAnimations& clips = upgrade->Root()->EnableAnimations().Animations();
  clips.AddPreMadeAnimation("ability/abUpgradeBtnShow").AddPreMadeAnimation("ability/abUpgradeBtnShowSlow");
  clips.PlayAutomatically(false);

  disenchantBtn = MFactory::CreateMButton(pivotRoot, MSpriteCache::Get("Enchant_Button_Up"), "exitButton", nullptr, -26,
                                          -243, 0.8f);
  // Uses the same kind of argument as the gems' commands, with TYPE_DISENCHANT in the place of an
  // element.
  disenchantBtn->AddScriptedEvent(
      New<EVENT_ABILITY_CONVERT_OPEN>(*this, pmsAbility, card, ability, CONSTANTS_ABILITY::TYPE_DISENCHANT));
  arrow = MFactory::CreateMImage(disenchantBtn, MSpriteCache::Get("Arrow_earth"), "arrowDisenchant", -3, 5, 0.4f);
  arrow->FlipY();
  SetupDisenchantBtn();
  root->EnableAnimations().Animations().AddPreMadeAnimation("middlescreen/enchantShow").PlayAutomatically(false);
  // Comes last because the tutorial's hand may be pointed at a gem made above.
  TutorialEnables();
}

// Makes the gem without a command and its level without text; DrawGems supplies both. The text is
// handed back through `level`, the gem as the result.
Ref<MButton> PAbilityCardEnchant::CreateGem(const char* element, const char* name, float x, float y,
                                            const char* levelName, Ref<MText>& level) {
  const Ref<MButton> gem =
      MFactory::CreateMButton(abRoot, MSpriteCache::Get(ability->getConvertedIcon(element)), name, nullptr, x, y, 1);
  gem->EnableBloopAndTrackHolding("cardOnSelect");
  level = MFactory::CreateMText(gem, "", levelName, 73, ability->getLvlYPositionWhenScaled(), 25);
  return gem;
}

// Gives each gem its sprite, command and level from the present ability. Rendering and Update
// share it, so a reused panel shows the same as a new one.
void PAbilityCardEnchant::DrawGems() {
  const Ref<PAbilityCardEnchant> self(*this);
  const auto draw = [&](MButton& gem, MText& level, const char* element) {
    gem.MImage()->SetSprite(MSpriteCache::Get(ability->getConvertedIcon(element)));
    gem.AddScriptedEvent(New<EVENT_ABILITY_OFFER_ENCHANT>(self, pmsAbility, card, ability, element));
    DrawGemLevel(level, *ability, element);
  };
  draw(*abFire, *abFireLvl, CONSTANTS_ABILITY::TYPE_FIRE);
  draw(*abWind, *abWindLvl, CONSTANTS_ABILITY::TYPE_WIND);
  draw(*abWater, *abWaterLvl, CONSTANTS_ABILITY::TYPE_WATER);
}

// Brings a panel that was rendered before back to its opening state for the present ability: areas
// at rest, commands rebuilt, upgrade button hidden in its waiting place.
PAbilityCardEnchant& PAbilityCardEnchant::Update() {
  for (const Ref<MImage>& area : {redArea, greenArea, blueArea}) area->SetAlpha(kAreaAlpha);
  DrawGems();
  disenchantBtn->AddScriptedEvent(
      New<EVENT_ABILITY_CONVERT_OPEN>(*this, pmsAbility, card, ability, CONSTANTS_ABILITY::TYPE_DISENCHANT));
  upgrade->SetPosition(kUpgradeHiddenPlace).Hide();
  SetupDisenchantBtn();
  return TutorialEnables();
}

PAbilityCardEnchant& PAbilityCardEnchant::Animate() { return After(root->Animations().Play(kShowClip)); }

// Plays the opening clip backwards, so the two movements always match.
PAbilityCardEnchant& PAbilityCardEnchant::AnimateHide() { return After(root->Animations().Reverse(kShowClip)); }

// At the maximum level there is no price, just a grey button with a text. Otherwise the grey
// depends on the cards alone: with money but too few cards the button is grey, while with cards
// but no money it is not, and the lack is passed on to the price drawing.
PAbilityCardEnchant& PAbilityCardEnchant::SetUpgradeCost(std::string_view element, bool hasMoney, bool hasCards) {
  if (ability->isMaximumLevel()) return After(upgrade->SetGrayescaleOn().SetText("Max level"));
  upgrade->SetUpgradeCost(ability->getCost(), element, hasMoney);
  return After(hasCards ? upgrade->SetGrayescaleOff() : upgrade->SetGrayescaleOn());
}

// The button is hidden while it moves, then shown and animated at its new place.
PAbilityCardEnchant& PAbilityCardEnchant::ShowUpgradeButton(float posX, float posY, bool slow) {
  upgrade->Hide().SetPosition(posX, posY).Show();
  return After(upgrade->Root()->Animations().Play(slow ? "abUpgradeBtnShowSlow" : "abUpgradeBtnShow"));
}

PAbilityCardEnchant& PAbilityCardEnchant::SetUpgradeEvent(std::string element) {
  // Kept as a member because UpdatePrice later redraws the price for the element chosen last.
  type = std::move(element);
  return After(upgrade->SetScriptedEvent(New<EVENT_ABILITY_ENCHANT>(pmsAbility, *this, card, ability, type)));
}

PAbilityCardEnchant& PAbilityCardEnchant::StartUpgradeButtonShouldClick() { return After(upgrade->StartShouldClick()); }

PAbilityCardEnchant& PAbilityCardEnchant::StopUpgradeButtonShouldClick() { return After(upgrade->StopShouldClick()); }

// Sets all three at once, so one call also ends an earlier choice: true, false, false loops the
// red area and returns the other two to rest.
PAbilityCardEnchant& PAbilityCardEnchant::AreaGlow(bool red, bool green, bool blue) {
  Glow(*redArea, red);
  Glow(*greenArea, green);
  Glow(*blueArea, blue);
  return *this;
}

// The stronger of the two locks: it also hides the upgrade button and disables the disenchant
// button, both of which Lock leaves as they are.
PAbilityCardEnchant& PAbilityCardEnchant::LockActions() {
  upgrade->DisableBtn().Hide();
  for (const Ref<MButton>& button : {blocker, disenchantBtn, abFire, abWind, abWater}) button->Disable();
  return *this;
}

PAbilityCardEnchant& PAbilityCardEnchant::UnlockActions() {
  upgrade->EnableBtn().Show();
  for (const Ref<MButton>& button : {blocker, disenchantBtn, abFire, abWind, abWater}) button->Enable();
  // The loop above has enabled the disenchant button for any ability; this disables it again for
  // one without an element.
  return SetupDisenchantBtn();
}

// Draws the price as affordable in both money and cards without asking the player's purse, so it
// belongs after the missing part has been bought. It relies on the element from SetUpgradeEvent,
// which must have been called before.
PAbilityCardEnchant& PAbilityCardEnchant::UpdatePrice() {
  SetUpgradeCost(type, true, true);
  return After(pmsAbility->UpdateEnchParticlesAfterBuyMissing());
}

// The upgrade button stays in view and the disenchant button keeps its state, so Unlock need not
// work that state out again.
PAbilityCardEnchant& PAbilityCardEnchant::Lock() {
  upgrade->DisableBtn();
  for (const Ref<MButton>& button : {blocker, abFire, abWind, abWater}) button->Disable();
  return *this;
}

PAbilityCardEnchant& PAbilityCardEnchant::Unlock() {
  upgrade->EnableBtn();
  for (const Ref<MButton>& button : {blocker, abFire, abWind, abWater}) button->Enable();
  return *this;
}

// The button works just for an ability that has an element; otherwise its arrow is faded to 120 of
// 255.
PAbilityCardEnchant& PAbilityCardEnchant::SetupDisenchantBtn() {
  const bool enchanted = ability->isEnchanted();
  enchanted ? disenchantBtn->Enable() : disenchantBtn->Disable();
  return After(arrow->SetAlpha(enchanted ? 255 : kFadedArrowAlpha));
}

PAbilityCardEnchant& PAbilityCardEnchant::PMSTutCheck() { return After(pmsAbility->TutorialDisables()); }

// Does nothing unless the static objects exist, the lesson is due and the ability has no element
// yet. Both Render and Update end here, so a mask may be left from an earlier call.
PAbilityCardEnchant& PAbilityCardEnchant::TutorialEnables() {
  if (!SStaticObjects::HasInstance() || !CONSTANTS_TUTORIAL::isEnchantLessonDue() || ability->isEnchanted()) {
    return *this;
  }
  SStaticObjects& overlays = SStaticObjects::Instance();
  // The old mask is put away before a new one is made on the layer this panel needs.
  overlays.HideMask();
  overlays.CreateMask(kTutorialHandLayer);
  // The mask may be absent even after the call above, so it is checked before use.
  if (!overlays.Mask) return *this;
  overlays.Mask->BlankMaskSize(0, 0).SetPosition(PMask::kCustomizationX, 0);
  const std::optional<std::string> element = TutorialHandElement();
  // With no element affordable, the mask stays without a hand.
  if (!element) return *this;
  // The gems of this panel lie elsewhere than where the lesson's numbers would point, so the hand goes to the gem.
  const Ref<MButton>& gem = *element == CONSTANTS_ABILITY::TYPE_WIND    ? abWind
                            : *element == CONSTANTS_ABILITY::TYPE_WATER ? abWater
                                                                        : abFire;
  overlays.Mask->LoopHandAt(*gem, 105);
  return *this;
}

// Tries wind, then water, then fire, and returns the first that can be paid for while the reserve
// stays untouched. With 250 particles of wind the ability is asked about 150; with 60 it is asked
// about -40. Changing the order changes which gem the lesson points at when several would do.
std::optional<std::string> PAbilityCardEnchant::TutorialHandElement() const {
  const Player& player = *MDomainCache::player;
  for (const char* element :
       {CONSTANTS_ABILITY::TYPE_WIND, CONSTANTS_ABILITY::TYPE_WATER, CONSTANTS_ABILITY::TYPE_FIRE}) {
    if (ability->hasForThatEnchant(element, player.getParticlesByType(element) - kTutorialReserve)) return element;
  }
  return std::nullopt;
}
