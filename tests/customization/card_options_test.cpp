/*
 * Checks the options that open over a card, both straight from a tap on the panel and after a list
 * has scrolled the card into view. A fake list and a fake card replace the real widgets, so
 * positions and limits are exact numbers. The fixture leaves the options closed; each test
 * executes an event or a scroll, lets frames pass and then reads where the options stand and
 * whether they are active.
 */
#include "customization/views/card_options.h"
#include "customization/commands/card_tap_commands.h"
#include "customization/customization_scene.h"
#include "domain/domain_cache.h"
#include "framework/entities/camera.h"
#include "framework/views/collectable.h"
#include "framework/widgets/buttons/button_text.h"
#include "items/model/my_abilities.h"
#include "items/model/skin.h"
#include "support/records/cards.h"
#include "support/widget_test.h"

namespace {

/// A list that moves by what it is told, as far as its ends allow.
class FakeList final : public Shared, public IMScrollable {
 public:
  FakeList(float position, float lowest, float highest) : position(position), lowest(lowest), highest(highest) {}

  void ScrollTo(float value) override {
    // Counted before the clamp, so a push against the end of the list is a step too. The scroll
    // tests need this for lists that cannot move.
    ++steps;
    position = std::clamp(position + value, lowest, highest);
  }
  float GetCurrentPosition() const override { return position; }
  void ForceHide() override {}

  float position;
  float lowest;
  float highest;
  int steps = 0;
};

/// A card that stands where it is told.
class FakeCard final : public Shared, public IMCollectable {
 public:
  explicit FakeCard(Vec2 at) : at(at) {}

  IMCollectable& RemoveMaterial() override { return *this; }
  IMCollectable& SetScriptedEvent(const Ref<AMScriptableEvent>&) override { return *this; }
  Vec2 GetWorldPosition() const override { return at; }
  // The options take over this scale, and their expected width on the page is worked out from it.
  float GetWorldScale() const override { return 0.43f; }
  IMCollectable& ShowAdditionalData(bool) override { return *this; }
  IMCollectable& ShowLocked(bool) override { return *this; }
  IMCollectable& ShowNew(bool) override { return *this; }
  IMCollectable& ShowBackground(bool) override { return *this; }
  IMCollectable& RenderNew() override { return *this; }
  IMCollectable& RenderAdditionalData() override { return *this; }
  IMCollectable& RenderBackground() override { return *this; }
  IMCollectable& RenderLocked() override { return *this; }
  IMCollectable& DisableIcon() override { return *this; }
  IMCollectable& SetModel(const Ref<BaseObject>&) override { return *this; }
  void Destroy() override {}
  Ref<Item> GetSharedData() const override { return nullptr; }

  Vec2 at;
};

class CardOptions : public WidgetTest {
 protected:
  CardOptions() {
    SCustomization::Create("Customization");
    // The item is a member with its own initialiser, so it already exists when this body uses it.
    options = New<PCBOptions>(MFactory::NULL_WORLD(nullptr)->OverrideSorting(10));
    options->SetSharedData(item).Render().SetName("PCBOptions").Close();
  }

  // Only builds the event for a new card at the given place; nothing opens until the caller
  // executes it.
  Ref<AMScriptableEvent> PanelTap(Vec2 at) {
    return New<EVENT_ELEMENT_BEGIN>(New<FakeCard>(at), item, options, nullptr, -1);
  }

