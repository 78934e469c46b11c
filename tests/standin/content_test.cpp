// Walks the content as the game would, and holds it to what the game assumes.

#include <set>

#include "catalog/content.h"
#include "chests/model/diamond_packs.h"
#include "host/assets/assets.h"
#include "host/assets/pixels.h"
#include "standin_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;

/// The medals of a story's levels up to its limit.
int TotalMedals(const Json& story) {
  // One medal for each opponent of a level, up to the story's limit. Three levels of 5 opponents
  // with a limit of 2 give 10.
  const Json::Array& levels = story["tournamentLevels"].AsArray();
  int medals = 0;
  // The smaller of the two bounds the loop, so a limit above the number of levels does not read
  // past the list.
  for (int index = 0; index < std::min<int>(levels.size(), story["medalRewardLimit"].AsInt()); ++index) {
    medals += levels[index]["aisLevels"].AsArray().size();
  }
  return medals;
}

// Adds ways to gather answers in bulk and to play stories on. The walks return plain lists of
// records of different shapes, and the checks further down choose their records by the members
// that they carry.
class Content : public StandinTest {
 protected:
  /// The opponent of each slot of each level of a story.
  Json::Array Opponents(const Json& story) const {
    const std::string name = story["id"].AsString();
    // A story without a list of levels counts as a single level and carries the opponents' words
    // itself.
    const Json::Array levels =
        story["tournamentLevels"].IsNull() ? Json::Array{story} : story["tournamentLevels"].AsArray();
    Json::Array opponents;
    for (const Json& level : levels) {
      // Starts again at 0 for each level: it is the place of an opponent within its level, not
      // within the story.
      int progress = 0;
      for (const Json& word : level["aisLevels"].AsArray()) {
        // Both forms fill three segments of the path. A final puts the progress first and its name
        // twice, as in "2/x_final/x_final_", and leaves the word out; the others give belt, story
        // and word.
        const std::string where = name.ends_with("_final")
                                      ? fmt::format("{0}/{1}/{1}_", progress, name)
                                      : fmt::format("{}/{}/{}", story["belt"].AsString(), name, word.AsString());
        const std::string element = level["elementType"].StringOr("");
        // The increment happens after `where` was built, so both parts of the path carry the same
        // progress. A level without an element leaves the last segment empty, and the path then
        // ends in a slash.
        const Json answer = server.Get(fmt::format("ai/getai/{}/{}/{}/{}", id, where, progress++, element));
        EXPECT_EQ(answer["message"], Json(""));
        opponents.push_back(answer["parram"]);
      }
    }
    return opponents;
  }

  /// For a player of each belt: the record, the bundle and every opponent.
  Json::Array Everything() {
    Json::Array answers;
    for (const char* belt : standin::kBeltWords) {
      // Moves the fixture on to a player of this belt, so the requests below, and the opponents
      // too, are answered for that belt.
      PlayAt(belt, true);
      answers.push_back(My("player"));
      answers.push_back(Bundle());
      for (const Json& story : AllStories(My("tournament"))) answers.push_back(Opponents(story));
    }
    return answers;
  }

  /// Wins one round of each story that is open and still pays medals, and counts them.
  int WinOpenRounds(const Json::Array& stories) {
    int rounds = 0;
    for (const std::string& name : Texts(stories)) {
      // Read again from the server, because the records passed in were taken before any round was
      // won.
      const Json story = Story(name);
      // As many finished rounds as levels means that the story has nothing more to win.
      if (story["finishedCount"].AsInt() >= std::ssize(story["tournamentLevels"].AsArray())) continue;
      bool open = true;
      // A round is `levels` matches. The first answer without an object ends it, which is how a
      // story that is not open today shows itself.
      for (int match = 0; open && match < story["levels"].AsInt(); ++match) open = Win(name)["parram"].IsObject();
      // Counts finished rounds and not won matches. A refused round therefore adds nothing, and
      // the caller's loop ends once a whole pass over the stories returns 0.
      if (Story(name)["finishedCount"] != story["finishedCount"]) ++rounds;
    }
    return rounds;
  }
};

