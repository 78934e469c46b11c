// Chance for a run, apart from the game's own.
#pragma once

#include <iterator>
#include <random>

class Dice {
 public:
  explicit Dice(int seed) : engine(unsigned(seed)) {}

  /// From 0 to one less than `count`.
  int Below(int count) { return int(engine() % unsigned(count)); }
  bool Chance(int percent) { return Below(100) < percent; }
  auto OneOf(const auto& choices) { return choices[Below(int(std::size(choices)))]; }

 private:
  std::mt19937 engine;
};
