/*
 * Turns each operation of the game's server into a request object. A method lists its fields by
 * position: the command word, the type word of the expected answer, then the arguments, which
 * mostly start with the player's id. Build joins them with FormServerString and wraps the text in
 * the request class that the template parameter R selects, so both transports share one set of
 * definitions. Nothing is sent by the code here; the caller gets the request back. The
 * instantiations near the end produce the methods for both request classes, and the last few
 * methods belong to single APIs.
 */
#include "net/socket/socket_api.h"

#include <algorithm>

#include "chests/model/chest.h"
#include "chests/model/chest_deffinition.h"
#include "chests/model/cooldown_chests.h"
#include "chests/model/my_chests.h"
#include "chests/model/reward.h"
#include "chests/model/reward_daily.h"
#include "customization/model/presets.h"
#include "domain/constants/localization.h"
#include "domain/constants/translation.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "domain/servers/server_location.h"
#include "fight/model/ai.h"
#include "fight/model/ais_holder.h"
#include "host/services/device.h"
#include "items/model/abilities.h"
#include "items/model/characters.h"
#include "items/model/my_abilities.h"
#include "items/model/pools.h"
#include "items/model/skins.h"
#include "net/socket/line_format.h"
#include "progression/model/achievement.h"
#include "progression/model/belt_tournaments.h"
#include "progression/model/tournament_info.h"
#include "shop/model/elixir.h"
#include "shop/model/shop.h"
#include "social/model/chat.h"
#include "social/model/facebook_user.h"
#include "social/model/medal.h"
#include "social/model/notification.h"
#include "social/model/players.h"
#include "social/model/rank.h"

namespace {

// The id is read from the preferences at each call and is written into the text at once, so a
// request that is already built keeps the old id when the player changes afterwards.
std::string P() { return MPlayerPrefs::Instance().PlayerId(); }

// Plain decimal digits with no padding or grouping, and a leading "-" for a negative number: 7
// gives "7" and -3 gives "-3".
std::string N(int number) { return std::to_string(number); }

bool RunsOn(host::Platform platform) { return host::Device::Current().GetPlatform() == platform; }

// Every platform other than Android and iPhone falls through to "EDITOR", so a new platform is
// reported under that word until it gets a branch of its own.
const char* PlatformWord() {
  if (RunsOn(host::Platform::Android)) return "ANDROID";
  return RunsOn(host::Platform::IPhone) ? "IOS" : "EDITOR";
}

// Works on its own copy, so the caller's id stays as it was. On an iPhone "win_10_fights" becomes
// "win-10-fights"; on other platforms the id comes back unchanged.
std::string PlatformAchievementId(std::string id) {
  if (RunsOn(host::Platform::IPhone)) std::ranges::replace(id, '_', '-');
  return id;
}

/// "spark-3/drop-5": each present reward's type and count.
std::string WonParticles(const ListOf<Reward>& particles) {
  std::string field;
  for (const auto& reward : particles) {
    // Each entry adds its own closing "/", which leaves one too many at the end. Null entries add
    // nothing, so a list with a gap gives no empty part between two slashes.
    if (reward) field += reward->getType() + "-" + N(reward->getCount()) + "/";
  }
  // Drops the last "/". The test is needed because an empty list, or one of nulls only, leaves the
  // field empty, and pop_back on an empty string is undefined.
  if (!field.empty()) field.pop_back();
  return field;
}

}  // namespace

// Without a loaded player the belt is an empty text, so a caller can ask before the player has
// arrived. The methods below do not call this themselves; they take the belt as an argument.
std::string PlayerBelt() { return MDomainCache::player ? MDomainCache::player->getBelt() : ""; }

// The one place where requests are made. T is the type that the answer is read as, and the second
// field tells the server side which type word goes with it, so the two must be changed together.
// FormServerString blanks ";" and line breaks in each field, which lets the methods pass free text
// such as names, codes and error messages without shifting the fields after it.
template <template <class> class R>
template <class T>
auto SocketApi<R>::Build(const std::string& name, std::vector<std::string> fields, bool async) -> Made<T> {
  // The two request classes have different constructors. With if constexpr only the branch that
  // fits R is compiled for a given T; an ordinary if would have to compile both.
  if constexpr (std::is_same_v<R<T>, MLineRequest<T>>) {
    // A request may consist of the command word alone, as in ApiServer::getAllBelts. The size test
    // keeps fields[1] from reading past the end, and the type word is then empty.
    const std::string typeWord = fields.size() > 1 ? fields[1] : "";
    return New<MLineRequest<T>>(name, typeWord, FormServerString(fields), async);
  } else {
    // This class takes only the joined text, so the name and the async flag have no effect on this
    // path.
    return New<MServerRequest<T>>(FormServerString(fields));
  }
}

