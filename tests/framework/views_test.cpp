/*
 * Checks how long views and scenes live, how often they build their content, and what delayed work
 * does once its view is gone. Small views defined here record or count what happens to them, and
 * the tests render, hide and destroy them and then let frames or seconds pass. Destruction and
 * routines need that time, so most checks of what remains come after a wait.
 */
#include "framework/entities/input_box.h"
#include "framework/entities/scroll_view.h"
#include "framework/events/timing_pipelines.h"
#include "framework/view_kit.h"
#include "framework/views/scene.h"
#include "framework/views/tutoriable_prefab.h"
#include "framework/views/view_commands.h"
#include "support/framework_test.h"
#include "support/test_commands.h"

namespace {

using Views = FrameworkTest;

/// Every one of its widgets has a command that holds the view itself.
class PKnot final : public AMPrefab<PKnot> {
 public:
  using AMPrefab::AMPrefab;
  using AMPrefab::CheckState;

 private:
  void RenderPipeline() override {
    // The view holds its widgets, they hold this command, and the command holds the view.
    // Reference counts alone would not free such a ring, so destroying the root has to break it.
    const auto hide = New<EVENT_REDIRECT_EVENT>(*this, nullptr);
    list = MFactory::CreateMScrollView(root, nullptr, "list", Layout::GRID, 0, 0, 1)->EnableScrollHider(240);
    input = MFactory::CreateMInputBox(root, nullptr, "hint", "input", 0, 0, 1)->AddScriptedEvent(hide);
    button = MFactory::CreateMButton(list->Content(), nullptr, "button", hide, 0, 0, 1);
    button->EnableBloopAndTrackHolding("cardOnSelect").AddPreciseTapEvent("cardOnSelect", hide);
    button->AddDownAndUpEvents(hide, hide);
  }

  Ref<MScrollView> list;
  Ref<MInputBox> input;
  Ref<MButton> button;
};

class POnce final : public AMSinglePrefab<POnce> {
 public:
  using AMSinglePrefab::AMSinglePrefab;

 private:
  // Adds one child for each run, so the root's child count tells how often the view was built.
  void RenderPipeline() override { MFactory::NULL_EMPTY(root); }
};

/// Writes down the clips that it is asked to play.
class PDelayable final : public AMPrefab<PDelayable>, public IMAnimationDelayable {
 public:
  using AMPrefab::AMPrefab;

  void Animate(const std::string& animationName) override { played += animationName; }

  std::string played;

 private:
  void RenderPipeline() override {}
};

class SStage final : public AMScene<SStage> {
 public:
  using AMScene::AMScene;

  // The trace tells order as well as occurrence: "hide" means the scene was still active at the
  // call, "late" that it had already been switched off. AfterShow does the same the other way
  // round.
  void BeforeHide() override { trace += IsActive() ? "hide " : "late "; }
  void AfterShow() override { trace += IsActive() ? "show " : "early "; }

  std::string trace;

