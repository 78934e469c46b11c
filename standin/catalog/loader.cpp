// Reads the tables, and joins them with the move table and the wardrobe that the art is made from.

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "catalog/content.h"

namespace standin {

using Json = nlohmann::json;

namespace {

// Turns a word into its position in the list, which serves as the belt or rarity number. An
// unknown word stops the loading.
template <typename Words>
int ReadWord(const Words& words, const std::string& word) {
  if (!Contains(words, word)) throw std::runtime_error("A content table has the unknown word " + word);
  return IndexOf(words, word);
}

// A row without a belt counts as white, but a misspelt belt throws.
BeltIndex ReadBelt(const Json& row) { return ReadWord(kBeltWords, row.value("belt", "white")); }

Rarity ReadRarity(const Json& row) { return ReadWord(kRarityWords, row.value("rarity", "COMMON")); }

}  // namespace

// The macros without a default throw when a key is absent; the others then keep the struct's own
// initial value. Upgrades leaves out startingLevel, as ReadUpgrades sets it.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RarityRules, moveLevel, coefficient, cardPrice, shopCards)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Upgrades, id, cards, cost, fire, water, wind)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Loot, kind, least, most, chances)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Rival, name, country, medals, week, lastWeek, lastSeason)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OpponentLevel, id, dumbness, wait, reaction, pressure, elementSense,
                                                caution, block, drawnMoves, upgrades, geared, bossRoutine)

static void from_json(const Json& pair, Challenge& challenge) { challenge = {pair.at(0), pair.at(1)}; }

