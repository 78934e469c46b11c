/*
 * Covers the commands that upgrade characters and skins, equip a character and bind a skin to the
 * fighter. A test sets up owned items in MDomainCache, executes a command, and compares levels,
 * balances, worn pieces and bindings with what was there before. Requests are looked at after
 * Frames(2), since they are not expected at once. The player starts with 1000 of each particle,
 * character 0 as the fighter and character 1 as another owned one.
 */
#include "items/commands/character_commands.h"
#include "items/commands/skin_commands.h"
#include "items/loadout_test.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class CardUpgrades : public LoadoutTest {
 protected:
  Ref<Character> Owned(int index) const { return MDomainCache::myCharacters->get(index); }
  Player& Me() const { return *MDomainCache::player; }
};

TEST_F(CardUpgrades, ACharacterPaysInFullInEachOfItsElements) {
  // Two elements: the cost is paid in sparks and again in leaves.
  const auto twoElements = MakeCharacter("ch_32", R"({"currentCards": 2, "fireCoef": 1, "windCoef": 1})");
  // The owned record is replaced by this one, so the command and the test work on the same object.
  MDomainCache::myCharacters->getCollection()[1] = twoElements;
  // Read before the upgrade, because the price belongs to the current level.
  const int cost = twoElements->getEnchantCost();

  New<EVENT_CHARACTER_ENCHANT>(twoElements, nullptr)->Execute();

  EXPECT_EQ(twoElements->getLevel(), 2);
  EXPECT_EQ(Me().getSpark(), 1000 - cost);
  EXPECT_EQ(Me().getLeaf(), 1000 - cost);
  // The character has no water coefficient, so drops are not touched.
  EXPECT_EQ(Me().getDrop(), 1000);
  // Not the fighter, whose record stays.
  EXPECT_TRUE(Me().getCharacter() == Owned(0));
  Frames(2);
  ASSERT_EQ(sent.size(), 1);
  EXPECT_THAT(sent[0].path, EndsWith("character/enchant"));
  EXPECT_EQ(sent[0].body, R"({"playerId":"p1","id":"ch_32"})");
}

TEST_F(CardUpgrades, RefuseInTheOrderMaximumLevelCardsAndChangeNothing) {
  const Ref<Character> fighter = Owned(0);
  // Plenty of cards, so that the maximum level is what stops him.
  fighter->setCurrentCards(50);
  fighter->setLevel(4);
  New<EVENT_CHARACTER_ENCHANT>(fighter, nullptr)->Execute();
  EXPECT_EQ(Said(), "That item is max level! at -176");

  // One card of the two needed: the level would allow the upgrade, but the cards do not.
  const Ref<Skin> gloves = MakeSkin("sk_31", "gloves", R"({"currentCards": 1, "nextLevelCards": 2})");
  MDomainCache::mySkins->add(gloves);
  New<EVENT_SKIN_ENCHANT>(gloves, nullptr)->Execute();
  EXPECT_EQ(Said(), "Not enough cards! at -176");

  EXPECT_EQ(fighter->getLevel(), 4);
  EXPECT_EQ(gloves->getLevel(), 1);
  EXPECT_EQ(Me().getSpark(), 1000);
  Frames(2);
  EXPECT_THAT(sent, IsEmpty());
}

TEST_F(CardUpgrades, ASkinUpgradeIsConfirmed) {
  const Ref<Skin> gloves = MakeSkin("sk_31", "gloves", R"({"currentCards": 2, "waterCoef": 1})");
  MDomainCache::mySkins->add(gloves);
  // The command gets another object with the same id, and the owned gloves are the ones that rise:
  // it looks the skin up by id.
  New<EVENT_SKIN_ENCHANT>(MakeSkin("sk_31", "gloves"), nullptr)->Execute();
  EXPECT_EQ(gloves->getLevel(), 2);
  EXPECT_EQ(Me().getDrop(), 1000 - 201);
  Frames(2);
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent[0].body, R"({"playerId":"p1","id":"sk_31"})");
}

TEST_F(CardUpgrades, AnotherCharacterIsEquippedIntoTheActivePresetAndSaysSoWhereItCanBeSeen) {
  New<EVENT_CHARACTER_EQUIP>(Owned(1), nullptr, nullptr, /*fromFight=*/false, /*callServer=*/true)->Execute();

  EXPECT_EQ(Me().getIdCharacter(), "ch_32");
  EXPECT_TRUE(Me().getCharacter() == Owned(1));
  // The active preset is changed along with the player, so the two agree on who is equipped.
  EXPECT_EQ(Preset0()->getCharacter(), "ch_32");
  EXPECT_EQ(Said(), "successful at 0");
  Frames(2);
  ASSERT_EQ(sent.size(), 1);
  // No former character is named: idOff is the text "null", not a JSON null.
  EXPECT_EQ(sent[0].body, R"({"playerId":"p1","idOn":"ch_32","idOff":"null"})");

  // As a preset switch does it: no call of its own.
  New<EVENT_CHARACTER_EQUIP>(Owned(0), nullptr, nullptr, false, /*callServer=*/false)->Execute();
  Frames(2);
  EXPECT_EQ(sent.size(), 1);
  // callServer holds back the request alone; the model still changes.
  EXPECT_EQ(Me().getIdCharacter(), "ch_31");
}