TEST_F(Content, EveryBeltsBossIsReachedByTheStoriesThatItAsksFor) {
  CreatePlayer();
  // One player climbs through all the belts in this order: the bosses won at the end of a pass
  // give the belt that the next pass expects.
  for (const char* belt : standin::kBeltWords) {
    SCOPED_TRACE(belt);
    ASSERT_EQ(Belt(), belt);
    EXPECT_EQ(Balance("medals"), Balance("beltBottomBorder"));
    const Json tournaments = My("tournament");
    // The belt's bottom border plus the medals of the stories below should be exactly what the
    // player holds when the boss is due.
    int medalsForBoss = Balance("beltBottomBorder");
    Json::Array required;
    // Survival stories and the bosses themselves are left out of the sum, so a belt has to be
    // passable without them.
    for (const std::string kind : {"tutorial", "normal", "element", "challenge"}) {
      for (const Json& story : Items(tournaments[kind + "Tournaments"])) {
        medalsForBoss += TotalMedals(story);
        if (TotalMedals(story) > 0) required.push_back(story);
      }
    }

    const std::vector<std::string> bosses = Texts(Items(tournaments["bossTournaments"]));
    EXPECT_THAT(Win(bosses.at(0)), IsRefusal("more medals"));
    while (WinOpenRounds(required) > 0) server.Restart(standin::kSecondsPerDay);
    // Equality, not a lower bound: a story that pays more medals than its limit allows would fail
    // here as surely as one that pays fewer.
    ASSERT_EQ(Balance("medals"), medalsForBoss);
    for (const std::string& boss : bosses) {
      // With several bosses, the belt may change after the last of them and not before.
      ASSERT_EQ(Belt(), belt);
      EXPECT_THAT(Texts(WinRound(boss)), Contains("medal"));
    }
  }
  EXPECT_THAT(Items(My("belt")), SizeIs(11));
}

TEST_F(Content, ANewPlayersBundleIsWhatTheLoaderNeeds) {
  CreatePlayer("Newcomer", "ch_31");
  const Json player = My("player");
  const Json bundle = Bundle();
  // An exact number, so a member that is added to the bundle or dropped from it has to be changed
  // here too.
  EXPECT_THAT(bundle.AsObject(), SizeIs(34));
  EXPECT_THAT(Texts(player["abilities"].AsArray()), ElementsAre("ab_11-0", "ab_12-0", "ab_11-1", "ab_12-1"));
  EXPECT_THAT(Texts(Items(bundle["myChests"])), ElementsAre("0", "1", "2", "3", "5"));
  EXPECT_THAT(Items(bundle["myDailyRewards"]), SizeIs(14));
  EXPECT_THAT(bundle["myShop"]["diamonds"]["items"].AsArray(), SizeIs(6));

  std::vector<std::string> moves;
  // Collects the moves pool after pool. The player's own list must have the same moves in the same
  // order, including those of which the player has no copy yet.
  for (const Json& pool : bundle["allAbilities"].AsArray()) {
    for (const std::string& move : Texts(Items(pool), "idAbility")) moves.push_back(move);
  }
  EXPECT_THAT(moves, SizeIs(16));
  EXPECT_EQ(Texts(Items(bundle["myAbilities"])), moves);

  for (const char* catalogue : {"allAbilities", "allSkins", "allCharacters"}) {
    const Json::Array& pools = bundle[catalogue].AsArray();
    EXPECT_THAT(Texts(pools), testing::ElementsAreArray(standin::kBeltWords));
    // The filled pools must come before the empty ones. Pool sizes of 5, 3, 0, 0 pass, while 5, 0,
    // 3 fail, since a belt without content would stand between two that have some.
    EXPECT_TRUE(std::ranges::is_partitioned(pools, [](const Json& pool) { return !Items(pool).empty(); })) << catalogue;
  }
  EXPECT_THAT(Texts(Items(bundle["allCharacters"].At(0))), Contains("ch_31"));
  const std::vector<std::string> whiteSkins = Texts(Items(bundle["allSkins"].At(0)));
  EXPECT_THAT(std::span(whiteSkins).first(6), ElementsAre("sk_11", "sk_12", "sk_13", "sk_21", "sk_22", "sk_23"));
}

