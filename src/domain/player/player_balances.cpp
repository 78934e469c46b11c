// The player's particles, diamonds and keys.
#include <algorithm>

#include "chests/model/chest.h"
#include "chests/model/reward.h"
#include "domain/constants/constants.h"
#include "domain/constants/constants_valute.h"
#include "domain/player/player.h"
#include "host/core/clock.h"
#include "host/core/string_utils.h"

namespace {

constexpr int kKeysShown = 4;
constexpr int kFreeChestWait = 7200;
// Stands for no price at all. It is negative, so a caller has to test for it before treating the
// result of getMissingPrice as an amount.
constexpr int kUnknownPrice = -666;

}  // namespace

// Returns a pointer to member, so one lookup serves both reading and writing a balance. The word
// is compared after ElementToParticle has converted it. Medals are not among the balances here,
// and for them, as for an unknown word, the result is null, which callers test before applying it.
int Player::*Player::balanceOf(std::string_view valute) {
  const std::string word = CONSTANTS::ElementToParticle(valute);
  if (word == CONSTANTS_VALUTE::SPARK) return &Player::spark;
  if (word == CONSTANTS_VALUTE::DROP) return &Player::drop;
  if (word == CONSTANTS_VALUTE::LEAF) return &Player::leaf;
  if (word == CONSTANTS_VALUTE::ROCK) return &Player::rock;
  if (word == CONSTANTS_VALUTE::DIAMOND) return &Player::diamond;
  if (word == CONSTANTS_VALUTE::KEY) return &Player::key;
  return nullptr;
}

int Player::getParticlesByType(std::string_view type) const {
  if (type == CONSTANTS_VALUTE::MEDAL) return medals;
  const auto balance = balanceOf(type);
  return balance ? this->*balance : 0;
}

// The cost is compared unrounded: 10.5 is refused with a balance of 10, although takeMoney would
// debit just 10. An unknown currency is refused even at a cost of 0.
bool Player::hasMoney(double cost, std::string_view valute) const {
  const auto balance = balanceOf(valute);
  return balance && cost <= this->*balance;
}

// With no element chosen nothing would be missing and the comparison would hold, so the first test
// is what refuses that case.
bool Player::hasParticles(int enchantCost, bool fire, bool water, bool wind) const {
  return (fire || water || wind) && getMissingPrice(enchantCost, fire, water, wind) == ParticleCounts{};
}

// Compares the cost with the largest of the three: with 5, 9 and 3, a cost of 10 gives true and a
// cost of 9 gives false.
bool Player::doesntHaveAny(int enchantCost) const { return std::max({spark, drop, leaf}) < enchantCost; }

Player& Player::takeMoney(double cost, std::string_view valute) {
  const auto balance = balanceOf(valute);
  // The keys that have grown back are counted before the debit, as the server counts them; counted after it, a key
  // that grew while the bar was full would be kept, and the next one would come sooner than the server's.
  if (balance == &Player::key) refreshKeys();
  if (balance) this->*balance = ClampedDifference(this->*balance, TruncateToInt(cost));
  // The debit may have taken the bar below full. This second call then starts the timer at once,
  // instead of at whatever later moment the keys are next refreshed.
  if (balance == &Player::key) refreshKeys();
  return *this;
}

// Each chosen element pays the whole cost, not a share: 50 with fire and wind takes 50 from spark
// and 50 from leaf.
void Player::takeMoney(int enchantCost, bool fire, bool water, bool wind) {
  if (fire) spark = ClampedDifference(spark, enchantCost);
  if (water) drop = ClampedDifference(drop, enchantCost);
  if (wind) leaf = ClampedDifference(leaf, enchantCost);
}

void Player::addParticle(int count, std::string_view valute) {
  // Keys are caught before balanceOf, which also knows them, because a plain sum would skip the
  // cap and the timer handling in addKeys.
  if (strings::IsOneOf(valute, {CONSTANTS_VALUTE::KEY, "KEY", "keys"})) {
    addKeys(count);
  } else if (valute == CONSTANTS_VALUTE::MEDAL) {
    increaseMedals(count);
  } else if (const auto balance = balanceOf(valute)) {
    this->*balance = ClampedSum(this->*balance, count);
  }
}

void Player::addParticle(const Ref<Reward>& valute) { addParticle(valute->getCount(), valute->getType()); }

