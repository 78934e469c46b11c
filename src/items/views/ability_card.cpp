/*
 * Builds and redraws the large card of one move. SetSharedData only stores the move;
 * RenderPipeline creates the parts from it, and Update later pushes a new move into the same
 * parts. So the move must be set before rendering, and the card rendered before Update or one of
 * the effect methods is called. Whether the gem or the empty place for it shows depends on the
 * move being enchanted.
 */
#include "items/views/ability_card.h"

#include "customization/views/cards_bar.h"
#include "framework/effects/particle.h"
#include "framework/view_kit.h"
#include "host/scene/node.h"
#include "items/commands/ability_upgrade_commands.h"
#include "items/model/ability.h"
#include "items/views/ability_screen.h"
#include "items/views/ench_particles.h"

namespace {

constexpr const char* kEffectsFolder = "abilitycard/";

// The points are part of the sprite's name: 3 points ask for "Ability_Card_3".
Ref<host::Sprite> BadgeOf(int points) { return MSpriteCache::Get("Ability_Card_" + std::to_string(points)); }

}  // namespace

void PAbilityCard::ReadEffectsAhead() {
  PGemNew::ReadEffectsAhead();
  PAbilityEnchParticles::ReadEffectsAhead();
  UpgradeGlow::ReadAhead(kEffectsFolder);
}

PAbilityCard& PAbilityCard::SetSharedData(Ref<Ability> value) { return After(ability = std::move(value)); }

void PAbilityCard::RenderPipeline() {
  card = MFactory::CreateMButton(root, MSpriteCache::Get("Ability_Card"), "card", nullptr, 0, 0, 1);
  card->EnableBloopAndTrackHolding("cardOnSelect");
  icon = MFactory::CreateMImage(card, MSpriteCache::Get(ability->getIcon()), "icon", 0, 221, 1.7f);
  level = CreateCardLevel(icon, *ability, "level", IconSize::Natural);
  name = MFactory::CreateMText(card, ability->getDisplayTitle(), "name", 0, -41, 70)->SetColor(105, 105, 105, 255);
  points1 = MFactory::CreateMImage(card, nullptr, "points1", 248, 360, 0.5f);
  // Both badges start without a sprite, since DrawPoints below chooses them in one place for
  // rendering and for updates.
  points2 = MFactory::CreateMImage(card, nullptr, "points2", -251, 360, 0.5f);
  DrawPoints();

  gem = New<PGemNew>(MFactory::NULL_WORLD(card)->AddRaycaster())->SetSharedData(ability).Render().SetName("Gem");
  enchParticles = New<PAbilityEnchParticles>(MFactory::NULL_WORLD(card))->SetSharedData(ability).Render();
  enchParticles->SetName("EnchParticles").SetPosition(-4.8f, -211);
  glow.Render(icon, kEffectsFolder);
  cardsBar = New<PCardsBarNew>(MFactory::NULL_WORLD(card))->SetSharedData(ability).Render().LoadBlinkAnimation();
  cardsBar->SetPosition(-3.6f, -390).SetScale(0.46f).SetName("CardsBar");
  cards = MFactory::CreateMText(card, "cards", "cards", -4, -431, 30)->SetColor(103, 113, 141, 255);
  // Comes last because it switches both the gem and the particles, which must exist by now.
  ShowGemOrButton();
}

PAbilityCard& PAbilityCard::Update() {
  icon->SetSprite(MSpriteCache::Get(ability->getIcon()));
  DrawCardLevel(*level, *ability, IconSize::Natural);
  name->SetText(ability->getDisplayTitle());
  // The children keep their own reference to the move, so each is given the new one before it
  // redraws.
  enchParticles->SetSharedData(ability).Update();
  cardsBar->SetSharedData(ability).Update();
  ShowGemOrButton();
  DrawPoints();
  return *this;
}

void PAbilityCard::DrawPoints() {
  // A combination shows getPoints(0) on the left and getPoints(1) on the right. A single hit has
  // only getPoints(0), which goes to the right badge while the left one is hidden.
  const bool isCombination = ability->getCombo() != 1;
  points1->SetSprite(BadgeOf(ability->getPoints(isCombination ? 1 : 0)));
  points2->SetSprite(BadgeOf(ability->getPoints(0))).GetNode().SetActive(isCombination);
}

void PAbilityCard::ShowGemOrButton() {
  if (ability->isEnchanted()) {
    enchParticles->HideBg();
    gem->Show();
  } else {
    enchParticles->ShowBg();
    gem->Hide();
  }
}

PAbilityCard& PAbilityCard::SetEnchantEvent(PMSAbility& pmsAbility) {
  // The event holds the move that is set at this moment. After SetSharedData with another move
  // this must be called again, or a tap would open the panel for the former one.
  return After(card->AddScriptedEvent(New<EVENT_ABILITY_ENCHANT_OPEN>(pmsAbility, *this, ability)));
}

PAbilityCard& PAbilityCard::Lock() { return After(card->Disable()); }

PAbilityCard& PAbilityCard::Unlock() { return After(card->Enable()); }

PAbilityCard& PAbilityCard::SetCardsBarInFront() { return After(cardsBar->SetLayer(7)); }

PAbilityCard& PAbilityCard::SetCardsBarNormal() { return After(cardsBar->DisableLayerOrdering()); }

PAbilityCard& PAbilityCard::BlinkCards() { return After(cardsBar->BlinkAmount()); }

// The glow is chosen from the current move on each call, here and in StopUpgradeParticle.
PAbilityCard& PAbilityCard::PlayUpgradeParticle() { return After(glow.For(*ability).Play()); }

PAbilityCard& PAbilityCard::StopUpgradeParticle() { return After(glow.For(*ability).Stop()); }

PAbilityCard& PAbilityCard::UpdateEnchParticlesAfterBuyMissing() { return After(enchParticles->DecideParticle()); }