TEST_F(Content, ANewPlayerHasWhatTheFirstLessonsCountOn) {
  const std::map<std::string, int> kNewPlayer{
      {"spark", 10}, {"drop", 10},   {"leaf", 80},  {"rock", 10},    {"diamond", 35},
      {"key", 5},    {"maxKeys", 5}, {"medals", 0}, {"blockLvl", 1}, {"beltBottomBorder", 0}};
  const std::map<std::string, std::string> elements{{"ch_31", "fire"}, {"ch_32", "wind"}, {"ch_33", "water"}};
  for (const auto& [starter, element] : elements) {
    SCOPED_TRACE(starter);
    // Posted directly because the answer to the creation is itself under test. The name takes the
    // digits of the starter, such as "Newcomer31", so the three players differ.
    const Json created = server.Post("player/create", Newcomer("Newcomer" + starter.substr(3), starter))["parram"];
    // The helpers ask for whoever is in `id`, so it must be set before the first of them is
    // called.
    id = created["id"].AsString();
    // The answer is drawn before anything else arrives.
    EXPECT_THAT(created["abilities"].AsArray(), SizeIs(4));
    EXPECT_THAT(created["character"]["activeSkins"].AsArray(), ElementsAre("sk_11", "sk_12", "sk_13", "bl_11"));

    const Json player = My("player");
    for (const auto& [key, value] : kNewPlayer) {
      EXPECT_EQ(player[key], Json(value)) << key;
    }
    EXPECT_GT(player["beltTopBorder"].AsInt(), 5);
    EXPECT_EQ(player["blockCost"].At(0), Json(200));
    for (const Json& copy : player["abilities"].AsArray()) {
      EXPECT_EQ(copy["enchantmentLvl"], Json(0));
      EXPECT_EQ(copy["enchantment"], Json("no"));
      const Json& table = copy["enchantmentValue"];
      // Compared as one list, so a failure shows all three values together: starting level 0,
      // first cost 100, first card limit 1.
      EXPECT_EQ(Json::Array({table["startingLvl"], table["cost"].At(0), table["cardsLimit"].At(0)}),
                Json::Array({0, 100, 1}));
    }

    const Json bundle = Bundle();
    for (const Json& slot : Items(bundle["myAbilities"])) {
      // The list also holds moves that the player does not own; those have no copy to look at.
      if (Items(slot).empty()) continue;
      EXPECT_GE(slot["cards"].AsInt(), 2) << slot["id"].AsString();
      EXPECT_GE(Items(slot).at(0)["enchantmentValue"]["maxCards"].AsInt(), 1000) << slot["id"].AsString();
    }
    // The first lesson's chest gives this move, so a new player must not have it already.
    EXPECT_THAT(Items(WithId(Items(bundle["myAbilities"]), "ab_23")), testing::IsEmpty());

    const Json character = Items(bundle["myCharacters"]).at(0);
    EXPECT_EQ(character["id"], Json(starter));
    for (const char* other : {"fire", "water", "wind"}) {
      const double coefficient = character[std::string(other) + "Coef"].AsDouble();
      // Holds in both directions: the starter's own element reaches 1, and the other two stay
      // below it.
      EXPECT_EQ(coefficient >= 1, other == element) << other << " " << coefficient;
    }
    // The starter has one of the two cards for its next level and the first upgrade costs 100, so
    // a single card more is enough to go on.
    EXPECT_EQ(
        Json::Array({character["currentCards"], character["nextLevelCards"], character["enchantment"]["cost"].At(0)}),
        Json::Array({1, 2, 100}));
    EXPECT_EQ(Items(bundle["myPresets"]).at(0)["characterId"], Json(starter));
    const Json silver = *std::ranges::find(bundle["chestDeffinitions"].AsArray(), Json("silver"),
                                           [](const Json& definition) { return definition["id"]; });
    EXPECT_THAT(silver["slots"].AsArray(), SizeIs(4));
  }
}

// Called for records whose `itemType` is CHARACTER. The name has to split into exactly two words,
// and each of the four worn pieces has to be among the character's own skins.
void CheckCharacter(const Json& character) {
  EXPECT_THAT(standin::Split(character["name"].AsString(), ' '), SizeIs(2));
  // The dojo writes it beside the card, where a bare dash would be all there is to read.
  EXPECT_THAT(character["description"].AsString(), testing::SizeIs(testing::Gt(10))) << character["id"].AsString();
  EXPECT_THAT(character["activeSkins"].AsArray(), SizeIs(4));
  for (const Json& worn : character["activeSkins"].AsArray()) {
    EXPECT_THAT(Texts(character["skins"].AsArray()), Contains(worn.AsString()));
  }
}