// The fields carry no names on the wire, so their order is the contract. With gem "g1", ability
// "a7" and row 2 the text is "ENCHANTABILITY;bool;<player id>;g1;a7;2".
template <template <class> class R>
auto SocketApi<R>::enchantAbility(Text gem, Text idAbility, int abRow) -> Made<bool> {
  return Build<bool>("ENCHANTABILITY", {"ENCHANTABILITY", "bool", P(), gem, idAbility, N(abRow)});
}

template <template <class> class R>
auto SocketApi<R>::enchantBlock() -> Made<bool> {
  return Build<bool>("ENCHANTBLOCK", {"ENCHANTBLOCK", "bool", P()});
}

// The ability id and its row travel as two separate fields, unlike the chest items below, where
// the row is joined to the command word.
template <template <class> class R>
auto SocketApi<R>::disenchant(Text idAbility, int abRow) -> Made<bool> {
  return Build<bool>("DISENCHANT", {"DISENCHANT", "bool", P(), idAbility, N(abRow)});
}

template <template <class> class R>
auto SocketApi<R>::getMyAbilities() -> Made<MyAbilities> {
  return Build<MyAbilities>("GETMYABILITIES", {"GETMYABILITIES", "abilities", P()});
}

// The belt stands before the player's id here, as it does in getAllCharacters and getAllSkins. The
// other requests that send both put the id first, so the order must not be evened out on this side
// alone.
template <template <class> class R>
auto SocketApi<R>::getAllAbilities(Text belt) -> Made<ListOf<Abilities>> {
  return Build<ListOf<Abilities>>("GETALLABILITIES", {"GETALLABILITIES", "cba", belt, P()});
}

template <template <class> class R>
auto SocketApi<R>::getMyCharacters() -> Made<Characters> {
  return Build<Characters>("GETMYCHARACTERS", {"GETMYCHARACTERS", "characters", P()});
}

// Answers under "cbc" are read as a list of PoolCharacters, while getMyCharacters reads
// "characters" into a single Characters object. The type word and the C++ type change together.
template <template <class> class R>
auto SocketApi<R>::getAllCharacters(Text belt) -> Made<ListOf<PoolCharacters>> {
  return Build<ListOf<PoolCharacters>>("GETALLCHARACTERS", {"GETALLCHARACTERS", "cbc", belt, P()});
}

template <template <class> class R>
auto SocketApi<R>::equip(Text idOn, Text idOff, Text type) -> Made<bool> {
  return Build<bool>("EQUIP", {"EQUIP", "bool", P(), idOn, idOff, type});
}

template <template <class> class R>
auto SocketApi<R>::bindSkin(Text idSkin, Text idCharacter, Text idOff) -> Made<bool> {
  return Build<bool>("BINDSKIN", {"BINDSKIN", "bool", P(), idSkin, idCharacter, idOff});
}

template <template <class> class R>
auto SocketApi<R>::getAllSkins(Text belt) -> Made<ListOf<Skins>> {
  return Build<ListOf<Skins>>("GETALLSKINS", {"GETALLSKINS", "cbs", belt, P()});
}

// A list that does not depend on the player, so the text ends after the type word:
// "GETALLBELTS;skins". getMyBelts reads the same record type but adds the player's id.
template <template <class> class R>
auto SocketApi<R>::getAllBelts() -> Made<Skins> {
  return Build<Skins>("GETALLBELTS", {"GETALLBELTS", "skins"});
}

template <template <class> class R>
auto SocketApi<R>::getMyBelts() -> Made<Skins> {
  return Build<Skins>("GETMYBELTS", {"GETMYBELTS", "skins", P()});
}

template <template <class> class R>
auto SocketApi<R>::getMySkins() -> Made<Skins> {
  return Build<Skins>("GETMYSKINS", {"GETMYSKINS", "skins", P()});
}

template <template <class> class R>
auto SocketApi<R>::startChestChanneling(Text slotId) -> Made<bool> {
  return Build<bool>("STARTCHESTCHANNELING", {"STARTCHESTCHANNELING", "bool", P(), slotId});
}

template <template <class> class R>
auto SocketApi<R>::acceptItem(Text slotId, int slotRow) -> Made<Reward> {
  // The row is part of the command word, with no separator, here and in the two below.
  const std::string word = "ACCEPTITEM" + N(slotRow);
  // Row 2 gives the command word "ACCEPTITEM2". The same word goes in as the request's name, so
  // requests for different rows of one slot have different names.
  return Build<Reward>(word, {word, "reward", P(), slotId});
}

// Buying, redeeming and getting a chest send the same fields and read the same record; only the
// command word tells them apart.
template <template <class> class R>
auto SocketApi<R>::buyChest(Text chestType) -> Made<Chest> {
  return Build<Chest>("BUYCHEST", {"BUYCHEST", "chest", P(), chestType});
}

