// Every operation of the game server's REST interface.
#pragma once

#include <string>

#include "net/rest/request.h"

// Declarations are enough here, because the signatures below only name these types inside Request
// and ListOf. Code that reads the contents of an answer has to include the header of that type
// itself, and this header stays cheap to include.
class Abilities;
class Ai;
class AisHolder;
class BeltTournaments;
class Characters;
class Chest;
class ChestDeffinition;
class Elixirs;
class FreeChests;
class Gifts;
class KAchievements;
class Localizations;
class MedalChests;
class Medals;
class MyAbilities;
class MyChests;
class Player;
class PlayerExists;
class PlayerInit;
class PlayerWonBelt;
class PoolCharacters;
class Presets;
class Ranks;
class Reward;
class RewardsDaily;
class ServerLocations;
class Shop;
class Skins;
class Translation;
// Declared as a struct and passed by reference, so its definition is needed only where fbConnect
// reads the fields.
struct FacebookUser;
template <class T>
class ItemCollection;

// T is the type the answer is read as, not the type of what is sent; the body type of a POST stays
// hidden in the implementation. Since this is a Ref it can be null, and startChestChanneling does
// return null.
template <class T>
using Request = Ref<MRequest<T>>;

/// Each builds a request for the stored player, ready to be sent. Main thread only.
class ApiRest {
 public:
  // Everything is static, so there is no object to create and nothing to keep between calls.
  ApiRest() = delete;

  using Text = const std::string&;

  // The bundles.
  static Request<PlayerInit> getAllPlayerCollections();
  static Request<PlayerWonBelt> getWonBeltCollections();
  // Answers with a whole PlayerInit, the type getAllPlayerCollections gives, so the caller can
  // take in the new state without a second request.
  static Request<PlayerInit> addBeltWithRewards(Text belt);

  // Servers.
  static Request<bool> ping();
  static Request<ServerLocations> getServerList();
  static Request<ServerLocations> getAllServerList();

  // Accounts. Another player is looked up at the server of that name, or at the chosen one when there is none.
  static Request<PlayerExists> playerExists();
  // Checks a name from the caller; the stored player id is not sent.
  static Request<PlayerExists> usernameExists(Text username, Text ipAddress);
  // This call and the two after it work on the ids passed in and not on the stored player, so the
  // caller must keep the argument order right: the ids are plain strings and a swap would compile.
  static Request<bool> overrideAccount(Text currentId, Text serviceId);
  static Request<bool> removeNewAccount(Text currentId);
  static Request<bool> serviceConnect(Text oldId, Text newId);
  // Carries no player id. The platform is added by the implementation.
  static Request<Player> createNewPlayer(Text name, Text idCharacter, Text countryName);
  static Request<Player> getMyPlayer();
  // Gives the same type as getMyPlayer but uses a route of its own, so the two are separate
  // operations on the server.
  static Request<Player> getMyPlayerView();
  static Request<Player> viewProfile(Text server, Text id);
  static Request<Medals> viewMedals(Text server, Text id);
  static Request<bool> changeCountry(Text newCountryName);
  static Request<bool> fbConnect(const FacebookUser& user);

  // Abilities, characters, skins and belts.
  static Request<bool> enchantAbility(Text gem, Text idAbility, int abRow);
  static Request<bool> enchantBlock();
  static Request<bool> disenchant(Text idAbility, int abRow);
  static Request<bool> convert(Text idAbility, int abRow, Text enchantment);
  static Request<MyAbilities> getMyAbilities();
  static Request<ListOf<Abilities>> getAllAbilities();
  // `valute` matters only when `isDiamond` is false; otherwise it is left out of the request. The
  // same holds for buyCharacter, buySkin and buyElixir.
  static Request<bool> buyAbility(Text abilityId, Text valute, bool isDiamond);
  static Request<bool> characterEnchant(Text charId);
  static Request<Characters> getMyCharacters();
  static Request<ListOf<PoolCharacters>> getAllCharacters();
  static Request<bool> buyCharacter(Text characterId, Text valute, bool isDiamond);
  static Request<bool> skinEnchant(Text skinId);
  static Request<Skins> getMySkins();
  static Request<ListOf<Skins>> getAllSkins();
  static Request<bool> buySkin(Text skinId, Text valute, bool isDiamond);
  /// `type` is "ability" (`idOff` is then the row), "character" (`idOff` is "null") or "skin".
  static Request<bool> equip(Text idOn, Text idOff, Text type);
  /// The server binds it to the character in use.
  static Request<bool> bindSkin(Text idSkin, Text idCharacter, Text idOff);
  static Request<Skins> getAllBelts();
  static Request<Skins> getMyBelts();

