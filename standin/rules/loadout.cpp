/*
 * Changes the active preset of an account. UsePreset selects it, and the equip functions write a
 * move copy or a character into it. Ownership is checked before the write, so a refusal leaves the
 * preset as it was.
 */
#include "rules/loadout.h"

#include "catalog/refusal.h"

namespace standin {
namespace {

void CheckOwned(const World& world, const Account& account, const std::string& copy) {
  const std::vector<std::string> words = Split(copy, '-');
  Require(words.size() == 2 && words[1].size() == 1, "That is not an ability copy: " + copy);
  const Move& move = world.content.MoveOf(words[0]);
  // The row is a single digit; other characters fall outside the range of owned copies.
  const int row = words[1][0] - '0';
  Require(row >= 0 && row < std::ssize(account.moves.at(move.id).copies), "You have no such copy of " + move.name);
}

}  // namespace

void UsePreset(Account& account, std::string_view id) {
  for (int index = 0; index < std::ssize(account.presets); ++index) {
    // Compared as text, so "01" is refused.
    if (std::to_string(index) == id) {
      account.activePreset = index;
      return;
    }
  }
  throw Refusal("Unknown preset: " + std::string(id));
}

void EquipMove(const World& world, Account& account, const std::string& copy, int row) {
  CheckOwned(world, account, copy);
  std::vector<std::string>& moves = account.presets.at(account.activePreset).moves;
  Require(row >= 0 && row < std::ssize(moves), "There is no such ability slot");
  // A resent equip finds its copy in place already.
  if (moves.at(row) == copy) return;
  // Copies are compared by their full id, so "ab_12-0" and "ab_12-1" may be equipped together.
  Require(!Contains(moves, copy), "That ability is already equipped");
  moves.at(row) = copy;
}

void EquipCharacter(Account& account, const std::string& id) {
  // Account::Fighter dereferences its lookup unchecked, so a preset must name an owned character.
  Require(FindById(account.characters, id) != nullptr, "You do not own that character");
  account.presets.at(account.activePreset).character = id;
}

}  // namespace standin
