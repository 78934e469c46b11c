/*
 * Taps through popups, the narrator and bubbles and lets time pass, then checks what ran and what
 * shows. Buttons, hooks and Witness objects write into the shared list `happened`, so one
 * comparison proves both which commands ran and in what order. The button beneath a popup betrays
 * by its note a tap that came through. The bubble tests look the views up in the scene instead,
 * and wait with Seconds() before checking how an animation ended.
 */
#include "framework/hooks.h"
#include "framework/widgets/bubbles/bubble_commands.h"
#include "framework/widgets/narrator/info_box.h"
#include "framework/widgets/narrator/sensei.h"
#include "framework/widgets/popups/blocker.h"
#include "framework/widgets/popups/confirm_close.h"
#include "framework/widgets/popups/middle_screen_commands.h"
#include "framework/widgets/popups/screen_message.h"
#include "framework/widgets/popups/yes_no.h"
#include "host/ui/canvas.h"
#include "support/logged_errors.h"
#include "support/widget_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Stands for whatever a popup's command acts on, and notes what is asked of it.
struct Witness final : Shared, IMPopup, IMBoundable, IMStackable, IMTutorialResolver {
  Witness(std::vector<std::string>& notes, std::string name) : notes(notes), name(std::move(name)) {}

  IMPopup& Close() override {
    notes.push_back("close " + name);
    return *this;
  }
  void Unbind() override { notes.push_back("unbind " + name); }
  // Leaves no note, so a change of parent does not show in the expected lists.
  void ChangeParent(const Ref<MEntity>&) override {}
  void Push(const Ref<BaseObject>&) override { notes.push_back("push " + name); }
  void Pop() override { notes.push_back("pop " + name); }
  bool IsActive() const override { return true; }
  void SetCanContinue() override { notes.push_back("continue " + name); }

  // A reference, so the list must outlive the witness; several witnesses share it, and their notes
  // fall into one order.
  std::vector<std::string>& notes;
  std::string name;
};

class Popups : public WidgetTest {
 protected:
  Ref<Witness> Watch(std::string name) { return New<Witness>(happened, std::move(name)); }

  /// A button of the screen that lies under the popup.
  Ref<MButton> beneath = MFactory::CreateMButton(page, nullptr, "beneath", Note("beneath"), -400, 600, 1);
};

TEST_F(Popups, ABlockerSwallowsTouchesUntilItLetsThemThrough) {
  const Ref<PBlocker> blocker = Build<PBlocker>()->SetScriptedEvent(Note("blocker"));
  Tap(beneath);
  blocker->Disable();
  Tap(beneath);
  blocker->EnableRaycast();
  Tap(beneath);
  blocker->Enable().DisableRaycast();
  Tap(beneath);
  // Four taps leave three notes, so one tap was stopped without running either command.
  EXPECT_THAT(happened, ElementsAre("blocker", "beneath", "blocker"));
}

TEST_F(Popups, YesUnbindsAndHidesBeforeItsCommandAndNoCanDestroy) {
  const Ref<PYesNo> popup = Build<PYesNo>()->BindPrefab(Watch("chest")).SetDestroyNo();
  // Asks for the popup's state at the moment the command runs, which tells whether the hiding came
  // first.
  popup->SetYesEvent(New<ActionEvent>([&] { happened.push_back(popup->IsActive() ? "yes, shown" : "yes, hidden"); }));
  Tap(beneath);
  Tap(At("view/container/YES/BUTTON_ACTION/button"));
  EXPECT_THAT(happened, ElementsAre("unbind chest", "yes, hidden"));

  popup->Show();
  Seconds(0.3f);
  Tap(At("view/container/NO/BUTTON_ACTION/button"));
  // The reference turns false once its object is destroyed; a popup merely hidden would still be
  // there.
  EXPECT_FALSE(popup);
}

TEST_F(Popups, TheSheetOfAYesOrNoReachesTheTopAndTheBottomOfTheScreen) {
  Build<PYesNo>();
  // Moves the button to both ends: a sheet that fell short there would let the tap through and
  // leave the note "beneath".
  for (const float y : {950.f, -950.f}) Tap(beneath->SetPosition(-400, y));
  EXPECT_THAT(happened, IsEmpty());
}

