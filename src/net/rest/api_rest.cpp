/*
 * Builds the game server's requests, one static method per operation. Reads go through Get, which
 * fills a path pattern; changes go through Post, which pairs a path with a typed body; GetFrom can
 * address a server chosen by name. The methods keep no state of their own: they read the player id
 * from MPlayerPrefs at each call, and the answer type is fixed by the template argument. Building
 * a request does not send it, so the caller receives a Request and has to start it.
 */
#include "net/rest/api_rest.h"

#include <fmt/format.h>

#include <algorithm>

#include "chests/model/reward.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "host/http/http.h"
#include "host/services/device.h"
#include "net/network_manager.h"
#include "net/rest/bodies/account_bodies.h"
#include "net/rest/bodies/loadout_bodies.h"
#include "net/rest/bodies/shop_bodies.h"
#include "net/servers/server_connection.h"
#include "social/model/facebook_user.h"

namespace {

using Text = ApiRest::Text;

// Read afresh for each request, so a changed id takes effect from the next request built, while a
// path or body already built keeps the id it was given.
std::string PlayerId() { return MPlayerPrefs::Instance().PlayerId(); }

/// Puts the values in place of the pattern's braces, so that none of them can change the path's shape.
std::string Path(const char* pattern, const auto&... values) {
  // The pattern arrives as a parameter, so fmt cannot check it at compile time and fmt::runtime is
  // needed. A pattern with more braces than values therefore throws when the request is built.
  // Only the values are encoded, so slashes and question marks that belong to the route must stand
  // in the pattern. For example "init/getwonbelt/{}" with "p7" gives "init/getwonbelt/p7".
  return fmt::format(fmt::runtime(pattern), host::PercentEncode(values)...);
}

// No parameter mentions T, so the caller must name it: it is the type the answer is read as. Even
// a pattern without values passes through Path, so a literal brace in it would have to be doubled.
template <class T>
Request<T> Get(const char* pattern, const auto&... values) {
  return New<MGetRequest<T>>(Path(pattern, values...));
}

// Takes a finished path, which callers make with Path first, because nothing is encoded here.
template <class T>
Request<T> GetFrom(Text serverName, Text path) {
  // Fetched even when the name is empty, so the NetworkManager must already have its server list
  // by the time of the call.
  const ServerConnections& servers = *NetworkManager::Instance().AllServers();
  MDebug::Log("server:" + serverName);
  servers.debug();
  // An empty name skips the lookup. A lookup that gives null ends in the same branch below: the
  // request is then built from the path alone instead of failing.
  const Ref<ServerConnection> server = serverName.empty() ? nullptr : servers.getByName(serverName);
  return server ? New<MGetRequest<T>>(server->getRestBase(), path) : New<MGetRequest<T>>(path);
}

// T comes first so that callers name only the answer type and Body is deduced from the argument;
// MPostRequest takes the two in the opposite order. The body is taken by value and moved on, so
// the temporaries built by the callers can give up their strings.
template <class T, class Body>
Request<T> Post(Text path, Body body) {
  return New<MPostRequest<Body, T>>(std::move(body), path);
}

// The shared purchase call of abilities, characters, skins and elixirs, where `kind` is the first
// part of the route. With kind "skin" and isDiamond true the path is "skin/buy" and `valute` is
// ignored; with isDiamond false it is "skin/buywithparticles". `kind` is joined on without
// encoding, so it should stay a fixed word from this code.
Request<bool> BuyItem(Text kind, Text id, Text valute, bool isDiamond) {
  if (isDiamond) return Post<bool>(kind + "/buy", Body_Buy{PlayerId(), id});
  return Post<bool>(kind + "/buywithparticles", Body_BuyWithParticles{valute, PlayerId(), id});
}

// All elixirs use one route, and the body does not say which sort is meant: the server has only
// the elixir id to tell how `parrams` is to be read. T differs because some elixirs answer with a
// Reward or a Chest and others with a bool.
template <class T>
Request<T> Activate(Text elixirId, Text parrams) {
  return Post<T>("elixir/activate", Body_ElixirActivate{PlayerId(), elixirId, parrams});
}

/// "spark-10/drop-5"
std::string ParticleList(const ListOf<Reward>& particles) {
  // The entries are gathered first and joined afterwards, so a null reward that is skipped leaves
  // no doubled or trailing slash. A list that is empty or holds only nulls gives an empty text.
  std::vector<std::string> entries;
  for (const Ref<Reward>& reward : particles) {
    if (reward) entries.push_back(fmt::format("{}-{}", reward->getType(), reward->getCount()));
  }
  return fmt::format("{}", fmt::join(entries, "/"));
}

// Asks the device at each call, so the platform is not remembered here.
bool RunsOn(host::Platform platform) { return host::Device::Current().GetPlatform() == platform; }

// Whatever is neither Android nor iPhone is reported as "EDITOR", so a newly supported platform
// would need its own case here.
const char* PlatformWord() {
  if (RunsOn(host::Platform::Android)) return "ANDROID";
  return RunsOn(host::Platform::IPhone) ? "IOS" : "EDITOR";
}

// Achievement ids are spelled with dashes on an iPhone and left alone elsewhere: "win_10" becomes
// "win-10" there. The id is taken by value, so the replacement does not touch the caller's string.
std::string PlatformAchievementId(std::string id) {
  if (RunsOn(host::Platform::IPhone)) std::ranges::replace(id, '_', '-');
  return id;
}

}  // namespace

