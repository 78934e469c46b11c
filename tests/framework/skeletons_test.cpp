/*
 * Checks an animated fighter: how its animations are played, locked and queued, how it is dressed,
 * and how its preview and hit zone behave. The fixture builds one fighter and its animator from
 * shared skeleton data. Tests read the current animation from the player and the look from the
 * name of the image in a slot. A change of dress shows after Reload, so pictures are taken before
 * and after it.
 */
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "domain/constants/animation_names.h"
#include "framework/effects/spine_animator.h"
#include "framework/effects/spine_customization.h"
#include "framework/effects/spine_skeleton.h"
#include "framework/effects/spine_ui.h"
#include "framework/entities/bounding_box.h"
#include "framework/view_kit.h"
#include "support/framework_test.h"

namespace {

constexpr const char* kIdle = AnimationNames::IDLE;
constexpr const char* kPunch = AnimationNames::PREVIEW_ABILITY;

class Skeletons : public FrameworkTest {
 protected:
  static std::string Playing(const host::SkeletonPlayer& player) { return player.CurrentEntry().animation->name; }
  std::string Playing() const { return Playing(fighter->GetPlayer()); }

  std::string PictureOf(const char* slot) const { return PictureOn(*fighter, slot); }
  std::string PictureOn(const MSpineSkeleton& whose, const char* slot) const {
    // The slot index comes from the shared data, so it holds for any skeleton built on that data.
    // An empty slot has no attachment and is reported as "none".
    const auto* attachment = whose.GetPlayer().GetSkeleton().AttachmentOf(data->SlotIndex(slot));
    return attachment ? attachment->image : std::string("none");
  }