namespace {

// Parsing without exceptions gives a discarded value for bad syntax and also for a file that
// didn't open, since an empty stream isn't valid JSON. Both end in the one error that names the
// file.
Json ReadTable(const std::filesystem::path& file) {
  Json table = Json::parse(std::ifstream(file), nullptr, false);
  if (table.is_discarded()) throw std::runtime_error("Cannot read the content table " + file.string());
  return table;
}

// Returns the first match as a reference into `rows`, so the table must outlive the result.
const Json& RowWith(const Json& rows, const std::string& key, const std::string& value) {
  for (const Json& row : rows) {
    if (row.at(key) == value) return row;
  }
  throw std::runtime_error(fmt::format("No row of the content has the {} {}", key, value));
}

template <typename Reader>
auto ReadRows(const Json& rows, Reader read) {
  // The decltype is not evaluated; passing the whole table works there because a table and a row
  // are both Json.
  std::vector<decltype(read(rows))> result;
  for (const Json& row : rows) result.push_back(read(row));
  return result;
}

// The id comes first, then the count.
Reward ReadReward(const Json& pair) { return {pair.at(0), pair.at(1)}; }

/// A table for a card that starts at a later level has fewer steps, as all cards end at the same level.
Upgrades ReadUpgrades(const Json& items, const std::string& id, int startingLevel = 0) {
  // The conversion makes a copy, so the trimming below leaves the shared table whole for other
  // cards.
  Upgrades table = RowWith(items.at("upgrades"), "id", id);
  // With eight steps and startingLevel 3, five remain and MaxLevel is still 3 + 5 = 8. The
  // starting level must not exceed the number of steps, or this unsigned subtraction wraps round.
  const size_t steps = table.cost.size() - startingLevel;
  table.startingLevel = startingLevel;
  // Shrinking drops steps from the back, so a card that starts late still begins with the table's
  // first step. All five columns are cut alike to stay equally long.
  for (auto* column : {&table.cards, &table.cost}) column->resize(steps);
  for (auto* column : {&table.fire, &table.water, &table.wind}) column->resize(steps);
  return table;
}

/// `row` places the card in the game; `look` is what the art knows of it.
Card ReadCard(const Json& row, const Json& look) {
  // A name in `row` wins over the one in `look`. The pool index, upgrades and description keep
  // their defaults until the caller fills them in.
  return {.id = row.at("id"),
          .name = row.value("name", look.value("name", "")),
          .icon = look.value("icon", ""),
          .element = look.value("element", "white"),
          .equipName = look.value("equipName", ""),
          .rarity = ReadRarity(look),
          .belt = ReadBelt(row),
          .starter = row.value("starter", false)};
}

template <typename Item>
void AppendToPool(std::vector<Item>& items, Item item) {
  // Numbers the items within their belt from 0, so the count has to be taken before the item is
  // added: the third blue item gets 2, whatever stands between.
  item.poolIndex = std::ranges::count(items, item.belt, &Card::belt);
  items.push_back(std::move(item));
}

void ReadMoves(Content& content, const Json& items, const Json& moveTable) {
  for (const Json& row : items.at("moves")) {
    // The two tables share move ids, and a move that the move table lacks stops the loading.
    const Json& look = RowWith(moveTable, "id", row.at("id"));
    const Json& firstHit = look.at("hits").at(0);
    Move move{ReadCard(row, look)};
    move.description = row.value("description", move.description);
    // The move's rarity, just read from its look, picks the starting level, so the rarities must
    // be loaded before the moves.
    move.upgrades = ReadUpgrades(items, row.at("upgrades"), content.rarities.at(move.rarity).moveLevel);
    move.animation = look.at("animation");
    move.duration = look.at("duration");
    move.velocity = look.at("velocity");
    move.reach = look.at("dynamicDistance");
    move.hits = look.at("hits").size();
    move.limb = firstHit.at("limb");
    move.toHead = firstHit.at("target") == "head";
    move.points = firstHit.at("points");
    AppendToPool(content.moves, move);
  }
}

void ReadCharacters(Content& content, const Json& items, const Json& wardrobe) {
  // Ids in the order of Slot: gloves, feet, kimono, belt.
  const Outfit torn{"sk_11", "sk_12", "sk_13", "bl_11"};
  const Outfit white{"sk_21", "sk_22", "sk_23", "bl_11"};
  for (const Json& row : items.at("characters")) {
    // Characters are matched by what they look like, not by id: the row's "look" must equal an
    // "equipName" of the wardrobe.
    Character character{ReadCard(row, RowWith(wardrobe.at("characters"), "equipName", row.at("look")))};
    character.upgrades = ReadUpgrades(items, "character");
    character.country = row.at("country");
    character.description = row.value("description", character.description);
    character.defaults = character.starter ? torn : white;
    AppendToPool(content.characters, character);
  }
}

void ReadSets(Content& content, const Json& items, const Json& wardrobe) {
  constexpr std::array kPieceNames{"Gloves", "Feet", "Gi"};
  for (const Json& row : items.at("sets")) {
    const Json& look = RowWith(wardrobe.at("sets"), "name", row.at("name"));
    const Card set = ReadCard(row, look);
    // Each set adds three skins, so six earlier skins of this belt mean two sets, and all three
    // pieces of the next one get pool index 2.
    const int setsBefore = std::ranges::count(content.skins, set.belt, &Card::belt) / kPieceNames.size();
    for (const Slot slot : {kGloves, kFeet, kKimono}) {
      // Starts as a copy of the set's card, from which the pieces take rarity, element and belt.
      Skin skin{set, slot, set.name, look.at("tier")};
      // A set with the id sk_1 yields sk_11, sk_12 and sk_13, the form in which the default
      // outfits name their pieces.
      skin.id = fmt::format("{}{}", set.id, slot + 1);
      skin.name = fmt::format("{} {}", set.name, kPieceNames.at(slot));
      skin.icon = look.at(kSlotWords.at(slot)).at("icon");
      skin.equipName = look.at(kSlotWords.at(slot)).at("equipName");
      skin.poolIndex = setsBefore;
      skin.upgrades = ReadUpgrades(items, "skin");
      content.skins.push_back(skin);
    }
  }
}

Skin ReadBeltSkin(const Json& row, const Json& wardrobe) {
  const std::string title = row.at("title");
  Skin skin{ReadCard(row, RowWith(wardrobe.at("belts"), "belt", row.at("id"))), kBeltSlot, title, "Tier_0"};
  // ReadCard took the belt's word as the id, but outfits and rewards refer to the skin by its own.
  skin.id = row.at("skin");
  skin.name = title + " Belt";
  // The row's id is itself the belt word, so it replaces whatever ReadCard made of the optional
  // "belt" key.
  skin.belt = ReadWord(kBeltWords, row.at("id"));
  skin.starter = skin.belt == kWhiteBelt;
  return skin;
}

// Without "medalRounds", each round pays medals. "elements" and "challenges" are optional, but one
// that is present needs an entry for each level, as a shorter list throws.
Story ReadStory(const Json& row, BeltIndex belt) {
  Story story{.id = row.at("id"),
              .name = row.at("name"),
              .map = row.at("map"),
              .music = row.at("music"),
              .belt = belt,
              .rewards = ReadRows(row.at("rewards"), ReadReward),
              .medalRounds = row.value<int>("medalRounds", row.at("levels").size()),
              .streak = row.value("streak", 0),
              .boss = row.value("boss", ""),
              .lesson = row.value("lesson", ""),
              .sparring = row.value("sparring", false)};
  for (size_t index = 0; index < row.at("levels").size(); ++index) {
    StoryLevel& level = story.levels.emplace_back();
    row.at("levels").at(index).get_to(level.opponents);
    if (row.contains("elements")) level.element = row.at("elements").at(index);
    if (row.contains("challenges")) row.at("challenges").at(index).get_to(level.challenges);
    level.rest = row.value("rest", 0);
  }
  // Replaces the rest of the last round alone, so the earlier rounds keep the row's pause. A story
  // of these kinds needs at least one level.
  if (story.IsBoss() || story.Kind() == StoryKind::kTutorial || story.Kind() == StoryKind::kChallenge) {
    story.levels.back().rest = kNeverReopens;
  }
  return story;
}

/// The borders follow from the stories: a belt ends with the medals of its last boss, or where its last story opens.
void ReadBelts(Content& content, const Json& rows, const Json& wardrobe) {
  // Goes by kBeltWords and not by the order of the table, so that a belt's position in the list
  // equals its BeltIndex and the belt before it is already complete.
  for (const char* word : kBeltWords) {
    const Json& row = RowWith(rows, "id", word);
    // This reference points into the vector and holds only until the next skin is added, which
    // happens in the next pass.
    const Skin& skin = content.skins.emplace_back(ReadBeltSkin(row, wardrobe));
    Belt belt{.id = word, .skin = skin.id, .particles = row.at("particles")};
    belt.stories = ReadRows(row.at("stories"), [&](const Json& story) { return ReadStory(story, skin.belt); });
    // Has to be set before the loop below, because MedalsToReveal counts up from it. It also needs
    // the belt's full list of stories.
    belt.bottomBorder = content.belts.empty() ? 0 : content.belts.back().topBorder;
    for (const Story& story : belt.stories) {
      // If a normal story is revealed at 140 medals and the boss at 180, the top border is 180 + 2
      // = 182, where the next belt starts.
      belt.topBorder = std::max(belt.topBorder, belt.MedalsToReveal(story) + (story.IsBoss() ? kBossMedals : 0));
    }
    content.belts.push_back(belt);
  }
}

Elixir ReadElixir(const Json& row) {
  Elixir elixir{.id = row.at("id"),
                .name = row.at("name"),
                .description = row.at("description"),
                .type = row.at("type"),
                .icon = row.at("icon"),
                .color = row.at("color"),
                .rarity = ReadRarity(row),
                .bonus = row.value("bonus", 1),
                .diamonds = row.at("diamonds"),
                .dailyLimit = row.at("dailyLimit")};
  // Without the key the optional stays empty, which differs from white, the belt with index 0.
  if (row.contains("advertUpTo")) elixir.advertUpTo = ReadWord(kBeltWords, row.at("advertUpTo"));
  return elixir;
}

ChestType ReadChest(const Json& row) {
  return {.id = row.at("id"),
          .title = row.at("title"),
          .icon = row.at("icon"),
          .rarity = ReadRarity(row),
          .queue = row.value("queue", ""),
          .upgrade = row.value("upgrade", ""),
          .duration = row.value("duration", 0),
          .price = row.value("price", 0),
          .slots = row.at("slots")};
}

DailyReward ReadDaily(const Json& row) {
  // Fills exactly one of the two optionals; loot wins if a row has both.
  if (row.contains("loot")) return {.loot = row.at("loot").get<Loot>(), .belt = ReadBelt(row)};
  return {.reward = ReadReward(row.at("reward")), .belt = ReadBelt(row)};
}

Achievement ReadAchievement(const Json& row) {
  return {.id = row.at("id"),
          .name = row.at("name"),
          .reward = ReadReward(row.at("reward")),
          .wins = row.value("wins", 0),
          .belt = ReadBelt(row),
          .enchanted = row.value("enchanted", false)};
}

Honour ReadHonour(const Json& row) {
  // The values are matched by position, so they must follow the order of the fields in Honour.
  return {row.at("id"), row.at("name"), row.at("icon"), ReadBelt(row), ReadReward(row.at("gift"))};
}

Pack ReadPack(const Json& row) {
  return {.name = row.value("name", ""),
          .description = row.value("description", ""),
          .belt = ReadBelt(row),
          .price = row.at("price"),
          .rewards = ReadRows(row.at("rewards"), ReadReward)};
}

}  // namespace