/// A move starts at the level of its rarity, and card and table agree on where it starts and ends.
void CheckMove(const Json& move) {
  const std::map<std::string, int> kStartingLevels{{"COMMON", 0}, {"RARE", 2}, {"EPIC", 4}, {"LEGENDARY", 7}};
  const Json& table = move["enchantmentValue"];
  // A rarity that is not in the table makes `at` throw, so a new one cannot pass unnoticed.
  const int start = kStartingLevels.at(move["rareness"].AsString());
  // An EPIC move must give 4 on the card and 4 in its table, and the card's highest level must
  // equal the table's `maxLvl`.
  EXPECT_EQ(Json::Array({move["startingLvl"], table["startingLvl"], move["enchantmentMax"]}),
            Json::Array({start, start, table["maxLvl"]}))
      << move["id"].AsString();
  EXPECT_GE(move["enchantmentLvl"].AsInt(), start);
  EXPECT_LE(move["enchantmentLvl"].AsInt(), table["maxLvl"].AsInt());
  EXPECT_THAT(move["description"].AsString(), testing::SizeIs(testing::Gt(10))) << move["id"].AsString();
}

/// A character or a skin that the game lets the player upgrade pays in the particle of an element that it has.
void CheckUpgradable(const Json& card) {
  const std::string id = card["id"].AsString();
  const bool isDefault =
      id.starts_with("b") || std::set<std::string>{"sk_11", "sk_12", "sk_13", "sk_21", "sk_22", "sk_23"}.contains(id);
  // Skips ids that begin with "b", the six skins listed above, and cards with no cost left to pay,
  // since none of these has an upgrade to check.
  if (isDefault || card["enchantment"]["cost"].AsArray().empty()) return;
  const double strongest =
      std::max({card["fireCoef"].AsDouble(), card["waterCoef"].AsDouble(), card["windCoef"].AsDouble()});
  // With all three coefficients at 0 there would be no element to choose the particle from.
  EXPECT_GT(strongest, 0) << id;
  EXPECT_GE(card["lvl"].AsInt(), card["enchantment"]["startingLvl"].AsInt()) << id;
}

// Limits how fast an opponent's moves may run once the wind of its character, clothes and
// enchantments is counted together.
void CheckOpponent(const Json& opponent) {
  constexpr double kMostSpeed = 2;
  double wind = 1 + opponent["character"]["windCoef"].AsDouble() / 8;
  for (const Json& skin : opponent["character"]["activeSkinsObj"].AsArray()) {
    // A kimono's wind weighs twice that of another piece. A character with 1.6, a kimono with 1.6
    // and one more piece with 0.8 give 1 + 0.2 + 0.1 + 0.025 = 1.325.
    wind += skin["windCoef"].AsDouble() / (skin["type"] == Json("kimono") ? 16 : 32);
  }
  const std::vector<std::string> copies = Texts(opponent["abilities"].AsArray());
  // The set drops repeats, so four entries mean four different moves.
  EXPECT_THAT(std::set(copies.begin(), copies.end()), SizeIs(4));
  for (const Json& move : opponent["abilities"].AsArray()) {
    const double gain = move["enchantment"] == Json("wind") ? move["enchantmentAdd"].AsDouble() : 0;
    // The enchantment is added before the multiplication. A move at 1.1 with a gain of 0.2 and the
    // factor 1.325 reaches about 1.72, within the limit; exactly 2 would still pass.
    EXPECT_LE((move["timeScale"].AsDouble() + gain) * wind, kMostSpeed);
  }
}

