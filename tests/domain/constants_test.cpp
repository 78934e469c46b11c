/*
 * Checks the lookup and formatting helpers for belts, durations and currencies, mostly at the
 * values where their result changes.
 */
#include "domain/constants/constants.h"

#include <gmock/gmock.h>

#include <climits>

#include "domain/constants/constants_time.h"
#include "domain/constants/constants_valute.h"
#include "domain/constants/valute.h"

namespace {

TEST(Belts, AreEarnedAtTheirMedalBorders) {
  // The pairs sit on both sides of a border: 7 medals are still white and 8 are yellow. A negative
  // count falls back to white.
  const std::pair<int, const char*> cases[] = {{-1, "white"}, {7, "white"},    {8, "yellow"},  {60, "orange"},
                                               {61, "red"},   {17939, "dan1"}, {17940, "dan2"}};
  for (const auto& [medals, belt] : cases) EXPECT_EQ(CONSTANTS::getBelt(medals), belt) << medals;
}

TEST(Belts, EndAtTheLastAndPlaceUnknownWords) {
  EXPECT_EQ(CONSTANTS::getNextBeltId("orange"), "bl_21");
  EXPECT_EQ(CONSTANTS::getNextBelt("dan2"), "dan2");
  // The fallback for an unknown belt differs by method: the next belt is white, the level is 11,
  // and getBeltId throws.
  EXPECT_EQ(CONSTANTS::getNextBelt("pink"), "white");
  EXPECT_EQ(CONSTANTS::getBeltLvl("pink"), 11);
  EXPECT_EQ(CONSTANTS::getChapterName("pink"), "No More Chapters");
  EXPECT_THROW(CONSTANTS::getBeltId("pink"), std::out_of_range);

  // True when the second belt has reached the first, equality included. An unknown word ranks
  // level with white here, so it passes against white but not against yellow.
  EXPECT_TRUE(CONSTANTS::isOverBelt("blue", "blue"));
  EXPECT_FALSE(CONSTANTS::isOverBelt("black", "blue"));
  EXPECT_TRUE(CONSTANTS::isOverBelt("pink", "yellow"));
  EXPECT_TRUE(CONSTANTS::isOverBelt("white", "pink"));
  EXPECT_FALSE(CONSTANTS::isOverBelt("yellow", "pink"));
}

TEST(Durations, ShowTheUnitsThatMatter) {
  using enum CONSTANTS_TIME::Format;
  // Zero parts can drop out: 3605 seconds is one hour, no minutes and five seconds, shown as "1h
  // 5s". The trailing space in "1h " is part of the expected text.
  const std::tuple<int, CONSTANTS_TIME::Format, const char*> cases[] = {
      {3725, H_Min_Sec, "1 : 2 : 5"}, {59, H_Min, "59sec"},     {60, H_Min, "1m 0s"},
      {600, H_Min, "10min"},          {900, H_M, "15m"},        {3600, H_M, "1h "},
      {3605, H_M, "1h 5s"},           {7500, H_Min, "2h 5min"}, {7200, H, "2hours"}};
  for (const auto& [seconds, format, text] : cases) EXPECT_EQ(CONSTANTS_TIME::CalcuateTime(seconds, format), text);
}

TEST(Currencies, RoundParticlesUpToWholeDiamonds) {
  EXPECT_EQ(CONSTANTS_VALUTE::getDiamondFromParticle(0), 0);
  EXPECT_EQ(CONSTANTS_VALUTE::getDiamondFromParticle(8), 1);
  EXPECT_EQ(CONSTANTS_VALUTE::getDiamondFromParticle({5, 0, 4}), 2);
  // The three amounts add up to 2^32, which overflows a 32-bit int; divided by 8 that is 2^29, so
  // the sum needs a wider type.
  EXPECT_EQ(CONSTANTS_VALUTE::getDiamondFromParticle({INT_MAX, INT_MAX, 2}), 1 << 29);
}

TEST(Currencies, PricesEndInTheirGlyph) {
  EXPECT_EQ(Valute(250, "diamond").getCostFull(), "250{");
  EXPECT_EQ(Valute(100000, "spark").getCostFull(), "100000>");
  EXPECT_EQ(Valute(2.5, "earth").getCostFull(), "2.5[");
  EXPECT_EQ(Valute(-3, "spark").getCostFull(), "Free");
}

}  // namespace
