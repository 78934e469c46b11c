/*
 * Answers what a move gains, what traits it has, how many points its strikes score and how long a
 * block stuns. Gains and traits come from two maps keyed by move id, both read through one lookup
 * that falls back to a default row. Points and stun times are worked out from thresholds and small
 * tables. Nothing here changes after it is built, so the order of calls does not matter.
 */
#include "items/model/move_tables.h"

#include <cstdint>
#include <map>

#include "items/model/constants_ability.h"

namespace {

using Id = CONSTANTS_ABILITY;

// The keys are views and own no text, so they must point at strings that live as long as the
// table, as the literals in the constants do.
template <class Row>
using MoveTable = std::map<std::string_view, Row>;

template <class Row>
Row RowOf(const MoveTable<Row>& table, std::string_view moveId) {
  // The lookup compares the text of the id, not its address, so an id that was read at run time
  // finds its row.
  const auto found = table.find(moveId);
  return found == table.end() ? Row() : found->second;
}

/// By the block's level, from 0. The table ends before level 13, which therefore does not stun.
constexpr float kStunOneLevelAhead[] = {0,     0,     0.17f, 0.2f,  0.23f, 0.26f, 0.26f,
                                        0.26f, 0.26f, 0.26f, 0.26f, 0.26f, 0.26f};
// This is the last index of the table above, so the two have to change together.
constexpr int kLastStunningBlockLvl = 12;
/// Two levels ahead, the stun grows by a tenth of a second with each level of the block from 2 on, in single
/// precision: level 5 stuns for 0.6f + 0.1f × 3, which is a little more than 0.9f.
constexpr float kStunTwoLevelsAheadFirst = 0.6f;
constexpr float kStunTwoLevelsAheadStep = 0.1f;
constexpr float kStunFarAhead = 2;

}  // namespace

MoveGains GainsOf(std::string_view moveId) {
  // The values are positional and follow the field order of `MoveGains`: three bases, wind
  // velocity, water speed, range indicator and interrupt. Reordering the fields there would shift
  // the numbers without an error wherever the types still fit.
  static const MoveTable<MoveGains> kGains = {
      {Id::KIZAMI_TSUKI_ID, {1, 0, 5, 0.256f, 0.00196f, 0.0151f, 0.89f}},
      {Id::GYAKU_TSUKI_ID, {1, 1, 4, 0.268f, 0.00189f, 0.0164f, 0.82f}},
      {Id::MAE_GERI_ID, {0, 3, 2, 0.219f, 0.00243f, 0.0186f, 0.83f}},
      {Id::MAWASHI_CHUDAN_ID, {0, 5, 0, 0.514f, 0.00217f, 0.0203f, 0.836f}},
      {Id::KIZAMI_GYAKU_TSUKI_ID, {3, 2, 6, 0.306f, 0.00217f, 0.0252f, 0.89f}},
      {Id::MAWASHI_JODAN_ID, {3, 5, 1, 0.938f, 0.00189f, 0.0194f, 0.836f}},
      {Id::ASHI_MAWASHI_ID, {4, 0, 5, 0.287f, 0.0022f, 0.011f, 0.82f}},
      {Id::DOUBLE_MAWASHI_ID, {3, 6, 3, 0.633f, 0.00188f, 0.0231f, 0.89f}},
      {Id::USHIRO_MAWASHI_ID, {4, 7, 4, 0.532f, 0.00233f, 0.0236f, 0.736f}},
      {Id::USHIRO_GERI_ID, {3, 6, 5, 0.15f, 0.00215f, 0.0236f, 0.811f}},
      {Id::GYAKU_KIZAMI_ID, {3, 2, 6, 0.306f, 0.00217f, 0.0252f, 0.89f}},
      {Id::GYAKU_MAWASHI_ID, {5, 4, 4, 0.249f, 0.00153f, 0.0186f, 0.836f}},
      {Id::FLYING_USHIRO_MAWASHI_ID, {4, 7, 4, 0.551f, 0.00254f, 0.0236f, 0.794f}},
      {Id::USHIRO_GERI_KIZAMI_ID, {4, 5, 4, 0.522f, 0.00258f, 0.0194f, 0.89f}},
      {Id::ASHI_MAWASHI_GYAKU_ID, {3, 0, 5, 0.253f, 0.00287f, 0.011f, 0.89f}},
      {Id::FLYING_ASHI_MAWASHI_ID, {6, 2, 7, 0.109f, 0.00197f, 0.0166f, 0.772f}},
  };
  return RowOf(kGains, moveId);
}

