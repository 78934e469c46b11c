#include "rules/opponents.h"

#include <fmt/format.h>

#include "rules/loot.h"
#include "rules/progress.h"

namespace standin {
namespace {

constexpr int kEquippedMoves = 4;
/// Has neither reach nor speed of its own, which the scripted lessons rely on.
constexpr std::string_view kSparringPartner = "ch_11";

template <typename Item>
void Shuffle(std::vector<Item>& items, Random& dice) {
  for (int last = std::ssize(items) - 1; last > 0; --last) std::swap(items.at(last), items.at(dice.Between(0, last)));
}

/// Dice for a whole story, so that its rounds can take turns through one order of the choices.
Random StoryDice(const World& world, const Story& story, const std::string& element) {
  return Random::For(world.seed, fmt::format("{} looks {}", story.id, element));
}

const Character& ChooseCharacter(const World& world, const Story& story, const std::string& element, int round) {
  const Content& content = world.content;
  if (story.sparring) return content.CharacterOf(kSparringPartner);
  if (!story.boss.empty()) return content.CharacterOf(story.boss);
  // Those of the next belt come too, so that even the first belt has a choice in every element.
  std::vector<const Card*> choices = WinnableCards(content, "character", story.belt + 1);
  std::erase_if(choices, [&](const Card* card) {
    const bool isThisBeltsBoss = card->id == content.belts.at(story.belt).LastBoss().boss;
    return card->starter || isThisBeltsBoss || (!element.empty() && card->element != element);
  });
  Random dice = StoryDice(world, story, element);
  Shuffle(choices, dice);
  return content.CharacterOf(choices.at(round % choices.size())->id);
}

bool IsStartersOwn(const Content& content, const Skin& skin) {
  return std::ranges::any_of(content.characters, [&](const Character& character) {
    return character.starter && Contains(character.defaults, skin.id);
  });
}

/// A jacket of one set with the gloves and feet of another, from the sets that can be won by the next belt: in an
/// element's story, of that element. The starters' own rags stay theirs. The jackets take turns, so that
/// rounds next to each other never share one, and a jacket comes back with other gloves.
Outfit ChooseLook(const World& world, const Story& story, const std::string& element, int round, Outfit look) {
  const Content& content = world.content;
  std::vector<const Skin*> jackets;
  std::vector<const Skin*> gloves;
  for (const Skin& skin : content.skins) {
    const bool fits =
        skin.belt <= story.belt + 1 && !IsStartersOwn(content, skin) && (element.empty() || skin.element == element);
    if (fits && skin.slot == kKimono) jackets.push_back(&skin);
    if (fits && skin.slot == kGloves) gloves.push_back(&skin);
  }
  Random dice = StoryDice(world, story, element);
  Shuffle(jackets, dice);
  Shuffle(gloves, dice);
  const int jacket = round % jackets.size();
  const int turn = round / jackets.size();
  const Skin& pair = *gloves.at((jacket + turn) % gloves.size());
  const auto feet = std::ranges::find_if(content.skins, [&](const Skin& skin) {
    return skin.slot == kFeet && skin.set == pair.set && skin.belt == pair.belt;
  });
  look.at(kKimono) = jackets.at(jacket)->id;
  look.at(kGloves) = pair.id;
  look.at(kFeet) = feet->id;
  return look;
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

int RoundOf(const Story& story, const StoryState& state, int progress) {
  const int levelIndex = Progress(story, state, 0).LevelIndex();
  int round = progress;
  for (int index = 0; index < levelIndex; ++index) round += story.levels.at(index).opponents.size();
  return round;
}

Opponent MakeOpponent(const World& world, const Story& story, const OpponentLevel& level, int progress,
                      const std::string& element, int round) {
  const Content& content = world.content;
  Random dice = Random::For(world.seed, fmt::format("{} {} {} {}", story.id, level.id, progress, element));
  const Character& character = ChooseCharacter(world, story, element, round);
  const bool isBoss = !story.boss.empty();
  const OpponentLevel& loadout = story.sparring ? content.opponents.front() : level;
  // An element story is about its element from the first level on.
  const int upgrades = std::max(loadout.upgrades, element.empty() ? 0 : 1);

  Opponent opponent{.level = loadout, .bossRoutine = isBoss && level.bossRoutine};
  opponent.character = {{character.id}, ChooseOutfit(content, character, story.belt, loadout.geared || isBoss)};
  // The lessons' partner and the bosses keep the outfit that they are known by.
  const bool isCast = story.sparring || isBoss;
  opponent.look = isCast ? opponent.character.worn : ChooseLook(world, story, element, round, opponent.character.worn);
  for (const Move* move : ChooseMoves(content, dice, story.belt, loadout.drawnMoves)) {
    const int row = std::ranges::count(opponent.moves, move, [](const EquippedMove& other) { return &other.move; });
    const MoveCopy copy{move->upgrades.startingLevel + upgrades, upgrades > 0 ? character.element : "no"};
    opponent.moves.push_back({*move, row, copy});
  }
  return opponent;
}

}  // namespace standin