TEST_F(Popups, OneQuestionGuardsEveryPopupAndIsRebuiltWhenItsRootIsGone) {
  const auto answer = [&](const std::string& path) {
    Seconds(0.3f);
    Tap(At(path + "/middleRoot/button"));
  };
  // A root of its own, so that it can be destroyed later while the page lives on.
  const Ref<MCanvas> firstRoot = MFactory::NULL_WORLD(page)->SetName("first");
  New<EVENT_POPUP_CONFIRM_CLOSE_SHOW>(Watch("a"), firstRoot)->Execute();
  Seconds(0.3f);
  Tap(At("first/ConfirmClose/bg"));
  EXPECT_TRUE(At("first/ConfirmClose").IsActive()) << "only a tap outside the panel closes it";
  answer("first/ConfirmClose/bg/No");
  EXPECT_FALSE(At("first/ConfirmClose").IsActive());

  // The page is given as root, yet the question is answered under "first": the one already built
  // is used again.
  New<EVENT_POPUP_CONFIRM_CLOSE_SHOW>(Watch("b"), page)->Execute();
  answer("first/ConfirmClose/bg/Yes");

  // Takes the question down with it, so the next show has to build one under the page, and its
  // path loses "first/".
  firstRoot->Destroy();
  Frames();
  New<EVENT_POPUP_CONFIRM_CLOSE_SHOW>(Watch("c"), page)->Execute();
  answer("ConfirmClose/bg/Yes");
  EXPECT_THAT(happened, ElementsAre("close b", "close c"));
  EXPECT_FALSE(At("ConfirmClose").IsActive());
}

TEST_F(Popups, AMiddleScreenTakesThePlaceOfThePages) {
  FrameworkHooks::hideMainScenes = [&] { happened.push_back("hide pages"); };
  FrameworkHooks::showMainScenes = [&] { happened.push_back("show pages"); };
  FrameworkHooks::switchBackKey = [&](bool on) { happened.push_back(on ? "back key" : "no back key"); };
  New<EVENT_MIDDLESCREEN_OPEN>(Watch("chest"), nullptr, true)->Execute();
  New<EVENT_MIDDLESCREEN_CLOSE>(Watch("chest"))->Execute();
  New<EVENT_MIDDLESCREEN_CLOSE>(nullptr)->Execute();
  // Three notes for opening, three for closing, and two for closing with null, where only the pop
  // falls away.
  EXPECT_THAT(happened, ElementsAre("hide pages", "push chest", "no back key", "show pages", "pop chest", "back key",
                                    "show pages", "back key"));
}

TEST_F(Popups, AMessageKeepsItsPlaceAndEndsInvisible) {
  const Ref<PScreenMessage> message = Build<PScreenMessage>();
  FrameworkHooks::screenMessage = [&] { return message; };
  const auto opacity = [&] { return At("view/msgHolder").Require<host::CanvasGroup>().Alpha(); };

  New<EVENT_SHOW_MESSAGE>("Not enough keys", 10, -300)->Execute();
  Seconds(1);
  EXPECT_EQ(opacity(), 1);
  EXPECT_EQ(At("view/msgHolder/message").WorldPosition(), Vec3(10, -300, 0));
  Seconds(3);
  EXPECT_EQ(opacity(), 0);
}

TEST_F(Popups, TheNarratorGoesAtATapUnlessALessonWaitsForHisBox) {
  const Ref<PSenseiNew> sensei = Build<PSenseiNew>()->EnableBlocker().PlayInfoAnimation("infoBoxAppear");
  Tap(beneath);
  EXPECT_FALSE(sensei->IsActive());

  // The second event replaces the first, as only "lesson" is told to continue below.
  sensei->Show().SetTutorialEvent(Watch("old")).SetTutorialEvent(Watch("lesson")).LockInfoBox();
  Seconds(0.5f);
  // With a lesson bound, a tap beside the box no longer sends him away, and the lock holds back
  // the tap on the box itself.
  Tap(beneath);
  Tap(At("view/InfoBox/frame"));
  EXPECT_TRUE(sensei->IsActive());
  EXPECT_THAT(happened, IsEmpty());

  sensei->UnlockInfoBox();
  Tap(At("view/InfoBox/frame"));
  EXPECT_THAT(happened, ElementsAre("continue lesson"));

  sensei->PlayReverseInfoAnimation("infoBoxAppear").Move(120);
  Seconds(0.5f);
  EXPECT_EQ(At("view/InfoBox/frame").Scale().x, 0);
  EXPECT_EQ(At("view").Position().x, 120);
}

