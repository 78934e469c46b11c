/*
 * Checks the computer opponents' records: how the holder sorts them by tournament and level, when
 * one is fit to fight, and how it describes itself. The records come from JSON with parts left out
 * on purpose, to show what stands in for them.
 */
#include "fight/model/ais_holder.h"

#include <gmock/gmock.h>

#include "items/model/ability.h"
#include "items/model/character.h"
#include "support/records/cards.h"
#include "support/records/reading.h"

namespace {

TEST(AisHolder, TreatsMissingCollectionsAsEmpty) {
  const auto holder = Read<AisHolder>(R"({"normal": {}, "boss": {"collection": [{"lvl": "lvl2"}]}})");
  EXPECT_TRUE(holder->getBoss()->getAiByLvl("lvl2"));
  EXPECT_FALSE(holder->getAisOnTournament("normal_1")->findByLvl("lvl2"));
  // An empty tournament gives null, whereas an unknown one such as "g_1" below gives an empty
  // collection.
  EXPECT_FALSE(holder->getAisOnTournament(""));

  const auto ai = New<Ai>();
  holder->addAi(ai, "f_1", "lvl3", "white2");
  // The entry is found by level and belt joined together, and "f_2" finds what was added for
  // "f_1": only the part before the number chooses the collection.
  EXPECT_EQ(holder->getAisOnTournament("f_2")->findByLvl("lvl3white2"), ai);
  EXPECT_TRUE(holder->getAisOnTournament("g_1")->isEmpty());

  holder->clear();
  EXPECT_FALSE(holder->getBoss()->getAiByLvl("lvl2"));
}

TEST(Ai, CanFightOnlyWithACharacterAndFourAbilities) {
  // Four places are not enough; each must hold an ability, so the nulls fail even with a
  // character.
  const auto ai = Read<Ai>(R"({"abilities": [null, null, null, null]})");
  ai->setCharacter(New<Character>());
  EXPECT_FALSE(ai->canFight());

  ai->setAbilities({New<Ability>(), New<Ability>(), New<Ability>(), New<Ability>()});
  EXPECT_TRUE(ai->canFight());
  ai->setCharacter(nullptr);
  EXPECT_FALSE(ai->canFight());
}

TEST(Ai, DescribesItselfAsItCameWhateverIsEquippedLater) {
  Json record = Json::Parse(R"({"idAi": "a1", "blockLvl": 3, "dumbLevel": 0, "timeToWait": 0.4})");
  const auto ai = FromJson<Ref<Ai>>(record.Set("character", MakeCharacter("ch_31")->ToJson()));
  // The text shows the record as it was read, so timeToWait stays 0.4 although the getter gives 0,
  // and the character equipped later does not appear in it.
  const std::string text = ai->ToString();
  EXPECT_THAT(text, testing::StartsWith("Ai{idAi=a1, character="));
  EXPECT_THAT(text, testing::HasSubstr("ch_31"));
  EXPECT_THAT(text, testing::HasSubstr(", blockLvl=3, lvl=, dumbLevel=0, timeToWait=0.4, ponderAgressive=0"));
  EXPECT_EQ(ai->getTimeToWait(), 0);

  ai->equipCharacter(MakeCharacter("ch_32"));
  EXPECT_EQ(ai->getCharacter()->getId(), "ch_32");
  EXPECT_EQ(ai->ToString(), text);
}

}  // namespace
