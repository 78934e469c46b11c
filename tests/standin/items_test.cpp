// Equipping, presets, upgrades and particle purchases, as the game sends them, against figures worked out by hand.

#include <gmock/gmock.h>

#include "records/json.h"

#include "rules/rewards.h"
#include "server/api.h"
#include "support/temp_folder.h"

namespace standin {
namespace {

using testing::ElementsAre;

MATCHER_P(Refused, words, "") {
  return arg["parram"] == false && arg["message"].template get<std::string>().find(words) != std::string::npos;
}

MATCHER(Confirmed, "") { return arg["parram"] == true; }

/// A server in this process, with a way to give the player what matches and chests would.
class Items : public testing::Test {
 protected:
  Items() {
    const Json created =
        Post("player/create",
             {{"name", "Newcomer"}, {"idCharacter", "ch_32"}, {"countryName", "Serbia"}, {"platform", "ANDROID"}});
    id = created["parram"]["id"];
  }

  /// The envelope of an action. `isAwaited` says, at each asking, whether its sender is still there.
  Json Post(
      const std::string& operation, const Json& body, std::function<bool()> isAwaited = [] { return true; }) {
    return Json::parse(api->Answer({"POST", kBase + operation, body.dump(), std::move(isAwaited)}));
  }
  /// As the game sends them: the moves' and the block's upgrades name the player "id", the rest "playerId".
  Json Act(const std::string& operation, Json body) {
    const bool isUpgrade = operation.starts_with("ability/") && operation != "ability/equip";
    body[isUpgrade ? "id" : "playerId"] = id;
    return Post(operation, body);
  }
  Json My(const std::string& what) {
    return Json::parse(api->Answer({"GET", kBase + what + "/getmy/" + id, "", [] { return true; }}))["parram"];
  }
  int Balance(const std::string& key) { return My("player")[key]; }
  std::vector<int> Particles() { return {Balance("spark"), Balance("drop"), Balance("leaf"), Balance("diamond")}; }
  Json Slot(const std::string& move) {
    const Json slots = My("ability")["collection"];
    return *std::ranges::find(slots, Json(move), [](const Json& slot) { return slot["id"]; });
  }
  Json Copy(const std::string& move, int row) { return Slot(move)["collection"].at(row); }
  int Cards(const std::string& move) { return Slot(move)["cards"]; }
  Json Preset(int index) { return My("preset")["collection"].at(index); }

  /// Changes the stored account, as a reward or a later belt would.
  void Change(const std::function<void(Account&)>& change) {
    Account account = store.Find(id).value();
    change(account);
    store.Save(account);
  }
  void Give(const Rewards& rewards) {
    Change([&](Account& account) { Grant(World{content, now}, account, rewards); });
  }
  /// Moves the clock past the time for which a refused copy of an action gets the first one's answer.
  void Later() {
    now += 61;
    api = std::make_unique<Api>(content, file, 1, now);
  }