TEST_F(Content, EveryRecordKeepsItsInvariantsAndAllKindsAndMapsAreUsed) {
  std::set<char> kinds;
  std::set<std::string> maps;
  // A single walk serves all the checks. Each one tests for the members it needs, so one record
  // may pass through several of them and a record of another shape through none.
  ForEachRecord(Everything(), [&](const Json& record) {
    if (!record["cardsLimit"].IsNull()) {
      // One entry for each step between levels: a table from 4 to 10 has lists of 6.
      const int steps = record["maxLvl"].AsInt() - record["startingLvl"].AsInt();
      for (const char* list : {"cardsLimit", "cost", "fire", "water", "wind"}) {
        EXPECT_THAT(record[list].AsArray(), SizeIs(steps));
      }
    }
    if (!record["rewardsSize"].IsNull()) {
      EXPECT_THAT(record["rewards"].AsArray(), SizeIs(record["rewardsSize"].AsInt()));
      // The main page's queues take only the types that have a title, and nothing opens on a timer.
      const std::string slot = record["slotId"].AsString();
      // The comparison is between strings, where "10" sorts before "4", so the length is checked
      // first. Slot "5", the queue of bought chests, is outside the rule.
      if (slot.size() == 1 && slot < "4") {
        EXPECT_THAT(record["type"].AsString(), testing::AnyOf("silver", "gold", "epic", "legendary"));
      }
      EXPECT_NE(record["active"], Json(true));
    }
    // The server decides these, so the game is never sent them.
    if (record["type"].IsString()) {
      EXPECT_THAT(record["type"].AsString(), testing::AllOf(testing::Ne("random"), testing::Ne("char_valute"),
                                                            testing::Not(testing::StartsWith("char_skin_"))));
    }
    if (record["itemType"] == Json("ABILITY")) CheckMove(record);
    if (!record["lvl"].IsNull() && record["enchantment"].IsObject()) CheckUpgradable(record);
    if (!record["blockLvl"].IsNull()) {
      EXPECT_THAT(record["blockLvl"].AsInt(), testing::AllOf(testing::Ge(1), testing::Le(13)));
      if (!record["playerId"].IsNull()) {
        // Levels run from 1 to 13, which makes 12 steps to pay for. The list is expected on the
        // player's own record, not on other records that have a block level.
        EXPECT_THAT(record["blockCost"].AsArray(), SizeIs(12));
      }
    }
    if (record["itemType"] == Json("CHARACTER")) CheckCharacter(record);
    if (!record["idAi"].IsNull()) CheckOpponent(record);
    if (!record["map"].IsNull()) {
      kinds.insert(record["id"].AsString().front());
      maps.insert(record["map"].AsString());
    }
  });
  // The set is sorted, so the expected letters stand in alphabetical order. They are the first
  // letters of story ids, and a kind that is missing or new fails the test.
  EXPECT_THAT(kinds, ElementsAre('b', 'c', 'd', 'e', 'f', 'g', 'n', 's', 't'));
  EXPECT_THAT(maps, SizeIs(13));
}

/// The names that the game builds from a record of the shop or of the daily rewards.
std::set<std::string> SpritesDerivedFrom(const Json& record) {
  // Shop records and daily rewards share the same shape of reward; the price is what tells them
  // apart.
  const bool isForSale = record["price"].IsObject();
  if (record["shopColor"].IsString()) return {"Shop_Item_" + record["shopColor"].AsString()};
  if (isForSale && record["rewards"].IsArray()) {
    // The price itself is part of the name: 4.99 gives "Shop_Particle_4.99".
    return {fmt::format("Shop_Particle_{}", record["price"]["price"].AsDouble())};
  }
  if (!record["reward"].IsObject()) return {};

  const Json& reward = record["reward"];
  const std::string type = reward["type"].AsString();
  const std::string shopIcon = "Shop_" + reward["icon"].AsString();
  if (isForSale && type == "diamond") {
    // The packs count from 0 and the pictures from 1, hence the added one.
    return {fmt::format("{}_{}", shopIcon, SmallestDiamondPackFor(reward["count"].AsInt()) + 1)};
  }
  if (reward["name"] != Json("chest")) return {};
  // A chest that is not for sale takes its picture from the rarity, such as "Special_Offer_RARE".
  // For sale, it needs the icon and, unless it is a wood chest, a background for its type.
  if (!isForSale) return {"Special_Offer_" + reward["rareness"].AsString()};
  if (type == "wood") return {shopIcon};
  return {shopIcon, "Shop_Chest_Offer_BG_" + type};
}

