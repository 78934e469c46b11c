/*
 * Checks the characters, the skins they wear, and the sets in which the catalogue shows both. A
 * character keeps the ids of its active skins and the skin objects side by side, and swapping or
 * dressing has to keep the two in step. createCBSets merges the catalogue with what is owned:
 * owned items bring their progress, and the rest appear as locked copies. Some tests replace
 * shared collections in MDomainCache or CONSTANTS_SKINS before using them.
 */
#include <gmock/gmock.h>

#include "chests/model/reward.h"
#include "customization/model/set_sections.h"
#include "domain/domain_cache.h"
#include "domain/model/exceptions.h"
#include "support/records/cards.h"

namespace {

using testing::ElementsAre;

TEST(Character, SwapsSkinsAndFallsBackToItsDefaults) {
  const auto character = MakeCharacter("ch_31");
  const auto gloves = MakeSkin("sk_31", "gloves", R"({"fireCoef": 2})");

  // sk_99 is not worn, so there is nothing to swap and the call changes nothing.
  character->swapSkin("sk_99", "sk_31", gloves);
  EXPECT_FALSE(character->hasEquipedSkin("sk_31"));

  character->swapSkin("sk_11", "sk_31", gloves);
  EXPECT_THAT(character->getActiveSkins(), ElementsAre("sk_12", "sk_13", "bl_11", "sk_31"));
  // The two lists differ in order: the new id goes to the end of the ids, while the object comes
  // first. Do not use an index from one list in the other.
  EXPECT_THAT(IdsOf(character->getActiveSkinsObj()), ElementsAre("sk_31", "sk_12", "sk_13", "bl_11"));
  EXPECT_EQ(character->getCurrentStat("fire"), 25);

  // The skin passed in only tells the kind; the default gloves sk_11 come back in its place.
  character->equipDefault(gloves);
  EXPECT_EQ(character->getGloves()->getId(), "sk_11");
}

TEST(Character, WearsCatalogueSkinsThatAreNotOwnedAndSkipsUnknownOnes) {
  // Nothing is owned, so the kimono can come from the catalogue sets alone.
  MDomainCache::mySkins = New<Skins>();
  MDomainCache::allSkins = New<SetSections<Skin>>();
  Skins pool(Skins::List{MakeSkin("sk_33", "kimono", R"({"fireCoef": 2})")});
  MDomainCache::allSkins->add(New<SetSection<Skin>>("white belt", pool.createCBSets(0, MDomainCache::mySkins)));

  const auto character = MakeCharacter("ch_31", R"({"activeSkins": ["sk_99", "sk_12", "sk_33", "bl_11"]})");

  EXPECT_TRUE(character->getKimono() == pool.getFirst());
  EXPECT_FALSE(character->getGloves());
  // The unknown sk_99 gives no skin object but keeps its place among the ids, so the belt is still
  // at 3.
  EXPECT_EQ(character->getIndexOfEquipedSkin("bl_11"), 3);
  EXPECT_EQ(character->getCurrentStat("fire"), 50);
}

TEST(Character, KeepsItsOwnSkinsWhenDressedInThem) {
  const auto character = MakeCharacter("ch_31");
  // The list passed in is the character's own, so a setter that emptied its list before reading
  // the argument would lose all the skins.
  character->setActiveSkinsObj(character->getSkins());
  EXPECT_EQ(character->calculateActiveSkins().getSkins().size(), 4);
}

TEST(Character, BindsItsOwnCopyOfABeltOnce) {
  const auto character = MakeCharacter("ch_31");
  const auto belt = MakeSkin("bl_12", "belt");

  character->addSkin(belt).addSkin(belt);

  // The four defaults plus one belt: the second addSkin finds the id already there.
  ASSERT_EQ(character->getSkins().size(), 5);
  EXPECT_TRUE(character->getSkins().back()->isBindedToChar(character));
  // The character binds a copy, so the belt handed in stays free for others.
  EXPECT_TRUE(belt->isNotBinded());
}

TEST(Character, ShowsItsNameAndFlag) {
  const auto full = MakeCharacter("ch_31", R"({"countryName": "United States"})");
  EXPECT_EQ(full->getDisplayTitle(), "Roskel");
  EXPECT_EQ(full->getDisplaySubTitle(), "Ana");
  // Spaces become hyphens in the flag's name; a character without a country gets Serbia, as below.
  EXPECT_EQ(full->getCountryFlag(), "United-States");

  const Character plain("ch_32", "Hestrel");
  EXPECT_EQ(plain.getDisplayTitle(), "Hestrel");
  EXPECT_EQ(plain.getDisplaySubTitle(), "");
  EXPECT_EQ(plain.getCountryFlag(), "Serbia");
}

TEST(Characters, ListTheOwnedOnesAndLockedCopiesOfTheRest) {
  Characters catalogue(Characters::List{MakeCharacter("ch_31"), MakeCharacter("ch_32")});
  const auto mine = New<Characters>(Characters::List{MakeCharacter("ch_32")});

  // Each character forms a set of its own here, and the 3 is handed on as the belt index.
  const auto sets = catalogue.createCBSets(3, mine);

  EXPECT_EQ(sets[0]->getCountOf(), "0/1");
  EXPECT_TRUE(sets[0]->getFirst()->isLocked());
  // The lock is put on a copy, so the catalogue's own character stays unlocked.
  EXPECT_FALSE(catalogue.getFirst()->isLocked());
  EXPECT_EQ(sets[1]->getCountOf(), "1/1");
  // For an owned character the set holds the owned object itself, and the belt and pool indices
  // are written to it.
  EXPECT_TRUE(sets[1]->getFirst() == mine->getFirst());
  EXPECT_EQ(mine->getFirst()->getBeltIndex(), 3);
  EXPECT_EQ(mine->getFirst()->getPoolIndex(), 1);
}

TEST(Skins, FormSetsThatShowTheOwnedPiecesProgress) {
  const char* silk = R"({"setName": "Silk"})";
  Skins catalogue(Skins::List{MakeSkin("sk_31", "gloves"), MakeSkin("sk_41", "gloves", silk), MakeSkin("sk_32", "feet"),
                              MakeSkin("sk_33", "kimono")});
  const auto owned = MakeSkin("sk_33", "kimono", R"({"lvl": 3, "currentCards": 7})");

  const auto sets = catalogue.createCBSets(1, New<Skins>(Skins::List{owned}));

  // Pieces are grouped by set name, so the second gloves form a set apart from the other three
  // pieces.
  EXPECT_THAT(IdsOf(sets), ElementsAre("Plain", "Silk"));
  EXPECT_THAT(IdsOf(*sets[0]), ElementsAre("sk_31", "sk_32", "sk_33"));
  EXPECT_EQ(sets[0]->getCountOf(), "1/3");
  EXPECT_EQ(sets[0]->getUnlockedNumber(), 1);
  EXPECT_EQ(sets[0]->getLast()->getLevel(), 3);
  EXPECT_EQ(sets[0]->getLast()->getCurrentCards(), 7);
  // The position is written to the owned piece as well: third in its set, counted from 0.
  EXPECT_EQ(owned->getSetPosition(), 2);
  // Counted among the gloves of the catalogue alone, where sk_41 is the second.
  EXPECT_EQ(catalogue.getIndexOf("gloves", sets[1]->getFirst()), 1);
  EXPECT_THROW(catalogue.filterSkins("hat"), NotSupportedTypeException);
}

TEST(Skins, AreFoundForARewardByTierSlotAndElement) {
  CONSTANTS_SKINS& constants = CONSTANTS_SKINS::getInstance();
  // Before any skins are set, the search gives an empty reference and does not fail.
  EXPECT_FALSE(constants.getIdBasedCharacter("char_skin_gloves_hybrid", "water"));

  const char* tier = R"({"rarity": "hybrid_water"})";
  constants.skins = New<Skins>(Skins::List{MakeSkin("sk_52", "feet", tier), MakeSkin("sk_51", "gloves", tier)});

  // The reward's name ends in the tier, which joined with the element gives the rarity
  // hybrid_water. Both skins have it, so the slot gloves in the name must pass over sk_52, though
  // it comes first.
  EXPECT_EQ(constants.getIdBasedCharacter("char_skin_gloves_hybrid", "water")->getId(), "sk_51");
  EXPECT_FALSE(constants.getIdBasedCharacter("char_skin_gloves_hybrid", "fire"));
}

}  // namespace
