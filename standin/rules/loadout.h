// Choosing what the fighter fights with. Each change goes into the active preset, from which the loadout is read.
#pragma once

#include "rules/account.h"

namespace standin {

/// Locked presets may be used too: the game shows no lock on its preset buttons.
void UsePreset(Account& account, std::string_view id);

/// Puts an owned copy, "ab_12-0", into a row of the active preset.
void EquipMove(const World& world, Account& account, const std::string& copy, int row);
void EquipCharacter(Account& account, const std::string& id);

}  // namespace standin