TEST_F(Content, EveryIconEquipNameMapAndTuneIsAnAsset) {
  const Json fighter = host::assets::ReadJson("spine/character/newHeavy.json").value();

  // Maps the name of a member to all the texts found under it, in any record.
  std::map<std::string, std::set<std::string>> named;
  std::set<std::string> sprites;
  std::set<std::string> itemIcons;
  ForEachRecord(Everything(), [&](const Json& record) {
    for (const char* key : {"icon", "iconFull"}) {
      if (record["itemType"].IsString() && record[key].IsString()) itemIcons.insert(record[key].AsString());
    }
    for (const auto& [key, value] : record.AsObject()) {
      // Empty texts are dropped, as they name no asset. The lookups with `at` below throw if no
      // record had the member, so a renamed member fails instead of checking nothing.
      if (value.IsString() && !value.AsString().empty()) named[key].insert(value.AsString());
    }
    sprites.merge(SpritesDerivedFrom(record));
  });
  // `merge` moves the entries out of `named`, so these five lists are not to be read again
  // afterwards.
  for (const char* key : {"icon", "iconFull", "bossIcon", "borderIcon", "shopBackground"}) sprites.merge(named.at(key));
  for (const std::string& flag : named.at("flag")) sprites.insert("flags/" + flag);
  for (const standin::Honour& honour : standin::LoadContent(standin::ContentFolder()).honours)
    sprites.insert(honour.icon);
  // A level names the map and music of its own rounds.
  named["map"].merge(named.at("newMap"));
  named["music"].merge(named.at("newMusic"));
  // A map needs three pictures: one in its own folder, one for the story and one for the
  // tournament.
  for (const std::string& map : named.at("map")) {
    sprites.insert({map + "/bg_first_plan", "Story_Map_" + map, "Tournament_Map_" + map});
  }

  // A chest's own icon is a skin of the chest skeleton.
  const Json chestSkins = host::assets::ReadJson("spine/chest/chest.json").value()["skins"];
  for (const auto& chest : standin::LoadContent(standin::ContentFolder()).chests) {
    EXPECT_TRUE(chestSkins[chest.id + "_chest"].IsObject()) << chest.id;
    // Taken out after all names are gathered and before the files are looked for, because
    // "gold_chest" and its like have no picture of their own to find.
    sprites.erase(chest.id + "_chest");
  }

  for (const std::string& sprite : sprites) EXPECT_TRUE(host::assets::Exists("textures/" + sprite + ".png")) << sprite;
  // The cards, the deck's grid and the all-progress cards are laid out for icons of this size.
  EXPECT_THAT(itemIcons, testing::Not(testing::IsEmpty()));
  for (const std::string& icon : itemIcons) {
    const host::Pixels picture = host::ReadPng(host::assets::Find("textures/" + icon + ".png").value_or(""));
    EXPECT_EQ(picture.width, 256) << icon;
    EXPECT_EQ(picture.height, 256) << icon;
  }
  for (const std::string& tune : named.at("music")) EXPECT_TRUE(host::assets::Exists("audio/" + tune + ".wav")) << tune;
  for (const std::string& name : named.at("equipName")) EXPECT_TRUE(fighter["skins"][name].IsObject()) << name;
  for (const std::string& name : named.at("animationName")) EXPECT_TRUE(fighter["animations"][name].IsObject()) << name;
}

/// A record without the member `name`.
Json Without(const Json& record, const std::string& name) {
  // Works on a copy; if the member is not there, the record comes back unchanged.
  Json::Object members = record.AsObject();
  std::erase_if(members, [&](const auto& member) { return member.first == name; });
  return Json(members);
}

