/*
 * Exercises the life of nodes and their behaviours: the order of callbacks in a frame, destruction
 * at its end, handles that outlive their objects, copying, and copies prepared ahead of need.
 * Small behaviours write what happens to them into one shared list, and the tests compare that
 * list with the sequence they expect. Much of it turns on timing: a destroyed object stays until
 * the frame ends, and a prepared copy may be used only while its source is unchanged. Counts of
 * live objects show whether anything is left behind.
 */
#include <chrono>
#include <thread>

#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/image.h"
#include "host/ui/label.h"
#include "host/ui/mask.h"
#include "host/ui/scroll_rect.h"
#include "support/engine_test.h"

namespace {

using host::Handle;
using host::Node;
using testing::ElementsAre;

using Nodes = EngineTest;

// Recorder, Named, LateOnly, Sleeper and Told all write here, so calls of different objects keep
// their order relative to each other. A test clears it to look at one stretch alone.
std::vector<std::string> calls;

// Notes each callback as it comes. Start also begins a routine, so that the place of routines
// within a frame can be seen.
struct Recorder final : host::Behaviour {
  void OnCreate() override { calls.push_back("create"); }
  void OnActivate() override { calls.push_back("activate"); }
  void Start() override {
    calls.push_back("start");
    StartRoutine(iEachFrame());
  }
  void FixedUpdate() override { calls.push_back("fixed"); }
  void Update() override { calls.push_back("update"); }
  void Animate() override { calls.push_back("clips"); }
  void LateUpdate() override { calls.push_back("late"); }
  void OnDestroy() override { calls.push_back("destroy"); }

  // Waits before it first writes, so the frame that starts it shows no routine. The loop has no
  // end of its own and stops with its behaviour.
  Routine iEachFrame() {
    while (true) {
      co_await NextFrame();
      calls.push_back("routine");
    }
  }
};

}  // namespace

// It keeps nothing of its own.
template <>
inline constexpr bool host::kTellsOfEveryChange<Recorder> = true;

namespace {

TEST_F(Nodes, BehavioursHearOfTheirLifeInOrder) {
  Node& parent = Node::Create("parent");
  parent.SetActive(false);
  Node::Create("child", &parent).Add<Recorder>();
  Frames();
  parent.SetActive(true);
  Frames();
  parent.Destroy();
  Frames();
  // The first frame after activation has no routine entry, the second has one between update and
  // clips. That second frame runs in full although the parent was already destroyed, and only then
  // comes destroy.
  EXPECT_THAT(calls, ElementsAre("create", "activate", "start", "fixed", "update", "clips", "late", "fixed", "update",
                                 "routine", "clips", "late", "destroy"));
}

/// Tells its name in each callback, and does what it is given in its next update.
struct Named : host::Behaviour {
  explicit Named(std::string name) : name(std::move(name)) {}
  void Start() override { calls.push_back(name + " start"); }
  void Update() override {
    calls.push_back(name + " update");
    // The action is moved out of the member before it runs. So it runs once, and may itself set a
    // new one without destroying the function being executed.
    if (next) std::exchange(next, nullptr)();
  }
  void LateUpdate() override { calls.push_back(name + " late"); }