TEST_F(CardUpgrades, GlovesThatAnotherCharacterWearsLeaveHimInHisDefault) {
  const Ref<Skin> gloves = MakeSkin("sk_31", "gloves", R"({"bindedTo": "ch_32"})");
  const Ref<Skin> oldGloves = MakeSkin("sk_41", "gloves");
  MDomainCache::mySkins->add(gloves);
  MDomainCache::mySkins->add(oldGloves);
  const Ref<Character> other = Owned(1);
  // Sets up the wearing by hand: the other character swaps his default sk_11 for the gloves, which
  // their record already binds to him.
  other->swapSkin("sk_11", "sk_31", gloves);
  Owned(0)->swapSkin("sk_11", "sk_41", oldGloves);
  oldGloves->bindTo("ch_31", "");

  New<EVENT_SKIN_BIND>(gloves, nullptr, nullptr, /*showMessage=*/true)->Execute();

  // One piece cannot be worn by two, so the former wearer falls back to his default gloves.
  EXPECT_EQ(other->getGloves()->getId(), "sk_11");
  EXPECT_EQ(Owned(0)->getGloves()->getId(), "sk_31");
  EXPECT_TRUE(gloves->isBindedToChar(Owned(0)));
  // The pair that the fighter took off is free again for anyone.
  EXPECT_TRUE(oldGloves->isNotBinded());
  EXPECT_EQ(Said(), "successful at 0");
  Frames(2);
  ASSERT_EQ(sent.size(), 1);
  EXPECT_THAT(sent[0].path, EndsWith("skin/equip"));
  // idOff names what the fighter had on, not what the former wearer lost.
  EXPECT_EQ(sent[0].body, R"({"playerId":"p1","idOn":"sk_31","idOff":"sk_41"})");

  // Put on again, the gloves are also the ones taken off: they stay worn and bound.
  New<EVENT_SKIN_BIND>(gloves, nullptr, nullptr, /*showMessage=*/false)->Execute();
  EXPECT_EQ(Owned(0)->getGloves()->getId(), "sk_31");
  EXPECT_TRUE(gloves->isBindedToChar(Owned(0)));
}

TEST_F(CardUpgrades, AWearerWhoIsNotOwnedIsLeftAloneAndAMissingSkinChangesNothing) {
  const Ref<Skin> kimono = MakeSkin("sk_33", "kimono", R"({"bindedTo": "ch_99"})");
  MDomainCache::mySkins->add(kimono);
  // The wearer ch_99 cannot be found among the owned characters, so there is nobody to undress,
  // and the binding goes on.
  New<EVENT_SKIN_BIND>(kimono, nullptr, nullptr, /*showMessage=*/false)->Execute();
  EXPECT_EQ(Owned(0)->getKimono()->getId(), "sk_33");
  EXPECT_EQ(Said(), "");

  // Neither owned nor a default piece.
  EXPECT_THROW(New<EVENT_SKIN_BIND>(MakeSkin("sk_34", "feet"), nullptr, nullptr, true)->Execute(), std::out_of_range);
  EXPECT_EQ(Owned(0)->getFeet()->getId(), "sk_12");

  // Nothing of the kind to take off: the other wearer keeps the gloves too.
  const Ref<Skin> gloves = MakeSkin("sk_31", "gloves", R"({"bindedTo": "ch_32"})");
  MDomainCache::mySkins->add(gloves);
  Owned(1)->swapSkin("sk_11", "sk_31", gloves);
  const Character::SkinList worn = Owned(0)->getActiveSkinsObj();
  // The fighter's list is set again without its first piece, the gloves, so the command finds
  // nothing to swap out.
  Owned(0)->setActiveSkinsObj({worn[1], worn[2], worn[3]});
  EXPECT_THROW(New<EVENT_SKIN_BIND>(gloves, nullptr, nullptr, true)->Execute(), std::out_of_range);
  // The failure has to come before the other wearer is undressed; otherwise the gloves would be
  // lost to both.
  EXPECT_EQ(Owned(1)->getGloves()->getId(), "sk_31");
  EXPECT_TRUE(gloves->isBindedToChar(Owned(1)));
  Frames(2);
  // The one request is from the kimono; the two commands that threw sent nothing.
  EXPECT_EQ(sent.size(), 1);
  EXPECT_EQ(sent[0].body, R"({"playerId":"p1","idOn":"sk_33","idOff":"sk_13"})");
}

}  // namespace
