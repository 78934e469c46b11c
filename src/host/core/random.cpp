/*
 * Whole and real numbers and points in the circle all draw on one generator through Between, so
 * each draw shifts those that follow it.
 */
#include "host/core/random.h"

#include <random>
#include <stdexcept>

namespace host::random {
namespace {

std::mt19937_64 generator{std::random_device()()};

}  // namespace

void Seed(std::uint64_t seed) { generator.seed(seed); }

int Between(int low, int high) {
  if (low > high) throw std::out_of_range("A random number was asked of an empty range");
  return std::uniform_int_distribution(low, high)(generator);
}

int Below(int low, int end) { return end > low ? Between(low, end - 1) : low; }

float Real(float low, float high) {
  constexpr int kSteps = 1 << 23;
  // Step counts up to 2^23 are exact in a float, and both ends can be drawn.
  return Lerp(low, high, float(Between(0, kSteps)) / kSteps);
}

Vec2 InsideUnitCircle() {
  while (true) {
    const Vec2 point{Real(-1, 1), Real(-1, 1)};
    if (point.x * point.x + point.y * point.y <= 1) return point;
  }
}

}  // namespace host::random
