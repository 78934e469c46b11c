/*
 * Drives the commands that equip abilities, use items and apply a whole preset, and checks what
 * they do to the model, the overlay and the server calls. The fixture renders the equip overlay
 * and gives it the copy ab_11-0; the tests then execute event objects and move time on with
 * Seconds and Frames. Results are read back as equipped ids, the last message, the requests in
 * sent and the on/off switches of swiping. The model is checked straight after Execute, the
 * request after the flight or a few frames.
 */
#include "items/commands/ability_equip_commands.h"

#include "host/animation/clip_player.h"
#include "items/loadout_test.h"
#include "items/views/equip_background.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class AbilityEquip : public LoadoutTest {
 protected:
  // The body runs after the member initializers, so the overlay is already rendered when it gets
  // its data.
  AbilityEquip() { overlay->SetSharedData(Copy("ab_11-0")); }

  Ref<AMScriptableEvent> Chosen(int row, const std::string& copyId, bool fromActive) {
    return New<EVENT_ABILITY_CHOSEN>(row, Copy(copyId), nullptr, overlay, fromActive);
  }

  std::string Clip() const { return overlay->Root()->GetNode().Require<host::ClipPlayer>().DefaultClip()->Name(); }

  Ref<PEquipBackground> overlay = New<PEquipBackground>(MFactory::NULL_WORLD(page)->AddRaycaster())->Render();
};

TEST_F(AbilityEquip, PutsTheCopyInAtOnceAndSendsItOnceItHasFlown) {
  AddCopy(MDomainCache::myAbilities->find("ab_12"));
  overlay->SetSharedData(Copy("ab_12-2")).AnimateWithChoice();

  Chosen(2, "ab_12-2", /*fromActive=*/true)->Execute();
  // Row 2 held ab_11-1; the new copy takes that place and the other three rows stay as they were.
  EXPECT_THAT(Equipped(), ElementsAre("ab_11-0", "ab_12-0", "ab_12-2", "ab_12-1"));
  EXPECT_EQ(Preset0()->getAbilities()[2], "ab_12-2");
  EXPECT_TRUE(MDomainCache::player->getAbilities()[2] == Copy("ab_12-2"));
  EXPECT_EQ(Clip(), "abSwap2");

  // The request falls between 0.9 and 1.1 seconds after the choice, when the flight ends.
  Seconds(0.9f);
  EXPECT_THAT(sent, IsEmpty());
  Seconds(0.2f);
  ASSERT_EQ(sent.size(), 1);
  EXPECT_THAT(sent[0].path, EndsWith("ability/equip"));
  // idOff carries the row as text, not the id of the copy that left the row.
  EXPECT_EQ(sent[0].body, R"({"playerId":"p1","idOn":"ab_12-2","idOff":"2"})");
  EXPECT_FALSE(overlay->IsActive());
  EXPECT_EQ(swiper->switches.back(), "on");
  // It landed on the strip's third card.
  const Vec3 landed = overlay->Root()->GetNode().Find("swapCard/AbilityToSwap")->Position();
  EXPECT_EQ(Vec2(landed), Vec2(-40, -453));
}

TEST_F(AbilityEquip, FromTheSwapBoxFliesUpFirst) {
  AddCopy(MDomainCache::myAbilities->find("ab_11"));
  // With fromActive false, the clips whose names end in FromActive are the ones expected.
  Chosen(0, "ab_11-2", /*fromActive=*/false)->Execute();
  EXPECT_EQ(Clip(), "abSwapBeginFromActive");
  Seconds(0.55f);
  EXPECT_EQ(Clip(), "abSwap0FromActive");
  // This brings the total to 1.45 seconds, still too early; the request is there at 1.55. The
  // first clip thus adds about half a second to the flight.
  Seconds(0.9f);
  EXPECT_THAT(sent, IsEmpty());
  Seconds(0.1f);
  EXPECT_EQ(sent.size(), 1);
}

// ab_12-1 already sits in row 3, so putting it in row 0 as well would equip one copy twice.
TEST_F(AbilityEquip, RefusesACopyThatIsInAnotherSlotWhereThePlayerSeesIt) {
  overlay->AnimateWithChoice();
  Seconds(0.5f);
  ASSERT_THAT(swiper->switches, ElementsAre("off"));

  Chosen(0, "ab_12-1", /*fromActive=*/true)->Execute();
  Seconds(2);

  EXPECT_EQ(Said(), "That ability is already equipped at 0");
  EXPECT_THAT(Equipped(), ElementsAre("ab_11-0", "ab_12-0", "ab_11-1", "ab_12-1"));
  EXPECT_THAT(Preset0()->getAbilities(), ElementsAre("ab_11-0", "ab_12-0", "ab_11-1", "ab_12-1"));
  EXPECT_THAT(sent, IsEmpty());
  EXPECT_FALSE(overlay->IsActive());
  EXPECT_THAT(swiper->switches, ElementsAre("off", "on"));
}

