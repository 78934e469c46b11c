/*
 * Draws a preset as a framed button with its character's icon on top. Frame and icon are chosen
 * once, while rendering; Update refreshes only the active state, which rendering itself doesn't
 * apply.
 */
#include "customization/views/presets/preset_card.h"

#include "customization/model/presets.h"
#include "domain/domain_cache.h"
#include "items/model/characters.h"

PPreset& PPreset::SetSharedData(Ref<Preset> sharedData) { return After(preset = std::move(sharedData)); }

void PPreset::RenderPipeline() {
  const Ref<Character> owned = MDomainCache::myCharacters->find(preset->getCharacter());
  // A character that isn't found gets the gray frame and the default icon.
  const std::string border = owned ? owned->getBorderIcon() : "Gray";
  equip = MFactory::CreateMButton(root, MSpriteCache::Get("Shop_Item_" + border), "equipBG", nullptr, 0, 0, 1);
  const std::string icon = owned ? owned->getIcon() : "Card_Icon_Default_Common";
  character = MFactory::CreateMImage(root, MSpriteCache::Get(icon), "characterIcon", 0, 0, 0, 1);
}

PPreset& PPreset::SetScriptedEvent(Ref<AMScriptableEvent> scriptedEvent) {
  return After(equip->AddScriptedEvent(std::move(scriptedEvent)));
}

PPreset& PPreset::DisableIfActive() {
  const bool active = preset->isActive();
  // The active preset can't be tapped again, and its frame and icon drop to alpha 107 of 255.
  active ? equip->Disable() : equip->Enable();
  const int alpha = active ? kActiveAlpha : 255;
  equip->MImage()->SetAlpha(alpha);
  return After(character->SetAlpha(alpha));
}
