// The whole state of the client, as the game server last delivered it.
#pragma once

#include <string>

#include "host/core/ref.h"

class Abilities;
class Ability;
class Ai;
class AisHolder;
class BeltTournaments;
class Challenges;
class Character;
class Characters;
class Chats;
class ChestDeffinitions;
class ChestPreviewItems;
class ChestRow;
class Comics;
class Countries;
class Elixir;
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
class Presets;
class Ranks;
class RewardsDaily;
class Shop;
class Skin;
class Skins;
class Tips;
class TournamentsInfo;
class Translation;
class TranslationDefaults;
template <class T>
class ItemCollection;
template <class T>
class SetSections;
template <class T>
class SetSectionsBar;

/// Every field is empty until it is loaded. A load replaces a field's object; between loads the game changes the
/// objects in place. Main thread only.
class MDomainCache {
 public:
  MDomainCache() = delete;

  // The fighters.
  static inline Ref<Player> player;
  /// The opponent of the fight that is being loaded or played.
  static inline Ref<Ai> currentAi;
  /// The opponent's abilities as the fight console assembles them.
  static inline Ref<Abilities> tempAiAbilities;
  static inline Ref<Player> tutorialPlayer;
  static inline Ref<Ai> tutorialAi;

  // What the player owns and has reached.
  static inline Ref<MyAbilities> myAbilities;
  static inline Ref<Skins> myBelts;
  static inline Ref<Characters> myCharacters;
  static inline Ref<MyChests> myChests;
  static inline Ref<RewardsDaily> myDailyRewards;
  static inline Ref<FreeChests> myFreeChests;
  static inline Ref<MedalChests> myMedalChests;
  static inline Ref<Elixirs> myElixirs;
  static inline Ref<Skins> mySkins;
  static inline Ref<BeltTournaments> myTournaments;
  static inline Ref<TournamentsInfo> myTournamentsInfo;
  static inline Ref<AisHolder> myAis;
  static inline Ref<Gifts> myGifts;
  static inline Ref<KAchievements> myAchievements;
  static inline Ref<Presets> myPresets;
  static inline Ref<Medals> myMedals;

  // The catalogues as the server sends them, a pool for each belt.
  static inline Ref<ChestDeffinitions> chestDeffinitions;
  static inline Ref<Skins> allBelts;
  static inline Ref<ItemCollection<Skins>> poolSkins;
  static inline Ref<ItemCollection<ItemCollection<Character>>> poolCharacters;
  static inline Ref<ItemCollection<Abilities>> poolAbilities;

  // The catalogues as the content boxes show them.
  static inline Ref<SetSections<Skin>> allSkins;
  static inline Ref<SetSectionsBar<Ability>> allAbilities;
  static inline Ref<SetSections<Character>> allCharacters;
  static inline Ref<SetSections<Elixir>> allElixirs;

  static inline Ref<Shop> shop;
  static inline Ref<ChestPreviewItems> shopChestPreview;

  // The rankings.
  static inline std::string rankResetDate;
  static inline Ref<Ranks> playersRanks;
  static inline Ref<Ranks> countriesRanks;
  static inline Ref<Ranks> playersRankInCountry;
  static inline Ref<Ranks> playersRankInCountryWeekly;
  static inline Ref<Ranks> playersWeeklyRanks;
  static inline Ref<Ranks> lastWeekRanks;
  static inline Ref<Ranks> lastWeekRanksByCountry;
  static inline Ref<Ranks> lastSeasonPlayerRanks;
  static inline Ref<Ranks> lastSeasonPlayerRanksInCountry;
  static inline Ref<Ranks> lastSeasonCountriesRanks;

  static inline Ref<Localizations> localizations;

  // Tables that are built into the game.
  static inline Ref<Countries> countries;
  static inline Ref<Comics> myComics;
  static inline Ref<Tips> tips;

  // Nothing loads these, so they stay empty.
  static inline Ref<Ai> playerAi;
  static inline Ref<Notifications> myNotifications;
  static inline Ref<Challenges> myChallenges;
  static inline Ref<Chats> myChats;
  static inline Ref<Players> myFriends;
  static inline Ref<ItemCollection<ChestRow>> chestOrder;
  static inline Ref<Translation> lngDefaults;
  static inline Ref<TranslationDefaults> lng;
};
