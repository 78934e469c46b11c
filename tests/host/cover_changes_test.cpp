/*
 * Adds random boxes to a set that joins those that meet, then checks that the set stays small,
 * that its boxes lie apart and that each box added is whole in one of them.
 */
#include "host/render/cover_changes.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace host::cover {
namespace {

bool Holds(const PixelBox& outer, const PixelBox& inner) {
  return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::greaterThanEqual(outer.max, inner.max));
}

TEST(BoxesTest, HoldEveryPixelAddedInAFewBoxesApartFromEachOther) {
  // The fixed seed keeps one run like the next, so a failure can be repeated.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> place(0, 500), side(1, 60);
  for (int round = 0; round < 50; ++round) {
    Boxes boxes;
    std::vector<PixelBox> added;
    for (int count = 0; count < round % 20 + 1; ++count) {
      const glm::ivec2 corner(place(random), place(random));
      const PixelBox box{corner, corner + glm::ivec2(side(random), side(random))};
      const std::vector<PixelBox> before = boxes.All();
      const bool changed = boxes.Add(box);
      // Add must report a change exactly when the boxes held differ from the copy taken before.
      // Sizes are compared first, as std::equal is not told where the second range ends.
      EXPECT_EQ(changed,
                before.size() != boxes.All().size() ||
                    !std::equal(before.begin(), before.end(), boxes.All().begin(),
                                [](const PixelBox& a, const PixelBox& b) { return a.min == b.min && a.max == b.max; }));
      added.push_back(box);
    }
    const std::vector<PixelBox>& all = boxes.All();
    EXPECT_LE(all.size(), Boxes::kMost);
    for (const PixelBox& box : added) {
      // A box added is whole in one of them, as they are joined whenever they meet.
      EXPECT_TRUE(std::ranges::any_of(all, [&](const PixelBox& held) { return Holds(held, box); }));
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
      for (std::size_t j = i + 1; j < all.size(); ++j) EXPECT_TRUE(Within(all[i], all[j]).Empty());
    }
  }
  Boxes none;
  // A box without pixels changes nothing and is not held.
  EXPECT_FALSE(none.Add(NoPixels()));
  EXPECT_TRUE(none.Empty());
}

}  // namespace
}  // namespace host::cover
