/*
 * Builds a challenge between two players and lists its fields for reading and writing.
 */
#include "progression/model/challenge.h"

std::span<const std::string_view> MemberNames(ChallengeType) {
  // The names follow the order of the enumerators, so a new one needs its name at the same place.
  // Being static, the array outlives the returned span.
  static constexpr std::string_view kNames[] = {"BEAT_MY_CHARACTER", "DEFAULT"};
  return kNames;
}

Challenge::Challenge(std::string id, ChallengeType type, std::string from, std::string to, std::string bet, bool seen,
                     bool won, bool lost, bool tryed)
    : BaseObject(std::move(id)),
      type(type),
      from(std::move(from)),
      to(std::move(to)),
      bet(std::move(bet)),
      seen(seen),
      won(won),
      lost(lost),
      tryed(tryed) {}

void Challenge::Describe(Fields& fields) {
  BaseObject::Describe(fields);
  fields("type", type);
  fields("from", from);
  fields("to", to);
  fields("bet", bet);
  fields("seen", seen);
  fields("won", won);
  fields("lost", lost);
  fields("tryed", tryed);
}
