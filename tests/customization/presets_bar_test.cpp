/*
 * Exercises the three-button preset bar, plus a preset card and box, against the shared records in
 * MDomainCache. A test first puts the cache in the state it needs, then renders a bar from it, and
 * then changes presets through a command, a tap or a direct call on the bar. The results are read
 * from three places: the icons, scale and enabled state of the buttons, the player and preset
 * records, and the requests collected in sent. Because the bar is handed a collection when it is
 * built, the order of cache changes and bar calls matters.
 */
#include "customization/views/presets/presets_bar.h"

#include "customization/commands/preset_commands.h"
#include "customization/views/presets/preset_box.h"
#include "customization/views/presets/preset_button.h"
#include "customization/views/presets/preset_card.h"
#include "items/loadout_test.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class PresetsBar : public LoadoutTest {
 protected:
  // The bar gets the collection that myPresets refers to at this moment, so a test that replaces
  // the cache afterwards has to call SetSharedData again.
  Ref<PPresetsNew> Bar() {
    return New<PPresetsNew>(MFactory::NULL_WORLD(page)->AddRaycaster())
        ->SetSharedData(MDomainCache::myPresets)
        .Render();
  }

  static std::string Icon(const Ref<PPresetNew>& button) { return button->Button()->MImage()->GetSpriteName(); }

  // Executes the command directly instead of tapping, so a preset can be tried even when its
  // button is disabled. One position picks both the button and the record, so the two must line
  // up.
  void Switch(const Ref<PPresetsNew>& bar, int position) {
    New<EVENT_CHANGE_PRESET>(bar->Button(position), MDomainCache::myPresets->get(position))->Execute();
  }

  // Adds the character to the owned ones only; an existing bar learns of it when the caller passes
  // the returned character on.
  Ref<Character> Third() {
    const Ref<Character> third = MakeCharacter("ch_33", R"({"icon": "Char_Brenwick"})");
    MDomainCache::myCharacters->add(third);
    return third;
  }
};

TEST_F(PresetsBar, ShowsTwoButtonsAndALockedThirdWithTwoCharacters) {
  const Ref<PPresetsNew> bar = Bar();
  EXPECT_EQ(Icon(bar->Button(0)), "Char_Roskel");
  EXPECT_EQ(Icon(bar->Button(2)), PPresetNew::kLockedIcon);
  EXPECT_FALSE(bar->Button(2)->Button()->GetButton().IsEnabled());
  EXPECT_EQ(bar->Button(1)->Root()->GetNode().Position().x, 260);

  // This call reaches the shared record as well as the button: preset 2 takes ch_33, and its
  // button loses the locked icon and becomes enabled.
  bar->CheckForCharactersWhenNot3(Third());
  EXPECT_EQ(MDomainCache::myPresets->get(2)->getCharacter(), "ch_33");
  EXPECT_EQ(Icon(bar->Button(2)), "Char_Brenwick");
  EXPECT_TRUE(bar->Button(2)->Button()->GetButton().IsEnabled());
}

TEST_F(PresetsBar, SwitchesTheWholeLoadoutAndTellsTheServer) {
  const Ref<PPresetsNew> bar = Bar();
  Switch(bar, 1);

  EXPECT_EQ(MDomainCache::player->getActivePreset(), "1");
  EXPECT_EQ(MDomainCache::player->getIdCharacter(), "ch_32");
  // ElementsAre also compares order, so the abilities must land in the slots that preset 1 gives
  // them, not merely be equipped.
  EXPECT_THAT(Equipped(), ElementsAre("ab_12-1", "ab_11-1", "ab_12-0", "ab_11-0"));
  EXPECT_TRUE(MDomainCache::myPresets->get(1)->isActive());
  EXPECT_FALSE(Preset0()->isActive());
  EXPECT_EQ(Said(), "successful at 0");
  // The scales are read after this call, when the chosen button is expected at full size and the
  // previous one at 0.77.
  bar->ResolveAnimation();
  EXPECT_EQ(bar->Button(1)->Root()->GetNode().Scale().x, 1);
  EXPECT_FLOAT_EQ(bar->Button(0)->Root()->GetNode().Scale().x, 0.77f);
  Frames(2);
  ASSERT_EQ(sent.size(), 1);
  EXPECT_THAT(sent[0].path, EndsWith("preset/use"));
  EXPECT_EQ(sent[0].body, R"({"playerId":"p1","itemId":"1"})");

  // Again on the preset just switched to: nothing at all.
  Switch(bar, 1);
  // The list of requests still holds the one from the first switch, so a size of 1 means that the
  // repeated switch added none.
  Frames(2);
  EXPECT_EQ(sent.size(), 1);
}

TEST_F(PresetsBar, AnEquipRepaintsTheButtonOfThePresetThatTheServerMarkedActive) {
  MDomainCache::player->changePreset("2");
  const Ref<Character> third = Third();
  const Ref<PPresetsNew> bar = Bar();
  // Pins the starting icon, so that Char_Brenwick further down can only come from Update.
  ASSERT_EQ(Icon(bar->Button(2)), "Char_Roskel");
  bar->Update(third);
  EXPECT_EQ(Icon(bar->Button(0)), "Char_Roskel");
  EXPECT_EQ(Icon(bar->Button(2)), "Char_Brenwick");
  // The collection itself names no current preset here; the active id 2 was set on the player, and
  // button 2 is the one repainted.
  EXPECT_EQ(MDomainCache::myPresets->getCurrentActive(), "");
}

