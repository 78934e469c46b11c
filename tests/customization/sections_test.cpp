/*
 * Checks how catalogue sections count, slice and lock their items. Sets keep their count as text
 * that is edited in place, while sections keep running totals that must be told about each unlock.
 */
#include <gmock/gmock.h>

#include "customization/model/set_sections.h"
#include "customization/model/simple_sections.h"
#include "support/records/cards.h"

namespace {

using testing::ElementsAre;

Ref<Set<Skin>> SetOf(const std::string& countOf, Skins::List skins = {}) {
  return New<Set<Skin>>(countOf, "white", std::move(skins), "Plain");
}

TEST(Set, ChangesTheNumberInItsCountText) {
  const auto increased = [](const char* text, bool isElixir, int count) {
    const auto set = SetOf(text);
    set->increaseCountOf(isElixir, count);
    return set->getCountOf();
  };
  EXPECT_EQ(increased("x10", true, -1), "x9");
  // Only the number before the slash changes, and it may pass the total. Text without the expected
  // form throws.
  EXPECT_EQ(increased("3/3", false, 1), "4/3");
  EXPECT_ANY_THROW(increased("3", false, 1));
  EXPECT_ANY_THROW(increased("", true, 1));
}

TEST(SetSection, CountsOnceAndThenOnlyWhatItIsToldOf) {
  const auto epic = MakeSkin("sk_33", "kimono", R"({"rareness": "EPIC"})");
  epic->setLocked(true);
  SetSection<Skin> section(
      "white belt", {SetOf("1/3", {MakeSkin("sk_31", "gloves"), epic}), SetOf("1/3", {MakeSkin("sk_41", "gloves")})});

  // The section counted when it was built, so this unlock goes unnoticed: the total stays at 2
  // until unlockedNew raises it to 3.
  epic->setLocked(false);
  EXPECT_EQ(section.getUnlocked(), 2);
  EXPECT_EQ(section.getUnlockedEpic(), 0);

  section.unlockedNew(epic);
  EXPECT_EQ(section.getUnlocked(), 3);
  EXPECT_EQ(section.getUnlockedEpic(), 1);
  EXPECT_EQ(section.getSizeOf(), 3);
  EXPECT_EQ(section.getSizeCommon(), 2);
}

TEST(SetSections, AreSlicedUpToABelt) {
  SetSectionsBar<Ability> catalogue;
  for (const char* title : {"a", "b", "c"}) catalogue.add(New<SetSectionBar<Ability>>(title));

  // The slice depends on the belt's rank, not on the titles: yellow is second and gives two
  // sections, dan2 lies past the end and gives all three, and an unknown belt gives none.
  EXPECT_THAT(IdsOf(*catalogue.getToBelt("yellow")), ElementsAre("a", "b"));
  EXPECT_THAT(IdsOf(*catalogue.getToBelt("dan2")), ElementsAre("a", "b", "c"));
  EXPECT_THAT(IdsOf(*catalogue.getToBelt("pink")), ElementsAre());
}

TEST(CharactersSections, LockTheirCharactersWhenMadeSimple) {
  CharactersSections sections;
  sections.add(New<ContentBoxSectionCharacter>("white", std::vector{MakeCharacter("ch_31")}));

  EXPECT_TRUE(sections.getSimpleSections()->findItem("ch_31")->isLocked());
}

}  // namespace