TEST_F(AbilityEquip, AReloadThatStopsTheFlightStillHidesItAndGivesSwipingBack) {
  AddCopy(MDomainCache::myAbilities->find("ab_11"));
  overlay->AnimateWithChoice();
  Seconds(0.5f);
  Chosen(1, "ab_11-2", /*fromActive=*/true)->Execute();
  Seconds(0.5f);

  // Stopping all coroutines in mid-flight also ends the routine of the flight, so hiding the
  // overlay and the final "on" must not depend on that routine reaching its end.
  MCoroutine::Instance().StopAll();
  Frames(2);

  EXPECT_FALSE(overlay->IsActive());
  EXPECT_THAT(swiper->switches, ElementsAre("off", "on"));
}

TEST_F(AbilityEquip, ACancelledChoiceDropsThePendingSwitchOfSwiping) {
  overlay->AnimateWithChoice();
  // At 0.2 seconds the delayed "off" has not happened yet; the other tests find it after 0.5.
  Seconds(0.2f);
  New<EVENT_ABILITY_EQUIP_CANCEL>(overlay, overlay->Blocker())->Execute();
  // Waiting well past the delay shows that the "off" does not arrive late.
  Seconds(1);
  EXPECT_THAT(swiper->switches, ElementsAre("on"));
  EXPECT_FALSE(overlay->IsChoosing());

  // A choice that is made in time needs no switch either.
  overlay->AnimateWithChoice();
  Seconds(0.2f);
  overlay->DisableBlock();
  Seconds(1);
  // Still the single "on" of the cancel above: DisableBlock dropped the new pending switch and
  // added none.
  EXPECT_THAT(swiper->switches, ElementsAre("on"));
}

TEST_F(AbilityEquip, TheUseOfAnItemSaysWhyItCannot) {
  struct Case {
    Ref<Item> item;
    bool fromCB;
    const char* said;
  };
  const Case cases[] = {
      {Copy("ab_11-0"), true, "ALL EQUIPED at 0"},
      {MDomainCache::myCharacters->get(0), true, "ALREADY EQUIPED at 0"},
      {MDomainCache::player->getCharacter()->getGloves(), true, "ALREADY EQUIPED at 0"},
      {MakeSkin("sk_41", "gloves"), false, "ALL EQUIPED at 0"},
  };
  for (const Case& each : cases) {
    // Two neighbouring cases expect the same words, so the message is cleared first; otherwise a
    // case that said nothing could pass on the text of the one before.
    message->ShowMessage("", 50, 0, 0);
    // Set to new beforehand, so that finding it false below proves that a refused use clears the
    // mark too.
    each.item->setIsNew(true);
    New<EVENT_ITEM_USE>(each.item, nullptr, each.fromCB, -1)->Execute();
    EXPECT_EQ(Said(), each.said) << each.item->getId();
    EXPECT_FALSE(each.item->getIsNew());
  }
  EXPECT_THAT(sent, IsEmpty());
}

TEST_F(AbilityEquip, AUseFromTheCatalogueEquipsAnotherCharacter) {
  New<EVENT_ITEM_USE>(MDomainCache::myCharacters->get(1), nullptr, true, -1)->Execute();
  EXPECT_EQ(MDomainCache::player->getIdCharacter(), "ch_32");
  Frames(2);
  ASSERT_EQ(sent.size(), 1);
  EXPECT_THAT(sent[0].path, EndsWith("character/equip"));
}

TEST_F(AbilityEquip, APresetsCopiesGoInWholeOrNotAtAll) {
  New<EVENT_SWAP_ALL_ABILITIES>(std::vector<std::string>{"ab_12-1", "ab_11-1", "ab_12-0", "ab_11-0"})->Execute();
  EXPECT_THAT(Equipped(), ElementsAre("ab_12-1", "ab_11-1", "ab_12-0", "ab_11-0"));
  EXPECT_TRUE(MDomainCache::player->getAbilities()[0] == Copy("ab_12-1"));

  // The unknown ab_99-0 comes third, after two ids that can be found, so a command that wrote row
  // by row would leave a half-changed loadout.
  const auto unowned =
      New<EVENT_SWAP_ALL_ABILITIES>(std::vector<std::string>{"ab_11-0", "ab_12-0", "ab_99-0", "ab_11-1"});
  EXPECT_THROW(unowned->Execute(), std::out_of_range);
  EXPECT_THAT(Equipped(), ElementsAre("ab_12-1", "ab_11-1", "ab_12-0", "ab_11-0"));
  Frames(2);
  // Empty although the first swap succeeded: this command changes the model without a request of
  // its own.
  EXPECT_THAT(sent, IsEmpty());
}

}  // namespace
