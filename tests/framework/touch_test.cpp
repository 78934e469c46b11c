/*
 * Drives buttons, input boxes, masks and scroll views, mostly with a simulated pointer, and checks
 * the commands, flags, scales and positions that result. Touch gives each test one raycasting
 * canvas and one counting command, so a tap that gets through shows as a higher count. Scrolling
 * adds a long list of rows and a set of sections that the scroll position reveals. Animations and
 * layout advance only as frames or seconds pass, so a wait stands between an action and the check
 * of a result that takes time.
 */
#include "framework/audio/audio_player.h"
#include "framework/entities/input_box.h"
#include "framework/entities/mask.h"
#include "framework/entities/scroll_view.h"
#include "framework/hooks.h"
#include "framework/view_kit.h"
#include "host/audio/audio.h"
#include "support/framework_test.h"
#include "support/test_commands.h"

namespace {

class Touch : public FrameworkTest {
 protected:
  static Ref<host::Sprite> Plate() { return MSpriteCache::Get(MSpriteCache::DEFAULT_SPRITE); }

  Ref<MButton> Button(const Ref<AMScriptableEvent>& command) {
    return MFactory::CreateMButton(root, Plate(), "button", command, 100, 200, 1);
  }

  const Ref<MCanvas> root = MFactory::NULL_WORLD(nullptr)->AddRaycaster();
  const Ref<CountingEvent> event = New<CountingEvent>();
};

TEST_F(Touch, AClickFlipsTheLatchRunsTheCommandAndSounds) {
  const Ref<MButton> button = Button(event);
  MFactory::CreateMText(root, "over it", "label", 100, 200, 70);
  // The label and this cover are created later at the button's own place, yet the tap must still
  // reach the button beneath them.
  MFactory::CreateMImage(root, Plate(), "cover", 100, 200, 1);
  Tap(button);
  EXPECT_EQ(event->count, 1);
  EXPECT_TRUE(button->IsPressed());
  EXPECT_TRUE(MAudioPlayer::Load("menuButton").IsStarted());

  // From here each tap meets one obstacle, and the previous one is lifted first: a disabled
  // button, one turned off, the switch shared by all buttons, a canvas without its raycaster.
  Tap(button->Disable());
  EXPECT_FALSE(button->IsPressed());
  Tap(button->Enable().TurnOff());
  EXPECT_EQ(button->MImage()->GetColor().a, 120);
  MButton::DisableEvents();
  Tap(button->TurnOn());
  MButton::EnableEvents();
  root->DisableRaycaster();
  Tap(button);
  // Still 1 from the first tap, so none of the four blocked taps ran the command.
  EXPECT_EQ(event->count, 1);
  root->EnableRaycaster();
  Tap(button);
  EXPECT_EQ(event->count, 2);
}

TEST_F(Touch, ACommandMayRebindAndDestroyItsOwnButton) {
  const Ref<MButton> button = Button(nullptr);
  // The command replaces itself with null and destroys its button while it runs, so it has to
  // outlive the slot that held it. The count of 1 shows that the event passed as second argument
  // is still run.
  button->AddScriptedEvent(New<ActionEvent>([button] { button->AddScriptedEvent(nullptr).Destroy(); }, event));
  Tap(button);
  EXPECT_EQ(event->count, 1);
  EXPECT_FALSE(button);
}

TEST_F(Touch, MisusingAButtonThrows) {
  const Ref<MButton> button = Button(nullptr);
  EXPECT_ANY_THROW(button->ForceExecute());
  EXPECT_ANY_THROW(button->IsHolding());
  EXPECT_ANY_THROW(button->UpdatePipeline(nullptr));
  EXPECT_ANY_THROW(button->ToggleOn());
}

TEST_F(Touch, EveryBloopRunsFromPressedToRest) {
  for (const auto& [clip, rest] :
       {std::pair{"cardOnSelect", Vec2(1, 1)}, {"btnBloopNormal", Vec2(1, 1)}, {"btnBloopFlipY", Vec2(1, -1)}}) {
    const Ref<MButton> button = Button(event)->EnableBloopAndTrackHolding(clip);
    pointer.Press(OnScreen(button));
    Seconds(0.3f);
    EXPECT_TRUE(button->IsHolding());
    EXPECT_EQ(button->GetScale().x, 0.95f) << clip;
    pointer.Release();
    Seconds(0.3f);
    EXPECT_FALSE(button->IsHolding());
    EXPECT_EQ(button->GetScale(), rest) << clip;
  }
  // Three presses give three runs: the buttons of earlier rounds still lie at the same spot, but
  // no press runs their commands too.
  EXPECT_EQ(event->count, 3);
}

TEST_F(Touch, APreciseTapIsDisarmedByADragOrByTheInputSwitch) {
  const Ref<MButton> button = Button(nullptr)->AddPreciseTapEvent("cardOnSelect", event);
  pointer.Press(OnScreen(button));
  Seconds(0.3f);
  // Moving 30 units between press and release makes this a drag, so the tap is dropped while the
  // scale still has to return to 1.
  pointer.MoveTo(OnScreen(button) + Vec2(30, 0));
  pointer.Release();
  Seconds(0.3f);
  EXPECT_EQ(button->GetScale().x, 1);

  pointer.Press(OnScreen(button));
  // The switch is off only during the release. Turning it on again must not deliver the lost tap
  // later, and the plain tap that follows must work as usual.
  MButton::DisableEvents();
  pointer.Release();
  MButton::EnableEvents();
  EXPECT_EQ(event->count, 0);
  Tap(button);
  EXPECT_EQ(event->count, 1);
}

TEST_F(Touch, AHoldPipelineIsNotStartedAgainWhileItRuns) {
  struct Hold final : AMScriptablePipeline {
    Routine iPipeline() override {
      // Kept in a named local so that it lives across the wait below; as a temporary it would be
      // gone before the pipeline had finished.
      const ScopeExit run = ReportRunning();
      ++starts;
      co_await WaitSeconds(1);
    }
    int starts = 0;
  };
  const auto hold = New<Hold>();
  const Ref<MButton> button = Button(nullptr)->EnableBloopAndTrackHoldingOld("cardOnSelect", hold);
  Tap(button);
  Tap(button);
  Seconds(1);
  Tap(button);
  // The second tap falls within the first run's one second and is ignored; the third comes after
  // it and starts run two.
  EXPECT_EQ(hold->starts, 2);
}

TEST_F(Touch, AnInputBoxSavesItsTextBeforeItsCommandAndItsListenersRun) {
  const Ref<MInputBox> box = MFactory::CreateMInputBox(root, Plate(), "Name", "input", 0, 0, 1);
  std::vector<std::string> heard;
  box->SetLimit(4).SetContentType(ContentType::Alphanumeric);
  box->SetListener([&](const std::string& text) { heard.push_back("listener " + text); });
  box->AddScriptedEvent(New<ActionEvent>([&] { heard.push_back("command " + box->GetLastInput()); }));
  Tap(box);
  // The space and the hyphen are not alphanumeric, which leaves "abcde", and the limit of 4 cuts
  // that to "abcd".
  pointer.Type("a b-cde");
  pointer.Key("return");
  EXPECT_THAT(heard, testing::ElementsAre("command abcd", "listener abcd"));

  Tap(box->Lock());
  pointer.Type("x");
  EXPECT_EQ(box->Text()->GetText(), "Limit exceeded!");
}

TEST_F(Touch, CreatorsCopeWithMissingSprites) {
  EXPECT_EQ(MFactory::CreateMInputBox(root, nullptr, "Name", "input", 0, 0, 1)->Hint()->GetText(), "Name");
  EXPECT_TRUE(MFactory::CreateMScrollView(root, nullptr, "list", Layout::GRID, 0, 0, 1));
  EXPECT_EQ(MFactory::CreateMask(root, Plate(), nullptr, "mask", 0, 0, 1)->MaskedImage()->GetImageName(), "");
  // Of the two sprites the first is the mask's shape and is required; the second, the masked
  // image, may be null as in the case above.
  EXPECT_THAT([&] { MFactory::CreateMask(root, nullptr, Plate(), "mask", 0, 0, 1); },
              testing::ThrowsMessage<std::exception>(testing::StrEq("Mask shape can't be null")));
}

class Scrolling : public Touch {
 protected:
  struct Section final : Shared, IMScrollHideable {
    void ShowSection() override { hidden = false; }
    void HideSection() override { hidden = true; }
    bool ShouldSkip() const override { return skipped; }
    bool IsHidden() const override { return hidden; }