void Player::addParticles(const std::vector<Ref<Reward>>& valutes) {
  for (const Ref<Reward>& valute : valutes) addParticle(valute);
}

// The counts are in the order spark, drop, leaf, the same order in which getMissingPrice returns
// them.
void Player::addParticles(const ParticleCounts& count, bool isFire, bool isWater, bool isWind) {
  if (isFire) spark = ClampedSum(spark, count[0]);
  if (isWater) drop = ClampedSum(drop, count[1]);
  if (isWind) leaf = ClampedSum(leaf, count[2]);
}

// Unlike the overload for several elements, this one does not raise the difference to 0. The
// balance is applied just for the three listed particles, so a null pointer from balanceOf ends in
// kUnknownPrice.
int Player::getMissingPrice(int cost, std::string_view valute) const {
  const auto balance = balanceOf(valute);
  const bool upgradesCards = balance == &Player::spark || balance == &Player::drop || balance == &Player::leaf;
  return upgradesCards ? ClampedDifference(cost, this->*balance) : kUnknownPrice;
}

// An element that is not needed, or is well covered, reports 0: a cost of 50 for fire and water
// with 30 spark and 80 drop gives 20, 0, 0.
Player::ParticleCounts Player::getMissingPrice(int cost, bool isFire, bool isWater, bool isWind) const {
  const auto missing = [&](bool needed, int balance) {
    return needed ? std::max(ClampedDifference(cost, balance), 0) : 0;
  };
  return {missing(isFire, spark), missing(isWater, drop), missing(isWind, leaf)};
}

void Player::addKeys(int count) {
  key = std::min(ClampedSum(key, count), maxKeys);
  // Below the cap a running timer is left alone, so the progress towards the next key survives the
  // gift.
  if (key < maxKeys) return;
  keyOnTimer = false;
  lastKey = 0;
}

// Turns elapsed time into keys. With 3 keys of 10, an interval of 100, lastKey 1000 and now 1250,
// two keys have grown: key becomes 5, lastKey 1200 and currentTimeKey 50.
Player& Player::refreshKeys() {
  const std::int64_t now = CONSTANTS::CurrentTimeInSecounds();
  // A stopped timer grows nothing, and the test for zero keeps the division from failing.
  const std::int64_t grown = keyOnTimer && keyDuration != 0 ? (now - lastKey) / keyDuration : 0;
  if (grown >= 1 && key + grown < maxKeys) {
    key = int(key + grown);
    // The part of the next interval that has already run still counts.
    lastKey += keyDuration * grown;
  } else if (grown >= 1) {
    key = maxKeys;
    keyOnTimer = false;
  }

  // Starts a new interval whenever the bar is short of full and no timer runs, for example right
  // after a key was spent from a full bar.
  if (!keyOnTimer && key < maxKeys) {
    keyOnTimer = true;
    lastKey = now;
  }
  currentTimeKey = TruncateToInt(double(keyDuration + lastKey - now));
  return *this;
}

// Capped for display. hasKeys compares the uncapped balance.
int Player::getKey() const { return std::min(key, kKeysShown); }

bool Player::hasKeys(const Ref<Chest>& chest) const { return key >= chest->returnUnlockAmountKey(); }

bool Player::hasDiamonds(const Ref<Chest>& chest) const { return diamond >= chest->returnUnlockAmount(); }

// The question has a side effect: a true answer restarts the wait, so asking again right away
// gives false. Ask once for each chest to be granted. At exactly 0 seconds left the slot is still
// closed.
bool Player::isFreeChestSlot() {
  const int timeLeft = host::clock::SecondsUntil(lastFreeChestTime + kFreeChestWait);
  freeChestSlot = timeLeft < 0;
  freeChestTimeLeft = std::max(timeLeft, 0);
  if (freeChestSlot) lastFreeChestTime = CONSTANTS::CurrentTimeInSecounds();
  return freeChestSlot;
}

// Advances the stored position and then returns it, so each call moves on. With an order of 5,
// index 3 leads to 4 and 4 leads back to 0; an index beyond the end also returns to 0.
int Player::getNextChestIndex() {
  lastChest = lastChest >= CONSTANTS::CHEST_ORDER_SIZE - 1 ? 0 : lastChest + 1;
  return lastChest;
}
