/*
 * Fills the two panels that describe a fighter: a grid of ability cards, and two texts with the
 * block level and the character's name. The shared data must be set before rendering, as both
 * render steps read it at once. To show another fighter later, `SetSharedData` is followed by
 * `Update`, which refills the existing cards and texts.
 */
#include "fight/flow/versus_views.h"

#include <fmt/format.h>

#include "domain/constants/translation_defaults.h"
#include "fight/model/fighter_base.h"
#include "framework/entities/scroll_content.h"
#include "items/model/ability.h"
#include "items/model/character.h"
#include "items/views/ability_view.h"

PLoadingActiveAbilities& PLoadingActiveAbilities::SetSharedData(std::vector<Ref<Ability>> equipped) {
  return After(abilities = std::move(equipped));
}

void PLoadingActiveAbilities::RenderPipeline() {
  // Cards of an earlier render are dropped, so that a card's index in `pAbilities` stays that of
  // its ability, which `Update` relies on.
  pAbilities.clear();
  content = MFactory::CreateMSVContent(root, "content", Layout::GRID, /*destroyFitter=*/true, 0, 0);
  content->SetGridColumnCount(4).SetGridLayoutParams(256, 256, 150, 0, Anchor::UpperLeft).SetScale(0.55f);
  Populate();
}

PLoadingActiveAbilities& PLoadingActiveAbilities::Populate() {
  for (std::size_t index = 0; index < abilities.size(); ++index) {
    const Ref<PAbility> card = New<PAbility>(MFactory::NULL_WORLD(content))->SetSharedData(abilities[index]).Render();
    card->SetName(fmt::format("Ab: {}", index)).SetScale(0.9f);
    pAbilities.push_back(card);
  }
  return *this;
}

void PLoadingActiveAbilities::Update() {
  for (std::size_t index = 0; index < abilities.size(); ++index) {
    // `at` throws if there are more abilities than cards; with fewer, the surplus cards keep what
    // they showed.
    pAbilities.at(index)->SetSharedData(abilities[index]).Update();
  }
}

PLoadingFighterInfo& PLoadingFighterInfo::SetSharedData(Ref<FighterBase> shown) {
  return After(fighter = std::move(shown));
}

void PLoadingFighterInfo::RenderPipeline() {
  blockLvl = MFactory::CreateMText(root, "", "blockLvl", 448, 590, 70)->SetFont(FontID::YELLOW);
  name = MFactory::CreateMText(root, "", "name", 448, 682, 60);
  SetAlignment(Anchor::MiddleRight).Update();
}

PLoadingFighterInfo& PLoadingFighterInfo::SetAlignment(Anchor anchor) {
  blockLvl->SetAlignment(anchor);
  return After(name->SetAlignment(anchor));
}

PLoadingFighterInfo& PLoadingFighterInfo::SetInfoPositions(float x) {
  // Both texts share the new x and keep their own heights.
  for (const Ref<MText>& text : {blockLvl, name}) text->SetPosition(x, text->GetPosition().y);
  return *this;
}

void PLoadingFighterInfo::Update() {
  blockLvl->SetText(fmt::format("{} {}", TranslationDefaults::lblBlockLvl, fighter->getBlockLvl()));
  name->SetText(fighter->getCharacter()->getName());
}
