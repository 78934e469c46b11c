/*
 * Switches the loadout in one go: the preset is checked in full, then the player, the preset list,
 * the button, the moves and the character are changed locally, and the server call goes out last.
 * Because the check comes before the first change, a rejected preset alters nothing but its
 * button, which is locked.
 */
#include "customization/commands/preset_commands.h"

#include <algorithm>
#include <optional>

#include "customization/customization_scene.h"
#include "customization/model/presets.h"
#include "customization/views/presets/preset_button.h"
#include "customization/views/presets/presets_bar.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "host/core/string_utils.h"
#include "items/commands/ability_equip_commands.h"
#include "items/commands/character_commands.h"
#include "items/model/characters.h"
#include "items/model/my_abilities.h"
#include "net/calls/preset_calls.h"

namespace {

constexpr int kPresetAbilities = 4;
/// The bar has a button for each of the first three.
constexpr int kButtons = 3;

}  // namespace

bool EVENT_CHANGE_PRESET::IsWhole(const Preset& preset) {
  const std::optional<int> position = strings::ToInt(preset.getId());
  // Ids count from 0, so "0" to "2" pass, while "3" or text that is no number fails.
  if (!position || *position < 0 || *position >= kButtons) return false;
  if (!MDomainCache::myCharacters->find(preset.getCharacter())) return false;
  const std::vector<std::string>& abilities = preset.getAbilities();
  // Checked before the moves, as all_of is true for an empty list.
  if (int(abilities.size()) != kPresetAbilities) return false;
  return std::ranges::all_of(abilities,
                             [](const std::string& id) { return bool(MDomainCache::myAbilities->findAbility(id)); });
}

void EVENT_CHANGE_PRESET::ScriptedEvent() {
  const Ref<Presets> presets = MDomainCache::myPresets;
  const std::string id = preset->getId();
  if (id == presets->getCurrentActive()) return;
  // A preset that names something the player does not have would leave the loadout half changed.
  if (!IsWhole(*preset)) {
    // The reference is weak, so the button may be gone by now.
    if (pPreset) pPreset->Lock();
    return;
  }

  MDomainCache::player->changePreset(id);
  presets->setNewActive(id);
  presets->setCurrentActive(id);
  // Cannot come back null, since IsWhole has just found the same id.
  const Ref<Character> character = MDomainCache::myCharacters->find(preset->getCharacter());
  if (pPreset) pPreset->SetSharedData(preset, character).Update();
  New<EVENT_SWAP_ALL_ABILITIES>(preset->getAbilities())->Execute();
  // Told not to call the server itself; the preset call below reports the change.
  New<EVENT_CHARACTER_EQUIP>(character, nullptr, nullptr, /*fromFight=*/false, /*callServer=*/false)->Execute();
  if (SCustomization::IsBuilt()) SCustomization::Instance().PresetsNew->ResolveAnimation();
  New<SERVER_EVENT_CHANGE_PRESET>(id, true)->Execute();
}
