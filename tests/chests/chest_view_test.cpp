/*
 * Plays a chest's animations in simulated time and reads from its skeleton player which one is
 * running. One widget is built per test, and the tests tap it, let seconds pass and look again.
 * The tap area records its presses in happened, which shows whether the chest is holding the
 * button back.
 */
#include "chests/views/chest_view.h"

#include "chests/model/chest.h"
#include "framework/events/animation_condition.h"
#include "host/skeleton/skeleton_player.h"
#include "support/widget_test.h"

namespace {

class ChestView : public WidgetTest {
 protected:
  // Finds the player again at each call through the first child of the view node.
  const host::TrackEntry& Playing() const { return At("view").Child(0).Require<host::SkeletonPlayer>().CurrentEntry(); }

  Ref<PChest> chest = BuildFor<PChest>(New<Chest>("silver"));
  Ref<MButton> tapArea = MFactory::CreateMButton(page, nullptr, "tap", Note("tap"), 0, 0, 1);
  Ref<AnimationCondition> rewardShown = New<AnimationCondition>();
};

TEST_F(ChestView, EveryTypeLandsOpensAndThrowsOutRewards) {
  // Set beforehand so that no tap in the loop waits for a reward.
  rewardShown->Condition = true;
  chest->AddBoundingBox();
  const std::vector<std::string> withOwnMotion{"wood",      "gift",    "silver", "gold",  "epic",
                                               "legendary", "samurai", "sakura", "dragon"};
  std::vector<std::string> types{"wood_1", "medal", "final", "random", "slotsfull"};
  types.insert(types.end(), withOwnMotion.begin(), withOwnMotion.end());
  for (const std::string& type : types) {
    // Types without a motion of their own borrow the gold one.
    const std::string motion = std::ranges::count(withOwnMotion, type) ? type : "gold";
    // The same widget is reused, so each type also has to recover from the opened state of the one
    // before.
    chest->SetSharedData(New<Chest>(type)).Update();
    chest->AfterSpawn(tapArea);
    Seconds(2);
    EXPECT_EQ(Playing().animation->name, "04_open_shake_" + motion);
    chest->Tap(tapArea, 0.4f, rewardShown);
    EXPECT_EQ(Playing().animation->name, "05_open_open_" + motion);
    EXPECT_GE(Playing().animation->duration, 1.2f);
    Seconds(2);
  }
}

TEST_F(ChestView, ATapHoldsTheButtonUntilBothItsTimeHasPassedAndTheRewardIsShown) {
  chest->Tap(tapArea, 0.4f, rewardShown);
  Seconds(0.3f);
  chest->Tap(tapArea, 0.4f, rewardShown);
  // Had the second tap restarted the animation, its time would be back near zero instead of about
  // 0.3.
  EXPECT_GT(Playing().trackTime, 0.25f) << "a second tap does not start it again";
  Seconds(1);
  Tap(tapArea);
  // The 0.4 s are long over, but the reward is not shown yet, so the press is swallowed.
  EXPECT_THAT(happened, testing::IsEmpty());
  rewardShown->Condition = true;
  Frames();
  Tap(tapArea);
  EXPECT_THAT(happened, testing::ElementsAre("tap"));
}

TEST_F(ChestView, RattlesOnceItHasLandedAndRisesWhenAsked) {
  chest->AddAnimationComponents().DelayShake(true).SetPosition(0, -561);
  Seconds(0.3f);
  // The rattle must wait for the entrance, which is still running after 0.3 s.
  EXPECT_EQ(Playing().animation->name, "01_entrance");
  Seconds(1);
  EXPECT_EQ(Playing().animation->name, "02_closed_shake");
  EXPECT_EQ(At("view").Position().y, -561);
  chest->MoveUp();
  Seconds(0.6f);
  EXPECT_EQ(At("view").Position().y, 32);
}

}  // namespace