template <template <class> class R>
auto SocketApi<R>::redeemChest(Text chestType) -> Made<Chest> {
  return Build<Chest>("REDEEMCHEST", {"REDEEMCHEST", "chest", P(), chestType});
}

template <template <class> class R>
auto SocketApi<R>::getMyChests() -> Made<MyChests> {
  return Build<MyChests>("GETMYCHESTS", {"GETMYCHESTS", "chests", P()});
}

template <template <class> class R>
auto SocketApi<R>::unlockWithDiamonds(Text slotId) -> Made<bool> {
  return Build<bool>("UNLOCKWITHDIAMONDS", {"UNLOCKWITHDIAMONDS", "bool", P(), slotId});
}

template <template <class> class R>
auto SocketApi<R>::unlockWithKeys(Text slotId) -> Made<bool> {
  return Build<bool>("UNLOCKWITHKEYS", {"UNLOCKWITHKEYS", "bool", P(), slotId});
}

// Follows acceptItem, with the row joined to the word: row 0 gives "GETITEMFREECHEST0". The slot
// id stays a field of its own.
template <template <class> class R>
auto SocketApi<R>::getItemFreeChest(Text slotId, int slotRow) -> Made<Reward> {
  const std::string word = "GETITEMFREECHEST" + N(slotRow);
  return Build<Reward>(word, {word, "reward", P(), slotId});
}

template <template <class> class R>
auto SocketApi<R>::getItemMedalChest(Text slotId, int slotRow) -> Made<Reward> {
  const std::string word = "GETITEMMEDALCHEST" + N(slotRow);
  return Build<Reward>(word, {word, "reward", P(), slotId});
}

template <template <class> class R>
auto SocketApi<R>::getMyMedalChests() -> Made<MedalChests> {
  return Build<MedalChests>("GETMYMEDALCHESTS", {"GETMYMEDALCHESTS", "medalchests", P()});
}

template <template <class> class R>
auto SocketApi<R>::getMyFreeChests() -> Made<FreeChests> {
  return Build<FreeChests>("GETMYFREECHESTS", {"GETMYFREECHESTS", "freechests", P()});
}

template <template <class> class R>
auto SocketApi<R>::getChest(Text type) -> Made<Chest> {
  return Build<Chest>("GETCHEST", {"GETCHEST", "chest", P(), type});
}

template <template <class> class R>
auto SocketApi<R>::buyCharacter(Text characterId, Text valute) -> Made<bool> {
  return Build<bool>("BUYCHARACTER", {"BUYCHARACTER", "bool", P(), characterId, valute});
}

template <template <class> class R>
auto SocketApi<R>::buyElixir(Text elixirId, Text valute) -> Made<bool> {
  return Build<bool>("BUYELIXIR", {"BUYELIXIR", "bool", P(), elixirId, valute});
}

template <template <class> class R>
auto SocketApi<R>::buySkin(Text skinId, Text valute) -> Made<bool> {
  return Build<bool>("BUYSKIN", {"BUYSKIN", "bool", P(), skinId, valute});
}

// The amount is written as it is given, without a range check on this side. buyValutes below is
// the form for several amounts in one request.
template <template <class> class R>
auto SocketApi<R>::buyValute(Text type, int amount) -> Made<bool> {
  return Build<bool>("BUYVALUTE", {"BUYVALUTE", "bool", P(), type, N(amount)});
}

template <template <class> class R>
auto SocketApi<R>::getShop() -> Made<Shop> {
  return Build<Shop>("GETSHOP", {"GETSHOP", "shop", P()});
}

template <template <class> class R>
auto SocketApi<R>::getMyElixirs() -> Made<Elixirs> {
  return Build<Elixirs>("GETMYELIXIRS", {"GETMYELIXIRS", "elixirs", P()});
}

// Six methods share the command word ACTIVATEELIXIR. They differ in the type word and in the last
// field, whose layout depends on the elixir. Here that field packs three values with "-":
// tournament "t4", progress 2 and belt "blue" give "t4-2-blue".
template <template <class> class R>
auto SocketApi<R>::useLoseElixir(Text elixirId, Text tournamentId, int oldProgress, Text belt) -> Made<bool> {
  return Build<bool>("ACTIVATEELIXIR",
                     {"ACTIVATEELIXIR", "bool", P(), elixirId, tournamentId + "-" + N(oldProgress) + "-" + belt});
}

// The last field has two parts here, not three: tournament "t4" and belt "blue" give "t4-blue".
template <template <class> class R>
auto SocketApi<R>::useUnlockTournamentElixir(Text elixirId, Text tournamentId, Text belt) -> Made<bool> {
  return Build<bool>("ACTIVATEELIXIR", {"ACTIVATEELIXIR", "bool", P(), elixirId, tournamentId + "-" + belt});
}