MoveTraits TraitsOf(std::string_view moveId) {
  // A trait that is not named keeps its default, so an empty row acts like a missing one. The
  // names have to stay in the order in which the struct declares them.
  static const MoveTable<MoveTraits> kTraits = {
      {Id::KIZAMI_TSUKI_ID, {.headOffset = {0.8f, 0}}},
      {Id::GYAKU_TSUKI_ID, {.bodyOffset = {-2.5f, 2}}},
      {Id::MAE_GERI_ID, {.bodyOffset = {-4, -2}}},
      {Id::MAWASHI_CHUDAN_ID, {.bodyOffset = {-4, -1}}},
      {Id::KIZAMI_GYAKU_TSUKI_ID,
       {.combo = 2, .opStrike = true, .bodyOffset = {-2.5f, -1}, .headOffset = {0.2f, -1.2f}}},
      {Id::MAWASHI_JODAN_ID, {}},
      {Id::ASHI_MAWASHI_ID, {.canBeOverpowered = false}},
      {Id::DOUBLE_MAWASHI_ID, {.combo = 2, .legendary = true}},
      {Id::USHIRO_MAWASHI_ID, {.reverse = true, .legendary = true, .headOffset = {0, 1}}},
      {Id::USHIRO_GERI_ID, {.reverse = true, .bodyOffset = {0, 1}}},
      {Id::GYAKU_KIZAMI_ID, {.combo = 2, .opStrike = true, .bodyOffset = {-2.5f, -1}, .headOffset = {0.2f, -1.2f}}},
      {Id::GYAKU_MAWASHI_ID, {.combo = 2, .opStrike = true, .bodyOffset = {-2.5f, 2}}},
      {Id::FLYING_USHIRO_MAWASHI_ID, {.legendary = true, .canBeOverpowered = false}},
      {Id::USHIRO_GERI_KIZAMI_ID, {.combo = 2, .reverse = true, .bodyOffset = {0, 1}, .headOffset = {0.8f, 0}}},
      {Id::ASHI_MAWASHI_GYAKU_ID, {.combo = 2, .opStrike = true, .bodyOffset = {-2.5f, 2}}},
      {Id::FLYING_ASHI_MAWASHI_ID,
       {.legendary = true, .opStrike = true, .canBeOverpowered = false, .timeScaleFactor = 0.9f}},
  };
  return RowOf(kTraits, moveId);
}

std::optional<int> ComboPoints(std::string_view moveId, float fraction) {
  if (moveId == Id::USHIRO_GERI_KIZAMI_ID) return fraction < Id::USHIRO_GERI_KIZAMI_COMBO ? 2 : 1;
  if (moveId == Id::GYAKU_MAWASHI_ID) return fraction < Id::GYAKU_MAWASHI_COMBO ? 1 : 3;
  if (moveId == Id::ASHI_MAWASHI_GYAKU_ID) return fraction < Id::ASHI_MAWASHI_GYAKU_COMBO ? 3 : 1;
  if (moveId == Id::DOUBLE_MAWASHI_ID) return fraction < Id::DOUBLE_MAWASHI_COMBO ? 2 : 3;
  // Other moves get no answer here, even those whose `combo` is 2.
  return std::nullopt;
}

float StunTime(int blockLvl, int abilityLvl) {
  // The subtraction is done in 64 bits so that extreme levels cannot overflow.
  const std::int64_t lead = std::int64_t(blockLvl) - abilityLvl;
  // This comes before the level limits, so a block of level 13 still stuns an ability of level 10
  // for 2 seconds, though it does not stun one of level 11 or 12.
  if (lead >= 3) return kStunFarAhead;
  // From here on the block's level is between 0 and 12, which keeps the index below within the
  // table. Level 5 against 4 reads 0.26.
  if (lead <= 0 || blockLvl < 0 || blockLvl > kLastStunningBlockLvl) return 0;
  if (lead == 1) return kStunOneLevelAhead[blockLvl];
  // Without this, levels 0 and 1 would get 0.4 and 0.5 from the formula, which is meant to start
  // at 2.
  if (blockLvl < 2) return 0;
  return kStunTwoLevelsAheadFirst + kStunTwoLevelsAheadStep * float(blockLvl - 2);
}
