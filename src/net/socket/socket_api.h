// Every operation of the socket transports, as the request that carries it. Each request's fields are those of its
// line: the command word, the word of the answer's kind, then the arguments.
#pragma once

#include <string>

#include "net/socket/socket_requests.h"

class Abilities;
class Ai;
class AisHolder;
class BeltTournaments;
class Characters;
class Chat;
class Chats;
class Chest;
class ChestDeffinition;
class RewardsDaily;
class Elixirs;
class FreeChests;
class Gifts;
class KAchievements;
class Localizations;
class MedalChests;
class Medals;
class MyAbilities;
class MyChests;
class Notifications;
class Player;
class Players;
class PoolCharacters;
class Presets;
class Ranks;
class Reward;
class ServerLocations;
class Shop;
class Skins;
class Translation;
class TournamentsInfo;
struct FacebookUser;
template <class T>
class ItemCollection;

/// The belt of the player in the cache, which the catalogue requests carry.
std::string PlayerBelt();

/// The operations that both socket transports share. `Request` is `MLineRequest` or `MServerRequest`. Building a
/// request sends nothing; the call that holds it sends it. Main thread only, as they read the stored identity.
template <template <class> class Request>
class SocketApi {
 public:
  SocketApi() = delete;

  using Text = const std::string&;
  /// Held as the request that every call's `Send` takes; the line or text is on the `Request` itself.
  template <class T>
  using Made = Ref<MRequest<T>>;

  // Abilities, characters, skins and belts.
  static Made<bool> enchantAbility(Text gem, Text idAbility, int abRow);
  static Made<bool> enchantBlock();
  static Made<bool> disenchant(Text idAbility, int abRow);
  static Made<MyAbilities> getMyAbilities();
  static Made<ListOf<Abilities>> getAllAbilities(Text belt);
  static Made<Characters> getMyCharacters();
  static Made<ListOf<PoolCharacters>> getAllCharacters(Text belt);
  static Made<bool> equip(Text idOn, Text idOff, Text type);
  static Made<bool> bindSkin(Text idSkin, Text idCharacter, Text idOff);
  static Made<ListOf<Skins>> getAllSkins(Text belt);
  static Made<Skins> getAllBelts();
  static Made<Skins> getMyBelts();
  static Made<Skins> getMySkins();

  // Chests.
  static Made<bool> startChestChanneling(Text slotId);
  static Made<Reward> acceptItem(Text slotId, int slotRow);
  static Made<Chest> buyChest(Text chestType);
  static Made<Chest> redeemChest(Text chestType);
  static Made<MyChests> getMyChests();
  static Made<bool> unlockWithDiamonds(Text slotId);
  static Made<bool> unlockWithKeys(Text slotId);
  static Made<Reward> getItemFreeChest(Text slotId, int slotRow);
  static Made<Reward> getItemMedalChest(Text slotId, int slotRow);
  static Made<MedalChests> getMyMedalChests();
  static Made<FreeChests> getMyFreeChests();
  static Made<Chest> getChest(Text type);

  // The shop and elixirs.
  static Made<bool> buyCharacter(Text characterId, Text valute);
  static Made<bool> buyElixir(Text elixirId, Text valute);
  static Made<bool> buySkin(Text skinId, Text valute);
  static Made<bool> buyValute(Text type, int amount);
  static Made<Shop> getShop();
  static Made<Elixirs> getMyElixirs();
  static Made<bool> useLoseElixir(Text elixirId, Text tournamentId, int oldProgress, Text belt);
  static Made<bool> useUnlockTournamentElixir(Text elixirId, Text tournamentId, Text belt);
  static Made<Reward> useRerollItemElixir(Text elixirId, Text slotId, int slotRow);
  static Made<Chest> useUpgradeChestElixir(Text elixirId, Text slotId);
  static Made<bool> useTimeReduceElixir(Text elixirId, Text slotId);
  static Made<bool> useWinBonusElixir(Text elixirId, const ListOf<Reward>& particles);
  static Made<ItemCollection<Reward>> redeemCode(Text code);

  // Accounts.
  static Made<bool> playerExists();
  static Made<bool> usernameExists(Text username);
  static Made<bool> overrideAccount(Text currentId, Text serviceId);
  static Made<bool> removeNewAccount(Text currentId);
  static Made<bool> serviceConnect(Text oldId, Text newId);
  static Made<Player> createNewPlayer(Text name, Text idCharacter, Text countryName);
  static Made<Player> getMyPlayer();
  static Made<Player> viewProfile();
  static Made<Player> viewProfile(Text playerId);
  static Made<bool> changeCountry(Text newCountryName);
  static Made<bool> fbConnect(const FacebookUser& facebookUser);