// The same command word as the others, but the answer is a reward. Slot "s1" and row 3 are packed
// as "s1-3", whereas getItemFreeChest joins the row to the command word.
template <template <class> class R>
auto SocketApi<R>::useRerollItemElixir(Text elixirId, Text slotId, int slotRow) -> Made<Reward> {
  return Build<Reward>("ACTIVATEELIXIR", {"ACTIVATEELIXIR", "reward", P(), elixirId, slotId + "-" + N(slotRow)});
}

// Sends the same fields as useTimeReduceElixir; only the type word differs, "chest" here and
// "bool" there, because this answer brings a chest back.
template <template <class> class R>
auto SocketApi<R>::useUpgradeChestElixir(Text elixirId, Text slotId) -> Made<Chest> {
  return Build<Chest>("ACTIVATEELIXIR", {"ACTIVATEELIXIR", "chest", P(), elixirId, slotId});
}

template <template <class> class R>
auto SocketApi<R>::useTimeReduceElixir(Text elixirId, Text slotId) -> Made<bool> {
  return Build<bool>("ACTIVATEELIXIR", {"ACTIVATEELIXIR", "bool", P(), elixirId, slotId});
}

// The rewards are packed into one field, for example "spark-3/drop-5". With no rewards the field
// is empty but still has its place, so the text ends with the ";" after the elixir id.
template <template <class> class R>
auto SocketApi<R>::useWinBonusElixir(Text elixirId, const ListOf<Reward>& particles) -> Made<bool> {
  return Build<bool>("ACTIVATEELIXIR", {"ACTIVATEELIXIR", "bool", P(), elixirId, WonParticles(particles)});
}

template <template <class> class R>
auto SocketApi<R>::redeemCode(Text code) -> Made<ItemCollection<Reward>> {
  return Build<ItemCollection<Reward>>("REDEEMCODE", {"REDEEMCODE", "rewards", P(), code});
}

template <template <class> class R>
auto SocketApi<R>::playerExists() -> Made<bool> {
  return Build<bool>("PLAYEREXISTS", {"PLAYEREXISTS", "bool", P()});
}

// The name that is asked about takes the place where most requests carry the player's id, so the
// question can be put without an id.
template <template <class> class R>
auto SocketApi<R>::usernameExists(Text username) -> Made<bool> {
  return Build<bool>("USERNAMEEXISTS", {"USERNAMEEXISTS", "bool", username});
}

// Both ids come from the caller, here and in the two methods below. The id in the preferences is
// not consulted, so the caller decides which account is meant.
template <template <class> class R>
auto SocketApi<R>::overrideAccount(Text currentId, Text serviceId) -> Made<bool> {
  return Build<bool>("OVERRIDEACCOUNT", {"OVERRIDEACCOUNT", "bool", currentId, serviceId});
}

template <template <class> class R>
auto SocketApi<R>::removeNewAccount(Text currentId) -> Made<bool> {
  return Build<bool>("REMOVENEWACCOUNT", {"REMOVENEWACCOUNT", "bool", currentId});
}

template <template <class> class R>
auto SocketApi<R>::serviceConnect(Text oldId, Text newId) -> Made<bool> {
  return Build<bool>("SERVICECONNECT", {"SERVICECONNECT", "bool", oldId, newId});
}

// No player id is sent, because this request is the one that creates the player. The platform word
// is worked out here and goes last, after the country.
template <template <class> class R>
auto SocketApi<R>::createNewPlayer(Text name, Text idCharacter, Text countryName) -> Made<Player> {
  return Build<Player>("CREATENEWPLAYER",
                       {"CREATENEWPLAYER", "player", name, idCharacter, countryName, PlatformWord()});
}

template <template <class> class R>
auto SocketApi<R>::getMyPlayer() -> Made<Player> {
  return Build<Player>("GETMYPLAYER", {"GETMYPLAYER", "player", P()});
}

template <template <class> class R>
auto SocketApi<R>::viewProfile() -> Made<Player> {
  return Build<Player>("VIEWPROFILE", {"VIEWPROFILE", "player", P()});
}

// Uses the same command word as the overload without an argument, with the given id in place of
// the player's own.
template <template <class> class R>
auto SocketApi<R>::viewProfile(Text playerId) -> Made<Player> {
  return Build<Player>("VIEWPROFILE", {"VIEWPROFILE", "player", playerId});
}

template <template <class> class R>
auto SocketApi<R>::changeCountry(Text newCountryName) -> Made<bool> {
  return Build<bool>("CHANGECOUNTRY", {"CHANGECOUNTRY", "bool", P(), newCountryName});
}

