/*
 * Shows a fighter as an animated UI skeleton whose look is put together from equip names.
 * Rendering creates the skeleton and its custom skin, so it must come before any dressing,
 * colouring or animation. The dressing methods set one or more parts on the shared skin object and
 * then reload it. ReloadFighter and SetSkinManual also read the bound fighter, which SetSharedData
 * must have supplied.
 */
#include "customization/views/fighter_ui.h"

#include "domain/constants/animation_names.h"
#include "fight/model/fighter_base.h"
#include "framework/effects/spine_customization.h"
#include "framework/effects/spine_ui.h"
#include "framework/entities/asset_caches.h"
#include "framework/entities/factory.h"
#include "items/model/character.h"
#include "items/model/skin.h"

// Only stores the fighter; the figure keeps its look until ReloadFighter.
PFighterUI& PFighterUI::SetSharedData(Ref<FighterBase> value) { return After(fighterBase = std::move(value)); }

void PFighterUI::RenderPipeline() {
  fighter = MFactory::CreateMSpineUI(root, MSpineCache::Get("character/newHeavy"), AnimationNames::IDLE,
                                     "Karateka_Heavy_Master", true, "fighter", 0, 0, 1);
  mSpineCustomization = fighter->AddCustomSkin();
}

PFighterUI& PFighterUI::ReloadFighter() {
  const Character& character = *fighterBase->getCharacter();
  // The setters only collect names here, and the one Reload at the end applies all five together.
  mSpineCustomization->SetCharacter(character.getEquipName())
      .SetKimono(character.getKimono()->getEquipName())
      .SetGloves(character.getGloves()->getEquipName())
      .SetFeet(character.getFeet()->getEquipName())
      .SetBelt(character.getEquipedBelt()->getEquipName())
      .Reload();
  return After(fighter->SetName(character.getName()));
}

PFighterUI& PFighterUI::SetSkinManual(const std::string& character, const std::string& kimono,
                                      const std::string& gloves, const std::string& feet) {
  // A fighter must be bound even when all four names are given, because its character is fetched
  // first.
  const Ref<Character>& own = fighterBase->getCharacter();
  // With only a kimono given, the figure wears that kimono and the bound fighter's own character,
  // gloves and feet.
  mSpineCustomization->SetCharacter(character.empty() ? own->getEquipName() : character)
      .SetKimono(kimono.empty() ? own->getKimono()->getEquipName() : kimono)
      .SetGloves(gloves.empty() ? own->getGloves()->getEquipName() : gloves)
      .SetFeet(feet.empty() ? own->getFeet()->getEquipName() : feet)
      .SetBelt("belt_black")
      .Reload();
  return *this;
}

PFighterUI& PFighterUI::SetCharacter(const std::string& character) {
  // Changes this part alone; the others keep the names they were last given.
  return After(mSpineCustomization->SetCharacter(character).Reload());
}

PFighterUI& PFighterUI::SetKimono(const std::string& kimono) {
  return After(mSpineCustomization->SetKimono(kimono).Reload());
}

PFighterUI& PFighterUI::SetGloves(const std::string& gloves) {
  return After(mSpineCustomization->SetGloves(gloves).Reload());
}

PFighterUI& PFighterUI::SetFeet(const std::string& feet) { return After(mSpineCustomization->SetFeet(feet).Reload()); }

PFighterUI& PFighterUI::SetBlack() { return After(fighter->SetColor(0, 0, 0, 255)); }

PFighterUI& PFighterUI::SetNormalColor() { return After(fighter->SetColor(255, 255, 255, 255)); }

PFighterUI& PFighterUI::IgnoreLayoutAndForcePos(float x, float y) {
  // Taken out of its parent's layout first, as a layout group would otherwise move it from the
  // given position.
  return After(fighter->AddLayoutElement(true).SetPosition(x, y));
}

PFighterUI& PFighterUI::Animate(const std::string& animationName) {
  return After(fighter->PlayAnimationFigher(animationName, 1.2f));
}