 private:
  void Compose() override { trace += "compose "; }
  void Cleanup() override { trace += "cleanup "; }
};

TEST_F(Views, AViewLivesAsLongAsItsRootAndLeavesNothingBehind) {
  // The baseline is counted after a frame, so what the first frame itself creates or removes is
  // not charged to the loop.
  Frames();
  const int sceneObjects = host::SceneObject::LiveCount();
  for (int i = 0; i < 100; ++i) {
    // Only weak handles are kept, since a strong one in the test would hold the view alive. The
    // two weak_ptrs expire when the last strong owner has let go, which is stricter than the view
    // merely counting as destroyed.
    const WeakRef<PKnot> view = New<PKnot>(MFactory::NULL_WORLD(nullptr))->Render().SetName("knot");
    const std::weak_ptr<const Shared> viewMemory = view->weak_from_this();
    const std::weak_ptr<const Shared> rootMemory = view->Root()->EnableAnimations().weak_from_this();
    Frames();
    view->DestroyNew();
    Frames();
    ASSERT_TRUE(viewMemory.expired() && rootMemory.expired());
  }
  EXPECT_EQ(host::SceneObject::LiveCount(), sceneObjects);
}

TEST_F(Views, RenderingTwiceBuildsTwiceExceptForASingleView) {
  const auto knot = New<PKnot>(MFactory::NULL_EMPTY(nullptr));
  EXPECT_ANY_THROW(knot->CheckState());
  // One render puts two children on the root, the list and the input box, because the button goes
  // into the list's content. Two renders therefore make 4.
  EXPECT_EQ(knot->Render().Render().Root()->GetNode().ChildCount(), 4);
  EXPECT_ANY_THROW(knot->SetLayer(3));

  const Ref<POnce> once = New<POnce>(MFactory::NULL_WORLD(nullptr))->SetName("early").Render();
  // A second render of a single view shows it again but builds nothing new, so the child count
  // stays at 1.
  once->Hide().Render();
  EXPECT_TRUE(once->IsActive() && once->Root()->IsActive());
  EXPECT_EQ(once->Root()->GetNode().ChildCount(), 1);
  EXPECT_NE(once->Root()->GetName(), "early");
}

TEST_F(Views, ADelayedShowEndsQuietlyWhenItsViewIsGone) {
  const Ref<POnce> shown = New<POnce>(MFactory::NULL_WORLD(nullptr))->Render();
  const Ref<POnce> destroyed = New<POnce>(MFactory::NULL_WORLD(nullptr))->Render();
  for (const Ref<POnce>& view : {shown, destroyed}) {
    New<EVENT_REDIRECT_EVENT>(view, New<PIPELINE_DELAY_SHOW>(view, 1))->Execute();
  }
  // Only the root is destroyed here; the view has to go with it, and the pending show must then do
  // nothing.
  destroyed->Root()->Destroy();
  Seconds(0.9f);
  EXPECT_FALSE(shown->IsActive());
  Seconds(0.1f);
  EXPECT_TRUE(shown->IsActive());
  EXPECT_FALSE(destroyed);
}

TEST_F(Views, ADelayedAnimationWaitsGameSecondsAndSkipsAViewThatIsGone) {
  const Ref<PDelayable> kept = New<PDelayable>(MFactory::NULL_WORLD(nullptr))->Render();
  const Ref<PDelayable> destroyed = New<PDelayable>(MFactory::NULL_WORLD(nullptr))->Render();
  for (const Ref<PDelayable>& view : {kept, destroyed}) New<PIPELINE_DELAY_ANIMATION>(view, 1, "pop")->Execute();
  destroyed->DestroyNew();
  // At double speed one game second takes half a real one: 0.4 s is 0.8 game seconds, too early,
  // and 0.6 s in total is 1.2.
  host::time::SetScale(2);
  Seconds(0.4f);
  EXPECT_EQ(kept->played, "");
  Seconds(0.2f);
  EXPECT_EQ(kept->played, "pop");
  EXPECT_EQ(destroyed->played, "");
  // The routine that waited for the destroyed view must have ended too, not just skipped its
  // animation.
  EXPECT_EQ(host::Scene::Current().RoutineCount(), 0);
}

TEST_F(Views, ATutorialLockLastsUntilItsConditionHoldsOrTheRunnerIsCleared) {
  struct PLocking final : AMTutoriablePrefab<PLocking> {
    using AMTutoriablePrefab::AMTutoriablePrefab;
    using AMTutoriablePrefab::ExecuteTutorialEvent;
    using AMTutoriablePrefab::SetBlockablePrefabs;
    using AMTutoriablePrefab::SetTutorialCondition;
    using AMTutoriablePrefab::SetTutorialEvent;
  };
  const Ref<MEntity> other = MFactory::NULL_EMPTY(nullptr);
  const auto view = New<PLocking>(MFactory::NULL_EMPTY(nullptr));
  EXPECT_ANY_THROW(view->ExecuteTutorialEvent());
  // The event itself sets the condition to false, so each execution begins a lock that lasts until
  // something else releases it.
  view->SetBlockablePrefabs({other}).SetTutorialEvent(New<ActionEvent>([&] { view->SetTutorialCondition(false); }));
  view->ExecuteTutorialEvent();
  Frames(5);
  EXPECT_FALSE(other->IsActive());
  view->SetTutorialCondition(true);
  Frames();
  EXPECT_TRUE(other->IsActive());

  view->ExecuteTutorialEvent();
  MCoroutine::Instance().StopAll();
  // No frame passes after StopAll, so the lock has to be undone as its routine is torn down and
  // not in a later update.
  EXPECT_TRUE(other->IsActive());
}

TEST_F(Views, ASceneIsComposedOnceForEachRoot) {
  EXPECT_THAT(SStage::Instance, testing::ThrowsMessage<std::logic_error>(testing::StartsWith("Scene is not set!")));
  SStage& scene = SStage::Create("Stage");
  EXPECT_ANY_THROW(scene.Initialize());
  SStage::Instance().SetupRoot().Initialize();
  scene.Initialize();
  scene.Hide();
  scene.Show();
  scene.Destroy();
  Frames();
  EXPECT_ANY_THROW(scene.Initialize());
  scene.SetupRoot().Initialize();
  // The second Initialize on the same root adds no "compose". After Destroy the scene needs a new
  // root, and only then is it composed again.
  EXPECT_EQ(scene.trace, "compose hide show cleanup compose ");
  EXPECT_EQ(scene.Root()->GetName(), "Stage");
}

}  // namespace