  std::string name;
  std::function<void()> next;
};

/// One without updates of its own.
struct LateOnly final : host::Behaviour {
  // Without an Update there is still a start, and it comes in turn with the others during the
  // update pass.
  void Start() override { calls.push_back("late-only start"); }
  void LateUpdate() override { calls.push_back("late-only late"); }
};

TEST_F(Nodes, BehavioursAreCalledInTheOrderOfCreationWhenEverTheyAreEnabled) {
  auto& a = Node::Create("a").Add<Named>("a");
  // Carries no behaviour itself. It only keeps b inactive, while b already has its place in the
  // order of creation, after e and before c.
  Node& hidden = Node::Create("hidden");
  hidden.SetActive(false);
  auto& e = Node::Create("e").Add<Named>("e");
  e.SetEnabled(false);
  Node::Create("b", &hidden).Add<Named>("b");
  auto& c = Node::Create("c").Add<Named>("c");
  Node::Create("d").Add<LateOnly>();
  Frames();
  // Each start comes directly before that behaviour's own first update, not in a pass of its own:
  // c has not started when a updates.
  EXPECT_THAT(calls, ElementsAre("a start", "a update", "c start", "c update", "late-only start", "a late", "c late",
                                 "late-only late"));

  // One enabled further on is called in the same pass, one enabled behind it and one made in it from the next pass on.
  calls.clear();
  a.next = [&] { hidden.SetActive(true); };
  c.next = [&] {
    // Here c is being updated, and e was created before it, so the pass has already gone by e's
    // place.
    e.SetEnabled(true);
    Node::Create("f").Add<Named>("f");
  };
  Frames();
  // So e and f start after the update pass, without an update in this frame, yet both are in the
  // late pass: e in its place between a and b, and f at the end.
  EXPECT_THAT(calls, ElementsAre("a update", "b start", "b update", "c update", "e start", "f start", "a late",
                                 "e late", "b late", "c late", "late-only late", "f late"));

  // Left out for a frame, it comes back in its own place.
  c.next = [&] { a.SetEnabled(false); };
  Frames();
  c.next = [&] { a.SetEnabled(true); };
  Frames();
  calls.clear();
  Frames();
  EXPECT_THAT(calls, ElementsAre("a update", "e update", "b update", "c update", "f update", "a late", "e late",
                                 "b late", "c late", "late-only late", "f late"));
}

/// Rests from its late updates once it is tired, until it is woken.
struct Sleeper final : host::Behaviour {
  // Notes the call before resting, so a tired one is still heard once each time it is woken.
  void LateUpdate() override {
    calls.push_back("sleeper late");
    if (tired) Rest(kLateUpdate);
  }
  // Wakes it for the late pass alone, the one it rests from, and may be called from outside the
  // behaviour.
  void WakeUp() { Wake(kLateUpdate); }

  bool tired = true;
};

TEST_F(Nodes, ARestingBehaviourIsLeftOutOfThatPassUntilWokenAndThenTakesItsOwnPlace) {
  auto& a = Node::Create("a").Add<Named>("a");
  auto& sleeper = Node::Create("sleeper").Add<Sleeper>();
  Node::Create("c").Add<LateOnly>();
  // The sleeper is called once here and goes to rest. The list is cleared afterwards, so that this
  // call does not count.
  Frames();
  calls.clear();
  Frames();
  EXPECT_THAT(calls, ElementsAre("a update", "a late", "late-only late"));

  // Woken in an update, it is called in that frame's pass, in its place; being enabled again does not wake it.
  sleeper.tired = false;
  a.next = [&] { sleeper.WakeUp(); };
  calls.clear();
  Frames();
  EXPECT_THAT(calls, ElementsAre("a update", "a late", "sleeper late", "late-only late"));
  // Tired again, it is called in the next frame and rests from then on. The switch off and on
  // below must leave that rest in force.
  sleeper.tired = true;
  Frames();
  sleeper.SetEnabled(false);
  sleeper.SetEnabled(true);
  calls.clear();
  Frames();
  EXPECT_THAT(calls, ElementsAre("a update", "a late", "late-only late"));

  // Woken while disabled, it comes back once enabled.
  sleeper.SetEnabled(false);
  // The wish to wake has to be remembered: the frame after it passes with the sleeper still
  // disabled, and only the enabling makes it count.
  sleeper.WakeUp();
  Frames();
  sleeper.SetEnabled(true);
  calls.clear();
  Frames();
  EXPECT_THAT(calls, ElementsAre("a update", "a late", "sleeper late", "late-only late"));
}

/// Spends a while in one phase of each frame.
struct Dawdler final : host::Behaviour {
  void Start() override { StartRoutine(iEachFrame()); }
  void Update() override { DawdleIn(host::FramePhase::Updates); }
  void Animate() override { DawdleIn(host::FramePhase::Clips); }
  void LateUpdate() override { DawdleIn(host::FramePhase::LateUpdates); }

  Routine iEachFrame() {
    while (true) {
      co_await NextFrame();
      DawdleIn(host::FramePhase::Routines);
    }
  }

  // Each callback names its own phase, and only the chosen one sleeps, so the time spent can
  // belong to no other.
  void DawdleIn(host::FramePhase now) const {
    if (now == phase) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }

