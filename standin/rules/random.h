// Dice whose whole state is one number, so that an account can keep its own and a restart changes no draw.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace standin {

struct Random {
  std::uint64_t state = 0;

  /// Dice that depend on nothing but a seed and a text.
  static Random For(std::uint64_t seed, std::string_view text);

  std::uint64_t Next();
  /// Both ends included.
  int Between(int least, int most);

  template <typename Choices>
  auto Pick(const Choices& choices) {
    return choices.at(Between(0, choices.size() - 1));
  }
};

}  // namespace standin
