/*
 * Produces repeatable numbers from one 64-bit state, which For derives from a seed and a text.
 */
#include "rules/random.h"

namespace standin {

Random Random::For(std::uint64_t seed, std::string_view text) {
  Random random{seed};
  // Steps between letters, so their order counts as well.
  for (const unsigned char letter : text) random.state = random.Next() ^ letter;
  return random;
}

// SplitMix64.
std::uint64_t Random::Next() {
  state += 0x9e3779b97f4a7c15;
  std::uint64_t mixed = (state ^ (state >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

// Needs most to be no less than least, or the span may be zero.
int Random::Between(int least, int most) { return least + Next() % (most - least + 1); }

}  // namespace standin