TEST_F(PresetsBar, AfterAReloadTheButtonsSwitchToTheNewRecords) {
  const Ref<PPresetsNew> bar = Bar();
  // The reload brings new records; the second preset now holds the first character.
  MDomainCache::myPresets = FromJson<Ref<Presets>>(Json::Parse(R"({"collection": [
      {"id": "0", "active": true, "characterId": "ch_31", "abilities": ["ab_11-0", "ab_12-0", "ab_11-1", "ab_12-1"]},
      {"id": "1", "characterId": "ch_31", "abilities": ["ab_11-1", "ab_12-1", "ab_11-0", "ab_12-0"]},
      {"id": "2", "characterId": "ch_32", "abilities": ["ab_11-0", "ab_11-1", "ab_12-0", "ab_12-1"]}]})"));
  // The bar was built with the old collection, so it is given the new one before it repaints.
  bar->SetSharedData(MDomainCache::myPresets).Update().ResolveAnimation();
  EXPECT_EQ(Icon(bar->Button(1)), "Char_Roskel");
  EXPECT_EQ(Icon(bar->Button(2)), PPresetNew::kLockedIcon) << "still two characters";

  // A real tap, unlike Switch, checks that the button's own handler works on the new records.
  Tap(bar->Button(1)->Button());
  Frames();
  EXPECT_EQ(MDomainCache::player->getActivePreset(), "1");
  EXPECT_EQ(MDomainCache::player->getIdCharacter(), "ch_31");
  EXPECT_THAT(Equipped(), ElementsAre("ab_11-1", "ab_12-1", "ab_11-0", "ab_12-0"));
  EXPECT_TRUE(MDomainCache::myPresets->get(1)->isActive()) << "the new record, not the discarded one";
}

TEST_F(PresetsBar, APresetThatCannotBeUsedWholeIsLockedAndChangesNothing) {
  struct Case {
    const char* presets;
    int position;
  };
  // Each entry breaks one thing: an ability that is not owned (ab_99-0), a character that is not
  // owned (ch_77), an id that does not fit its position (7 at position 1), and three abilities
  // instead of four.
  const Case cases[] = {
      {R"([{"id": "0", "characterId": "ch_31", "abilities": ["ab_11-0", "ab_12-0", "ab_11-1", "ab_12-1"]},
           {"id": "1", "characterId": "ch_32", "abilities": ["ab_12-1", "ab_99-0", "ab_12-0", "ab_11-0"]}])",
       1},
      {R"([{"id": "0", "characterId": "ch_31", "abilities": ["ab_11-0", "ab_12-0", "ab_11-1", "ab_12-1"]},
           {"id": "1", "characterId": "ch_77", "abilities": ["ab_12-1", "ab_11-1", "ab_12-0", "ab_11-0"]}])",
       1},
      {R"([{"id": "0", "characterId": "ch_31", "abilities": ["ab_11-0", "ab_12-0", "ab_11-1", "ab_12-1"]},
           {"id": "7", "characterId": "ch_32", "abilities": ["ab_12-1", "ab_11-1", "ab_12-0", "ab_11-0"]}])",
       1},
      {R"([{"id": "0", "characterId": "ch_31", "abilities": ["ab_11-0", "ab_12-0", "ab_11-1"]}])", 0},
  };
  for (const Case& each : cases) {
    // In the format string doubled braces stand for single ones, so the result is an object whose
    // collection is the case's array.
    MDomainCache::myPresets = FromJson<Ref<Presets>>(Json::Parse(fmt::format(R"({{"collection": {}}})", each.presets)));
    const Ref<PPresetsNew> bar = Bar();
    EXPECT_EQ(Icon(bar->Button(each.position)), PPresetNew::kLockedIcon) << each.presets;
    EXPECT_EQ(Icon(bar->Button(2)), PPresetNew::kLockedIcon);

    // The command has to refuse by itself, since Switch does not go through the locked button. The
    // player is not reset between cases, so a change made by one would also show in the next.
    Switch(bar, each.position);
    EXPECT_EQ(MDomainCache::player->getActivePreset(), "0");
    EXPECT_THAT(Equipped(), ElementsAre("ab_11-0", "ab_12-0", "ab_11-1", "ab_12-1"));
    EXPECT_EQ(MDomainCache::player->getIdCharacter(), "ch_31");
  }
  // One check after the loop covers the requests of all four cases.
  Frames(2);
  EXPECT_THAT(sent, IsEmpty());
}

TEST_F(PresetsBar, CardsAndTheBoxShowAPreset) {
  const Ref<PPreset> card = New<PPreset>(MFactory::NULL_WORLD(page))->SetSharedData(Preset0()).Render();
  card->DisableIfActive();
  EXPECT_EQ(New<MImage>(*card->Root()->GetNode().Find("characterIcon"))->GetColor().a, PPreset::kActiveAlpha);

  const Ref<PPresetBox> box =
      New<PPresetBox>(MFactory::NULL_WORLD(page)->AddRaycaster())->SetSharedData(Preset0()).Render();
  box->Update();
  EXPECT_TRUE(box->Root()->GetNode().Find("container/Character"));
  box->Close();
  EXPECT_FALSE(box->Root()->GetNode().IsActiveInHierarchy());
}

}  // namespace
