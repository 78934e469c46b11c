/*
 * Feeds made-up touches, keys and text through the input queue and checks what the game sees of
 * them, first as raw state for each frame and then as events on buttons, lists and text fields.
 * Queued input takes effect only when frames run, which the tests do directly or through the
 * pointer helper. The widget tests share one canvas and one log of events, and they compare the
 * log's exact order, so a missing, extra or misplaced event fails them.
 */
#include "host/input/input.h"

#include "host/render/camera.h"
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/image.h"
#include "host/ui/input_field.h"
#include "host/ui/label.h"
#include "host/ui/layout.h"
#include "host/ui/scroll_rect.h"
#include "support/engine_test.h"

namespace host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using RawInput = EngineTest;

// A frame takes no more than one press or release. The first shows the press at 10 and leaves the
// move to 11 for the next, which ends with the release at 12; the second tap follows in the same
// way. The fifth frame has nothing left and keeps the last position, 22.
TEST_F(RawInput, QuickTapsAreSpreadOverFramesAndNoneIsLost) {
  for (const float x : {10.f, 20.f}) {
    input::QueuePointerDown({x, 0});
    input::QueuePointerMove({x + 1, 0});
    input::QueuePointerUp({x + 2, 0});
  }
  std::vector<std::tuple<bool, bool, float>> seen;
  for (int i = 0; i < 5; ++i) {
    Frames();
    seen.emplace_back(input::PointerWentDown(), input::PointerWentUp(), input::PointerPosition().x);
  }
  EXPECT_THAT(seen, ElementsAre(std::tuple(true, false, 10), std::tuple(false, true, 12), std::tuple(true, false, 20),
                                std::tuple(false, true, 22), std::tuple(false, false, 22)));
}

TEST_F(RawInput, EachKeyPressHasItsFrameAndRepeatsAreNoPresses) {
  input::QueueKey("d");
  input::QueueKey("d");
  // The second press needs a frame of its own: had both gone into the first one, this second frame
  // would show no press.
  Frames(2);
  EXPECT_TRUE(input::KeyWentDown("d"));
  input::QueueKey("d", true);
  Frames();
  EXPECT_FALSE(input::AnythingWentDown());
  // A repeat is no press but still a keystroke, so holding a key can go on acting on a text.
  EXPECT_EQ(input::Keystrokes().size(), 1u);
}

TEST_F(RawInput, ASecondFingerCountsOnlyWithMultiTouch) {
  pointer.Press({10, 10});
  // The first finger stays down at 10 throughout. Without multi-touch the second leaves the
  // position there; with it the position jumps to 400.
  for (const bool multiTouch : {false, true}) {
    input::SetMultiTouch(multiTouch);
    input::QueuePointerDown({400, 10}, 1);
    Frames();
    EXPECT_EQ(input::PointerWentDown(), multiTouch);
    EXPECT_EQ(input::PointerPosition().x, multiTouch ? 400 : 10);
  }
}

using Events = std::vector<std::string>;

// Writes presses and releases into the test's log, and tells a cancelled release from a real one.
// The log is held by reference and must outlive the component.
class Recorder final : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  explicit Recorder(Events& events) : events(events) {}

  void OnPointerDown(const PointerEvent&) override { events.push_back("down"); }
  void OnPointerUp(const PointerEvent& event) override { events.push_back(event.cancelled ? "cancel" : "up"); }

 private:
  Events& events;
};

/// One screen pixel is two units here.
class Widgets : public EngineTest {
 protected:
  // The members are initialised before this body runs, so the canvas node already exists here.
  Widgets() {
    Node& camera = Node::Create("camera");
    camera.SetPosition({0, 0, -10});
    camera.Add<Camera>();
    canvas.Add<Canvas>();
    canvas.Add<Raycaster>();
  }

  static Node& Box(Node& parent, Vec2 size) {
    Node& node = Node::Create("box", &parent);
    node.Add<RectTransform>().SetSize(size);
    node.Add<Image>();
    return node;
  }

  // Button and recorder sit on one node, so the log shows the click in its order among the press
  // and release that led to it.
  Node& RecordedButton(Node& parent) {
    Node& node = Box(parent, {200, 200});
    node.Add<Button>().onClick.Add([this] { events.push_back("click"); });
    node.Add<Recorder>(events);
    return node;
  }

  /// A view 600 high over ten buttons of 200.
  ScrollRect& List() {
    ScrollRect& list = ScrollRect::Assemble(Box(canvas, {400, 600}));
    list.Content().Add<VerticalLayout>();
    // Ten rows of 200 in a view of 600 leave 2000 - 600 = 1400 units to scroll, the end of the
    // range in the tests below.
    for (int i = 0; i < 10; ++i) RecordedButton(list.Content()).Add<LayoutElement>().SetMinHeight(200);
    Frames();
    return list;
  }