    bool skipped = false;
    bool hidden = false;
  };

  // Twenty rows at least 200 high make 4000 units of content in a list 600 high, which leaves
  // plenty to scroll. The closing frame lets the layout settle before a test reads positions.
  Scrolling() {
    list->SetSize(600, 600);
    for (int i = 0; i < 20; ++i) {
      const Ref<MButton> row = MFactory::CreateMButton(list->Content(), Plate(), "row", event, 0, 0, 1);
      row->MImage()->AddLayoutElement(false).SetLayoutElementMinHeight(200);
    }
    Frames();
  }

  /// One section for each character; an "s" is to be skipped.
  void AddSections(std::string_view kinds) {
    list->EnableScrollHider(240);
    for (const char kind : kinds) {
      sections.emplace_back(New<Section>())->skipped = kind == 's';
      list->AddScrollElement(sections.back());
    }
  }

  // Gives one character for each section in the order added, '#' for shown and '.' for hidden. The
  // sections keep their state between calls, so each result depends on the scrolls before it.
  std::string ShownAt(float scroll) {
    list->SetScroll(scroll);
    Frames(2);
    std::string shown;
    for (const Ref<Section>& section : sections) shown += section->IsHidden() ? '.' : '#';
    return shown;
  }

  const Ref<MScrollView> list = MFactory::CreateMScrollView(root, Plate(), "list", Layout::VERTICAL, 0, 0, 1);
  std::vector<Ref<Section>> sections;
};

TEST_F(Scrolling, ADragScrollsAndClosesTheOptionsAndATapClicks) {
  int closed = 0;
  FrameworkHooks::closeCardOptions = [&] { ++closed; };
  const Vec2 middle = OnScreen(list);
  list->DisableScroll();
  pointer.Drag(middle, middle + Vec2(0, 100));
  EXPECT_EQ(list->Content()->GetPosition().y, 0);

  list->EnableScroll().EnableScrollPCBHider();
  Tap(list);
  pointer.Drag(middle, middle + Vec2(0, 100));
  EXPECT_GT(list->Content()->GetPosition().y, 150);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(event->count, 1);
}

TEST_F(Scrolling, EachThresholdRevealsOneSection) {
  EXPECT_THROW(list->ResetScrollHider(), AbsentObjectError);
  AddSections("-----");
  // Three sections are open from the start and the step is 240. A threshold has to be exceeded,
  // not just met: 240 reveals nothing, 241 opens the fourth, 481 the fifth. Scrolling back hides
  // nothing.
  EXPECT_EQ(ShownAt(240), "###..");
  EXPECT_EQ(ShownAt(241), "####.");
  EXPECT_EQ(ShownAt(0), "####.");
  EXPECT_EQ(ShownAt(300), "####.");
  EXPECT_EQ(ShownAt(481), "#####");
  list->ResetScrollHider();
  EXPECT_EQ(ShownAt(0), "###..");
  // One jump to 900 passes 240, 480 and 720 but opens a single section.
  EXPECT_EQ(ShownAt(900), "####.");
}

TEST_F(Scrolling, InSwapModeASkippedSectionCostsNoThresholdAndStaysHidden) {
  AddSections("-s--s-ss-");
  list->MScrollViewHider()->ForceResetToDefaults();
  // Sections 0, 2 and 3 are the first three not skipped. At 241 section 5 opens, and at 481 the
  // hider steps over 6 and 7 to open 8.
  EXPECT_EQ(ShownAt(0), "#.##.....");
  EXPECT_EQ(ShownAt(241), "#.##.#...");
  EXPECT_EQ(ShownAt(481), "#.##.#..#");
}

}  // namespace