  Ref<Skin> item = MakeSkin("sk_31", "gloves", R"({"icon": "Belt_Red"})");
  Ref<PCBOptions> options;
};

TEST_F(CardOptions, OpenOnAPanelCardAndLiftOnlyTheSkinsRow) {
  // The camera on the dojo's page, whose left edge is at -1660.
  MCamera::Main()->SetPosition(-1120, 0);
  PanelTap(Vec2(-1521, -720))->Execute();
  EXPECT_TRUE(options->IsActive());
  // From -720 to -584 is a lift of 136. The card at -719 below is not lifted, so the row is told
  // by its height.
  EXPECT_EQ(options->Root()->GetPosition(), Vec2(-1521, -584));
  EXPECT_EQ(PCBOptions::position, Vec2(-1521, -584));
  EXPECT_FLOAT_EQ(options->Root()->GetNode().Scale().x, 0.43f);
  EXPECT_EQ(options->Use()->Text()->GetText(), "SWAP");

  PanelTap(Vec2(-1300, -719))->Execute();
  EXPECT_EQ(options->Root()->GetPosition(), Vec2(-1300, -719));

  // A card by an edge of the page: the options, 512 wide at the card's scale, keep 10 from that edge.
  PanelTap(Vec2(-1600, 0))->Execute();
  // Half the width is 256 * 0.43 = 110.08, so the middle is held at -1539.92 instead of the card's
  // -1600.
  EXPECT_FLOAT_EQ(options->Root()->GetPosition().x, -1660 + 256 * 0.43f + 10);
  PanelTap(Vec2(-600, 0))->Execute();
  // The right edge is at -580, which holds the middle at -700.08.
  EXPECT_FLOAT_EQ(options->Root()->GetPosition().x, -580 - 256 * 0.43f - 10);
}

TEST_F(CardOptions, APressElsewhereClosesThemAlsoAfterTheSharedRunnerWasStopped) {
  PanelTap(Vec2(0, 0))->Execute();
  Seconds(0.5f);
  // As a reload does.
  MCoroutine::Instance().StopAll();
  // A press away from the card. Closing waits 0.2 s, so the options are checked 0.1 s and 0.3 s
  // after it.
  pointer.Tap(Vec2(5, 5));
  Seconds(0.1f);
  EXPECT_TRUE(options->IsActive()) << "not before 0.2 s";
  Seconds(0.2f);
  EXPECT_FALSE(options->IsActive());
  EXPECT_EQ(options->Root()->GetPosition(), Vec2(0, 0));
}

TEST_F(CardOptions, ACardTapKeepsThemOpenAndOneUseDoesNotCloseTheNext) {
  int used = 0;
  PanelTap(Vec2(0, 0))->Execute();
  // Set once the options are open. The counter shows that a single press runs the event once, and
  // the press closes them as well.
  options->SetUseEvent(New<ActionEvent>([&] { ++used; }));
  Seconds(0.5f);
  Tap(options->Use()->Button()->GetNode());
  Seconds(0.5f);
  EXPECT_EQ(used, 1);
  EXPECT_FALSE(options->IsActive());

  // Opens them a second time to see that nothing left from the first use closes them again.
  PanelTap(Vec2(0, 0))->Execute();
  Seconds(0.5f);
  EXPECT_TRUE(options->IsActive()) << "the latch of the last tap was cleared when they closed";
}

TEST_F(CardOptions, ScrollAsFarAsAFreeListWouldAndThenOpen) {
  const struct {
    float start, lowest, highest, pcbPos;
    int steps;
    float end;
    bool waits;
  } cases[] = {
      {-400, -5000, 5000, 50, 14, 20, false},  // upwards also until above 0
      {100, -5000, 5000, 750, 4, -20, true},   // downwards to the first position not above 0, then a pause
      {0, 0, 0, 50, 12, 0, false},             // a list that cannot move: no more steps than a free one
      {500, 400, 5000, 750, 12, 400, false},   // held back downwards
      {100, -5000, 5000, 700, 0, 100, false},  // inside the edges it does not scroll
  };
  for (const auto& [start, lowest, highest, pcbPos, steps, end, waits] : cases) {
    // The options are shared by all the cases, so they are closed first; otherwise the check for a
    // pause would see the previous case's.
    options->Close();
    const auto list = New<FakeList>(start, lowest, highest);
    New<PIPELINE_SCROLL_TO>(list, pcbPos, item, options, New<FakeCard>(Vec2(7, 8)))->Execute();
    // One frame for each step and one more in which the options open, unless this case pauses
    // first.
    Frames(steps + 1);
    EXPECT_EQ(list->steps, steps) << start << " " << pcbPos;
    EXPECT_FLOAT_EQ(list->position, end);
    EXPECT_EQ(options->IsActive(), !waits) << start << " " << pcbPos;
    Seconds(0.35f);
    // The list must not move during or after the pause.
    EXPECT_EQ(list->steps, steps);
    EXPECT_TRUE(options->IsActive());
    // Options reached through the list offer USE, where those from the panel offer SWAP.
    EXPECT_EQ(options->Use()->Text()->GetText(), "USE");
  }
}

TEST(StepsUnobstructed, CountWhatAFreeScrollTakes) {
  EXPECT_EQ(PIPELINE_SCROLL_TO::StepsUnobstructed(50, -400), 14);
  // Thirteen steps from -390 end exactly at 0, which is not yet above it, so a fourteenth follows.
  EXPECT_EQ(PIPELINE_SCROLL_TO::StepsUnobstructed(50, -390), 14);
  // One step would already be above 0, yet 12 are taken: upwards, passing 0 is not enough to stop.
  EXPECT_EQ(PIPELINE_SCROLL_TO::StepsUnobstructed(50, 0), 12);
  EXPECT_EQ(PIPELINE_SCROLL_TO::StepsUnobstructed(750, 100), 4);
  // Downwards the count ends at 12 although the list is still far above 0, while from 100 it ends
  // as soon as 0 is passed.
  EXPECT_EQ(PIPELINE_SCROLL_TO::StepsUnobstructed(750, 1000), 12);
  EXPECT_EQ(PIPELINE_SCROLL_TO::StepsUnobstructed(750, -30), 0);
}

TEST(FirstOwnedAbility, IsTheFirstCopyInAnySlot) {
  // The first slot has no copies, so the search has to go on to the second, whose first copy is
  // ab_12-0.
  MDomainCache::myAbilities = New<MyAbilities>(MyAbilities::List{MakeSlot("ab_11", 0), MakeSlot("ab_12", 2)});
  const Ref<Ability> first = SCustomization::FirstOwnedAbility();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->getId(), "ab_12-0");
  MDomainCache::myAbilities = New<MyAbilities>(MyAbilities::List{MakeSlot("ab_11", 0)});
  // With only empty slots the result is empty, so a caller has to test it before use.
  EXPECT_FALSE(SCustomization::FirstOwnedAbility());
}

}  // namespace
