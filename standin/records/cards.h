// Moves, characters, skins and elixirs as the game reads them.
#pragma once

#include "records/json.h"
#include "rules/opponents.h"

namespace standin {

Json MoveRecord(const EquippedMove& equipped);

/// A character as someone else sees it, whose own skins are just the four that it wears.
/// Without an owner they are as in the catalogue.
Json DressedCharacter(const Content& content, const OwnedCharacter& character, const Account* owner);
/// A character as its owner sees it, whose own skins are its defaults and the belts.
Json OwnCharacter(const Content& content, const OwnedCharacter& character, const Account& owner);

Json MyAbilities(const World& world, const Account& account);
Json MyCharacters(const World& world, const Account& account);
Json MySkins(const World& world, const Account& account);
Json MyBelts(const World& world, const Account& account);
Json MyElixirs(const World& world, const Account& account);

// The catalogues: a bare list with one pool for each belt.
Json AllAbilities(const World& world);
Json AllCharacters(const World& world);
Json AllSkins(const World& world);

Json AllBelts(const World& world);
Json Starters(const World& world);

}  // namespace standin