// The four profile values follow the player's id in the order id, email, gender, name. A ";" in
// the name becomes a blank and cannot push a value into the next field.
template <template <class> class R>
auto SocketApi<R>::fbConnect(const FacebookUser& facebookUser) -> Made<bool> {
  return Build<bool>("FACEBOOKCONNECT", {"FACEBOOKCONNECT", "bool", P(), facebookUser.ID, facebookUser.Email,
                                         facebookUser.Gender, facebookUser.Name});
}

// The command word comes from ApiNames because its text, "TUTORIALCOMPLETED", differs from the
// constant's name. The request's name and its first field use the same constant, so they cannot
// drift apart.
template <template <class> class R>
auto SocketApi<R>::complitedTutorial(Text step) -> Made<bool> {
  return Build<bool>(ApiNames::TUTORIALCOMPLTED, {ApiNames::TUTORIALCOMPLTED, "bool", P(), step});
}

template <template <class> class R>
auto SocketApi<R>::loseMatch(Text tournamentId, Text belt) -> Made<bool> {
  return Build<bool>("LOSEMATCH", {"LOSEMATCH", "bool", P(), tournamentId, belt});
}

// The old progress is already a text here, while useLoseElixir and getAi take a number and convert
// it.
template <template <class> class R>
auto SocketApi<R>::saveProgress(Text oldProgress, Text tournamentId, bool isAdd, Text belt) -> Made<bool> {
  // The flag is sent as a word. Passing it to N would compile as well, since a bool converts to
  // int, but it would put "1" or "0" on the wire.
  return Build<bool>("SAVEPROGRESSS",
                     {"SAVEPROGRESSS", "bool", P(), oldProgress, tournamentId, isAdd ? "true" : "false", belt});
}

template <template <class> class R>
auto SocketApi<R>::wonMatch(Text tournamentId, Text belt) -> Made<ItemCollection<Reward>> {
  return Build<ItemCollection<Reward>>("WONMATCH", {"WONMATCH", "rewards", P(), tournamentId, belt});
}

// The id is converted for the platform first: on an iPhone its underscores go out as hyphens.
// Callers pass the id with underscores on every platform.
template <template <class> class R>
auto SocketApi<R>::claimAchievement(Text achievementId) -> Made<Reward> {
  return Build<Reward>("CLAIMACHIEVEMENT", {"CLAIMACHIEVEMENT", "reward", P(), PlatformAchievementId(achievementId)});
}

template <template <class> class R>
auto SocketApi<R>::addBelt(Text beltId) -> Made<bool> {
  return Build<bool>("ADDBELT", {"ADDBELT", "bool", P(), beltId});
}

template <template <class> class R>
auto SocketApi<R>::getMyTournaments() -> Made<BeltTournaments> {
  return Build<BeltTournaments>("GETMYTOURNAMENTS", {"GETMYTOURNAMENTS", "tournaments", P()});
}

template <template <class> class R>
auto SocketApi<R>::getMyAchievements() -> Made<KAchievements> {
  return Build<KAchievements>("GETMYACHIEVEMENTS", {"GETMYACHIEVEMENTS", "achievements", P()});
}

template <template <class> class R>
auto SocketApi<R>::getMyPresets() -> Made<Presets> {
  return Build<Presets>("GETMYPRESETS", {"GETMYPRESETS", "presets", P()});
}

template <template <class> class R>
auto SocketApi<R>::getMyMedals() -> Made<Medals> {
  return Build<Medals>("GETMYMEDALS", {"GETMYMEDALS", "medals", P()});
}

// There is no separate command for another player's medals: it is GETMYMEDALS with that player's
// id in the third field.
template <template <class> class R>
auto SocketApi<R>::getPlayerMedals(Text playerId) -> Made<Medals> {
  return Build<Medals>("GETMYMEDALS", {"GETMYMEDALS", "medals", playerId});
}

template <template <class> class R>
auto SocketApi<R>::changePreset(Text id) -> Made<bool> {
  return Build<bool>("CHANGEPRESET", {"CHANGEPRESET", "bool", P(), id});
}

// Takes the preset as a number, while changePreset takes it as a text. On the wire both are the
// same kind of field.
template <template <class> class R>
auto SocketApi<R>::unlockPreset(int id) -> Made<bool> {
  return Build<bool>("UNLOCKPRESET", {"UNLOCKPRESET", "bool", P(), N(id)});
}

template <template <class> class R>
auto SocketApi<R>::getMyAis() -> Made<AisHolder> {
  return Build<AisHolder>("GETMYAIS", {"GETMYAIS", "aisholder", P()});
}