// The country is read from the cached player, so MDomainCache::player must be set before this is
// called.
Request<PlayerInit> ApiRest::getAllPlayerCollections() {
  return Get<PlayerInit>("init/getallmy/{}/{}", PlayerId(), MDomainCache::player->getCountryName());
}

Request<PlayerWonBelt> ApiRest::getWonBeltCollections() { return Get<PlayerWonBelt>("init/getwonbelt/{}", PlayerId()); }

// Sends the same body as addBelt, but to an "init" route whose answer is a full PlayerInit.
Request<PlayerInit> ApiRest::addBeltWithRewards(Text belt) {
  return Post<PlayerInit>("init/addbeltwithrewards", Body_DebugAddBelt{PlayerId(), belt});
}

Request<bool> ApiRest::ping() { return Get<bool>("server/ping"); }

Request<ServerLocations> ApiRest::getServerList() { return Get<ServerLocations>("server/list"); }

Request<ServerLocations> ApiRest::getAllServerList() { return Get<ServerLocations>("server/alllist"); }

Request<PlayerExists> ApiRest::playerExists() { return Get<PlayerExists>("player/playerexists/{}", PlayerId()); }

// The address goes in as a query parameter. The question mark belongs to the pattern, while both
// values are encoded, so a name containing "?" or "&" cannot start or split the query.
Request<PlayerExists> ApiRest::usernameExists(Text username, Text ipAddress) {
  return Get<PlayerExists>("player/usernameexists/{}?ipAddress={}", username, ipAddress);
}

// Both ids come from the caller, as they do in removeNewAccount and serviceConnect, so the result
// does not depend on which id is stored at that moment.
Request<bool> ApiRest::overrideAccount(Text currentId, Text serviceId) {
  return Post<bool>("player/overrideaccount", Body_PlayerOverrideAccount{currentId, serviceId});
}

Request<bool> ApiRest::removeNewAccount(Text currentId) {
  return Post<bool>("player/removenewaccount", Body_SingleId{currentId});
}

Request<bool> ApiRest::serviceConnect(Text oldId, Text newId) {
  return Post<bool>("player/serviceconnect", Body_PlayerServiceConnect{oldId, newId});
}

// No player id is sent. The platform is added here from PlatformWord, so callers cannot choose it.
Request<Player> ApiRest::createNewPlayer(Text name, Text idCharacter, Text countryName) {
  return Post<Player>("player/create", Body_PlayerCreate{name, idCharacter, countryName, PlatformWord()});
}

Request<Player> ApiRest::getMyPlayer() { return Get<Player>("player/getmy/{}", PlayerId()); }

Request<Player> ApiRest::getMyPlayerView() { return Get<Player>("player/getmyview/{}", PlayerId()); }

