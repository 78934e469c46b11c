/*
 * Draws a preset's button and ties it to the event that switches to that preset. Both a preset and
 * a character are needed; rendering without either gives a locked button. New data show only after
 * Update.
 */
#include "customization/views/presets/preset_button.h"

#include "customization/commands/preset_commands.h"
#include "customization/model/presets.h"
#include "items/model/character.h"

PPresetNew& PPresetNew::SetSharedData(Ref<Preset> newPreset, Ref<Character> newCharacter) {
  preset = std::move(newPreset);
  // The overload that takes only a character leaves the preset as it was.
  return SetSharedData(std::move(newCharacter));
}

PPresetNew& PPresetNew::SetSharedData(Ref<Character> newCharacter) {
  return After(character = std::move(newCharacter));
}

void PPresetNew::RenderPipeline() {
  const auto icon = MSpriteCache::Get(character ? character->getIcon() : kLockedIcon);
  button = MFactory::CreateMButton(root, icon, "button", nullptr, 0, 0, 1)->EnableBloopAndTrackHolding("cardOnSelect");
  if (preset && character) {
    button->AddScriptedEvent(New<EVENT_CHANGE_PRESET>(*this, preset));
  } else {
    Lock();
  }
}

PPresetNew& PPresetNew::Update() {
  if (!preset || !character) return *this;
  button->MImage()->SetSprite(MSpriteCache::Get(character->getIcon()));
  return After(button->AddScriptedEvent(New<EVENT_CHANGE_PRESET>(*this, preset)));
}

// Unlock enables the button but doesn't restore the icon, so Update must run as well to replace
// the locked picture.
PPresetNew& PPresetNew::Lock() {
  button->MImage()->SetSprite(MSpriteCache::Get(kLockedIcon));
  return After(button->Disable());
}

PPresetNew& PPresetNew::Unlock() { return After(button->Enable()); }
