/*
 * Describes what a random prize may hold: cards by rarity, elixirs by kind, or an amount of
 * currency. The base class checks the category and builds the id, both on construction and after
 * reading. Chances are whole percents, and a chance of 100 is what makes a rarity or kind count as
 * sure. Count texts are built from the bounds of the ranges, and thousands are shortened to decide
 * whether two bounds look alike.
 */
#include "chests/model/random_reward.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "domain/model/exceptions.h"
#include "domain/model/item_random_collection.h"
#include "host/core/random.h"
#include "host/core/string_utils.h"

namespace {

// SureCount divides a chance by this as whole numbers: 100 gives 1, while 0 to 99 give 0. With
// floating point its sums would become weighted means.
constexpr int kSure = 100;
// Being negative, it makes a rarity out of range neither sure nor possible in the tests built on
// getChanse.
constexpr int kNoSuchChance = -666;

bool IsRarity(int rarity) { return rarity >= 0 && rarity < kRarenessCount; }

/// Thousands as "1.25k", to the nearest of so many steps in a thousand.
std::string Shortened(double number, int steps) {
  if (number < 1000) return strings::FromNumber(number);
  // With 100 steps 1250 becomes "1.25k". With 10 steps it is 12.5 steps, which the default
  // rounding takes to the even 12, so "1.2k".
  return strings::FromNumber(std::nearbyint(number / 1000 * steps) / steps) + "k";
}

// Bounds that look alike when shortened collapse into the bottom one, which is itself printed in
// full.
std::string RangeText(int bottom, int top) {
  if (RandomRewardCard::isEqualConverted(bottom, top)) return strings::FromNumber(bottom);
  return fmt::format("{} - {}", bottom, top);
}

/// A chance below certainty contributes nothing.
double SureCount(int count, int chance) { return double(count) * (chance / kSure); }

}  // namespace

void CardReward::Describe(Fields& fields) {
  DescribeRareness(fields, rareness);
  fields("min", min);
  fields("max", max);
}

void ElixirOdds::Describe(Fields& fields) {
  fields("winBorder", win.border);
  fields("unlockTournamentBorder", unlockTournament.border);
  fields("rerollItemBorder", rerollItem.border);
  fields("upgradeChestBorder", upgradeChest.border);
  fields("loseBorder", lose.border);
  fields("winCount", win.count);
  fields("unlockTournamentCount", unlockTournament.count);
  fields("rerollItemCount", rerollItem.count);
  fields("upgradeChestCount", upgradeChest.count);
  fields("loseCount", lose.count);
}

RandomReward::RandomReward(std::string name, std::string type) : name(std::move(name)), type(std::move(type)) {
  RandomReward::AfterRead();
}

// The flag matters just when the bounds are equal: for 5 and 5 the result is 5 as a number, but 0
// as an array position.
int RandomReward::generateNumber(int min, int max, bool isArray) {
  if (min == max) return isArray ? 0 : max;
  return host::random::Below(min, max);
}

// The draw runs from 0 to sum - 1, so `sum` must be the total that the shares are measured
// against. A sum of 0 draws 0 without asking the generator.
int RandomReward::generateRewardIndex(std::span<const int> percents, int sum) {
  return IndexByWeight(percents, generateNumber(0, sum, false));
}

// Spaces are removed before parsing, as bounds cut out of a text may carry them. A bound that is
// not a number is kept as text.
std::string RandomReward::ConvertThousands(const std::vector<std::string>& bounds) {
  std::vector<std::string> shortened;
  for (std::string bound : bounds) {
    std::erase(bound, ' ');
    const std::optional<double> number = strings::ToDouble(bound);
    shortened.push_back(number ? Shortened(*number, 10) : bound);
  }
  return fmt::format("{}", fmt::join(shortened, " - "));
}

void RandomReward::Describe(Fields& fields) {
  BaseObject::Describe(fields);
  fields("name", name);
  fields("type", type);
}

// The category is checked before the id is built, so an unknown one throws. Category "item" with
// type "skin" gives the id "item_skin".
void RandomReward::AfterRead() {
  if (!isItem() && !isValute()) throw NotSupportedTypeException(name);
  id = name + "_" + type;
}

RandomRewardCard::RandomRewardCard(CardOdds cards, std::string type, BeltWindow belts)
    : RandomRewardPool(std::move(type), belts), cards(std::move(cards)) {}

// The range check guards the array, since isOfRareness casts whatever number it is given to a
// rarity.
int RandomRewardCard::getChanse(Rareness rareness) const {
  return IsRarity(int(rareness)) ? cards.chances[int(rareness)] : kNoSuchChance;
}

bool RandomRewardCard::isRareness(Rareness rareness) const { return getChanse(rareness) == kSure; }

// Counts a rarity with a chance even if its range is missing, which getPossibleRanges leaves out.
int RandomRewardCard::numberOfRareness() const {
  return int(std::ranges::count_if(cards.chances, [](int chance) { return chance > 0; }));
}