// The id is encoded by Path before GetFrom sees it. An empty `server` asks the default server.
Request<Player> ApiRest::viewProfile(Text server, Text id) {
  return GetFrom<Player>(server, Path("player/getglobaly/{}", id));
}

// Works like viewProfile but reads Medals. Unlike getPlayerMedals it can ask a named server, and
// it uses the "getglobaly" route for that.
Request<Medals> ApiRest::viewMedals(Text server, Text id) {
  return GetFrom<Medals>(server, Path("medal/getglobaly/{}", id));
}

Request<bool> ApiRest::changeCountry(Text newCountryName) {
  return Post<bool>("player/changecountry", Body_PlayerChangeCountry{PlayerId(), newCountryName});
}

Request<bool> ApiRest::fbConnect(const FacebookUser& user) {
  return Post<bool>("player/fbconnect", Body_PlayerFBConnect{PlayerId(), user.ID, user.Email, user.Gender, user.Name});
}

// The row is turned into text because the three ability bodies declare `row` as a string; row 2 is
// sent as "2".
Request<bool> ApiRest::enchantAbility(Text gem, Text idAbility, int abRow) {
  return Post<bool>("ability/enchant", Body_AbilityEnchant{PlayerId(), gem, idAbility, std::to_string(abRow)});
}

// Only the player id is sent, so the call cannot name a particular ability.
Request<bool> ApiRest::enchantBlock() { return Post<bool>("ability/block/enchant", Body_SingleId{PlayerId()}); }

Request<bool> ApiRest::disenchant(Text idAbility, int abRow) {
  return Post<bool>("ability/disenchant", Body_AbilityDisenchant{PlayerId(), idAbility, std::to_string(abRow)});
}

Request<bool> ApiRest::convert(Text idAbility, int abRow, Text enchantment) {
  return Post<bool>("ability/convert", Body_AbilityConvert{PlayerId(), idAbility, std::to_string(abRow), enchantment});
}

Request<MyAbilities> ApiRest::getMyAbilities() { return Get<MyAbilities>("ability/getmy/{}", PlayerId()); }

Request<ListOf<Abilities>> ApiRest::getAllAbilities() { return Get<ListOf<Abilities>>("ability/getall"); }

Request<bool> ApiRest::buyAbility(Text abilityId, Text valute, bool isDiamond) {
  return BuyItem("ability", abilityId, valute, isDiamond);
}

Request<bool> ApiRest::characterEnchant(Text charId) {
  return Post<bool>("character/enchant", Body_Enchant{PlayerId(), charId});
}

Request<Characters> ApiRest::getMyCharacters() { return Get<Characters>("character/getmy/{}", PlayerId()); }

Request<ListOf<PoolCharacters>> ApiRest::getAllCharacters() { return Get<ListOf<PoolCharacters>>("character/getall"); }

Request<bool> ApiRest::buyCharacter(Text characterId, Text valute, bool isDiamond) {
  return BuyItem("character", characterId, valute, isDiamond);
}

Request<bool> ApiRest::skinEnchant(Text skinId) { return Post<bool>("skin/enchant", Body_Enchant{PlayerId(), skinId}); }

Request<Skins> ApiRest::getMySkins() { return Get<Skins>("skin/getmy/{}", PlayerId()); }

Request<ListOf<Skins>> ApiRest::getAllSkins() { return Get<ListOf<Skins>>("skin/getall"); }

Request<bool> ApiRest::buySkin(Text skinId, Text valute, bool isDiamond) {
  return BuyItem("skin", skinId, valute, isDiamond);
}

// The type becomes the first part of the path: "skin" gives "skin/equip". It passes through Path,
// so a slash inside it could not add a further segment.
Request<bool> ApiRest::equip(Text idOn, Text idOff, Text type) {
  return Post<bool>(Path("{}/equip", type), Body_Equip{PlayerId(), idOn, idOff});
}

// The character id is dropped, because the body of equip has no field for it.
Request<bool> ApiRest::bindSkin(Text idSkin, Text /*idCharacter*/, Text idOff) { return equip(idSkin, idOff, "skin"); }

Request<Skins> ApiRest::getAllBelts() { return Get<Skins>("belt/getall"); }

