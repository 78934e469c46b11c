/*
 * Keeps three preset buttons in step with the presets and the owned characters. The presets must
 * be set before rendering, which creates the buttons and then runs the full Update to bind and
 * lock them. Later changes come through the narrower methods: one puts a character on the active
 * button, one handles a newly owned character, and one scales the buttons.
 */
#include "customization/views/presets/presets_bar.h"

#include "customization/commands/preset_commands.h"
#include "customization/model/presets.h"
#include "customization/views/presets/preset_button.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "host/core/string_utils.h"
#include "items/model/characters.h"

namespace {

Ref<Character> OwnedCharacterOf(const Ref<Preset>& preset) {
  return preset ? MDomainCache::myCharacters->find(preset->getCharacter()) : nullptr;
}

/// The preset at a button's place must also be the one of that number, as equips repaint buttons by the number.
bool Usable(const Ref<Preset>& preset, int position) {
  // The null check comes first because the others read the preset. At place 2 the id must be
  // exactly "2".
  return preset && preset->getId() == std::to_string(position) && EVENT_CHANGE_PRESET::IsWhole(*preset);
}

}  // namespace

PPresetsNew& PPresetsNew::SetSharedData(Ref<Presets> newPresets) { return After(presets = std::move(newPresets)); }

void PPresetsNew::RenderPipeline() {
  for (int i = 0; i < kButtons; ++i) {
    const Ref<MCanvas> canvas = MFactory::NULL_WORLD(root)->AddRaycaster();
    // Made without a character, so each button starts locked until the Update below binds it. They
    // stand at x 0, 260 and 520.
    pPresets[i] = New<PPresetNew>(canvas)->SetSharedData(presets->getAt(i), nullptr).Render();
    pPresets[i]->SetName(fmt::format("Preset{}", i)).SetPosition(kSpacing * float(i), 0);
  }
  Update();
}

PPresetsNew& PPresetsNew::Update() {
  for (int i = 0; i < kButtons; ++i) {
    const Ref<Preset> preset = presets->getAt(i);
    pPresets[i]->SetSharedData(preset, OwnedCharacterOf(preset)).Update().Show();
    if (Usable(preset, i)) {
      pPresets[i]->Unlock();
    } else {
      pPresets[i]->Lock();
    }
  }
  // The loop has shown all three buttons. With one owned character they are hidden again, and with
  // two the third is locked even if its preset is usable.
  switch (MDomainCache::myCharacters->size()) {
    case 1:
      HideAll();
      break;
    case 2:
      ShowBound(0);
      ShowBound(1);
      ShowLocked(2);
      break;
    case 3:
      ShowBound(2);
      break;
    default:
      break;
  }
  return *this;
}

void PPresetsNew::ShowBound(int position) {
  const Ref<Preset> preset = presets->getAt(position);
  const Ref<PPresetNew>& button = pPresets.at(position);
  button->Show();
  // A preset that isn't usable returns early, so the button isn't bound anew and only shows the
  // locked icon.
  if (!Usable(preset, position)) {
    button->Lock();
    return;
  }
  button->SetSharedData(preset, OwnedCharacterOf(preset)).Update().Unlock();
}

void PPresetsNew::ShowLocked(int position) { pPresets.at(position)->Show().Lock(); }

void PPresetsNew::HideAll() {
  for (const Ref<PPresetNew>& button : pPresets) button->Hide();
}

PPresetsNew& PPresetsNew::Update(Ref<Character> character) {
  // Until the first switch of this run, the active preset is the one that the server named.
  const std::string& current = presets->getCurrentActive();
  const std::optional<int> position =
      strings::ToInt(current.empty() ? MDomainCache::player->getActivePreset() : current);
  // Text that is no number, or a number outside 0 to 2, leaves the bar unchanged.
  if (!position || *position < 0 || *position >= kButtons) return *this;
  // Only the character is replaced; the button keeps its preset.
  pPresets[*position]->SetSharedData(std::move(character)).Update();
  return *this;
}

PPresetsNew& PPresetsNew::CheckForCharactersWhenNot3(Ref<Character> character) {
  // The count already includes the new character: the second one goes into preset 1, the third
  // into preset 2. From the fourth on, nothing changes here.
  switch (MDomainCache::myCharacters->size()) {
    case 3:
      // The swap must come before ShowBound, which finds the character to draw through the preset.
      if (const Ref<Preset> preset = presets->getAt(2)) preset->swapCharacter(character);
      ShowBound(2);
      break;
    case 2:
      ShowBound(0);
      if (const Ref<Preset> preset = presets->getAt(1)) preset->swapCharacter(character);
      ShowBound(1);
      ShowLocked(2);
      break;
    case 1:
      HideAll();
      break;
    default:
      break;
  }
  return *this;
}

PPresetsNew& PPresetsNew::ResolveAnimation() {
  for (int i = 0; i < kButtons; ++i) {
    const Ref<Preset> preset = presets->getAt(i);
    // Reads the active flag at the time of the call, so it must run again after a switch. A place
    // without a preset counts as inactive.
    pPresets[i]->SetScale(preset && preset->isActive() ? 1 : kInactiveScale);
  }
  return *this;
}
