// The start-up bundle: everything about the player, beside the player's own record, in one answer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "domain/model/record.h"

// Declarations are enough here because the members hold these types through Ref. Code that uses
// the objects themselves has to include their own headers, as player_init.cpp does.
class Abilities;
class AisHolder;
class BeltTournaments;
class Characters;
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
class PoolCharacters;
class Presets;
class Ranks;
class RewardsDaily;
class Shop;
class Skins;
class TournamentsInfo;

/// A part that the answer lacks is absent. The loader decides which parts it can do without.
class PlayerInit final : public Record {
 public:
  // The optional keeps a list that was not sent apart from one that was sent empty. Test it before
  // use; the entries inside were checked for null by AfterRead.
  template <class T>
  using List = std::optional<std::vector<Ref<T>>>;

  // The getters return references to the members, not copies, so a reference must not outlive this
  // bundle. Copy the Ref to keep a part for longer, and test it first, since the part may be
  // absent.
  const Ref<RewardsDaily>& getMyDailyRewards() const { return myDailyRewards; }
  const Ref<MyChests>& getMyChests() const { return myChests; }
  const Ref<Skins>& getMySkins() const { return mySkins; }
  const Ref<Skins>& getMyBelts() const { return myBelts; }
  const Ref<Characters>& getMyCharacters() const { return myCharacters; }
  const Ref<MyAbilities>& getMyAbilities() const { return myAbilities; }
  const List<ChestDeffinition>& getChestDeffinitions() const { return chestDeffinitions; }
  const Ref<FreeChests>& getMyFreeChests() const { return myFreeChests; }
  const Ref<MedalChests>& getMyMedalChests() const { return myMedalChests; }
  const Ref<Elixirs>& getMyElixirs() const { return myElixirs; }
  const Ref<BeltTournaments>& getMyTournaments() const { return myTournaments; }
  const Ref<TournamentsInfo>& getMyTournamentsInfo() const { return myTournamentsInfo; }
  const Ref<AisHolder>& getMyAis() const { return myAis; }
  const Ref<KAchievements>& getMyAchievements() const { return myAchievements; }
  const Ref<Presets>& getMyPresets() const { return myPresets; }
  const Ref<Medals>& getMyMedals() const { return myMedals; }
  // The ten getters from here to getLastSeasonCountriesRanks share one type, so the compiler will
  // not notice if two of them are swapped. Check the scope and the period in the name when wiring
  // them up.
  const Ref<Ranks>& getPlayerRanks() const { return playerRanks; }
  const Ref<Ranks>& getCountriesRanks() const { return countriesRanks; }
  const Ref<Ranks>& getPlayerWeeklyRanks() const { return playerWeeklyRanks; }
  const Ref<Ranks>& getPlayerInCountryRanks() const { return playerInCountryRanks; }
  const Ref<Ranks>& getPlayerInCountryWeeklyRanks() const { return playerInCountryWeeklyRanks; }
  const Ref<Ranks>& getLastWeekPlayerWeeklyRanks() const { return lastWeekPlayerWeeklyRanks; }
  const Ref<Ranks>& getLastWeekPlayerInCountryWeeklyRanks() const { return lastWeekPlayerInCountryWeeklyRanks; }
  const Ref<Ranks>& getLastSeasonPlayersRanks() const { return lastSeasonPlayersRanks; }
  const Ref<Ranks>& getLastSeasonPlayersRanksInCountry() const { return lastSeasonPlayersRanksInCountry; }
  const Ref<Ranks>& getLastSeasonCountriesRanks() const { return lastSeasonCountriesRanks; }
  // The one part held as plain text. It is passed on as received, without being parsed here, and
  // an absent date looks the same as an empty one.
  const std::string& getRankResetDate() const { return rankResetDate; }
  const Ref<Gifts>& getMyGifts() const { return myGifts; }
  const Ref<Shop>& getMyShop() const { return myShop; }
  const List<Abilities>& getAllAbilities() const { return allAbilities; }
  // A list of Skins objects, whereas getAllBelts gives a single Skins object. The two are
  // therefore walked differently and only this one can be an empty optional.
  const List<Skins>& getAllSkins() const { return allSkins; }
  const Ref<Skins>& getAllBelts() const { return allBelts; }
  const List<PoolCharacters>& getAllCharacters() const { return allCharacters; }
  const Ref<Localizations>& getLanguages() const { return languages; }

 private:
  // Private because these are steps of reading a record, reached through the Record base rather
  // than called by users of the bundle. From outside, the bundle offers nothing but getters.
  void Describe(Fields& fields) override;
  void AfterRead() override;

  // Each member has the same name as its key in Describe. When renaming a member, leave the key
  // text alone, because that is what the answer is matched against.
  Ref<RewardsDaily> myDailyRewards;
  Ref<MyChests> myChests;
  Ref<Skins> mySkins;
  Ref<Skins> myBelts;
  Ref<Characters> myCharacters;
  Ref<MyAbilities> myAbilities;
  List<ChestDeffinition> chestDeffinitions;
  Ref<FreeChests> myFreeChests;
  Ref<MedalChests> myMedalChests;
  Ref<Elixirs> myElixirs;
  Ref<BeltTournaments> myTournaments;
  Ref<TournamentsInfo> myTournamentsInfo;
  Ref<AisHolder> myAis;
  Ref<KAchievements> myAchievements;
  Ref<Presets> myPresets;
  Ref<Medals> myMedals;
  Ref<Ranks> playerRanks;
  Ref<Ranks> countriesRanks;
  Ref<Ranks> playerWeeklyRanks;
  Ref<Ranks> playerInCountryRanks;
  Ref<Ranks> playerInCountryWeeklyRanks;
  Ref<Ranks> lastWeekPlayerWeeklyRanks;
  Ref<Ranks> lastWeekPlayerInCountryWeeklyRanks;
  Ref<Ranks> lastSeasonPlayersRanks;
  Ref<Ranks> lastSeasonPlayersRanksInCountry;
  Ref<Ranks> lastSeasonCountriesRanks;
  std::string rankResetDate;
  Ref<Gifts> myGifts;
  Ref<Shop> myShop;
  // From here on come the lists and collections whose names begin with all, next to the player's
  // own above. Mind the mixed shapes: allBelts is a Ref, while allAbilities, allSkins and
  // allCharacters are optional vectors.
  List<Abilities> allAbilities;
  List<Skins> allSkins;
  Ref<Skins> allBelts;
  List<PoolCharacters> allCharacters;
  Ref<Localizations> languages;
};