  // The data must be declared first and the animator last, as each of the three is built from the
  // one before.
  const Ref<host::SkeletonData> data = MSpineCache::Get("character/newHeavy");
  const Ref<MSpineSkeleton> fighter =
      MFactory::CreateMSpineSk(nullptr, data, kIdle, "Karateka_Heavy_Master", true, "him", 0, 0, 12);
  const Ref<MSpineAnimator> animator = New<MSpineAnimator>(fighter);
};

TEST_F(Skeletons, ALockedMovePlaysOnAndItsFollowUpComesAfterIt) {
  std::string trace;
  // Nothing is locked yet, so this callback must not run; the final trace would show it.
  animator->Unlock(0, [&] { trace += "not locked"; });
  fighter->SetTimeScale(2);
  // The follow-up is queued after the lock is set and must still get through, to start when the
  // punch has run its length.
  animator->Play(kPunch, kIdle, false).Lock().Delay(kPunch, kIdle, animator->GetDuration(), true);
  const float seconds = animator->GetScaledDuration();
  // At time scale 2 the punch takes half its plain duration.
  EXPECT_EQ(seconds, animator->GetDuration(kPunch) / 2);
  animator->Unlock(
      seconds, [&] { trace += "pre "; }, [&] { trace += "post"; });
  // Both calls meet the lock and must change nothing.
  animator->Play(AnimationNames::BACK, true).PlayAtEnd(AnimationNames::BACK, false);
  EXPECT_EQ(Playing(), kPunch);
  Seconds(seconds + 0.05f);
  EXPECT_EQ(Playing(), kIdle);
  EXPECT_EQ(trace, "pre post");
  // With the lock open again, PlayAtEnd puts the animation straight at its end, a share of 1.
  EXPECT_EQ(animator->PlayAtEnd(kPunch, false).GetCurrentAnimPCT(), 1);
}

TEST_F(Skeletons, APendingReleaseOpensALaterLockButEndsWithTheSkeleton) {
  const auto condition = New<AnimationCondition>();
  // This release stays pending for one second, through the opening and the second lock below.
  animator->Lock().Unlock(1);
  animator->UnlockAfter(0.1f, nullptr, nullptr, condition);
  // The 0.1 s have passed, but the condition is still false, and the release waits for both.
  Seconds(0.3f);
  EXPECT_FALSE(animator->CanInterrupt());
  condition->Condition = true;
  Frames();
  EXPECT_TRUE(animator->CanInterrupt());
  animator->Lock();
  // This brings the time past one second, when the first release comes due and opens a lock set
  // after it.
  Seconds(0.7f);
  EXPECT_TRUE(animator->CanInterrupt());

  // The skeleton is destroyed before the release is due, so the callback must never run and no
  // routine may stay behind.
  animator->Lock().UnlockAfter(
      0.1f, nullptr, [] { ADD_FAILURE(); }, New<AnimationCondition>());
  fighter->Destroy();
  Seconds(0.2f);
  EXPECT_EQ(host::Scene::Current().RoutineCount(), 0);
}

TEST_F(Skeletons, ClearingTheRunnerOpensAPendingLock) {
  const auto released = New<AnimationCondition>();
  animator->Lock().Unlock(1, nullptr, [released] { released->Condition = true; });
  // Stopping the routines ends the wait early. The lock must open and the final callback run at
  // once, or the fighter would stay locked for good.
  MCoroutine::Instance().StopAll();
  EXPECT_TRUE(animator->CanInterrupt());
  EXPECT_TRUE(released->Condition);
}

TEST_F(Skeletons, UnknownAnimationsAndAnEmptyTrackThrow) {
  EXPECT_ANY_THROW(animator->Play("unknown", false));
  EXPECT_ANY_THROW(animator->Delay("unknown", 1, false));
  // An empty name leaves the track without an animation, so there is no duration to return.
  fighter->SetInitAnimation("");
  EXPECT_ANY_THROW(animator->GetDuration());
}

TEST_F(Skeletons, AnItemShowsAfterTheReloadAndChangesOnlyItsOwnParts) {
  const Ref<MSpineCustomization> look = fighter->AddCustomSkin();
  const std::string head = PictureOf("Head");
  const std::string belt = PictureOf("Belt");
  look->SetBelt("belt_black");
  // SetBelt merely notes the choice; the picture changes with Reload.
  EXPECT_EQ(PictureOf("Belt"), belt);
  look->Reload();
  EXPECT_NE(PictureOf("Belt"), belt);
  EXPECT_EQ(PictureOf("Head"), head);
  EXPECT_ANY_THROW(look->SetKimono("unknown").Reload());
}

// An item worn again shows its parts whatever came between: another item, or a part changed on its own.
TEST_F(Skeletons, AnItemWornAgainShowsItsPartsAfterAnyChangeBetween) {
  const Ref<MSpineCustomization> look = fighter->AddCustomSkin();
  const std::string white = PictureOf("Belt");
  look->SetBelt("belt_black").Reload();
  const std::string black = PictureOf("Belt");
  ASSERT_NE(black, white);
  look->SetBelt("belt_white").Reload();
  EXPECT_EQ(PictureOf("Belt"), white);
  // Changes one part directly, without naming an item.
  look->ChangeItem(MSpineCustomization::SlotID::BELT, "belt_black/Belt/Belt", "Belt", "Belt");
  look->Reload();
  EXPECT_EQ(PictureOf("Belt"), black);
  // The last belt chosen by name was also "belt_white". Comparing names alone would skip this call
  // and leave the black part on.
  look->SetBelt("belt_white").Reload();
  EXPECT_EQ(PictureOf("Belt"), white);
}

// Fighters of one look share its skin: a later change of one fighter's look, to a look kept or not, shows on that
// fighter alone, and a look composed before more than the kept few came shows as it is.
TEST_F(Skeletons, AChangeOfOneFightersLookReachesNoOtherWhoWoreIt) {
  const Ref<MSpineSkeleton> other =
      MFactory::CreateMSpineSk(nullptr, data, kIdle, "Karateka_Heavy_Master", true, "other", 0, 0, 12);
  const Ref<MSpineCustomization> mine = fighter->AddCustomSkin();
  const Ref<MSpineCustomization> theirs = other->AddCustomSkin();
  const std::string white = PictureOf("Belt");
  ASSERT_EQ(PictureOn(*other, "Belt"), white);
  mine->SetBelt("belt_black").Reload();
  const std::string black = PictureOf("Belt");
  ASSERT_NE(black, white);
  // Both fighters began with the same shared skin, so writing the black belt into it in place
  // would have changed this one too.
  EXPECT_EQ(PictureOn(*other, "Belt"), white);
  // The other takes the first's look, and then the first a part on its own.
  theirs->SetBelt("belt_black").Reload();
  EXPECT_EQ(PictureOn(*other, "Belt"), black);
  // Both wear the black look now, and a single part changed on the first must not reach the skin
  // that the second still uses.
  mine->ChangeItem(MSpineCustomization::SlotID::BELT, "belt_white/Belt/Belt", "Belt", "Belt");
  mine->Reload();
  EXPECT_EQ(PictureOf("Belt"), white);
  EXPECT_EQ(PictureOn(*other, "Belt"), black);
  // More looks than are kept, each of another belt, and then the first again.
  const std::string head = PictureOf("Head");
  for (const char* belt : {"belt_yellow", "belt_orange", "belt_green", "belt_blue", "belt_brown", "belt_black"}) {
    mine->SetBelt(belt).Reload();
  }
  mine->SetBelt("belt_white").Reload();
  EXPECT_EQ(PictureOf("Belt"), white);
  EXPECT_EQ(PictureOf("Head"), head);
  EXPECT_EQ(PictureOn(*other, "Belt"), black);
}

// A fighter added after the first wears the default look at once, though its parts are written only once it is
// dressed: whatever dresses it then, it shows the default's other parts as the first fighter does.
TEST_F(Skeletons, ALaterFighterWearsTheDefaultAndKeepsItsOtherPartsWhenDressed) {
  const auto another = [&] {
    return MFactory::CreateMSpineSk(nullptr, data, kIdle, "Karateka_Heavy_Master", true, "another", 0, 0, 12);
  };
  const Ref<MSpineCustomization> first = fighter->AddCustomSkin();
  const std::string head = PictureOf("Head");
  const std::string whiteBelt = PictureOf("Belt");
  // The first fighter leaves the default look before any other is made, so a later one must take
  // its parts from the default and not from what the first wears now.
  first->SetBelt("belt_black").Reload();
  const std::string blackBelt = PictureOf("Belt");
  ASSERT_NE(blackBelt, whiteBelt);

  // The ways to dress a later fighter, including not at all. The label is more than a trace text:
  // one that begins with "a " marks a way that puts on the black belt.
  const std::vector<std::pair<const char*, std::function<void(MSpineCustomization&)>>> dressings = {
      {"left alone", [](MSpineCustomization&) {}},
      {"reloaded", [](MSpineCustomization& look) { look.Reload(); }},
      {"a kind", [](MSpineCustomization& look) { look.SetBelt("belt_black").Reload(); }},
      {"a part",
       [](MSpineCustomization& look) {
         look.ChangeItem(MSpineCustomization::SlotID::BELT, "belt_black/Belt/Belt", "Belt", "Belt");
         look.Reload();
       }},
  };
  for (const auto& [how, dress] : dressings) {
    SCOPED_TRACE(how);
    const Ref<MSpineSkeleton> later = another();
    const Ref<MSpineCustomization> look = later->AddCustomSkin();
    EXPECT_EQ(PictureOn(*later, "Head"), head);
    EXPECT_EQ(PictureOn(*later, "Belt"), whiteBelt);
    dress(*look);
    EXPECT_EQ(PictureOn(*later, "Head"), head);
    // The first fighter changed nothing but its belt, so its neck and torso still show the default
    // parts.
    EXPECT_EQ(PictureOn(*later, "Neck"), PictureOn(*fighter, "Neck"));
    EXPECT_EQ(PictureOn(*later, "Torso"), PictureOn(*fighter, "Torso"));
    EXPECT_EQ(PictureOn(*later, "Belt"), std::string_view(how).starts_with("a ") ? blackBelt : whiteBelt);
  }
}

TEST_F(Skeletons, ThePreviewReturnsToIdlingAtNormalSpeed) {
  const Ref<MSpineUI> preview =
      MFactory::CreateMSpineUI(nullptr, data, kIdle, "Karateka_Heavy_Master", true, "preview", 0, 0, 1);
  // The second round shows that the preview can be started again after it has returned to idling.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Playing(preview->PlayAnimationFigher(kPunch, 2).GetPlayer()), kPunch);
    // The fixture's animator works on the same data, so it can tell how long the punch lasts at
    // speed 2; the 0.05 s let the return to idling happen.
    Seconds(animator->GetScaledDuration(kPunch, 2) + 0.05f);
    EXPECT_EQ(Playing(preview->GetPlayer()), kIdle);
    EXPECT_EQ(preview->GetPlayer().Speed(), 1);
  }
}

TEST_F(Skeletons, AHitZoneFollowsItsBoneAndShowsItsBox) {
  const Ref<MBoundingBox> head = MFactory::CreateMBoundingBox(fighter, "Head", "Head_Box");
  // The zone takes its bone's place and its box as frames run, so one has to pass before either is
  // read.
  Frames();
  EXPECT_GT(head->GetPosition().y, 0);
  EXPECT_NE(head->GetBoundingBox().AttachmentName(), "");
}

}  // namespace
