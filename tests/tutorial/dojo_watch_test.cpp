// Which equipped card the lessons take a tap for, from where the card's options opened.
#include "tutorial/guide/dojo_watch.h"

#include <gtest/gtest.h>

namespace {

TEST(DojoWatch, TellsTheCardFromTheOptionsPlace) {
  struct Case {
    float x;
    int ability;
    int skin;
  };
  // The middle bound of the skins lies one further than that of the moves.
  for (const Case& one :
       {Case{-1600, 0, 0}, Case{-1520, 0, 0}, Case{-1519.5f, 1, 1}, Case{-1325, 1, 1}, Case{-1324.5f, 2, 1},
        Case{-1324, 2, 1}, Case{-1323.5f, 2, 2}, Case{-933.5f, 2, 2}, Case{-933, 3, 2}, Case{-500, 3, 2}}) {
    EXPECT_EQ(dojo_watch::AbilitySlotAt(one.x), one.ability) << one.x;
    EXPECT_EQ(dojo_watch::SkinSlotAt(one.x), one.skin) << one.x;
  }
}

}  // namespace
