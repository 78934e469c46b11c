// The player's account and fighter.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fight/model/fighter_base.h"

class Chest;
class MyAbilities;
class Reward;

/// The game changes this record first and confirms with the server afterwards. Times are seconds since 1970.
class Player final : public FighterBase {
 public:
  /// Amounts of the three particles that upgrade cards: spark, drop and leaf, in that order.
  using ParticleCounts = std::array<int, 3>;

  Player() = default;
  /// A new player with the starting balances.
  Player(std::string playerId, std::string name, std::string idCharacter, std::string countryName, int myRankInCountry,
         std::string platform);

  // Identity.
  const std::string& getPlayerId() const { return playerId; }
  /// An account that is linked to game services takes their id.
  Player& changePlayerId(const std::string& newId);
  const std::string& getName() const { return name; }
  const std::string& getCountryName() const { return countryName; }
  Player& changeCountry(std::string newCountryName);
  bool wasBetaTester() const { return isBetaTester; }
  bool wasHallOfFame() const { return isBetaHallOfFame; }

  // Balances. A particle goes by its own word or its element's; a word that names nothing does nothing.
  int getSpark() const { return spark; }
  int getDrop() const { return drop; }
  int getLeaf() const { return leaf; }
  int getRock() const { return rock; }
  int getDiamond() const { return diamond; }
  int getParticlesByType(std::string_view type) const;
  bool hasMoney(double cost, std::string_view valute) const;
  bool hasParticles(int enchantCost, bool fire, bool water, bool wind) const;
  bool doesntHaveAny(int enchantCost) const;
  /// Takes the whole part of the cost. Balances have no floor, so check first.
  Player& takeMoney(double cost, std::string_view valute);
  void takeMoney(int enchantCost, bool fire, bool water, bool wind);
  void addParticle(int count, std::string_view valute);
  void addParticle(const Ref<Reward>& valute);
  void addParticles(const std::vector<Ref<Reward>>& valutes);
  void addParticles(const ParticleCounts& count, bool isFire, bool isWater, bool isWind);
  /// Negative when there is more than enough; -666 for anything but fire, water and wind.
  int getMissingPrice(int cost, std::string_view valute) const;
  ParticleCounts getMissingPrice(int cost, bool isFire, bool isWater, bool isWind) const;

  // Keys and chests.
  /// Adds the keys that have grown back, and starts or stops their timer.
  Player& refreshKeys();
  /// The count for the key bar, which shows at most 4.
  int getKey() const;
  void resetKeys() { key = maxKeys; }
  bool isKeyOnTimer() const { return keyOnTimer; }
  /// The seconds to the next key, as of the last refresh.
  int getCurrentTimeKey() const { return currentTimeKey; }
  bool hasKeys(const Ref<Chest>& chest) const;
  bool hasDiamonds(const Ref<Chest>& chest) const;
  /// Whether the free chest is due. Asking takes it, and the wait starts again: a question's name, kept as the name
  /// by which the free chest's rules know it.
  bool isFreeChestSlot();
  std::int64_t getLastFreeChestTime() const { return lastFreeChestTime; }
  int getFreeChestTimeLeft() const { return freeChestTimeLeft; }
  /// Steps on in the order of chests.
  int getNextChestIndex();
  int getLastChest() const { return lastChest; }

  // Counters, medals and ranks.
  Player& increaseWins();
  Player& increaseLosses();
  Player& increaseTimesLoggedIn();
  int getWins() const { return wins; }
  int getLosses() const { return losses; }
  int getTotalGames() const;
  int getTimesLogged() const { return timesLogged; }
  Player& increaseMedals(int count);
  int getMedals() const { return medals; }
  void increaseMedalsForMedalChest(int count);
  Player& consumeMedalsForMedalChest(int count);
  int getMedalsForMedalChest() const { return medalsForMedalChest; }
  int getMyThisWeekMedals() const;
  int getMyThisSeasonMedals() const;
  Player& setRanks(int myPlayerRank, int countryRank);
  int getMyRank() const { return myRank; }
  int getMyCountryRank() const { return myCountryRank; }
  int getMyRankInCountry() const { return myRankInCountry; }

  // The belt.
  const std::string& getBelt() const { return belt; }
  const std::string& getLastBelt() const { return lastBelt; }
  std::string getBeltUpperCase() const;
  std::string getNextBeltUpperCase() const;
  Color GetNextBeltColor() const;
  bool isWhiteBelt() const;
  bool playerLowLvl() const;
  bool isTutorialPhase() const;
  bool hasPresets() const;
  bool hasSpecialOffer() const;
  Player& getNewBelt();
  void setBeltBorders(int bottom, int top);
  int getBeltBottomBorder() const { return beltBottomBorder; }
  int getBeltTopBorder() const { return beltTopBorder; }

  // Whether a kind of tournament is still to be explained. Checking it off lasts until the player is reloaded.
  bool getFirstTimeChallenge() const { return firstTimeChallenge; }
  bool getFirstTimeSurvival() const { return firstTimeSurvival; }
  bool getFirstTimeBoss() const { return firstTimeBoss; }
  void checkFirstTimeChallenge() { firstTimeChallenge = false; }
  void checkFirstTimeSurvival() { firstTimeSurvival = false; }
  void checkFirstTimeBoss() { firstTimeBoss = false; }