// The progress goes last, after the current level, and is converted to digits: progress 3 ends the
// text with ";3".
template <template <class> class R>
auto SocketApi<R>::getAi(Text belt, Text idTournament, Text currentAiLvl, int progress) -> Made<Ai> {
  return Build<Ai>("GETAI", {"GETAI", "ai", P(), belt, idTournament, currentAiLvl, N(progress)});
}

template <template <class> class R>
auto SocketApi<R>::getTestAi(Text id) -> Made<Ai> {
  return Build<Ai>("GETTESTAI", {"GETTESTAI", "ai", id});
}

template <template <class> class R>
auto SocketApi<R>::addMedal() -> Made<Reward> {
  return Build<Reward>("ADDMEDAL", {"ADDMEDAL", "reward", P()});
}

// The answer is kept as a plain string; turning it into a date is left to the caller.
template <template <class> class R>
auto SocketApi<R>::getRankResetDate() -> Made<std::string> {
  return Build<std::string>("GETRANKRESETDATE", {"GETRANKRESETDATE", "string"});
}

template <template <class> class R>
auto SocketApi<R>::getCountriesRankWeekly() -> Made<Ranks> {
  return Build<Ranks>("GETWEEKLYCOUNTRIESRANKS", {"GETWEEKLYCOUNTRIESRANKS", "ranks", P()});
}

// Asks by country name and sends no player id. The other rank requests send the id and read the
// same Ranks record, so only the command word tells the server which ranking is wanted.
template <template <class> class R>
auto SocketApi<R>::getMyCountryRanks(Text countryName) -> Made<Ranks> {
  return Build<Ranks>("GETMYCOUNTRYRANKS", {"GETMYCOUNTRYRANKS", "ranks", countryName});
}

template <template <class> class R>
auto SocketApi<R>::getLastWeekCountryRanks() -> Made<Ranks> {
  return Build<Ranks>("GETLASTWEEKRANKSBYCOUNTRY", {"GETLASTWEEKRANKSBYCOUNTRY", "ranks", P()});
}

template <template <class> class R>
auto SocketApi<R>::getLastWeekRanks() -> Made<Ranks> {
  return Build<Ranks>("GETLASTWEEKRANKS", {"GETLASTWEEKRANKS", "ranks", P()});
}

template <template <class> class R>
auto SocketApi<R>::getPlayersRankWeekly() -> Made<Ranks> {
  return Build<Ranks>("GETWEEKLYPLAYERSRANKS", {"GETWEEKLYPLAYERSRANKS", "ranks", P()});
}

template <template <class> class R>
auto SocketApi<R>::getCountryRank() -> Made<Ranks> {
  return Build<Ranks>("GETCOUNTRYRANKS", {"GETCOUNTRYRANKS", "ranks", P()});
}

template <template <class> class R>
auto SocketApi<R>::getPlayersRank() -> Made<Ranks> {
  return Build<Ranks>("GETPLAYERSRANKS", {"GETPLAYERSRANKS", "ranks", P()});
}

template <template <class> class R>
auto SocketApi<R>::getTutorialFightPlayer() -> Made<Player> {
  return Build<Player>("GETTUTORIALFIGHTPLAYER", {"GETTUTORIALFIGHTPLAYER", "player"});
}

// The third field is a fixed word, "boss_tutorial" or "tutorial", chosen by the flag. No player id
// is sent, nor is one in the other two tutorial requests around it.
template <template <class> class R>
auto SocketApi<R>::getTutorialFightAi(bool isBoss) -> Made<Ai> {
  return Build<Ai>("GETTUTORIALFIGHTAI", {"GETTUTORIALFIGHTAI", "ai", isBoss ? "boss_tutorial" : "tutorial"});
}

template <template <class> class R>
auto SocketApi<R>::getTutorialCharacters() -> Made<Characters> {
  return Build<Characters>("GETTUTORIALCHARACTERS", {"GETTUTORIALCHARACTERS", "characters"});
}

template <template <class> class R>
auto SocketApi<R>::addFriend(Text friendId) -> Made<bool> {
  return Build<bool>("ADDFRIEND", {"ADDFRIEND", "bool", P(), friendId});
}

template <template <class> class R>
auto SocketApi<R>::acceptFriend(Text friendId) -> Made<bool> {
  return Build<bool>("ACCEPTFRIEND", {"ACCEPTFRIEND", "bool", P(), friendId});
}

template <template <class> class R>
auto SocketApi<R>::declineFriend(Text friendId) -> Made<bool> {
  return Build<bool>("DECLINEFRIEND", {"DECLINEFRIEND", "bool", P(), friendId});
}

template <template <class> class R>
auto SocketApi<R>::getEarlierMessages(Text friendId) -> Made<Chat> {
  return Build<Chat>("GETEARLIERMESSAGES", {"GETEARLIERMESSAGES", "chatwithfriend", P(), friendId});
}