Request<Skins> ApiRest::getMyBelts() { return Get<Skins>("belt/getmy/{}", PlayerId()); }

Request<MyChests> ApiRest::getMyChests() { return Get<MyChests>("chest/getmy/{}", PlayerId()); }

// The chest family is chosen by the route alone: this call, getItemFreeChest and getItemMedalChest
// send the same body to "chest", "chestfree" and "chestmedal".
Request<Reward> ApiRest::acceptItem(Text slotId, int slotRow) {
  return Post<Reward>("chest/getitem", Body_ChestGetItem{PlayerId(), slotId, slotRow});
}

// Reuses the general purchase body, so the chest type travels under the key "id". redeemChest
// sends it as "chestType" instead.
Request<Chest> ApiRest::buyChest(Text chestType) { return Post<Chest>("chest/buy", Body_Buy{PlayerId(), chestType}); }

Request<bool> ApiRest::unlockWithDiamonds(Text slotId) {
  return Post<bool>("chest/unlockdiamond", Body_ChestUnlock{PlayerId(), slotId});
}

Request<bool> ApiRest::unlockWithKeys(Text slotId) {
  return Post<bool>("chest/unlockkey", Body_ChestUnlock{PlayerId(), slotId});
}

// The result is null, so a caller has to test it before using it as a request.
Request<bool> ApiRest::startChestChanneling(Text /*slotId*/) { return nullptr; }

Request<FreeChests> ApiRest::getMyFreeChests() { return Get<FreeChests>("chestfree/getmy/{}", PlayerId()); }

Request<Reward> ApiRest::getItemFreeChest(Text slotId, int slotRow) {
  return Post<Reward>("chestfree/getitem", Body_ChestGetItem{PlayerId(), slotId, slotRow});
}

Request<MedalChests> ApiRest::getMyMedalChests() { return Get<MedalChests>("chestmedal/getmy/{}", PlayerId()); }

Request<Reward> ApiRest::getItemMedalChest(Text slotId, int slotRow) {
  return Post<Reward>("chestmedal/getitem", Body_ChestGetItem{PlayerId(), slotId, slotRow});
}

Request<ListOf<ChestDeffinition>> ApiRest::getAllChestDeffinitions() {
  return Get<ListOf<ChestDeffinition>>("chestdeffinition/getall");
}

Request<RewardsDaily> ApiRest::getMyDailyRewards() { return Get<RewardsDaily>("dailyreward/getmy/{}", PlayerId()); }

// The reward's id travels under the general key "itemId", as it also does for gifts, achievements
// and presets.
Request<Reward> ApiRest::claimDailyReward(Text dailyRewardId) {
  return Post<Reward>("dailyreward/use", Body_Use{PlayerId(), dailyRewardId});
}

Request<Gifts> ApiRest::getMyGifts() { return Get<Gifts>("gift/getmy/{}", PlayerId()); }

Request<Reward> ApiRest::openGift(Text giftId) { return Post<Reward>("gift/use", Body_Use{PlayerId(), giftId}); }

Request<KAchievements> ApiRest::getMyAchievements() { return Get<KAchievements>("achievement/getmy/{}", PlayerId()); }

// The id is respelled for the platform just before sending, so callers can pass the same
// underscore form everywhere.
Request<Reward> ApiRest::claimAchievement(Text achievementId) {
  return Post<Reward>("achievement/use", Body_Use{PlayerId(), PlatformAchievementId(achievementId)});
}

Request<Shop> ApiRest::getShop() { return Get<Shop>("shop/getmy/{}", PlayerId()); }

// `amount` lands in the body's `diamondAmount` field whatever `type` says, so it is counted in the
// unit that `type` names.
Request<bool> ApiRest::buyValute(Text type, int amount, bool isAd) {
  return Post<bool>("shop/buyvalute", Body_BuyValute{PlayerId(), type, amount, isAd});
}

// The three amounts are plain ints in a fixed order, spark, drop, leaf; swapping two of them would
// still compile.
Request<bool> ApiRest::buyValutes(int sparkAmount, int dropAmount, int leafAmount, bool isAd) {
  return Post<bool>("shop/buyvalutes", Body_BuyValutes{PlayerId(), sparkAmount, dropAmount, leafAmount, isAd});
}

