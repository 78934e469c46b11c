#include "rules/opponents.h"

#include <fmt/format.h>

#include "rules/loot.h"

namespace standin {
namespace {

constexpr int kEquippedMoves = 4;
/// Has neither reach nor speed of its own, which the scripted lessons rely on.
constexpr std::string_view kSparringPartner = "ch_11";

const Character& ChooseCharacter(const Content& content, Random& dice, const Story& story, const std::string& element) {
  if (story.sparring) return content.CharacterOf(kSparringPartner);
  if (!story.boss.empty()) return content.CharacterOf(story.boss);
  // Those of the next belt come too, so that even the first belt has a choice in every element.
  std::vector<const Card*> choices = WinnableCards(content, "character", story.belt + 1);
  std::erase_if(choices, [&](const Card* card) {
    const bool isThisBeltsBoss = card->id == content.belts.at(story.belt).LastBoss().boss;
    return card->starter || isThisBeltsBoss || (!element.empty() && card->element != element);
  });
  return content.CharacterOf(dice.Pick(choices)->id);
}

/// The two punches in turn, with moves of the catalogue in the last places.
std::vector<const Move*> ChooseMoves(const Content& content, Random& dice, BeltIndex belt, int drawn) {
  std::vector<const Card*> choices = WinnableCards(content, "ability", belt);
  std::vector<const Move*> moves;
  for (int place = 0; place < kEquippedMoves; ++place) {
    if (place < kEquippedMoves - drawn) {
      moves.push_back(&content.MoveOf(place % 2 == 0 ? "ab_11" : "ab_12"));
    } else {
      const Card* choice = dice.Pick(choices);
      std::erase(choices, choice);
      moves.push_back(&content.MoveOf(choice->id));
    }
  }
  return moves;
}

Outfit ChooseOutfit(const Content& content, const Character& character, BeltIndex belt, bool geared) {
  Outfit outfit = character.defaults;
  outfit.at(kBeltSlot) = content.belts.at(belt).skin;
  if (geared) {
    for (const Skin* skin : content.BestSet(character.element, belt)) outfit.at(skin->slot) = skin->id;
  }
  return outfit;
}

}  // namespace

Opponent MakeOpponent(const World& world, const Story& story, const OpponentLevel& level, int progress,
                      const std::string& element) {
  const Content& content = world.content;
  Random dice = Random::For(world.seed, fmt::format("{} {} {} {}", story.id, level.id, progress, element));
  const Character& character = ChooseCharacter(content, dice, story, element);
  const bool isBoss = !story.boss.empty();
  const OpponentLevel& loadout = story.sparring ? content.opponents.front() : level;
  // An element story is about its element from the first level on.
  const int upgrades = std::max(loadout.upgrades, element.empty() ? 0 : 1);

  Opponent opponent{.level = loadout, .bossRoutine = isBoss && level.bossRoutine};
  opponent.character = {{character.id}, ChooseOutfit(content, character, story.belt, loadout.geared || isBoss)};
  for (const Move* move : ChooseMoves(content, dice, story.belt, loadout.drawnMoves)) {
    const int row = std::ranges::count(opponent.moves, move, [](const EquippedMove& other) { return &other.move; });
    const MoveCopy copy{move->upgrades.startingLevel + upgrades, upgrades > 0 ? character.element : "no"};
    opponent.moves.push_back({*move, row, copy});
  }
  return opponent;
}

}  // namespace standin