template <template <class> class R>
auto SocketApi<R>::getAllMessages() -> Made<Chats> {
  return Build<Chats>("GETALLMESSAGES", {"GETALLMESSAGES", "chats", P()});
}

// The command word is "CHALANGEFRIEND", not the method's spelling. The words in these strings are
// what goes on the wire, so renaming a method must leave them alone.
template <template <class> class R>
auto SocketApi<R>::challengeFriend(Text friendId, Text chalangeType, Text bet) -> Made<bool> {
  return Build<bool>("CHALANGEFRIEND", {"CHALANGEFRIEND", "bool", P(), friendId, chalangeType, bet});
}

template <template <class> class R>
auto SocketApi<R>::wonChalange(Text chalangeId) -> Made<bool> {
  return Build<bool>("WONCHALANGE", {"WONCHALANGE", "bool", P(), chalangeId});
}

template <template <class> class R>
auto SocketApi<R>::lostChalange(Text chalangeId) -> Made<bool> {
  return Build<bool>("LOSTCHALANGE", {"LOSTCHALANGE", "bool", P(), chalangeId});
}

// The type word "challenges" is not in the table of line_format.cpp, so IsKnownTypeWord returns
// false for it, although the request itself is built for a bool.
template <template <class> class R>
auto SocketApi<R>::getMyChallenges() -> Made<bool> {
  return Build<bool>("GETMYCHALLENGES", {"GETMYCHALLENGES", "challenges", P()});
}

// Sends the typed name without the player's id, so the request text does not tell who is
// searching.
template <template <class> class R>
auto SocketApi<R>::searchFriend(Text name) -> Made<Players> {
  return Build<Players>("SEARCHFRIEND", {"SEARCHFRIEND", "players", name});
}

template <template <class> class R>
auto SocketApi<R>::sendGift(Text friendId, Text giftParams, Text type) -> Made<bool> {
  return Build<bool>("SENDGIFT", {"SENDGIFT", "bool", P(), friendId, giftParams, type});
}

template <template <class> class R>
auto SocketApi<R>::openGift(Text giftId) -> Made<Reward> {
  return Build<Reward>("OPENGIFT", {"OPENGIFT", "reward", P(), giftId});
}

template <template <class> class R>
auto SocketApi<R>::getMyGifts() -> Made<Gifts> {
  return Build<Gifts>("GETMYGIFTS", {"GETMYGIFTS", "gifts", P()});
}

// The method says "my", but the word that is sent is "GETNOTIFICATIONS", taken from ApiNames.
// getMyFriends works the same way and sends "GETFRIENDLIST".
template <template <class> class R>
auto SocketApi<R>::getMyNotifications() -> Made<Notifications> {
  return Build<Notifications>(ApiNames::GETMYNOTIFICATIONS, {ApiNames::GETMYNOTIFICATIONS, "notifications", P()});
}

template <template <class> class R>
auto SocketApi<R>::getMyFriends() -> Made<Players> {
  return Build<Players>(ApiNames::GETMYFRIENDS, {ApiNames::GETMYFRIENDS, "players", P()});
}

// The one request that sets the async flag itself, to false; the others leave it to Build's
// default. The flag reaches only an MLineRequest. The user name is sent next to the id, ahead of
// the records.
template <template <class> class R>
auto SocketApi<R>::sendAnalytics(Text records) -> Made<bool> {
  return Build<bool>("SENDANALYTICS", {"SENDANALYTICS", "bool", P(), MPlayerPrefs::Instance().UserName(), records},
                     false);
}

template <template <class> class R>
auto SocketApi<R>::getServerList() -> Made<ServerLocations> {
  return Build<ServerLocations>("GETSERVERLIST", {"GETSERVERLIST", "serverlist", P()});
}

// Its type word differs from that of getServerList, but both are read as ServerLocations.
// SameRecordType therefore treats "allserverlist" and "serverlist" as one kind of record.
template <template <class> class R>
auto SocketApi<R>::getAllServerList() -> Made<ServerLocations> {
  return Build<ServerLocations>("GETALLSERVERLIST", {"GETALLSERVERLIST", "allserverlist", P()});
}

template <template <class> class R>
auto SocketApi<R>::getLanguages() -> Made<Localizations> {
  return Build<Localizations>("GETLANGUAGES", {"GETLANGUAGES", "lngs"});
}

// The type word "lng" stands for one translation and "lngs" above for the list of languages. They
// are different records, and SameRecordType does not match them.
template <template <class> class R>
auto SocketApi<R>::getTranslation(Text id) -> Made<Translation> {
  return Build<Translation>("GETTRANSLATIONS", {"GETTRANSLATIONS", "lng", id});
}