// Any missing table, key or row throws, so a caller gets complete content or none.
Content LoadContent(const std::filesystem::path& folder) {
  const Json items = ReadTable(folder / "items.json");
  const Json wardrobe = ReadTable(folder / "wardrobe.json");
  const Json rewards = ReadTable(folder / "rewards.json");
  const Json shop = ReadTable(folder / "shop.json");

  Content content;
  // Comes first, since ReadMoves looks up the starting levels here.
  items.at("rarities").get_to(content.rarities);
  // The temporary move table lives until the call returns, and the moves copy what they need from
  // it.
  ReadMoves(content, items, ReadTable(folder / "moves.json"));
  ReadCharacters(content, items, wardrobe);
  ReadSets(content, items, wardrobe);
  // Runs after ReadSets, which keeps the belt skins behind the sets in the list of skins.
  ReadBelts(content, ReadTable(folder / "belts.json"), wardrobe);
  content.elixirs = ReadRows(ReadTable(folder / "elixirs.json"), ReadElixir);
  content.chests = ReadRows(ReadTable(folder / "chests.json"), ReadChest);
  ReadTable(folder / "opponents.json").get_to(content.opponents);
  content.daily = ReadRows(rewards.at("daily"), ReadDaily);
  content.achievements = ReadRows(rewards.at("achievements"), ReadAchievement);
  content.honours = ReadRows(rewards.at("honours"), ReadHonour);
  content.diamondPacks = ReadRows(shop.at("diamonds"), ReadPack);
  content.particlePacks = ReadRows(shop.at("particles"), ReadPack);
  content.offers = ReadRows(shop.at("offers"), ReadPack);
  ReadTable(folder / "rivals.json").get_to(content.rivals);
  return content;
}

}  // namespace standin