Request<bool> ApiRest::buyParticleBundle(Text belt, int index) {
  return Post<bool>("shop/buyparticlebundle", Body_BuyParticleBundle{PlayerId(), belt, index});
}

Request<Chest> ApiRest::redeemChest(Text chestType) {
  return Post<Chest>("shop/redeemchest", Body_RedeemChest{PlayerId(), chestType});
}

Request<ItemCollection<Reward>> ApiRest::redeemCode(Text code) {
  return Post<ItemCollection<Reward>>("shop/redeemcode", Body_RedeemCode{PlayerId(), code});
}

Request<Elixirs> ApiRest::getMyElixirs() { return Get<Elixirs>("elixir/getmy/{}", PlayerId()); }

Request<bool> ApiRest::buyElixir(Text elixirId, Text valute, bool isDiamond) {
  return BuyItem("elixir", elixirId, valute, isDiamond);
}

// Packs three values in the order tournament, progress, belt: "t1", 3 and "gold" give "t1-3-gold".
Request<bool> ApiRest::useLoseElixir(Text elixirId, Text tournamentId, int oldProgress, Text belt) {
  return Activate<bool>(elixirId, fmt::format("{}-{}-{}", tournamentId, oldProgress, belt));
}

// The same form without the progress: "t1" and "gold" give "t1-gold".
Request<bool> ApiRest::useUnlockTournamentElixir(Text elixirId, Text tournamentId, Text belt) {
  return Activate<bool>(elixirId, tournamentId + "-" + belt);
}

// Slot "s4" and row 2 give "s4-2". The answer is read as a Reward, unlike that of the slot elixirs
// below.
Request<Reward> ApiRest::useRerollItemElixir(Text elixirId, Text slotId, int slotRow) {
  return Activate<Reward>(elixirId, fmt::format("{}-{}", slotId, slotRow));
}

// The slot id alone is the whole parameter, just as in useTimeReduceElixir; only the answer type
// differs.
Request<Chest> ApiRest::useUpgradeChestElixir(Text elixirId, Text slotId) { return Activate<Chest>(elixirId, slotId); }

Request<bool> ApiRest::useTimeReduceElixir(Text elixirId, Text slotId) { return Activate<bool>(elixirId, slotId); }

// The list is flattened to a text such as "spark-10/drop-5", with the entries in the order of the
// list.
Request<bool> ApiRest::useWinBonusElixir(Text elixirId, const ListOf<Reward>& particles) {
  return Activate<bool>(elixirId, ParticleList(particles));
}

Request<BeltTournaments> ApiRest::getMyTournaments() { return Get<BeltTournaments>("tournament/getmy/{}", PlayerId()); }

Request<ItemCollection<Reward>> ApiRest::wonMatch(Text tournamentId, Text belt) {
  return Post<ItemCollection<Reward>>("tournament/wonmatch", Body_TournamentWonMatch{PlayerId(), tournamentId, belt});
}

Request<bool> ApiRest::loseMatch(Text tournamentId, Text belt) {
  return Post<bool>("tournament/losematch", Body_TournamentLoseMatch{PlayerId(), tournamentId, belt});
}

Request<Presets> ApiRest::getMyPresets() { return Get<Presets>("preset/getmy/{}", PlayerId()); }

// The preset id goes under "itemId" here, but under "id" when the preset is bought in
// unlockPreset.
Request<bool> ApiRest::changePreset(Text id) { return Post<bool>("preset/use", Body_Use{PlayerId(), id}); }

// Converted to text because the purchase body holds its id as a string: preset 3 is sent as "3".
Request<bool> ApiRest::unlockPreset(int id) {
  return Post<bool>("preset/buy", Body_Buy{PlayerId(), std::to_string(id)});
}

// Delegates with the stored id, so the player's own medals and another player's come from one
// route.
Request<Medals> ApiRest::getMyMedals() { return getPlayerMedals(PlayerId()); }

Request<Medals> ApiRest::getPlayerMedals(Text playerId) { return Get<Medals>("medal/getmy/{}", playerId); }