  // Chests.
  static Request<MyChests> getMyChests();
  static Request<Reward> acceptItem(Text slotId, int slotRow);
  static Request<Chest> buyChest(Text chestType);
  // Neither unlock call carries a price or an amount. The method chosen decides the means of
  // payment and the slot id is all that is sent besides the player.
  static Request<bool> unlockWithDiamonds(Text slotId);
  static Request<bool> unlockWithKeys(Text slotId);
  /// Only the socket transports have this operation, so it gives no request.
  static Request<bool> startChestChanneling(Text slotId);
  static Request<FreeChests> getMyFreeChests();
  static Request<Reward> getItemFreeChest(Text slotId, int slotRow);
  static Request<MedalChests> getMyMedalChests();
  static Request<Reward> getItemMedalChest(Text slotId, int slotRow);
  // Sends no player id, like the other getAll calls, so the answer is not asked for on behalf of
  // one player.
  static Request<ListOf<ChestDeffinition>> getAllChestDeffinitions();

  // Daily rewards, gifts and achievements.
  static Request<RewardsDaily> getMyDailyRewards();
  static Request<Reward> claimDailyReward(Text dailyRewardId);
  static Request<Gifts> getMyGifts();
  static Request<Reward> openGift(Text giftId);
  static Request<KAchievements> getMyAchievements();
  // Pass the id with underscores; on an iPhone they are turned into dashes before sending.
  static Request<Reward> claimAchievement(Text achievementId);

  // The shop.
  static Request<Shop> getShop();
  static Request<bool> buyValute(Text type, int amount, bool isAd);
  // Carries three amounts in one request, where buyValute carries one amount and names its type.
  static Request<bool> buyValutes(int sparkAmount, int dropAmount, int leafAmount, bool isAd);
  static Request<bool> buyParticleBundle(Text belt, int index);
  static Request<Chest> redeemChest(Text chestType);
  // The answer is a collection, so one code can give several rewards.
  static Request<ItemCollection<Reward>> redeemCode(Text code);

  // Elixirs.
  static Request<Elixirs> getMyElixirs();
  static Request<bool> buyElixir(Text elixirId, Text valute, bool isDiamond);
  // The six use... calls share one route and pack their arguments into a single text. The order of
  // the parts is fixed in the implementation, so a new elixir needs its own packing there.
  static Request<bool> useLoseElixir(Text elixirId, Text tournamentId, int oldProgress, Text belt);
  static Request<bool> useUnlockTournamentElixir(Text elixirId, Text tournamentId, Text belt);
  static Request<Reward> useRerollItemElixir(Text elixirId, Text slotId, int slotRow);
  static Request<Chest> useUpgradeChestElixir(Text elixirId, Text slotId);
  static Request<bool> useTimeReduceElixir(Text elixirId, Text slotId);
  // Null entries are skipped, and each remaining one contributes its type and count.
  static Request<bool> useWinBonusElixir(Text elixirId, const ListOf<Reward>& particles);

  // Tournaments, presets, medals and opponents.
  static Request<BeltTournaments> getMyTournaments();
  static Request<ItemCollection<Reward>> wonMatch(Text tournamentId, Text belt);
  static Request<bool> loseMatch(Text tournamentId, Text belt);
  static Request<Presets> getMyPresets();
  // Takes the id as text, while unlockPreset takes a number and converts it.
  static Request<bool> changePreset(Text id);
  static Request<bool> unlockPreset(int id);
  // Equals getPlayerMedals called with the stored player id.
  static Request<Medals> getMyMedals();
  static Request<Medals> getPlayerMedals(Text playerId);
  static Request<AisHolder> getMyAis();
  // The stored player id is put in front of these five values in the path.
  static Request<Ai> getAi(Text belt, Text idTournament, Text currentAiLvl, int progress, Text element);

  // Rankings.
  static Request<std::string> getRankResetDate();
  static Request<Ranks> getLastWeekPlayerRanks();
  // Takes the country from the caller instead of reading it from the cached player, as do the two
  // top-ten calls by country.
  static Request<Ranks> getLastWeekPlayersInCountryRanks(Text countryName);
  static Request<Ranks> getTop10PlayerInMyCountry(Text countryName);
  static Request<Ranks> getTop10PlayersRankWeekly();
  static Request<Ranks> getTop10InCountryWeeklyRanks(Text countryName);
  static Request<Ranks> getCountryRanks();
  static Request<Ranks> getPlayersRank();
  static Request<Ranks> getLastSeasonPlayersRank();
  static Request<Ranks> getLastSeasonCountriesRank();

  // The tutorial and languages.
  static Request<Player> getTutorialFightPlayer();
  static Request<Ai> getTutorialFightAi();
  static Request<Characters> getTutorialCharacters();
  static Request<Localizations> getLanguages();
  static Request<Translation> getTranslation(Text id);

  // Versions, error reports and development aids.
  static Request<bool> needsUpdate(Text currentVersion);
  static Request<bool> loadError(Text error);
  static Request<bool> addBelt(Text beltId);
  // Changes data on the server although it is called get: the request is a POST.
  static Request<Reward> getChest(Text type);
  static Request<Reward> addMedal();
};