  // Equipment.
  const std::string& getIdCharacter() const { return idCharacter; }
  const std::string& getElement() const { return element; }
  Player& setElement(std::string newElement);
  Player& equipCharacter(const Ref<Character>& character);
  void changePreset(std::string presetId) { activePresetId = std::move(presetId); }
  const std::string& getActivePreset() const { return activePresetId; }
  /// The ids of the four equipped copies.
  std::vector<std::string>& getActiveAbilities() { return activeAbilities; }
  Player& swapAbility(const Ref<Ability>& ability, int row);
  Player& swapAbility(const Ref<Ability>& ability, std::string_view rowstring);
  /// Whether any copy of a move is equipped.
  bool hasActiveAbility(std::string_view moveId) const;
  bool hasActiveAbility(const Ref<Ability>& abilityForEquiping) const;
  bool hasActiveAbilityFullId(std::string_view copyId) const;
  bool hasActiveAbilities(const std::vector<std::string>& moveIds) const;
  /// Equips the owned copies that the ids name. One that is not owned leaves its slot empty.
  Player& calculateActiveAbilities(const Ref<MyAbilities>& myAbilities);
  void enchantActiveAbility(std::string_view copyId, std::string_view enchantType);
  void disEnchantActiveAbility(std::string_view copyId);
  int activeEnchanted() const;
  void enchantBlock() { increaseBlockLvl(); }
  /// The rocks that the next block upgrade costs.
  int getBlockCost() const;
  int getBlockMax() const { return int(blockCost.size()); }

  // Derived values keep what the server sent until they are calculated. The getters calculate one that is 0 or empty.
  Player& calculateOther();
  Player& calculateFlag();
  Player& calculateMedalsCountForNextLvl();
  Player& calculateNumberOfProgression();
  int getLvl();
  const std::string& getFlag();
  int getMedalsInNewLvl();
  /// How far through the belt the player is; not finite when its borders are equal.
  double getNumberOfProgression();
  int getPerfrectBlockDistanceBonus();
  int getPerfrectBlockSpeedBonus();
  const std::string& getPreviewName();
  const std::string& getPreviewCountryName();

  /// An element's strength as the fight and the player card show it.
  int getFinalValue(std::string_view elementWord);
  Player& calculateFinalValues();
  /// An element's strength on the scale of the customization screen's bars.
  int getFinalBonus(std::string_view elementWord);
  Player& calculateFinalBonuses();

 private:
  static constexpr int kLongestName = 14;
  static constexpr int kLongestCountryName = 17;

  void Describe(Fields& fields) override;

  /// The balance that can be spent under a word, if there is one.
  static int Player::*balanceOf(std::string_view valute);
  void addKeys(int count);

  /// A text cut to a length, the dots included.
  static std::string Shortened(const std::string& text, int longest);
  void calculateLvl();
  void calculateMedalsInNewLvl();
  void calculatePerfectBlockDistanceBonus();
  void calculatePerferctBlockSpeedBonus();
  void calculatePreviewName();
  void calculatePreviewCountryName();

  int getFireValue() { return calculateFinalValues().fireValue; }
  int getWaterValue() { return calculateFinalValues().waterValue; }
  int getWindValue() { return calculateFinalValues().windValue; }
  int getEarthValue() { return calculateFinalValues().earthValue; }
  int getFireBonusUI() { return calculateFinalBonuses().fireBonus; }
  int getWaterBonusUI() { return calculateFinalBonuses().waterBonus; }
  int getWindBonusUI() { return calculateFinalBonuses().windBonus; }
  int getEarthBonusUI() { return calculateFinalBonuses().earthBonus; }

  std::string playerId;
  std::string name;
  int myRank = 0;
  int myCountryRank = 0;
  int myRankInCountry = 0;
  int wins = 0;
  int losses = 0;
  std::string idCharacter;
  std::vector<std::string> activeAbilities;
  std::vector<int> blockCost;

  int spark = 0;
  int drop = 0;
  int leaf = 0;
  int rock = 0;
  int diamond = 0;

  int key = 0;
  int maxKeys = 0;
  bool keyOnTimer = false;
  /// When the running interval began.
  std::int64_t lastKey = 0;
  int keyDuration = 0;
  int currentTimeKey = 0;
  bool freeChestSlot = false;
  std::int64_t lastFreeChestTime = 0;
  int freeChestTimeLeft = 0;

  int medals = 0;
  int medalsForMedalChest = 0;
  int timesLogged = 0;
  std::string countryName;
  std::string lastBelt;
  int lastChest = 0;
  std::string element;
  int lvl = 0;
  std::string belt;
  std::string flag;
  double numberOfProgression = 0;
  int perfrectBlockDistanceBonus = 0;
  int perfrectBlockSpeedBonus = 0;
  std::string previewName;
  std::string previewCountryName;
  bool claimedBetaReward = false;
  bool isBetaTester = false;
  bool isBetaHallOfFame = false;
  std::string activePresetId;
  int beltBottomBorder = 0;
  int beltTopBorder = 0;
  int medalsCountForNextLvl = 0;
  int medalsInNewLvl = 0;
  std::string platform;

  bool fbConnected = false;
  std::string fbId;
  std::string fbName;
  std::string fbGender;
  std::string fbEmail;
  int thisWeekStartMedals = 0;
  int seasonOneMedals = 0;

  int fireValue = 0;
  int waterValue = 0;
  int windValue = 0;
  int earthValue = 0;
  /// The bars' numbers, not the fighter's multipliers of the same names.
  int fireBonus = 0;
  int waterBonus = 0;
  int windBonus = 0;
  int earthBonus = 0;
  bool firstTimeChallenge = true;
  bool firstTimeSurvival = true;
  bool firstTimeBoss = true;
};
