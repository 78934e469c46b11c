// The guide's mask and hand: where the hand goes, what the sheet catches, and who gets a mask at all.
#include "tutorial/guide/mask.h"

#include "app/scenes/static_objects.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/entities/button.h"
#include "framework/entities/canvas.h"
#include "host/animation/clip.h"
#include "host/animation/clip_player.h"
#include "host/scene/node.h"
#include "host/ui/image.h"
#include "support/records/reading.h"
#include "support/widget_test.h"

namespace {

class Mask : public WidgetTest {
 protected:
  Mask() {
    SStaticObjects::Create("StaticObjects").SetupRoot();
    // CreateMask makes a mask only while the cached player is a white belt, so each test starts as
    // one.
    MDomainCache::player = Read<Player>(R"({"belt": "white"})");
  }

  // Null for a belt that gets no mask. While a mask exists, a further call shows and returns that
  // same one.
  Ref<PMask> Made() {
    SStaticObjects::Instance().CreateMask(0);
    return SStaticObjects::Instance().Mask;
  }
  static Vec2 HandAt(const PMask& mask) { return mask.Hand()->GetPosition(); }
  static int HandAlpha(const PMask& mask) { return mask.Hand()->GetImage().GetColor().a; }
  // Empty when nothing plays, so a stopped hand cannot pass for one that loops its clip.
  static std::string HandClip(const PMask& mask) {
    const host::ClipPlayer& player = mask.Hand()->GetNode().Require<host::ClipPlayer>();
    return player.IsPlaying() ? player.DefaultClip()->Name() : "";
  }
};

TEST_F(Mask, PutsTheHandWhereItIsTold) {
  PMask& mask = *Made();
  // The first three arguments come back below as the hand's x, its y and its turn about z.
  mask.LoopHand(0, -5, 105, false);
  EXPECT_EQ(HandAt(mask), Vec2(0, -5));
  EXPECT_FLOAT_EQ(mask.Hand()->GetNode().Rotation().z, 105);
  EXPECT_EQ(HandClip(mask), "chestHand");
  EXPECT_EQ(mask.HandCanvas()->GetPosition(), Vec2(0, 0));
  EXPECT_EQ(HandAlpha(mask), 255);

  // Hidden, it still moves, and shows again with the next loop.
  mask.HideHand().SpawnChestHandAtChest("1");
  EXPECT_EQ(HandAt(mask), Vec2(13, -42));
  EXPECT_EQ(HandAlpha(mask), 0);
  mask.LoopHand(1, 2, 3, false);
  EXPECT_EQ(HandAlpha(mask), 255);

  // Strikes 4 and -1 have no place to go to, so the hand stays at the (1, 2) that the loop above
  // gave it.
  for (const int strike : {4, -1}) {
    mask.MoveHandToUpgradeInstant(strike);
    EXPECT_EQ(HandAt(mask), Vec2(1, 2)) << strike;
  }
  mask.MoveHandToUpgradeInstant(3);
  // Half a unit further right than the 13 that ReturnStrikeHandPosX gives for the same strike.
  EXPECT_EQ(HandAt(mask), Vec2(13.5f, -40));
}

TEST_F(Mask, KnowsTheCardsAndTheDojo) {
  // Strikes 0 to 3 step by 13 from -26; those outside fall back to 0, which is also the place of
  // strike 2.
  for (const auto& [strike, x] :
       std::vector<std::pair<int, float>>{{0, -26}, {1, -13}, {2, 0}, {3, 13}, {-1, 0}, {7, 0}}) {
    EXPECT_EQ(PMask::ReturnStrikeHandPosX(strike), x) << strike;
  }
  PMask& mask = *Made();
  // The bound itself counts as inside: -1120 is in the customization, -1119.5 is not yet.
  mask.Sheet()->SetPosition(-1119.5f, 0);
  EXPECT_FALSE(mask.InCustomization());
  mask.Sheet()->SetPosition(-1120, 0);
  EXPECT_TRUE(mask.InCustomization());
}

TEST_F(Mask, CatchesTapsOnlyWhereItHasSize) {
  const Ref<MButton> below = MFactory::CreateMButton(page, nullptr, "below", Note("below"), 0, 0, 1);
  below->SetSize(300, 300);
  PMask& mask = *Made();
  mask.SetScriptedEvent(Note("mask"));

  // Size decides, not alpha: opaque but 0 by 0, the sheet lets the first tap through to the
  // button. At 1080 by 1920 it takes the second, so `happened` holds one word for each tap, in
  // order.
  mask.BlankMaskSize(0, 0).SetAlpha(255);
  Tap(below);
  mask.BlankMaskSize(1080, 1920);
  Tap(below);
  EXPECT_EQ(happened, (std::vector<std::string>{"below", "mask"}));
}

TEST_F(Mask, IsOnlyForAWhiteBelt) {
  MDomainCache::player = Read<Player>(R"({"belt": "yellow"})");
  EXPECT_FALSE(Made());

  MDomainCache::player = Read<Player>(R"({"belt": "white"})");
  const Ref<PMask> first = Made();
  first->Hide();
  EXPECT_TRUE(Made() == first);
  EXPECT_TRUE(first->IsActive());
  // Hiding keeps the mask for the next call, but destroying it clears the shared reference, so the
  // call after that builds another.
  SStaticObjects::Instance().DestroyMask();
  EXPECT_FALSE(SStaticObjects::Instance().Mask);
  EXPECT_FALSE(Made() == first);
}

}  // namespace
