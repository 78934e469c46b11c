// Spending cards and particles on a move, the block, a character or a skin, and taking a move's element back.
#pragma once

#include "rules/account.h"

namespace standin {

/// The particle that pays for an element, from the element's word or the particle's own; a refusal for any other.
const char* ParticleFor(std::string_view word);

/// One level in `element`, which a copy keeps from its first upgrade until it is converted or disenchanted.
void EnchantMove(const World& world, Account& account, const std::string& move, int row, const std::string& element);
/// Gives back the particles paid for the copy's element and charges what its levels cost, again, in the new one.
void ConvertMove(const World& world, Account& account, const std::string& move, int row, const std::string& element);
/// Back to the starting level without an element, with the cards of every upgrade and the element's particles.
void DisenchantMove(const World& world, Account& account, const std::string& move, int row);

void EnchantBlock(const World& world, Account& account);

/// Each element of the card pays the whole cost.
void EnchantCharacter(const World& world, Account& account, const std::string& id);
void EnchantSkin(const World& world, Account& account, const std::string& id);

}  // namespace standin