  // Count is none of the phases asked about, so it does not sleep until a test chooses one.
  host::FramePhase phase = host::FramePhase::Count;
};

TEST_F(Nodes, AFrameTellsHowLongEachOfItsPhasesTook) {
  auto& dawdler = Node::Create("dawdler").Add<Dawdler>();
  // A frame ahead of the measuring starts the routine, which first goes on in the frame after.
  Frames();
  for (const host::FramePhase phase : {host::FramePhase::Updates, host::FramePhase::Routines, host::FramePhase::Clips,
                                       host::FramePhase::LateUpdates}) {
    dawdler.phase = phase;
    Frames();
    EXPECT_EQ(engine.LastFramePhases().Longest(), phase) << host::Name(phase);
    // Times are in seconds, and a sleep lasts at least as long as asked, so 20 ms is a firm lower
    // bound.
    EXPECT_GE(engine.LastFramePhases()[phase], 0.02) << host::Name(phase);
  }
}

TEST_F(Nodes, FixedStepsFollowGameTimeWithinBounds) {
  Node::Create("node").Add<Recorder>();
  Seconds(1);
  // Fifty steps in a second make a step 0.02 seconds of game time.
  EXPECT_EQ(std::ranges::count(calls, "fixed"), 50);

  calls.clear();
  // At 60 frames a second one frame now covers about 16.7 seconds of game time, some 833 steps.
  // The bound keeps such a frame from running them all.
  host::time::SetScale(1000);
  Frames();
  EXPECT_LE(std::ranges::count(calls, "fixed"), 16);
}

TEST_F(Nodes, DestructionWaitsForTheEndOfTheFrameAndOutdatesHandles) {
  // Objects of earlier tests may still be alive, so counts are compared with this one rather than
  // with zero.
  const int liveBefore = host::SceneObject::LiveCount();
  const Handle<Node> parent = Node::Create("parent");
  const Handle<Node> child = Node::Create("child", parent.Get());
  const Handle<Node> rescued = Node::Create("rescued", parent.Get());
  const Handle<Recorder> recorder = child->Add<Recorder>();
  parent->Destroy();
  // Destroying twice, or destroying a child of something already doomed, must do no harm and count
  // once.
  parent->Destroy();
  child->Destroy();
  // Taken out from under the doomed parent before the frame ends, it is no longer destroyed along
  // with it.
  rescued->SetParent(nullptr);
  EXPECT_TRUE(child);

  Frames();
  // The parent, the child and the recorder are gone, and the one left over is the rescued node.
  EXPECT_EQ(host::SceneObject::LiveCount(), liveBefore + 1);
  // Three objects have gone and four come, so each freed place can be taken again. A handle that
  // looked only at the place would now find a stranger there.
  for (int i = 0; i < 4; ++i) Node::Create("takes a vacant slot");
  EXPECT_TRUE(rescued);
  EXPECT_FALSE(recorder);
  EXPECT_THROW(child->Name(), AbsentObjectError);
}

TEST_F(Nodes, ADestroyedNodeThatIsStillHeldThrows) {
  // The reference keeps the memory after the node has left the scene, so these calls reach a real
  // object and must refuse by throwing.
  const Ref<Node> held = Node::Create("held");
  Node& other = Node::Create("other");
  held->Destroy();
  Frames();
  EXPECT_THROW(held->SetActive(true), AbsentObjectError);
  EXPECT_THROW(held->SetSiblingIndex(0), AbsentObjectError);
  EXPECT_THROW(held->SetWorldPosition({1, 0, 0}), AbsentObjectError);
  EXPECT_THROW(held->SetParent(&other), AbsentObjectError);
  // A destroyed node is refused as a parent too, both for an existing node and for a new one.
  EXPECT_THROW(other.SetParent(&*held), AbsentObjectError);
  EXPECT_THROW(Node::Create("child", &*held), AbsentObjectError);
  // The failed calls left the other where it was, first among the roots now that the held one is
  // gone.
  EXPECT_EQ(other.SiblingIndex(), 0);
}

/// Tells when it is let go of.
struct Told final : Shared {
  explicit Told(std::string name) : name(std::move(name)) {}
  ~Told() override { calls.push_back("gone " + name); }
  std::string name;
};

TEST_F(Nodes, AKeptObjectLivesOnceAsLongAsItsNodeAndNotInACopy) {
  calls.clear();
  Node& node = Node::Create("holder");
  Node::Create("child", &node).Add<Recorder>();
  node.Add<Recorder>();
  for (const char* name : {"first", "second", "third"}) {
    // This reference ends with each turn of the loop, so from then on the node alone keeps the
    // object alive.
    const auto told = New<Told>(name);
    // Once, however often it is kept.
    node.Keep(told);
    node.Keep(told);
  }
  // Had the copy been given objects of its own, their end would show in the list once it is
  // destroyed.
  Node& copy = node.Copy(nullptr);
  copy.Destroy();
  Frames();
  EXPECT_THAT(calls, testing::Not(testing::Contains(testing::StartsWith("gone"))));

  calls.clear();
  node.Destroy();
  Frames();
  // After the children and before the node's own components, in the order they came.
  std::erase_if(calls, [](const std::string& call) { return call != "destroy" && !call.starts_with("gone"); });
  // The first destroy is the child's recorder and the last the holder's own. Each name appears
  // once, though it was kept twice.
  EXPECT_THAT(calls, ElementsAre("destroy", "gone first", "gone second", "gone third", "destroy"));
}

TEST_F(Nodes, ACopyKeepsItsOwnActiveFlagAndLocalValues) {
  Node& holder = Node::Create("holder");
  Node& original = Node::Create("original", &holder);
  original.SetPosition({1, 2, 3});
  Node::Create("part", &original).Add<Recorder>();
  // Switched off through its parent, the original still has its own flag on. It is that flag the
  // copy takes, so the copy is active under an active parent.
  holder.SetActive(false);

  Node& scaled = Node::Create("scaled");
  scaled.SetScale({-2, 2, 1});
  Node& copy = original.Copy(&scaled);

  EXPECT_TRUE(copy.Find("part")->Require<Recorder>().IsActiveAndEnabled());
  // The part sits at the copy's place, and the local 1, 2, 3 under a scale of -2, 2, 1 gives -2,
  // 4, 3.
  EXPECT_EQ(copy.Find("part")->WorldPosition(), Vec3(-2, 4, 3));
  // The copy is a child of the scaled node, so this would close a ring of parents and is refused.
  EXPECT_THROW(scaled.SetParent(&copy), std::logic_error);

  // Changing the parent keeps the local values, not the place in the world: without the scale the
  // part is at 1, 2, 3.
  copy.SetParent(nullptr);
  EXPECT_EQ(copy.Position(), Vec3(1, 2, 3));
  EXPECT_EQ(copy.Find("part")->WorldPosition(), Vec3(1, 2, 3));
}

TEST_F(Nodes, ACopyMadeAheadIsTakenAsAFreshOneWhileItsSourceIsUnchanged) {
  calls.clear();
  const int liveBefore = host::SceneObject::LiveCount();
  Node& original = Node::Create("original");
  original.SetPosition({1, 2, 3});
  Node::Create("part", &original).Add<Recorder>();
  const int liveWithOriginal = host::SceneObject::LiveCount();
  original.CopyAhead(2);
  // Nothing hears of them until they are taken.
  EXPECT_EQ(original.CopiesAhead(), 2);
  // These two are from the original's own recorder. The prepared copies have theirs already, but
  // those have not been called.
  EXPECT_THAT(calls, ElementsAre("create", "activate"));

  Node& holder = Node::Create("holder");
  holder.SetPosition({10, 0, 0});
  Node& copy = original.Copy(&holder);
  // One of the two was used up, and its recorder is created and activated only now, as if the copy
  // had just been made.
  EXPECT_EQ(original.CopiesAhead(), 1);
  EXPECT_THAT(calls, ElementsAre("create", "activate", "create", "activate"));
  EXPECT_EQ(copy.Parent(), &holder);
  EXPECT_EQ(copy.Find("part")->WorldPosition(), Vec3(11, 2, 3));
  EXPECT_TRUE(copy.Find("part")->Require<Recorder>().IsActiveAndEnabled());
  // The holder was changed after the copy was prepared, so the copy has to be stamped when it is
  // taken. With its old stamp it would look older than its new parent.
  EXPECT_GE(copy.ChangedAt(), holder.ChangedAt());

  Node::DropCopiesAhead();
  EXPECT_EQ(original.CopiesAhead(), 0);
  // A copy is three objects: the node, its part and the recorder. What remains is the original,
  // the holder and the one copy taken, and the spare one went at once, without a frame.
  EXPECT_EQ(host::SceneObject::LiveCount(), liveWithOriginal + 1 + (liveWithOriginal - liveBefore));
}

TEST_F(Nodes, ACopyMadeAheadIsLetGoOfOnceItsSourceChanges) {
  // Most of these touch the child and not the node that was copied, so a change has to reach the
  // copies of its ancestors.
  const std::vector<std::pair<const char*, std::function<void(Node&)>>> changes{
      {"its place",
       [](Node& node) {
         node.SetPosition({4, 5, 6});
       }},
      {"a child's place",
       [](Node& node) {
         node.Child(0).SetPosition({4, 5, 6});
       }},
      {"a child switched off", [](Node& node) { node.Child(0).SetActive(false); }},
      {"a new child", [](Node& node) { Node::Create("more", &node); }},
      {"a new component", [](Node& node) { node.Child(0).Add<Recorder>(); }},
      {"a component destroyed", [](Node& node) { node.Child(0).Require<Recorder>().Destroy(); }},
      {"a child destroyed", [](Node& node) { node.Child(0).Destroy(); }},
  };
  for (const auto& [change, make] : changes) {
    SCOPED_TRACE(change);
    Node& original = Node::Create("original");
    Node::Create("part", &original).Add<Recorder>();
    // Counted before the copies are made, so any that survive the change add to it.
    const int liveBefore = host::SceneObject::LiveCount();
    original.CopyAhead(3);
    make(original);
    EXPECT_EQ(original.CopiesAhead(), 0);
    const int liveAfter = host::SceneObject::LiveCount();
    // A change may add one object, the new child or component. Three forgotten copies would add
    // nine.
    EXPECT_LE(liveAfter, liveBefore + 1);

    // Copied afresh, as it is now.
    Node& copy = original.Copy(nullptr);
    EXPECT_EQ(copy.Position(), original.Position());
    // A destroyed component stays in the source's list until the frame ends, but a copy leaves it
    // out, so only those not doomed are compared.
    const auto living = [](std::span<const Ref<host::Component>> components) {
      return std::ranges::count_if(components, [](const auto& component) { return !component->IsDoomed(); });
    };
    const Node* part = original.Find("part");
    // For the same reason a destroyed child can still be found in the original, while the copy
    // must not have it.
    ASSERT_EQ(copy.Find("part") != nullptr, part && !part->IsDoomed());
    if (copy.Find("part")) {
      EXPECT_EQ(copy.Find("part")->Position(), part->Position());
      EXPECT_EQ(copy.Find("part")->IsActive(), part->IsActive());
      EXPECT_EQ(living(copy.Find("part")->Components()), living(part->Components()));
    }
    EXPECT_EQ(copy.Find("more") != nullptr, original.Find("more") != nullptr);
    original.Destroy();
    copy.Destroy();
    Frames();
  }
}

// A change of the source that leaves its stamp where it was must still not be taken in a copy made before it.
TEST_F(Nodes, ACopyMadeAheadIsNotTakenAfterAChangeThatLeavesTheStamp) {
  const auto part = [](Node& node) -> Node& { return node.Child(0); };
  const std::vector<std::pair<const char*, std::function<void(Node&)>>> changes{
      {"a child renamed", [&](Node& node) { part(node).SetName("renamed"); }},
      {"a picture no longer touched", [&](Node& node) { part(node).Require<host::Image>().SetRaycastTarget(false); }},
      {"a button no longer tinted", [&](Node& node) { part(node).Require<host::Button>().SetPressTint(false); }},
      {"a list made still", [&](Node& node) { part(node).Require<host::ScrollRect>().SetVertical(false); }},
  };
  for (const auto& [change, make] : changes) {
    SCOPED_TRACE(change);
    Node& original = Node::Create("original");
    Node& view = Node::Create("part", &original);
    // One node carries all the parts, so every change in the table finds what it alters and the
    // comparisons below can run for each of them.
    view.Add<host::Image>();
    view.Add<host::Button>();
    host::ScrollRect::Assemble(view);
    original.CopyAhead(1);
    make(original);
    Node& copy = original.Copy(nullptr);
    // What counts is that the copy is like the source, whether the prepared one was let go of or
    // brought up to date.
    EXPECT_EQ(part(copy).Name(), part(original).Name());
    EXPECT_EQ(part(copy).Require<host::Image>().IsRaycastTarget(),
              part(original).Require<host::Image>().IsRaycastTarget());
    EXPECT_EQ(part(copy).Require<host::Button>().HasPressTint(), part(original).Require<host::Button>().HasPressTint());
    EXPECT_EQ(part(copy).Require<host::ScrollRect>().IsVertical(),
              part(original).Require<host::ScrollRect>().IsVertical());
    // Copies left from this round would otherwise live on into the next and into other tests.
    Node::DropCopiesAhead();
    original.Destroy();
    copy.Destroy();
    Frames();
  }
}

// Every setting that a copy takes, of each part that may be copied ahead, lets go of the copies made before it.
TEST_F(Nodes, EachSettingThatACopyTakesLetsGoOfTheCopiesMadeAhead) {
  using host::Canvas;
  using host::Image;
  using host::Label;
  using host::RectTransform;
  const auto picture = [](Node& node) -> Node& { return *node.Find("picture"); };
  const auto text = [](Node& node) -> Label& { return node.Find("text")->Require<Label>(); };
  const std::vector<std::pair<const char*, std::function<void(Node&)>>> changes{
      {"renamed", [](Node& node) { node.SetName("renamed"); }},
      {"scaled",
       [](Node& node) {
         node.SetScale({2, 2, 1});
       }},
      {"turned",
       [](Node& node) {
         node.SetRotation({0, 0, 30});
       }},
      {"children in another order", [](Node& node) { node.Child(0).SetSiblingIndex(2); }},
      {"a part switched off", [&](Node& node) { picture(node).Require<Image>().SetEnabled(false); }},
      {"sorted apart", [&](Node& node) { picture(node).Require<Image>().SetSortingOrder(3); }},
      {"recoloured", [&](Node& node) { picture(node).Require<Image>().SetColor({.r = 9, .a = 255}); }},
      {"dimmed", [&](Node& node) { picture(node).Require<Image>().SetDimmed(true); }},
      {"made a backdrop", [&](Node& node) { picture(node).Require<Image>().SetBackdrop(true); }},
      {"another picture",
       [&](Node& node) { picture(node).Require<Image>().SetSprite(New<host::Sprite>("none", Vec2(4))); }},
      {"filled", [&](Node& node) { picture(node).Require<Image>().SetFillMethod(host::FillMethod::Radial); }},
      {"filled from the top", [&](Node& node) { picture(node).Require<Image>().SetFillOrigin(host::FillOrigin::Top); }},
      {"filled the other way", [&](Node& node) { picture(node).Require<Image>().SetFillClockwise(false); }},
      {"partly filled", [&](Node& node) { picture(node).Require<Image>().SetFillAmount(0.5f); }},
      {"resized",
       [&](Node& node) {
         picture(node).Require<RectTransform>().SetSize({7, 8});
       }},
      {"pivoted",
       [&](Node& node) {
         picture(node).Require<RectTransform>().SetPivot({0, 1});
       }},
      {"retexted", [&](Node& node) { text(node).SetText("other"); }},
      {"no font", [&](Node& node) { text(node).SetFont(nullptr); }},
      {"a larger font", [&](Node& node) { text(node).SetFontSize(40); }},
      {"bold", [&](Node& node) { text(node).SetFontStyle(host::FontStyle::Bold); }},
      {"aligned left", [&](Node& node) { text(node).SetAlignment(host::Anchor::MiddleLeft); }},
      {"spaced lines", [&](Node& node) { text(node).SetLineSpacing(2); }},
      {"unwrapped", [&](Node& node) { text(node).SetWraps(false); }},
      {"plain text", [&](Node& node) { text(node).SetRichText(false); }},
      {"on the screen", [](Node& node) { node.Require<Canvas>().SetMode(host::RenderMode::ScreenOverlay); }},
      {"sorted on its own", [](Node& node) { node.Require<Canvas>().SetOverridesSorting(true); }},
      {"a canvas's order", [](Node& node) { node.Require<Canvas>().SetSortingOrder(5); }},
      {"a canvas sorted at once", [](Node& node) { node.Require<Canvas>().OverrideSorting(5); }},
      {"another resolution",
       [](Node& node) {
         node.Require<Canvas>().SetReferenceResolution({10, 20});
       }},
  };
  for (const auto& [change, make] : changes) {
    SCOPED_TRACE(change);
    Node& original = Node::Create("original");
    original.Add<RectTransform>();
    original.Add<Canvas>();
    // Raycaster, RectClip, Button and ScrollRect are not altered by the table. They are here to
    // show that a node carrying them can be copied ahead at all.
    original.Add<host::Raycaster>();
    original.Add<host::RectClip>();
    Node& shown = Node::Create("picture", &original);
    shown.Add<Image>();
    shown.Add<host::Button>();
    Node::Create("text", &original).Add<Label>().SetText("text");
    Node& list = Node::Create("list", &original);
    list.Add<RectTransform>();
    host::ScrollRect::Assemble(list);
    original.CopyAhead(1);
    // Without this a node that was never copied ahead would pass the check for zero below.
    ASSERT_EQ(original.CopiesAhead(), 1);
    make(original);
    // Asked directly after the change, with no copy and no frame in between: the setter itself has
    // to let go.
    EXPECT_EQ(original.CopiesAhead(), 0);
    Node::DropCopiesAhead();
    original.Destroy();
    Frames();
  }
}

// What cannot be known unchanged is not copied ahead.
TEST_F(Nodes, ANodeWithAPartThatMayChangeUntoldIsNotCopiedAhead) {
  Node& original = Node::Create("original");
  Node::Create("part", &original).Add<Recorder>();
  // Recorder is marked above as telling of every change, Named is not. One unmarked part, even two
  // levels down, is enough to refuse the whole tree.
  Node::Create("named", &original.Child(0)).Add<Named>("kept");
  EXPECT_THROW(original.CopyAhead(1), std::logic_error);
  // The refusal leaves nothing half made.
  EXPECT_EQ(original.CopiesAhead(), 0);
  // Once that part is on its way out, a copy leaves it out.
  original.Child(0).Child(0).Require<Named>().Destroy();
  // Works in the same frame: the part is still there but already doomed, and that is enough.
  original.CopyAhead(1);
  EXPECT_EQ(original.CopiesAhead(), 1);
  original.Destroy();
}

TEST_F(Nodes, CopiesMadeAheadOfADestroyedNodeAreLetGoOfWithIt) {
  const int liveBefore = host::SceneObject::LiveCount();
  Node& original = Node::Create("original");
  Node::Create("part", &original).Add<Recorder>();
  original.CopyAhead(2);
  original.Destroy();
  Frames();
  // The two copies went with their source, without a call to drop them.
  EXPECT_EQ(host::SceneObject::LiveCount(), liveBefore);
}

TEST_F(Nodes, WorldPositionsAreExactSumsAndFollowTheirParents) {
  Node& page = Node::Create("page");
  Node& card = Node::Create("card", &page);
  card.SetPosition({0.1f, -0.48f, 0});
  // Compared exactly, not nearly. A way through matrices or other rounding could miss the last
  // bit.
  EXPECT_EQ(card.WorldPosition().x, 0.1f);
  // The card's world position has just been read, so one kept from then has to be given up when
  // the parent moves.
  page.SetPosition({1168, 0, 0});
  EXPECT_EQ(card.WorldPosition(), Vec3(1168 + 0.1f, -0.48f, 0));
}

struct Walker final : host::Behaviour {
  // Six units a step at fifty steps a second are 300 a second, or 5 for each of 60 frames.
  void FixedUpdate() override { GetNode().SetPosition(GetNode().Position() + Vec3(6, 0, 0)); }
};

TEST_F(Nodes, FixedMotionIsDrawnEvenlyAndJumpsAreNot) {
  Node& node = Node::Create("walker");
  node.SmoothFixedMotion();
  node.Add<Walker>();
  // Where the node appears to be. Its position alone moves by 6 in some frames and not at all in
  // others, and the offset evens that out.
  const auto drawnX = [&] { return node.Position().x + node.DrawOffset().x; };
  // Gives the smoothing steps to work from before the first distance is measured.
  Frames(2);
  // Twelve frames span ten steps, 60 units either way, so frames without a step are among them.
  for (int i = 0; i < 12; ++i) {
    const float before = drawnX();
    Frames();
    EXPECT_NEAR(drawnX() - before, 5, 0.001);
  }
  // A position set from outside a fixed step is a jump: it is drawn there at once, with no offset
  // left from the walk.
  node.SetPosition({-100, 0, 0});
  EXPECT_EQ(drawnX(), -100);
}

}  // namespace