TEST_F(Content, TheRoundsOfAStoryLookApartButFightWithTheNumbersOfTheirLevel) {
  // The later stories of a belt are revealed by the medals of the earlier ones.
  for (const auto& [belt, story] : {std::pair{"yellow", "normal_yellow_1"},
                                    {"yellow", "element_yellow_1"},
                                    {"yellow", "survival_yellow_1"},
                                    {"green", "normal_green_1"}}) {
    SCOPED_TRACE(story);
    // The three yellow stories are played by one player, whose medals carry over from one to the
    // next. A new player is made when the belt changes, so the order of the list matters.
    if (id.empty() || Belt() != belt) PlayAt(belt);
    const Json bundle = Bundle();
    std::map<std::string, Json> catalogue;
    for (const Json& pool : bundle["allSkins"].AsArray()) {
      // Skins of all belts by id, as the reference for what an opponent wears.
      for (const Json& skin : Items(pool)) catalogue[skin["id"].AsString()] = skin;
    }
    // What the game asks for in one pass through the story. It keeps what it was given for a level, progress and
    // element, so a round that repeats those is not asked for again.
    std::set<std::string> asked;
    std::vector<std::string> looks;
    std::vector<std::string> jackets;
    const Json levels = Story(story)["tournamentLevels"];
    for (int level = 0; level < (levels.IsNull() ? 1 : std::ssize(levels.AsArray())); ++level) {
      // Read again for each level, since the element and the opponents' words are those of the
      // level that the player has reached.
      const Json state = Story(story);
      const std::string element = state["elementType"].StringOr("");
      for (int progress = 0; progress < state["levels"].AsInt(); ++progress) {
        const std::string ai = state["aisLevels"].At(progress).AsString();
        // `insert` reports whether the combination is new. A repeated one is still fought below,
        // but adds no look, because the game would show the opponent it already has.
        if (asked.insert(fmt::format("{} {} {}", ai, progress, element)).second) {
          const Json character = server.Get(
              fmt::format("ai/getai/{}/{}/{}/{}/{}/{}", id, belt, story, ai, progress, element))["parram"]["character"];
          std::string look = character["idCharacter"].AsString();
          for (const Json& piece : character["activeSkinsObj"].AsArray()) {
            look += " " + piece["equipName"].AsString();
            if (piece["type"] == Json("kimono")) jackets.push_back(piece["equipName"].AsString());
            // Placed after the look is extended: a belt counts towards how the opponent looks but
            // is not held against the catalogue.
            if (piece["type"] == Json("belt")) continue;
            // Apart from the name of its picture, a piece must equal its catalogue entry, so a
            // round can change the clothes but not their numbers.
            EXPECT_EQ(Without(piece, "equipName"), Without(catalogue.at(piece["id"].AsString()), "equipName"));
            // The first levels fight ungeared, however they are dressed.
            if (ai == "lvl1" || ai == "lvl2") {
              for (const char* coefficient : {"fireCoef", "waterCoef", "windCoef"}) {
                EXPECT_EQ(piece[coefficient].AsDouble(), 0) << piece["equipName"].AsString();
              }
            }
          }
          looks.push_back(look);
        }
        const Json won = Win(story);
        // Stops the test at the first match that is not won, as the following progress would then
        // not belong to the level being read.
        ASSERT_TRUE(won["parram"].IsObject()) << won["message"].AsString();
      }
      // A day passes so that the next level of the story is open.
      server.Restart(standin::kSecondsPerDay);
    }
    // No two opponents of a story may look the same; as many different looks as looks shows it.
    EXPECT_THAT(std::set(looks.begin(), looks.end()), SizeIs(looks.size()));
    // Concerns neighbours alone: the same jacket may return later in the story, but not in the
    // next opponent asked for.
    EXPECT_EQ(std::ranges::adjacent_find(jackets), jackets.end());
  }
}

TEST_F(Content, OpponentsFitTheirStories) {
  PlayAt("yellow");
  const Json teacher = server.Get("ai/getai/" + id + "/yellow/challenge_yellow_1/lvl10/0/")["parram"];
  EXPECT_EQ(teacher["abilities"].At(0)["iconFull"], Json("Ability_Kizami_Tsuki_"));
  EXPECT_EQ(teacher["character"]["waterCoef"].AsDouble(), 0);
  EXPECT_GE(teacher["timeToWait"].AsDouble(), 0.3);
  // Reads the enchantment of the first opponent's moves: in a water story all of them carry water.
  EXPECT_THAT(Texts(Opponents(Story("element_yellow_1")).at(0)["abilities"].AsArray(), "enchantment"),
              testing::Each("water"));

  PlayAt("dan2");
  for (const char* boss : {"boss_dan2", "normal_boss_final", "d_boss_final"}) {
    // The three bosses cover both forms of the opponents' path, since two of the names end in
    // "_final" and "boss_dan2" goes by its belt.
    EXPECT_EQ(Opponents(Story(boss)).at(0)["dumbLevel"], Json(0)) << boss;
  }
}

}  // namespace