class Bubbles : public WidgetTest {
 protected:
  /// The pictures of all bubble views.
  static std::vector<Ref<MImage>> Pictures() {
    std::vector<Ref<MImage>> pictures;
    for (const Ref<host::Node>& layer : host::Scene::Current().TopLevel()) {
      // Wraps each view found in a fresh MImage, so compare what the images show, not the
      // references. A view shrunk to nothing still counts.
      if (host::Node* picture = layer->Find("BubbleRoot/bubble")) pictures.push_back(New<MImage>(*picture));
    }
    return pictures;
  }
};

TEST_F(Bubbles, OneViewShowsEachUntilTheNextTouch) {
  const auto spot = [&](const Ref<BubbleInfo>& bubble, float x) {
    return MFactory::CreateMButton(page, nullptr, "spot", New<PIPELINE_BUBBLE_INFO_SHOW>(bubble), x, -880, 1);
  };
  const Ref<MButton> keys = spot(CONSTANTS_UI::BUBBLE_INFO_KEYS, -200);
  const Ref<MButton> fire = spot(CONSTANTS_UI::GetBubbleInfoStat("fire"), 200);

  // The same bubble twice, then another: there must be one view in both cases.
  for (const Ref<MButton>& tapped : {keys, keys, fire}) {
    Tap(tapped);
    Seconds(0.5f);
    ASSERT_THAT(Pictures(), SizeIs(1));
    EXPECT_EQ(Pictures()[0]->GetScale().x, 1);
  }
  EXPECT_EQ(Pictures()[0]->GetSpriteName(), "Bubble_Info_Fire");

  Tap(Pictures()[0]);
  Seconds(0.5f);
  EXPECT_EQ(Pictures()[0]->GetScale().x, 0);
  EXPECT_EQ(Routines(), 0);
}

TEST_F(Bubbles, OneDoesNotStayWhenTheRunnerIsCleared) {
  New<PIPELINE_BUBBLE_INFO_SHOW>(CONSTANTS_UI::BUBBLE_INFO_KEYS)->Execute();
  Seconds(0.5f);
  // Ends the routines while the bubble is still shown; it must shrink to 0 even so.
  MCoroutine::Instance().StopAll();
  Seconds(0.5f);
  EXPECT_EQ(Pictures().at(0)->GetScale().x, 0);
}

TEST_F(Bubbles, ATournamentsBubbleHangsBelowItsObject) {
  const Ref<MEntity> object = MFactory::NULL_EMPTY(page->SetPosition(100, 0))->SetPosition(20, 300);
  for (const char* kind :
       {"NORMAL", "BOSS", "ELEMENT_all", "CHALLENGE", "SURVIVAL", "TUTORIAL", "GOLDEN_ENDLESS", "GOLDEN_PROGRESS"}) {
    New<PIPELINE_BUBBLE_INFO_SHOW_WORLD_POSITION>(CONSTANTS_UI::GetBubbleInfoTournament(kind), object)->Execute();
    EXPECT_EQ(Pictures().at(0)->GetSpriteName(), std::string("Bubble_Info_") + kind);
  }
  // The page at 100 and the object at 20 give x = 120; the bubble hangs 50 below the object's 300,
  // at 250.
  EXPECT_EQ(Pictures()[0]->GetNode().Parent()->Position(), Vec3(120, 250, 0));
}

TEST_F(Bubbles, AMissingBubbleFailsAndBuildsNothing) {
  const LoggedErrors errors;
  New<PIPELINE_BUBBLE_INFO_SHOW>(CONSTANTS_UI::GetBubbleInfoChest(4))->Execute();
  // Lower case "boss" is not found although "BOSS" is: the lookup minds case.
  New<PIPELINE_BUBBLE_INFO_SHOW_WORLD_POSITION>(CONSTANTS_UI::GetBubbleInfoTournament("boss"), page)->Execute();
  EXPECT_THAT(errors.Messages(), SizeIs(2));
  EXPECT_THAT(Pictures(), IsEmpty());
}

}  // namespace