  // Tournaments, presets, medals and opponents.
  static Made<bool> complitedTutorial(Text step);
  static Made<bool> loseMatch(Text tournamentId, Text belt);
  static Made<bool> saveProgress(Text oldProgress, Text tournamentId, bool isAdd, Text belt);
  static Made<ItemCollection<Reward>> wonMatch(Text tournamentId, Text belt);
  static Made<Reward> claimAchievement(Text achievementId);
  static Made<bool> addBelt(Text beltId);
  static Made<BeltTournaments> getMyTournaments();
  static Made<KAchievements> getMyAchievements();
  static Made<Presets> getMyPresets();
  static Made<Medals> getMyMedals();
  static Made<Medals> getPlayerMedals(Text playerId);
  static Made<bool> changePreset(Text id);
  static Made<bool> unlockPreset(int id);
  static Made<AisHolder> getMyAis();
  static Made<Ai> getAi(Text belt, Text idTournament, Text currentAiLvl, int progress);
  static Made<Ai> getTestAi(Text id);
  static Made<Reward> addMedal();

  // Rankings.
  static Made<std::string> getRankResetDate();
  static Made<Ranks> getCountriesRankWeekly();
  static Made<Ranks> getMyCountryRanks(Text countryName);
  static Made<Ranks> getLastWeekCountryRanks();
  static Made<Ranks> getLastWeekRanks();
  static Made<Ranks> getPlayersRankWeekly();
  static Made<Ranks> getCountryRank();
  static Made<Ranks> getPlayersRank();

  // The tutorial.
  static Made<Player> getTutorialFightPlayer();
  static Made<Ai> getTutorialFightAi(bool isBoss);
  static Made<Characters> getTutorialCharacters();

  // Friends, messages, challenges and gifts.
  static Made<bool> addFriend(Text friendId);
  static Made<bool> acceptFriend(Text friendId);
  static Made<bool> declineFriend(Text friendId);
  static Made<Chat> getEarlierMessages(Text friendId);
  static Made<Chats> getAllMessages();
  static Made<bool> challengeFriend(Text friendId, Text chalangeType, Text bet);
  static Made<bool> wonChalange(Text chalangeId);
  static Made<bool> lostChalange(Text chalangeId);
  /// The client has never read its answer's kind, so this request is never answered.
  static Made<bool> getMyChallenges();
  static Made<Players> searchFriend(Text name);
  static Made<bool> sendGift(Text friendId, Text giftParams, Text type);
  static Made<Reward> openGift(Text giftId);
  static Made<Gifts> getMyGifts();
  static Made<Notifications> getMyNotifications();
  static Made<Players> getMyFriends();

  // Operations that the line protocol gained after its first table. Their answers' kinds are "dailyrewards",
  // "chestdeffinitions" and "tournamentsinfo" where no older word fits.
  static Made<bool> convert(Text idAbility, int abRow, Text enchantment);
  static Made<bool> buyValutes(int sparkAmount, int dropAmount, int leafAmount, bool isAd);
  static Made<RewardsDaily> getMyDailyRewards();
  static Made<ListOf<ChestDeffinition>> getAllChestDeffinitions();
  static Made<Ranks> getLastSeasonPlayersRank();
  static Made<Ranks> getLastSeasonCountriesRank();
  static Made<bool> ping();
  static Made<bool> buyAbility(Text abilityId, Text valute);
  static Made<bool> buyParticleBundle(Text belt, int index);
  static Made<TournamentsInfo> getMyTournamentsInfo();

  // Servers, languages, reports.
  static Made<bool> sendAnalytics(Text records);
  static Made<ServerLocations> getServerList();
  static Made<ServerLocations> getAllServerList();
  static Made<Localizations> getLanguages();
  static Made<Translation> getTranslation(Text id);
  static Made<bool> loadError(Text error);
  static Made<bool> needsUpdate(Text currentVersion);

 protected:
  /// `name` is what the answer comes back under; `async` only matters to the line protocol.
  template <class T>
  static Made<T> Build(const std::string& name, std::vector<std::string> fields, bool async = true);
};

/// The line protocol's requests.
class ApiServerOld final : public SocketApi<MLineRequest> {
 public:
  static Made<bool> skinEnchant(Text skinId);
  static Made<bool> characterEnchant(Text characterId);
};

/// The length-prefixed exchange's requests.
class ApiServer final : public SocketApi<MServerRequest> {
 public:
  /// Only the bare command word, with no kind of answer.
  static Made<Skins> getAllBelts();
  static Made<bool> endMyPlayer();
};