Request<AisHolder> ApiRest::getMyAis() { return Get<AisHolder>("ai/getmy/{}", PlayerId()); }

// The order of the values is the order of the path segments, so it must match the pattern.
// Progress is the one number among them and is made into text first: a progress of 3 fills the
// fifth place as "3".
Request<Ai> ApiRest::getAi(Text belt, Text idTournament, Text currentAiLvl, int progress, Text element) {
  return Get<Ai>("ai/getai/{}/{}/{}/{}/{}/{}", PlayerId(), belt, idTournament, currentAiLvl, std::to_string(progress),
                 element);
}

Request<std::string> ApiRest::getRankResetDate() { return Get<std::string>("rank/resetdate"); }

Request<Ranks> ApiRest::getLastWeekPlayerRanks() { return Get<Ranks>("rank/lastweek/{}", PlayerId()); }

// Here the country is a path segment of its own, whereas the top-ten calls place it inside the
// ranking's name.
Request<Ranks> ApiRest::getLastWeekPlayersInCountryRanks(Text countryName) {
  return Get<Ranks>("rank/lastweekbycountry/{}", countryName);
}

// The country is set into the middle of a ranking name: "France" gives
// "rank/getmy/top10playersInFrance_Global". The weekly variant differs by the word "Weekly" before
// "In".
Request<Ranks> ApiRest::getTop10PlayerInMyCountry(Text countryName) {
  return Get<Ranks>("rank/getmy/top10playersIn{}_Global", countryName);
}

Request<Ranks> ApiRest::getTop10PlayersRankWeekly() { return Get<Ranks>("rank/getmy/top10playersWeekly_Global"); }

Request<Ranks> ApiRest::getTop10InCountryWeeklyRanks(Text countryName) {
  return Get<Ranks>("rank/getmy/top10playersWeeklyIn{}_Global", countryName);
}

Request<Ranks> ApiRest::getCountryRanks() { return Get<Ranks>("rank/getmy/top10countries_Global"); }

Request<Ranks> ApiRest::getPlayersRank() { return Get<Ranks>("rank/getmy/top10players_Global"); }

// The two last-season names are not formed alike: this one ends in "Top100Ranks", the one for
// countries in "Top100". Neither can be derived from the other.
Request<Ranks> ApiRest::getLastSeasonPlayersRank() {
  return Get<Ranks>("rank/getmyold/lastSeasonPlayersRankTop100Ranks");
}

Request<Ranks> ApiRest::getLastSeasonCountriesRank() {
  return Get<Ranks>("rank/getmyold/lastSeasonCountriesRankTop100");
}

// The tutorial calls send no player id, so they can be built before one is stored.
Request<Player> ApiRest::getTutorialFightPlayer() { return Get<Player>("tutorial/player"); }

Request<Ai> ApiRest::getTutorialFightAi() { return Get<Ai>("tutorial/ai"); }

Request<Characters> ApiRest::getTutorialCharacters() { return Get<Characters>("tutorial/starters"); }

Request<Localizations> ApiRest::getLanguages() { return Get<Localizations>("localization/languages"); }

Request<Translation> ApiRest::getTranslation(Text id) { return Get<Translation>("localization/translation/{}", id); }

Request<bool> ApiRest::needsUpdate(Text currentVersion) { return Get<bool>("debug/needsupdate/{}", currentVersion); }

// The message goes into the body and not into the path, so it needs no encoding for the route.
Request<bool> ApiRest::loadError(Text error) {
  return Post<bool>("debug/loaderror", Body_DebugError{PlayerId(), error});
}

Request<bool> ApiRest::addBelt(Text beltId) {
  return Post<bool>("debug/addbelt", Body_DebugAddBelt{PlayerId(), beltId});
}

// Despite its name this is a POST, and its answer is read as a Reward, not as a Chest.
Request<Reward> ApiRest::getChest(Text type) {
  return Post<Reward>("debug/addchest", Body_DebugAddChest{PlayerId(), type});
}

Request<Reward> ApiRest::addMedal() { return Post<Reward>("debug/addmedal", Body_SingleId{PlayerId()}); }