std::string RandomRewardCard::getRareness(int rarity) const {
  return IsRarity(rarity) ? RarenessWord(Rareness(rarity)) : "";
}

// Null when the rarity drawn has no range.
Ref<CardReward> RandomRewardCard::pickRareness() const { return getRange(generateRewardIndex(cards.chances)); }

int RandomRewardCard::getSingleCount(int rarity) const {
  const Ref<CardReward> range = getRange(rarity);
  return range ? range->getMin() : 0;
}

// With no possible range this returns INT_MAX, and getRealMax INT_MIN, so check for that first, as
// getCountText does.
int RandomRewardCard::getRealMin() const {
  int lowest = INT_MAX;
  for (const Ref<CardReward>& range : getPossibleRanges()) lowest = std::min(lowest, range->getMin());
  return lowest;
}

int RandomRewardCard::getRealMax() const {
  int highest = INT_MIN;
  for (const Ref<CardReward>& range : getPossibleRanges()) highest = std::max(highest, range->getMax());
  return highest;
}

int RandomRewardCard::getCount() const {
  double total = 0;
  for (int rarity = 0; rarity < kRarenessCount; ++rarity) {
    const Ref<CardReward> range = getRange(rarity);
    // A sure range of 2 to 5 adds 7 / 2 = 3, the half being dropped; at a chance of 99 it adds 0.
    if (range) total += SureCount(ClampedSum(range->getMin(), range->getMax()) / 2, cards.chances[rarity]);
  }
  return TruncateToInt(total);
}

// The two ends may come from different rarities: a possible common range of 10 to 20 and a
// legendary one of 1 to 2 give "1 - 20".
std::string RandomRewardCard::getCountText() const {
  return getPossibleRanges().empty() ? "" : RangeText(getRealMin(), getRealMax());
}

std::string RandomRewardCard::getCountText(Rareness rareness) const {
  const Ref<CardReward> range = getRange(int(rareness));
  return range ? RangeText(range->getMin(), range->getMax()) : "";
}

// Numbers from 1000 up are compared to a hundredth of a thousand: 1250 and 1254 both read "1.25k",
// while 1260 differs. Smaller ones are compared as they are.
bool RandomRewardCard::isEqualConverted(double bottomBorder, double topBorder) {
  return Shortened(bottomBorder, 100) == Shortened(topBorder, 100);
}

Ref<CardReward> RandomRewardCard::getRange(int rarity) const {
  return IsRarity(rarity) ? cards.ranges[rarity] : nullptr;
}

std::vector<Ref<CardReward>> RandomRewardCard::getPossibleRanges() const {
  std::vector<Ref<CardReward>> possible;
  for (int rarity = 0; rarity < kRarenessCount; ++rarity) {
    if (isOfRareness(rarity) && getRange(rarity)) possible.push_back(getRange(rarity));
  }
  return possible;
}

// Each kind has its own chance, so several can be sure at once: win at 100 with count 2 and lose
// at 100 with count 1 give 3, and a kind at 50 adds nothing.
int RandomRewardElixir::getCount() const {
  double total = 0;
  for (const ElixirOdds::Kind& kind :
       {elixirs.win, elixirs.unlockTournament, elixirs.rerollItem, elixirs.upgradeChest, elixirs.lose}) {
    total += SureCount(kind.count, kind.border);
  }
  return TruncateToInt(total);
}

// A kind of elixir stands for a rarity, and common covers two of them. A prize with no kind at 100
// has no rarity at all.
bool RandomRewardElixir::isRareness(Rareness rareness) const {
  switch (rareness) {
    case Rareness::COMMON:
      return elixirs.win.border == kSure || elixirs.rerollItem.border == kSure;
    case Rareness::RARE:
      return elixirs.unlockTournament.border == kSure;
    case Rareness::EPIC:
      return elixirs.lose.border == kSure;
    case Rareness::LEGENDARY:
      return elixirs.upgradeChest.border == kSure;
  }
  return false;
}

std::string RandomRewardValute::getType(int position) const {
  return position >= 0 && position < std::ssize(valutes.types) ? valutes.types[position] : "";
}

bool RandomRewardValute::isEqualConverted() const {
  return RandomRewardCard::isEqualConverted(valutes.bottomBorder, valutes.topBorder);
}

std::string RandomRewardValute::getCountText() const { return RangeText(valutes.bottomBorder, valutes.topBorder); }

// The rarity follows from the currency itself, not from a chance. No currency counts as rare.
bool RandomRewardValute::isRareness(Rareness rareness) const {
  if (rareness == Rareness::LEGENDARY) return isDiamond();
  if (rareness == Rareness::EPIC) return isEarth();
  return rareness == Rareness::COMMON && (isFire() || isWater() || isWind());
}
