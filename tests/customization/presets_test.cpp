/*
 * Checks the preset collection without any view: unlocking by belt, keeping a single active
 * preset, and swapping abilities within four slots.
 */
#include "customization/model/presets.h"

#include <gmock/gmock.h>

#include "support/records/cards.h"

namespace {

Ref<Presets> ThreePresets() {
  return FromJson<Ref<Presets>>(Json::Parse(R"({"collection": [
      {"id": 0, "active": true, "abilities": ["ab_11-0", "ab_12-0", "ab_11-1", "ab_12-1"]},
      {"id": 1, "locked": true, "availableAtBelt": "yellow"},
      {"id": 2, "locked": true, "availableAtBelt": "yellow", "price": 50}]})"));
}

TEST(Presets, UnlockTheFreeOnesOfANewBelt) {
  const auto presets = ThreePresets();
  EXPECT_TRUE(presets->gotNewBelt("orange").hasOnlyOne());

  // Both locked presets wait for yellow, but preset 2 has a price of 50 and stays locked; only the
  // free one opens.
  presets->gotNewBelt("yellow");

  EXPECT_FALSE(presets->getByPresetId("1")->isLocked());
  EXPECT_TRUE(presets->getByPresetId("2")->isLocked());
}

TEST(Presets, HaveOneActiveAndTakeSwapsWithinTheirSlots) {
  const auto presets = ThreePresets();
  presets->setNewActive("1");
  EXPECT_FALSE(presets->get(0)->isActive());
  EXPECT_TRUE(presets->get(1)->isActive());

  const auto kick = MakeSlot("ab_21", 1)->getFirst();
  EXPECT_EQ(presets->get(0)->swapAbility(kick, 3).getAbilities()[3], "ab_21-0");
  // The preset has four abilities, so index 3 is the last valid slot and 4 throws.
  EXPECT_THROW(presets->get(0)->swapAbility(kick, 4), std::out_of_range);
}

}  // namespace
