/*
 * Answers questions about the loaded tables by scanning their vectors. The lookups return
 * references and BestSet returns pointers into those vectors, so neither may outlive the Content
 * or a change to its lists.
 */
#include "catalog/content.h"

#include "catalog/refusal.h"

namespace standin {

const Move& Content::MoveOf(std::string_view id) const { return Lookup(moves, id, "ability"); }

const Character& Content::CharacterOf(std::string_view id) const { return Lookup(characters, id, "character"); }

const Skin& Content::SkinOf(std::string_view id) const { return Lookup(skins, id, "skin"); }

const Elixir& Content::ElixirOf(std::string_view id) const { return Lookup(elixirs, id, "elixir"); }

const ChestType& Content::ChestOf(std::string_view id) const { return Lookup(chests, id, "chest"); }

const Belt& Content::BeltOf(std::string_view word) const { return Lookup(belts, word, "belt"); }

const Card& Content::CardOf(const Reward& reward) const {
  if (reward.Kind() == RewardKind::kMove) return MoveOf(reward.id);
  if (reward.Kind() == RewardKind::kCharacter) return CharacterOf(reward.id);
  // Belts are skins too, so both end here; a currency, elixir or chest is refused unless a skin
  // has its id.
  return SkinOf(reward.id);
}

BeltIndex Content::BeltWith(int medals) const {
  // Relies on borders that don't fall from belt to belt: with borders 0, 50 and 120, 60 medals
  // count two belts and give index 1.
  return std::ranges::count_if(belts, [&](const Belt& belt) { return belt.bottomBorder <= medals; }) - 1;
}

std::vector<const Skin*> Content::BestSet(std::string_view element, BeltIndex belt) const {
  std::vector<const Skin*> pieces(kBeltSlot);
  for (const Skin& skin : skins) {
    // A later match replaces an earlier one, so the set listed last wins, and a slot without a
    // match stays null.
    if (skin.element == element && skin.belt <= belt) pieces.at(skin.slot) = &skin;
  }
  return pieces;
}

std::filesystem::path ContentFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "standin" / "content";
}

}  // namespace standin