template <template <class> class R>
auto SocketApi<R>::loadError(Text error) -> Made<bool> {
  return Build<bool>("LOADERROR", {"LOADERROR", "bool", P(), error});
}

// Carries only the version, so it can be asked before a player id is known.
template <template <class> class R>
auto SocketApi<R>::needsUpdate(Text currentVersion) -> Made<bool> {
  return Build<bool>("NEEDSUPDATE", {"NEEDSUPDATE", "bool", currentVersion});
}

template <template <class> class R>
auto SocketApi<R>::convert(Text idAbility, int abRow, Text enchantment) -> Made<bool> {
  return Build<bool>("CONVERT", {"CONVERT", "bool", P(), idAbility, N(abRow), enchantment});
}

// All three amounts are sent even when they are zero, so that each keeps its position: 3, 0, 5
// with an ad end the text with ";3;0;5;true".
template <template <class> class R>
auto SocketApi<R>::buyValutes(int sparkAmount, int dropAmount, int leafAmount, bool isAd) -> Made<bool> {
  return Build<bool>(
      "BUYVALUTES", {"BUYVALUTES", "bool", P(), N(sparkAmount), N(dropAmount), N(leafAmount), isAd ? "true" : "false"});
}

template <template <class> class R>
auto SocketApi<R>::getMyDailyRewards() -> Made<RewardsDaily> {
  return Build<RewardsDaily>("GETMYDAILYREWARDS", {"GETMYDAILYREWARDS", "dailyrewards", P()});
}

template <template <class> class R>
auto SocketApi<R>::getAllChestDeffinitions() -> Made<ListOf<ChestDeffinition>> {
  return Build<ListOf<ChestDeffinition>>("GETALLCHESTDEFFINITIONS", {"GETALLCHESTDEFFINITIONS", "chestdeffinitions"});
}

template <template <class> class R>
auto SocketApi<R>::getLastSeasonPlayersRank() -> Made<Ranks> {
  return Build<Ranks>("GETLASTSEASONPLAYERSRANKS", {"GETLASTSEASONPLAYERSRANKS", "ranks", P()});
}

template <template <class> class R>
auto SocketApi<R>::getLastSeasonCountriesRank() -> Made<Ranks> {
  return Build<Ranks>("GETLASTSEASONCOUNTRIESRANKS", {"GETLASTSEASONCOUNTRIESRANKS", "ranks", P()});
}

// The shortest request of the shared set: "PING;bool", with no player id, but still with a type
// word.
template <template <class> class R>
auto SocketApi<R>::ping() -> Made<bool> {
  return Build<bool>(ApiNames::PING, {ApiNames::PING, "bool"});
}

template <template <class> class R>
auto SocketApi<R>::getMyTournamentsInfo() -> Made<TournamentsInfo> {
  return Build<TournamentsInfo>("GETMYTOURNAMENTSINFO", {"GETMYTOURNAMENTSINFO", "tournamentsinfo", P()});
}

template <template <class> class R>
auto SocketApi<R>::buyAbility(Text abilityId, Text valute) -> Made<bool> {
  return Build<bool>("BUYABILITY", {"BUYABILITY", "bool", P(), abilityId, valute});
}

template <template <class> class R>
auto SocketApi<R>::buyParticleBundle(Text belt, int index) -> Made<bool> {
  return Build<bool>("BUYPARTICLEBUNDLE", {"BUYPARTICLEBUNDLE", "bool", P(), belt, N(index)});
}

// The methods are defined in this source file and not in the header, so the two instantiations
// supply the code that other source files link to. They must stay below the definitions, since a
// method defined after them would not be included. Another request class would need a line here
// and a matching branch in Build.
template class SocketApi<MLineRequest>;
template class SocketApi<MServerRequest>;

// This method and the next are defined for ApiServerOld alone, outside the shared template, so the
// other APIs do not gain them through SocketApi.
auto ApiServerOld::skinEnchant(Text skinId) -> Made<bool> {
  return Build<bool>("SKINENCHANT", {"SKINENCHANT", "bool", P(), skinId});
}

auto ApiServerOld::characterEnchant(Text characterId) -> Made<bool> {
  return Build<bool>("CHARACTERENCHANT", {"CHARACTERENCHANT", "bool", P(), characterId});
}

// Sends the command word alone, without the "skins" that the shared version adds. The joined text
// is just "GETALLBELTS", with no separator.
auto ApiServer::getAllBelts() -> Made<Skins> { return Build<Skins>("GETALLBELTS", {"GETALLBELTS"}); }

// The type word is "end" although the result is a bool. RecordFamily folds "end" into "bool", so
// SameRecordType accepts either word for the other.
auto ApiServer::endMyPlayer() -> Made<bool> { return Build<bool>(ApiNames::END, {ApiNames::END, "end", P()}); }