  const std::string kBase = "/QuillmarRest/webapi/";
  const Content content = LoadContent(ContentFolder());
  Time now = 1'800'000'000;
  TempFolder folder;
  const std::string file = folder.Path() + "/accounts.db";
  std::unique_ptr<Api> api = std::make_unique<Api>(content, file, 1, now);
  Store store{file};
  std::string id;
};

TEST_F(Items, AMoveIsUpgradedConvertedAndDisenchantedAtTheTablesPrices) {
  // The common ab_12 starts at level 0 and costs 100 and 200 particles and 1 and 2 cards for its first two levels.
  Give({{"ab_12", 20}, {"spark", 1000}, {"drop", 1000}});
  const auto enchant = [&](const std::string& gem, const std::string& row = "0") {
    return Act("ability/enchant", {{"gem", gem}, {"idAbility", "ab_12"}, {"row", row}});
  };
  EXPECT_THAT(enchant("fire"), Confirmed());
  EXPECT_THAT(enchant("fire"), Confirmed());
  EXPECT_EQ(Cards("ab_12"), 23 - 1 - 2);
  EXPECT_THAT(Particles(), ElementsAre(1010 - 300, 1010, 80, 35));
  Json copy = Copy("ab_12", 0);
  EXPECT_EQ(copy["enchantment"], "fire");
  EXPECT_EQ(copy["enchantmentLvl"], 2);
  EXPECT_EQ(copy["spark"], 50 + 100);
  EXPECT_EQ(copy["enchantmentAdd"], 1.0 + 1.0);
  EXPECT_EQ(Copy("ab_12", 1)["enchantmentLvl"], 0);

  EXPECT_THAT(enchant("water"), Refused("Convert"));
  EXPECT_THAT(enchant("earth", "1"), Refused("Unknown element"));
  EXPECT_THAT(enchant("fire", "2"), Refused("no such copy"));
  EXPECT_THAT(enchant("fire", "00"), Refused("Not a row"));

  // Converting pays what both levels cost, in drops, and gives back the sparks first.
  const Json convert = {{"idAbility", "ab_12"}, {"row", "0"}, {"enchantment", "water"}};
  const Json converted = Act("ability/convert", convert);
  EXPECT_THAT(converted, Confirmed());
  EXPECT_THAT(Particles(), ElementsAre(710 + 150, 1010 - 300, 80, 35));
  copy = Copy("ab_12", 0);
  EXPECT_EQ(std::vector<Json>({copy["enchantment"], copy["enchantmentLvl"], copy["spark"], copy["drop"]}),
            std::vector<Json>({"water", 2, 0, 150}));
  EXPECT_EQ(copy["enchantmentAdd"], 10.0 + 9.0);
  // A resent conversion gets the first answer and converts nothing.
  EXPECT_EQ(Act("ability/convert", convert), converted);
  EXPECT_THAT(Particles(), ElementsAre(860, 710, 80, 35));

  // Taking the element back returns the cards of both upgrades and the drops that were paid for it.
  const Json disenchant = {{"idAbility", "ab_12"}, {"row", "0"}};
  EXPECT_THAT(Act("ability/disenchant", disenchant), Confirmed());
  EXPECT_THAT(Act("ability/disenchant", disenchant), Confirmed());
  EXPECT_EQ(Cards("ab_12"), 23);
  EXPECT_THAT(Particles(), ElementsAre(860, 710 + 150, 80, 35));
  copy = Copy("ab_12", 0);
  EXPECT_EQ(std::vector<Json>({copy["enchantment"], copy["enchantmentLvl"], copy["drop"], copy["enchantmentAdd"]}),
            std::vector<Json>({"no", 0, 0, 0.0}));
  EXPECT_THAT(Act("ability/convert", {{"idAbility", "ab_12"}, {"row", "1"}, {"enchantment", "fire"}}),
              Refused("no element"));
}

TEST_F(Items, AMoveStopsAtItsLastLevelAndNeedsItsCardsAndParticles) {
  // The legendary ab_61 starts at level 7 and ends five upgrades later, at level 12.
  Give({{"ab_61", 1}});
  const Json record = Copy("ab_61", 0);
  EXPECT_EQ(record["enchantmentLvl"], 7);
  EXPECT_EQ(record["enchantmentValue"]["maxLvl"], 12);
  // Its first upgrade takes 1 card and 100 leaves, the next 2 cards.
  const Json upgrade = {{"gem", "wind"}, {"idAbility", "ab_61"}, {"row", "0"}};
  EXPECT_THAT(Act("ability/enchant", upgrade), Refused("Not enough leafs"));
  Give({{"leaf", 20}});
  EXPECT_THAT(Act("ability/enchant", upgrade), Confirmed());
  EXPECT_EQ(Balance("leaf"), 0);
  EXPECT_EQ(Cards("ab_61"), 0);
  Give({{"leaf", 200}});
  Later();
  EXPECT_THAT(Act("ability/enchant", upgrade), Refused("Not enough cards"));

  Change([](Account& account) { account.moves.at("ab_61").copies.at(0).level = 12; });
  Give({{"ab_61", 10'000}, {"leaf", 100'000}});
  EXPECT_THAT(Act("ability/enchant", upgrade), Refused("Maximum level"));
  EXPECT_EQ(Balance("leaf"), 200 + 100'000);
}

TEST_F(Items, TheBlockClimbsToLevel13ForRocks) {
  const auto upgrade = [&] { return Act("ability/block/enchant", Json::object()); };
  EXPECT_THAT(Act("ability/block/upgrade", Json::object()), Refused("Unknown operation"));
  EXPECT_THAT(upgrade(), Refused("Not enough rocks"));
  Give({{"rock", 250}});
  EXPECT_THAT(upgrade(), Confirmed());
  EXPECT_EQ(Balance("rock"), 60);
  EXPECT_EQ(Balance("blockLvl"), 2);
  EXPECT_EQ(My("player")["blockCost"].at(1), 400);

  Change([](Account& account) { account.blockLevel = 12; });
  Give({{"rock", 8800 - 60}});
  EXPECT_THAT(upgrade(), Confirmed());
  EXPECT_EQ(Balance("rock"), 0);
  EXPECT_EQ(Balance("blockLvl"), 13);
  Give({{"rock", 10'000}});
  Later();
  EXPECT_THAT(upgrade(), Refused("maximum"));
  EXPECT_EQ(Balance("blockLvl"), 13);
}

TEST_F(Items, CharactersAndSkinsPayTheirCostInTheirElement) {
  // ch_32 is a wind character: its first level takes 2 cards and 100 leaves. Breeze pieces are wind skins too.
  const Json character = {{"id", "ch_32"}};
  EXPECT_THAT(Act("character/enchant", character), Refused("Not enough cards"));
  Give({{"ch_32", 1}, {"sk_53", 3}});
  EXPECT_THAT(Act("character/enchant", character), Refused("Not enough leafs"));
  Give({{"leaf", 20}});
  EXPECT_THAT(Act("character/enchant", character), Confirmed());
  const Json owned = My("character")["collection"].at(0);
  EXPECT_EQ(std::vector<Json>({owned["lvl"], owned["currentCards"], owned["nextLevelCards"], owned["windAdd"]}),
            std::vector<Json>({1, 0, 4, 0.3}));
  EXPECT_EQ(My("player")["character"]["lvl"], 1);

  // A new skin comes with one card of its own besides those won; its first two levels cost 50 and 100 leaves.
  Give({{"leaf", 150}});
  EXPECT_THAT(Act("skin/enchant", {{"id", "sk_53"}}), Confirmed());
  Later();
  EXPECT_THAT(Act("skin/enchant", {{"id", "sk_53"}}), Refused("Not enough cards"));
  const Json skin = My("skin")["collection"].at(0);
  EXPECT_EQ(std::vector<Json>({skin["lvl"], skin["currentCards"], skin["nextLevelCards"], skin["windCoef"]}),
            std::vector<Json>({1, 2, 4, 1.0}));
  EXPECT_EQ(Balance("leaf"), 100);
  EXPECT_THAT(Act("skin/enchant", {{"id", "sk_13"}}), Refused("do not own"));
  EXPECT_THAT(Act("character/enchant", {{"id", "ch_31"}}), Refused("do not own"));

  Change([](Account& account) { account.characters.at(0).level = 12; });
  Give({{"ch_32", 10'000}, {"leaf", 100'000}});
  EXPECT_THAT(Act("character/enchant", character), Refused("max level"));
}

TEST_F(Items, EquipsGoIntoTheActivePresetAndAPresetSwitchesTheWholeLoadout) {
  Give({{"ch_12", 1}, {"ab_13", 1}, {"sk_51", 1}});
  const std::vector<std::string> starting{"ab_11-0", "ab_12-0", "ab_11-1", "ab_12-1"};
  EXPECT_EQ(Preset(1)["characterId"], "ch_12");
  EXPECT_EQ(Preset(1)["locked"], true);

  // A locked preset is used all the same.
  EXPECT_THAT(Act("preset/use", {{"itemId", "1"}}), Confirmed());
  Json player = My("player");
  EXPECT_EQ(player["activePresetId"], "1");
  EXPECT_EQ(player["idCharacter"], "ch_12");
  EXPECT_EQ(player["character"]["id"], "ch_12");
  EXPECT_EQ(std::vector<Json>({Preset(0)["active"], Preset(1)["active"], Preset(2)["active"]}),
            std::vector<Json>({false, true, false}));

  const auto equip = [&](const std::string& copy, const std::string& row) {
    return Act("ability/equip", {{"idOn", copy}, {"idOff", row}});
  };
  EXPECT_THAT(equip("ab_13-0", "2"), Confirmed());
  // A resent equip finds the copy in its row and changes nothing.
  EXPECT_THAT(equip("ab_13-0", "2"), Confirmed());
  EXPECT_THAT(equip("ab_12-1", "0"), Refused("already equipped"));
  EXPECT_THAT(equip("ab_13-1", "0"), Refused("no such copy"));
  EXPECT_THAT(equip("ab_13-0", "4"), Refused("no such ability slot"));
  EXPECT_THAT(equip("ab_99-0", "0"), Refused("Unknown ability"));
  EXPECT_THAT(Act("character/equip", {{"idOn", "ch_31"}, {"idOff", "null"}}), Refused("do not own"));
  EXPECT_THAT(Act("skin/equip", {{"idOn", "sk_51"}, {"idOff", "sk_21"}}), Confirmed());

  player = My("player");
  EXPECT_EQ(player["activeAbilities"], Json({"ab_11-0", "ab_12-0", "ab_13-0", "ab_12-1"}));
  EXPECT_EQ(player["abilities"].at(2)["id"], "ab_13-0");
  EXPECT_EQ(Preset(1)["abilities"], player["activeAbilities"]);
  EXPECT_EQ(Preset(0)["abilities"], Json(starting));

  // The character equip comes back with its skins on.
  EXPECT_THAT(Act("character/equip", {{"idOn", "ch_32"}, {"idOff", "null"}}), Confirmed());
  EXPECT_EQ(Preset(1)["characterId"], "ch_32");
  EXPECT_EQ(Preset(0)["characterId"], "ch_32");
  EXPECT_THAT(Act("character/equip", {{"idOn", "ch_12"}, {"idOff", "null"}}), Confirmed());
  EXPECT_THAT(My("player")["character"]["activeSkins"].get<std::vector<std::string>>(), testing::Contains("sk_51"));

  // An ability equip reaches the server a second or more after the tap, into whichever preset is active by then.
  EXPECT_THAT(Act("preset/use", {{"itemId", "0"}}), Confirmed());
  EXPECT_THAT(equip("ab_13-0", "0"), Confirmed());
  EXPECT_EQ(My("player")["activeAbilities"], Json({"ab_13-0", "ab_12-0", "ab_11-1", "ab_12-1"}));
  EXPECT_EQ(My("player")["idCharacter"], "ch_32");

  for (const char* unknown : {"3", "01", "", "-1"}) {
    EXPECT_THAT(Act("preset/use", {{"itemId", unknown}}), Refused("Unknown preset")) << unknown;
  }
  EXPECT_EQ(My("player")["activePresetId"], "0");
}

TEST_F(Items, MissingParticlesAreBoughtAtEightADiamondOrByAnAdvert) {
  const auto buy = [&](const std::string& word, int diamonds, bool isAd) {
    return Act("shop/buyvalute", {{"type", word}, {"diamondAmount", diamonds}, {"isAd", isAd}});
  };
  const auto buyAll = [&](int spark, int drop, int leaf, bool isAd) {
    return Act("shop/buyvalutes", {{"sparkAmount", spark}, {"dropAmount", drop}, {"leafAmount", leaf}, {"isAd", isAd}});
  };
  EXPECT_THAT(Particles(), ElementsAre(10, 10, 80, 35));
  EXPECT_THAT(buy("leaf", 3, false), Confirmed());
  EXPECT_THAT(buy("water", 25, true), Confirmed());
  EXPECT_THAT(Particles(), ElementsAre(10, 10 + 200, 80 + 24, 32));

  // Nine particles in all are two diamonds, whichever particles they are.
  EXPECT_THAT(buyAll(5, 0, 4, false), Confirmed());
  EXPECT_THAT(buyAll(3, 3, 0, false), Confirmed());
  EXPECT_THAT(buyAll(0, 0, 200, true), Confirmed());
  EXPECT_THAT(Particles(), ElementsAre(10 + 5 + 3, 210 + 3, 104 + 4 + 200, 32 - 2 - 1));

  const std::vector<std::pair<Json, std::string>> refused{
      {buy("rock", 1, false), "Unknown particle"},
      {buy("key", 1, false), "Unknown particle"},
      {buy("spark", 0, false), "nothing to buy"},
      {buy("spark", 30, false), "Not enough diamonds"},
      {buy("spark", 26, true), "no more than 25"},
      {Act("shop/buyvalute", {{"type", "spark"}, {"diamondAmount", -3}, {"isAd", false}}), "whole number"},
      {Act("shop/buyvalute", {{"type", "spark"}, {"diamondAmount", 2}, {"isAd", "yes"}}), "flag"},
      {buyAll(-8, 16, 0, false), "whole number"},
      {buyAll(0, 0, 0, false), "nothing to buy"},
      {buyAll(100, 100, 1, true), "no more than 25"},
  };
  for (const auto& [answer, words] : refused) EXPECT_THAT(answer, Refused(words));
  EXPECT_THAT(Particles(), ElementsAre(18, 213, 308, 29));
}

TEST_F(Items, AnActionWhoseAnswerWasLostCountsOnceAndThenCountsAgain) {
  const Json body = {{"playerId", id}, {"type", "spark"}, {"diamondAmount", 2}, {"isAd", false}};
  // Gone before the commit: nothing is kept, and the copy that the game sends counts.
  EXPECT_THAT(Post("shop/buyvalute", body, [] { return false; }), Refused("Nobody waits"));
  EXPECT_THAT(Particles(), ElementsAre(10, 10, 80, 35));
  EXPECT_THAT(Post("shop/buyvalute", body), Confirmed());
  EXPECT_THAT(Particles(), ElementsAre(26, 10, 80, 33));

  // Gone while it was committed: the copy gets that answer instead of buying again.
  int asked = 0;
  const Json lost = Post("shop/buyvalute", body, [&] { return asked++ == 0; });
  EXPECT_THAT(lost, Confirmed());
  EXPECT_THAT(Particles(), ElementsAre(42, 10, 80, 31));
  EXPECT_EQ(Post("shop/buyvalute", body), lost);
  EXPECT_THAT(Particles(), ElementsAre(42, 10, 80, 31));
  // After that, the same request is a purchase of its own.
  EXPECT_THAT(Post("shop/buyvalute", body), Confirmed());
  EXPECT_THAT(Particles(), ElementsAre(58, 10, 80, 29));
}

TEST_F(Items, TheDojoFindsThreeWholePresetsWholeSetsAndEveryElixir) {
  Give({{"ch_12", 1}, {"ch_13", 1}});
  Change([](Account& account) { account.elixirs.at("el_stock_21").count = 0; });
  const Json bundle =
      Json::parse(api->Answer({"GET", kBase + "init/getallmy/" + id + "/Serbia", "", [] { return true; }}))["parram"];

  std::vector<std::string> copies;
  for (const Json& slot : bundle["myAbilities"]["collection"]) {
    for (const Json& copy : slot["collection"]) copies.push_back(copy["id"]);
  }
  std::vector<std::string> characters;
  for (const Json& character : bundle["myCharacters"]["collection"]) characters.push_back(character["id"]);
  std::vector<std::string> ids;
  for (const Json& preset : bundle["myPresets"]["collection"]) {
    ids.push_back(preset["id"]);
    EXPECT_THAT(characters, testing::Contains(preset["characterId"].get<std::string>()));
    EXPECT_THAT(preset["abilities"], testing::SizeIs(4));
    for (const Json& copy : preset["abilities"]) EXPECT_THAT(copies, testing::Contains(copy.get<std::string>()));
  }
  EXPECT_THAT(ids, ElementsAre("0", "1", "2"));
  EXPECT_EQ(Preset(1)["characterId"], "ch_12");
  EXPECT_EQ(Preset(2)["characterId"], "ch_13");

  // Every set is gloves, feet and kimono, in that order, and every character falls back to a starter set.
  for (const Json& pool : bundle["allSkins"]) {
    const Json& skins = pool["collection"];
    ASSERT_EQ(skins.size() % 3, 0u);
    for (size_t piece = 0; piece < skins.size(); ++piece) {
      EXPECT_EQ(skins.at(piece)["type"], Json::array({"gloves", "feet", "kimono"}).at(piece % 3));
      EXPECT_EQ(skins.at(piece)["setName"], skins.at(piece - piece % 3)["setName"]);
      EXPECT_EQ(skins.at(piece)["bindedTo"], "none");
    }
  }
  for (const Json& pool : bundle["allCharacters"]) {
    for (const Json& character : pool["collection"]) {
      const Json defaults =
          Json::array({character["defaultGloves"], character["defaultFeet"], character["defaultKimono"]});
      EXPECT_THAT(defaults, testing::AnyOf(Json({"sk_11", "sk_12", "sk_13"}), Json({"sk_21", "sk_22", "sk_23"})));
    }
  }

  std::vector<std::pair<std::string, int>> elixirs;
  for (const Json& elixir : bundle["myElixirs"]["collection"]) elixirs.emplace_back(elixir["id"], elixir["count"]);
  EXPECT_THAT(elixirs, testing::SizeIs(content.elixirs.size()));
  EXPECT_THAT(elixirs, testing::Contains(std::pair<std::string, int>("el_stock_21", 0)));
}

TEST_F(Items, ASkinKeepsTheCharacterThatWearsItAndAViewedLoadoutIsWhole) {
  Give({{"ch_12", 1}, {"sk_31", 1}});
  const auto boundTo = [&] { return My("skin")["collection"].at(0)["bindedTo"]; };
  EXPECT_EQ(boundTo(), "none");
  EXPECT_THAT(Act("skin/equip", {{"idOn", "sk_31"}, {"idOff", "sk_11"}}), Confirmed());
  EXPECT_EQ(boundTo(), "ch_32");
  EXPECT_THAT(Act("character/equip", {{"idOn", "ch_12"}, {"idOff", "null"}}), Confirmed());
  EXPECT_THAT(Act("skin/equip", {{"idOn", "sk_31"}, {"idOff", "sk_21"}}), Confirmed());
  EXPECT_EQ(boundTo(), "ch_12");
  // The one who wore it before is back in his own default gloves.
  const Json characters = My("character")["collection"];
  EXPECT_THAT(characters.at(0)["activeSkins"].get<std::vector<std::string>>(), testing::Contains("sk_11"));

  std::vector<std::string> viewed{"player/getmyview/" + id};
  const Json ranks =
      Json::parse(api->Answer({"GET", kBase + "rank/getmy/top10players_Global", "", [] { return true; }}));
  for (const Json& rank : ranks["parram"]["collection"])
    viewed.push_back("player/getglobaly/" + rank["id"].get<std::string>());
  ASSERT_THAT(viewed, testing::SizeIs(11));
  for (const std::string& path : viewed) {
    SCOPED_TRACE(path);
    const Json player = Json::parse(api->Answer({"GET", kBase + path, "", [] { return true; }}))["parram"];
    EXPECT_THAT(player["abilities"], testing::SizeIs(4));
    std::vector<std::string> worn;
    for (const std::string skin : player["character"]["activeSkins"]) {
      const Json& skins = player["character"]["skins"];
      const auto found = std::ranges::find(skins, Json(skin), [](const Json& record) { return record["id"]; });
      ASSERT_NE(found, skins.end()) << skin;
      worn.push_back((*found)["type"]);
    }
    EXPECT_THAT(worn, testing::UnorderedElementsAre("gloves", "feet", "kimono", "belt"));
  }
}

}  // namespace
}  // namespace standin
