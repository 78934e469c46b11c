/*
 * Builds the JSON records of players and of their opponents, both on the base that `Loadout` lays:
 * moves, character and block level. For players, `PlayerRecord` adds `Identity`, `Standing` and
 * `Purse` to that base, and `MyPlayer` and `PlayerProfile` differ in how the character is drawn
 * and in the social fields. For opponents, `DressedCharacter` draws the character and `Costumed`
 * changes its look before the level's numbers are added. Presets and the empty opponent lists
 * stand apart from this path.
 */
#include "records/fighters.h"

#include "records/cards.h"
#include "records/ranks.h"

namespace standin {
namespace {

constexpr size_t kLongestPreviewName = 14;
constexpr size_t kLongestPreviewCountry = 17;

// Counts letters, not bytes, and cuts where a letter starts, so a UTF-8 letter is never split.
// `longest` includes the ellipsis and must be at least 3, or the subtraction wraps around.
std::string Preview(const std::string& text, size_t longest) {
  constexpr std::string_view kEllipsis = "...";
  std::vector<size_t> letterStarts;
  for (size_t index = 0; index < text.size(); ++index) {
    if (StartsLetter(text[index])) letterStarts.push_back(index);
  }
  if (letterStarts.size() <= longest) return text;
  // With a limit of 14, a name of 20 letters keeps its first 11 and gains three dots; a name of
  // exactly 14 was already returned whole.
  return text.substr(0, letterStarts.at(longest - kEllipsis.size())).append(kEllipsis);
}

/// Bonuses of 0 tell the game to work them out.
Json Loadout(Json moves, Json character, int blockLevel) {
  return {{"abilities", std::move(moves)},
          {"character", std::move(character)},
          {"blockLvl", blockLevel},
          {"fireBonus", 0.0},
          {"waterBonus", 0.0},
          {"windBonus", 0.0}};
}

// Resolves the copy ids of the active loadout: `ab_33-1` means the copy at index 1 of move
// `ab_33`. An id without a hyphen or number throws, as does a row that the account does not have,
// so copies must keep their positions while a loadout names them.
Json EquippedMoves(const Content& content, const Account& account) {
  return Each(account.Loadout().moves, [&](const std::string& copyId) {
    const std::vector<std::string> words = Split(copyId, '-');
    const int row = std::stoi(words.at(1));
    return MoveRecord({content.MoveOf(words.at(0)), row, account.moves.at(words.at(0)).copies.at(row)});
  });
}

Json Identity(const Account& account) {
  return {{"id", account.id},
          {"playerId", account.id},
          {"name", account.name},
          {"previewName", Preview(account.name, kLongestPreviewName)},
          {"countryName", account.country},
          {"previewCountryName", Preview(account.country, kLongestPreviewCountry)},
          {"flag", FlagOf(account.country)},
          {"platform", account.platform},
          {"timesLogged", account.logins},
          {"claimedBetaReward", false},
          {"isBetaTester", false},
          {"isBetaHallOfFame", false},
          {"fbConnected", !account.social.id.empty()}};
}

// Progress is measured inside the current belt. With borders 100 and 150 and 120 medals, `gained`
// is 20, `span` is 50 and the progression 0.4; the factor 1.0 keeps the division from being done
// in integers. The top border must lie above the bottom one. `lvl` counts from 1, so white is
// level 1.
Json Standing(const Content& content, const Account& account) {
  const Belt& belt = content.belts.at(account.belt);
  const int gained = account.Medals() - belt.bottomBorder;
  const int span = belt.topBorder - belt.bottomBorder;
  return With(Places(content, account), {{"wins", account.wins},
                                         {"losses", account.losses},
                                         {"medals", account.Medals()},
                                         {"medalsForMedalChest", account.medalsForChest},
                                         {"thisWeekStartMedals", account.weekStartMedals},
                                         {"seasonOneMedals", 0},
                                         {"belt", belt.id},
                                         {"lastBelt", belt.skin},
                                         {"lvl", account.belt + 1},
                                         {"beltBottomBorder", belt.bottomBorder},
                                         {"beltTopBorder", belt.topBorder},
                                         {"medalsInNewLvl", gained},
                                         {"medalsCountForNextLvl", span},
                                         {"numberOfProgression", 1.0 * gained / span}});
}

Json Purse(const World& world, const Account& account) {
  // The balances become keys of the record itself, next to the timers. `currentTimeKey` is the
  // time left until the next key: with `lastKey` 1000 and the clock at 1200, it is `kKeyDuration`
  // less 200. With no key on the timer it is 0.
  Json purse =
      With(account.balances, {{"maxKeys", kMaxKeys},
                              {"keyDuration", kKeyDuration},
                              {"keyOnTimer", account.keyOnTimer},
                              {"lastKey", account.lastKey},
                              {"currentTimeKey", account.keyOnTimer ? account.lastKey + kKeyDuration - world.now : 0},
                              {"freeChestSlot", false},
                              {"lastFreeChestTime", account.freeChest.lastTaken},
                              {"freeChestTimeLeft", 0},
                              {"lastChest", 0}});
  // The record's medal count is the `medals` field from `Standing`, so this balance is dropped.
  purse.erase("medal");
  return purse;
}

// The caller supplies the character, since the owner and other players see it drawn differently.
Json PlayerRecord(const World& world, const Account& account, Json character) {
  const Content& content = world.content;
  Json record = Loadout(EquippedMoves(content, account), std::move(character), account.blockLevel);
  // `update` overwrites, so where two parts share a key the later one wins, and the keys added in
  // the `With` below win over all of them.
  for (const Json& part : {Identity(account), Standing(content, account), Purse(world, account)}) record.update(part);
  // Both block bonuses start from nothing: block level 1 gives 0 and 0, level 3 gives 20 and 40.
  return With(record, {{"idCharacter", account.Fighter().id},
                       {"element", content.CharacterOf(account.Fighter().id).element},
                       {"activeAbilities", account.Loadout().moves},
                       {"activePresetId", std::to_string(account.activePreset)},
                       {"blockCost", kBlockCosts},
                       {"perfrectBlockDistanceBonus", (account.blockLevel - 1) * 10},
                       {"perfrectBlockSpeedBonus", (account.blockLevel - 1) * 20}});
}

}  // namespace

Json MyPlayer(const World& world, const Account& account) {
  return With(PlayerRecord(world, account, OwnCharacter(world.content, account.Fighter(), account)),
              {{"fbId", account.social.id},
               {"fbName", account.social.name},
               {"fbGender", account.social.gender},
               {"fbEmail", account.social.email}});
}

// Shows the worn skins with the account's own levels, because the account is passed on as the
// owner.
Json PlayerProfile(const World& world, const Account& account) {
  return PlayerRecord(world, account, DressedCharacter(world.content, account.Fighter(), &account));
}

Json MyPresets(const World&, const Account& account) {
  Json presets = Json::array();
  // Each preset opens with the belt of its number.
  for (int index = 0; index < std::ssize(account.presets); ++index) {
    // A player with belt 2 can use presets 0, 1 and 2, and preset 3 stays locked until green.
    // There can be no more presets than belts, or `kBeltWords.at` throws.
    presets.push_back({{"id", std::to_string(index)},
                       {"characterId", account.presets[index].character},
                       {"abilities", account.presets[index].moves},
                       {"active", index == account.activePreset},
                       {"locked", account.belt < index},
                       {"availableAtBelt", kBeltWords.at(index)},
                       {"price", 0}});
  }
  return Collection(presets);
}

/// Each worn piece keeps the numbers of the piece that the opponent's level gives, and shows the piece of its look.
Json Costumed(const Content& content, Json character, const Outfit& look) {
  // Both lists hold the same worn pieces, so both must change or the record would show two
  // different outfits.
  for (const char* list : {"activeSkinsObj", "skins"}) {
    for (Json& piece : character.at(list)) {
      // `type` is the slot word that `SkinRecord` wrote; turning it back into an index finds the
      // piece of the look for the same slot. Only `equipName` is replaced.
      piece["equipName"] = content.SkinOf(look.at(IndexOf(kSlotWords, piece.at("type").get<std::string>()))).equipName;
    }
  }
  return character;
}

Json OpponentRecord(const World& world, const Opponent& opponent) {
  const OpponentLevel& level = opponent.level;
  // Dressing must come first, because `Costumed` edits the skin lists that it creates. The null
  // owner leaves the pieces unbound and with catalogue numbers.
  const Json character =
      Costumed(world.content, DressedCharacter(world.content, opponent.character, nullptr), opponent.look);
  // The level's id serves as `id`, `idAi` and `lvl` alike. An opponent with a boss routine gets a
  // `dumbLevel` of 0 whatever its level says.
  return With(Loadout(Each(opponent.moves, MoveRecord), character, level.block),
              {{"id", level.id},
               {"idAi", level.id},
               {"lvl", level.id},
               {"dumbLevel", opponent.bossRoutine ? 0 : level.dumbness},
               {"timeToWait", level.wait},
               {"ponderAgressive", 0.0},
               {"ponderDangerZone", 0.0},
               {"ponderInDistance", level.pressure},
               {"ponderPlayerInRange", level.caution},
               {"ponderPlayerState", level.reaction},
               {"ponderStrongerElement", level.elementSense}});
}

Json MyAis(const World&, const Account&) {
  Json lists;
  for (const char* kind :
       {"normal", "element", "survival", "challenge", "boss", "egolden", "pgolden", "sdprogress", "tutorialais"}) {
    // Each kind gets an empty collection instead of being left out, so its key is there from the
    // start.
    lists[kind] = Collection(Json::array());
  }
  return lists;
}

}  // namespace standin
