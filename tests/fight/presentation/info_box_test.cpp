/*
 * Exercises the fight HUD's information and distance boxes through taps on the screen, then reads
 * the scene nodes to see what stands there. The fixture begins a bout, turns button events on and
 * lets half a second pass after a tap, so a reaction has run before anything is checked.
 */
#include "fight/presentation/info_boxes/fight_info_box.h"
#include "fight/presentation/staged_fight_test.h"
#include "framework/entities/button.h"
#include "framework/entities/canvas.h"

namespace {

class InfoBox : public StagedFightTest {
 protected:
  InfoBox() {
    Begin({}, {});
    MButton::EnableEvents();
  }

  void TapAnywhere() {
    TapAt({0.3f, 0.6f});
    Seconds(0.5f);
  }
};

TEST_F(InfoBox, TheDisplayKeepsOneBoxAndDoesNothingWithoutIt) {
  Hud().SetSensei().HideInfoBox().RemoveInfoBox().ChangeInfoBoxParent(Scene().Root()).DestroyInfoBox();
  Hud().DestroyDistanceBox();
  EXPECT_FALSE(HudHas("infoBox"));

  // Counted before the box exists, so two shows and a tap may add one child and no more.
  const int elements = OnHud("").ChildCount();
  Hud().MoveInNarator().PrepareInfoBox("Kicks", "They reach further", 50, 0, 0, 60, 1).ShowInfoBox().ShowInfoBox();
  TapAnywhere();
  EXPECT_EQ(OnHud("").ChildCount(), elements + 1);
  EXPECT_EQ(OnHud("infoBox/frame").Scale().x, 1);
  EXPECT_EQ(NodeAt(MCamera::Main()->GetNode(), "sensiSpine").Position().x, 130);

  Hud().DestroyInfoBox().ShowInfoBox();
  Frames();
  EXPECT_EQ(TextOn(OnHud("infoBox/frame/title")), "GOOD JOB!");
  EXPECT_FALSE(MCamera::Main()->GetNode().Find("sensiSpine"));
}

TEST_F(InfoBox, ATapDestroysABoxOnlyWhileItsExitIsOpen) {
  const Ref<PInfoBox> box = New<PInfoBox>(PInfoBox::CreateRoot(Hud().Root()))->Render().PrepareBlock();
  box->EnableExit().DisableExit();
  TapAnywhere();
  box->EnableExit().Clear();
  TapAnywhere();
  // Both taps so far met a closed exit, first through DisableExit and then through Clear.
  ASSERT_TRUE(box);
  box->EnableExit();
  TapAnywhere();
  EXPECT_FALSE(box);
}

TEST_F(InfoBox, TheDistanceBoxIsOnlyPutAway) {
  Hud().CreateDistanceBox();
  // The reference is held across the tap and the second create, so this very node must survive and
  // grow back from 0 to 1.
  const host::Node& bubble = OnHud("ditanceBox/frame");
  TapAnywhere();
  EXPECT_EQ(bubble.Scale().x, 0);
  Hud().CreateDistanceBox();
  Seconds(0.5f);
  EXPECT_EQ(bubble.Scale().x, 1);
}

}  // namespace