  InputField& Field() {
    Node& node = Box(canvas, {400, 100});
    // Moved 250 pixels up from the middle, and far from the screen's corner, where the tests tap
    // to leave the field.
    node.SetPosition({0, 500, 0});
    // The order matters to the tests, which read the hint as child 0 and the text as child 1.
    Node::Create("hint", &node).Add<Label>();
    Node::Create("text", &node).Add<Label>();
    InputField& field = node.Add<InputField>();
    field.onEndEdit.Add([this](const std::string& text) { events.push_back(text); });
    return field;
  }

  // Empties the log as it returns it, so the next check sees only what happened since.
  Events TakeEvents() { return std::exchange(events, {}); }

  Events events;
  Node& canvas = Node::Create("canvas");
};

TEST_F(Widgets, APressBubblesToTheButtonAndClicksOnlyWhenReleasedOnIt) {
  Node& button = RecordedButton(canvas);
  const Node& icon = Box(button, {50, 50});
  pointer.Tap(icon);
  EXPECT_THAT(TakeEvents(), ElementsAre("down", "up", "click"));
  // 40 pixels to the side is off the icon, which ends at 12.5, but still on the button, which ends
  // at 50, so it clicks. The drag to the screen's corner below ends with a plain release and no
  // click.
  pointer.Drag(Pointer::CenterOf(icon), Pointer::CenterOf(icon) + Vec2(40, 0));
  EXPECT_THAT(TakeEvents(), ElementsAre("down", "up", "click"));
  pointer.Drag(Pointer::CenterOf(icon), {0, 0});
  EXPECT_THAT(TakeEvents(), ElementsAre("down", "up"));
}

