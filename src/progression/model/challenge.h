// A challenge from one player to another.
#pragma once

#include <string>

#include "domain/model/item_collection.h"

// A change here has to be repeated in the name list that MemberNames returns.
enum class ChallengeType { BEAT_MY_CHARACTER, DEFAULT };

// The argument has no name because its value is not used; its type alone selects the overload.
std::span<const std::string_view> MemberNames(ChallengeType);

class Challenge final : public BaseObject {
 public:
  Challenge() = default;
  // The four flags start as false, so a new challenge needs only the first five arguments.
  Challenge(std::string id, ChallengeType type, std::string from, std::string to, std::string bet, bool seen = false,
            bool won = false, bool lost = false, bool tryed = false);

 private:
  void Describe(Fields& fields) override;

  ChallengeType type = ChallengeType::BEAT_MY_CHARACTER;
  std::string from;
  std::string to;
  std::string bet;
  bool seen = false;
  bool won = false;
  bool lost = false;
  bool tryed = false;
};

class Challenges final : public ItemCollection<Challenge> {
 public:
  using ItemCollection::ItemCollection;
};
