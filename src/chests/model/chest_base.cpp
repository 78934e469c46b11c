/*
 * Keeps a chest's row of rewards and guards access to it. rewardsSize sets which rows are in use,
 * and AfterRead makes the list at least that long, so requireRow needs to check only against
 * rewardsSize. Taking a reward writes null into its row and never shortens the list, which keeps
 * the row numbers stable.
 */
#include "chests/model/chest_base.h"

#include "chests/model/chest_traits.h"
#include "chests/model/constants_chests.h"
#include "domain/model/exceptions.h"

namespace {

/// Far more than any chest has. It keeps a damaged record from asking for gigabytes of empty slots.
constexpr int kMostSlots = 256;

}  // namespace

ChestBase::ChestBase(std::string slotId, std::string id, std::string type, std::string description, std::string icon,
                     int rewardsSize, RewardList rewards)
    : BaseObject(std::move(id)),
      slotId(std::move(slotId)),
      type(std::move(type)),
      description(std::move(description)),
      icon(std::move(icon)),
      rewards(std::move(rewards)),
      rewardsSize(rewardsSize) {
  // A chest built in code passes the same size check and padding as one that was read.
  ChestBase::AfterRead();
}

std::string ChestBase::getType() const { return type == CONSTANTS_CHESTS::FINAL ? "boss" : type; }

ChestBase& ChestBase::setSlotId(std::string value) {
  slotId = std::move(value);
  return *this;
}

Ref<Reward> ChestBase::getSlot(int slotRow) const {
  requireRow(slotRow);
  return rewards[slotRow];
}

ChestBase& ChestBase::changeReward(int slotRow, Ref<Reward> newReward) {
  requireRow(slotRow);
  rewards[slotRow] = std::move(newReward);
  return *this;
}

ChestBase& ChestBase::emptySlots() {
  for (int row = 0; row < rewardsSize; ++row) gotItem(row);
  return *this;
}

bool ChestBase::collectedOthers(int slotRow) const {
  // Rows past the size in use are ignored instead of throwing. With row 0 taken and row 1 still
  // full, the answer is true for row 1 and false for row 2.
  for (int row = 0; row < std::min(slotRow, rewardsSize); ++row) {
    if (rewards[row]) return false;
  }
  return true;
}

ChestBase& ChestBase::convertChestRewards(std::string_view element) {
  for (const Ref<Reward>& reward : rewards) {
    if (reward) reward->convertSkin(element).convertValute(element);
  }
  return *this;
}

ChestBase& ChestBase::setTap(int tap) {
  currentTap = tap;
  return *this;
}

Vec2 ChestBase::getPositionInSlot() const {
  // Tests the raw type, because getType would turn "final" into "boss" and miss the match.
  const bool isGolden = type == CONSTANTS_CHESTS::FINAL || type == CONSTANTS_CHESTS::GOLD;
  return {isGolden ? 14 : 0, -73};
}

Color ChestBase::getMSColor() const { return ChestTraits::Of(getType()).screenColor; }

std::string ChestBase::getNormalChestTitle() const { return ChestTraits::Of(getType()).title; }

// currentTap is not listed, so the tap count is not part of the record.
void ChestBase::Describe(Fields& fields) {
  BaseObject::Describe(fields);
  fields("slotId", slotId);
  fields("type", type);
  fields("description", description);
  fields("icon", icon);
  fields("rewards", rewards);
  fields("rewardsSize", rewardsSize);
}

void ChestBase::AfterRead() {
  if (rewardsSize < 0 || rewardsSize > kMostSlots) throw SizeNotValidException(std::to_string(rewardsSize));
  // Only pads with empty slots; a longer list keeps its extra entries. The range check must come
  // first, as it bounds this growth.
  if (std::ssize(rewards) < rewardsSize) rewards.resize(rewardsSize);
}

void ChestBase::requireRow(int slotRow) const {
  if (slotRow < 0 || slotRow >= rewardsSize) throw NotSupportedTypeException(slotRow);
}