TEST_F(Widgets, ADisabledButtonSwallowsTheTap) {
  RecordedButton(canvas);
  // The cover lies over a working button. Nothing in the log means that the tap did not fall
  // through to it.
  Node& cover = Box(canvas, {200, 200});
  cover.Add<Button>().SetEnabled(false);
  pointer.Tap(cover);
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(Widgets, ThePressTintLeavesTheColourAloneAndCanBeSwitchedOff) {
  Node& button = RecordedButton(canvas);
  const Image& image = button.Require<Image>();
  for (const bool tint : {true, false}) {
    button.Require<Button>().SetPressTint(tint);
    pointer.Press(button);
    EXPECT_EQ(image.DrawnColor() != Color(), tint);
    // The tint shows only in the drawn colour; the colour that was set stays readable as it was.
    EXPECT_EQ(image.GetColor(), Color());
    pointer.Release();
    EXPECT_EQ(image.DrawnColor(), Color());
  }
}

TEST_F(Widgets, TheSwitchCancelsAPressAndLeavesRawInputReadable) {
  const Node& button = RecordedButton(canvas);
  pointer.Press(button);
  EventSystem::Current().SetEnabled(false);
  pointer.Release();
  pointer.Press(button);
  EXPECT_TRUE(input::PointerWentDown());
  // Switched on again in the middle of a press, the event system must not take the release for the
  // end of a press it never saw begin: no up and no click follow.
  EventSystem::Current().SetEnabled(true);
  pointer.Release();
  EXPECT_THAT(events, ElementsAre("down", "cancel"));
}

TEST_F(Widgets, AButtonMayBeDestroyedWhileItIsPressed) {
  Node& button = RecordedButton(canvas);
  pointer.Press(button);
  // The release below finds its target gone, and neither an up nor a cancel may reach it.
  button.Destroy();
  Frames();
  pointer.Release();
  EXPECT_THAT(events, ElementsAre("down"));
}

TEST_F(Widgets, ADragScrollsInsteadOfClickingThenGlidesAndStaysInRange) {
  const ScrollRect& list = List();
  const auto scroll = [&] { return list.Content().Position().y; };
  const Vec2 middle = Pointer::CenterOf(list.GetNode());
  // Nine pixels are still a tap: the button clicks and the list stays where it is.
  pointer.Drag(middle, middle + Vec2(0, 9));
  EXPECT_THAT(TakeEvents(), ElementsAre("down", "up", "click"));
  EXPECT_EQ(scroll(), 0);

  pointer.Drag(middle, middle + Vec2(0, 300));
  EXPECT_THAT(TakeEvents(), ElementsAre("down", "cancel"));
  // 300 pixels are 600 units; the margin leaves room for what the drag's start and the glide add
  // or take.
  EXPECT_NEAR(scroll(), 600, 80);
  Seconds(4);
  EXPECT_EQ(scroll(), 1400);

  pointer.Drag(middle, middle + Vec2(0, 200));
  // Already at its end, the list follows the finger beyond it and springs back once released.
  EXPECT_GT(scroll(), 1400);
  Seconds(2);
  EXPECT_EQ(scroll(), 1400);
}

TEST_F(Widgets, StepsByCodeCountInFullBeforeTheContentSpringsBack) {
  ScrollRect& list = List();
  Node& content = list.Content();
  // 20 steps of 30 make 600, far below the range's start at 0. If the list sprang back in the
  // frames between them, some of that would be lost.
  for (int i = 0; i < 20; ++i) {
    content.SetPosition(content.Position() - Vec3(0, 30, 0));
    Frames();
  }
  EXPECT_EQ(content.Position().y, -600);
  // Switched off, the list leaves its content out of range; switched on, it brings it back.
  list.SetEnabled(false);
  Seconds(1);
  EXPECT_EQ(content.Position().y, -600);
  list.SetEnabled(true);
  Seconds(1);
  EXPECT_EQ(content.Position().y, 0);
}

// The finger holds the original alone: the copy springs back into range as any list at rest does.
TEST_F(Widgets, ACopyOfAListBeingDraggedStartsAtRest) {
  ScrollRect& list = List();
  const Vec2 middle = Pointer::CenterOf(list.GetNode());
  pointer.Press(middle);
  for (int i = 1; i <= 10; ++i) pointer.MoveTo(middle + Vec2(0, 30.f * float(i)));
  // Copied in the middle of the drag. Had the copy taken over the held state, its content would
  // stay at -300, since the finger is lifted only after the second has passed.
  Node& content = list.GetNode().Copy(&canvas).Require<ScrollRect>().Content();
  content.SetPosition({0, -300, 0});
  Seconds(1);
  pointer.Release();
  EXPECT_EQ(content.Position().y, 0);
}

TEST_F(Widgets, AListScrollsWhateverIsFirstUnderItsViewport) {
  ScrollRect& list = List();
  Node& viewport = *list.GetNode().Find("viewport");
  ASSERT_EQ(&list.Content(), &viewport.Child(0));
  const ScrollRect& copy = list.GetNode().Copy(&canvas).Require<ScrollRect>();
  // The copy must find the content under its own viewport, not go on pointing to the original's.
  EXPECT_EQ(&copy.Content(), &copy.GetNode().Find("viewport")->Child(0));

  Node& first = Box(viewport, {400, 100});
  first.SetSiblingIndex(0);
  EXPECT_EQ(&list.Content(), &first);
  // The destroyed node is gone once a frame has run, and the old content is the first child again.
  first.Destroy();
  Frames();
  EXPECT_EQ(&list.Content(), &viewport.Child(0));
  // With its last child moved away the viewport is empty, and asking for the content throws.
  viewport.Child(0).SetParent(&canvas);
  EXPECT_THROW(list.Content(), std::out_of_range);
}

TEST_F(Widgets, AFieldEditsAtItsCaretAndReportsOnceWhenEditingEnds) {
  InputField& field = Field();
  // Nothing has the focus yet, so this text must not turn up in the field later.
  pointer.Type("unheard");
  pointer.Tap(field.GetNode());
  pointer.Type("añb");
  // The caret steps back over the b, and backspace removes the ñ before it as one character,
  // though it has two bytes in UTF-8. The next letter goes in between, which gives a<b.
  pointer.Key("left");
  pointer.Key("backspace");
  pointer.Type("<");
  EXPECT_EQ(field.GetNode().Child(1).Require<Label>().Text(), "a<b");
  EXPECT_FALSE(field.GetNode().Child(0).Require<Label>().IsEnabled());
  pointer.Key("return");
  // Return has already ended the edit, so leaving the field must not report it a second time.
  pointer.Tap({0, 0});
  EXPECT_THAT(TakeEvents(), ElementsAre("a<b"));

  // Escape ends the edit as return does, keeping what was typed, as closing a phone's keyboard does; that Escape was
  // the field's and has not gone down, the next one has.
  field.Focus();
  pointer.Type("kept");
  pointer.Key("escape");
  EXPECT_FALSE(field.IsEditing());
  EXPECT_FALSE(input::KeyWentDown("escape"));
  pointer.Key("escape");
  EXPECT_TRUE(input::KeyWentDown("escape"));
  field.Focus();
  // Queued just ahead of the tap that ends the edit, the letter must still be part of the reported
  // text.
  input::QueueText("c");
  pointer.Tap({0, 0});
  EXPECT_THAT(TakeEvents(), ElementsAre("a<bkept", "a<bkeptc"));

  field.SetEnabled(false);
  pointer.Tap(field.GetNode());
  EXPECT_FALSE(field.IsEditing());
}

TEST_F(Widgets, AFieldTakesOnlyWhatItsTypeAndLimitAllow) {
  const std::tuple<ContentType, const char*, const char*> cases[] = {{ContentType::Standard, "žž\n žžžž", "žž žžž"},
                                                                     {ContentType::Alphanumeric, "a_B 7é!", "aB7"},
                                                                     {ContentType::Integer, "--1.x2-", "-12"},
                                                                     {ContentType::Decimal, "1.2.3", "1.23"},
                                                                     {ContentType::EmailAddress, "a @b@.c", "a@b.c"}};
  InputField& field = Field();
  // The limit counts characters, not bytes: the first case keeps five ž and a space, which are 11
  // bytes. The line break is dropped and takes no place.
  field.SetCharacterLimit(6);
  field.Focus();
  for (const auto& [type, typed, kept] : cases) {
    // Emptied before the type changes, so no case starts with text left over from the one before.
    field.SetText("");
    field.SetContentType(type);
    pointer.Type(typed);
    EXPECT_EQ(field.Text(), kept);
  }
}

}  // namespace
}  // namespace host
