// Every widget on one screen. The first test leaves pictures of it in the system's temporary folder.
#include <malloc.h>

#include "framework/entities/input_box.h"
#include "framework/entities/scroll_view.h"
#include "framework/widgets/bars/fillable.h"
#include "framework/widgets/bars/fillable_mask.h"
#include "framework/widgets/bars/loading_circles.h"
#include "framework/widgets/bubbles/bubble_info.h"
#include "framework/widgets/buttons/button_bloop.h"
#include "framework/widgets/buttons/button_icon.h"
#include "framework/widgets/buttons/button_text.h"
#include "framework/widgets/buttons/button_timer.h"
#include "framework/widgets/buttons/common_button.h"
#include "framework/widgets/buttons/toggle_button.h"
#include "framework/widgets/narrator/sensei.h"
#include "framework/widgets/popups/confirm_close.h"
#include "framework/widgets/popups/screen_message.h"
#include "framework/widgets/popups/yes_no.h"
#include "framework/widgets/texts/pictures.h"
#include "framework/widgets/texts/text_builder.h"
#include "framework/widgets/texts/text_icon.h"
#include "framework/widgets/texts/text_with_anim.h"
#include "framework/widgets/texts/text_with_bg.h"
#include "framework/widgets/timers/clock.h"
#include "framework/widgets/timers/timer.h"
#include "host/http/curl_library.h"
#include "host/render/renderer.h"
#include "support/widget_test.h"

namespace {

// Puts the widgets on one root, each under a fixed name, since the tests find them by paths such
// as "view/icon/button". The input box and the list are kept as members because the tests drive
// them directly.
class PGallery final : public AMPrefab<PGallery> {
 public:
  using AMPrefab::AMPrefab;

  // Raised by each command that Count makes, whichever widget runs it, so a test must follow the
  // running total and not a count for each widget.
  int commandsRun = 0;
  Ref<MInputBox> input;
  Ref<MScrollView> list;

 private:
  void RenderPipeline() override {
    Add<PCanvasTest>("backdrop", 0, 0);
    RenderButtons();
    RenderGauges();
    RenderTexts();
    RenderInputs();
    RenderPopups();
  }

  // Eight of these buttons carry a counting command; "upgrade" and "toggle" have none. The tap
  // test lists the same eight, so a button that gains a command here should be added there too.
  void RenderButtons() {
    Add<PButtonBloop>("cost", -320, 810)
        .SetTextProperties("", 0, 11, 120)
        .SetCost(120, "diamond", false)
        .StartShouldClick()
        .SetScriptedEvent(Count());
    Add<PButtonBloop>("upgrade", -40, 810)
        .SetGreen()
        .SetTextProperties("", 0, 13, 78)
        .SetUpgradeCost(400, "earth", true);
    // Grey in look only: it keeps its command, and a tap on it has to count like the others.
    Add<PButtonTextIconNew>("grey", 240, 810)
        .SetTextProperties("Open", -56, 18, 120)
        .SetIcon(MSpriteCache::Get("Icon_Key"))
        .SetGrayescaleOn()
        .SetScriptedEvent(Count());
    Add<PToggleButton>("toggle", 440, 810);

    Add<PCommonButton>("common", -330, 650).SetScale(0.85f).SetText("yes").SetScriptedEvent(Count());
    Add<PButtonIcon>("icon", 0, 650).SetScale(0.85f).SetScriptedEvent(Count());
    Add<PButtonSpineText>("hourglass", 330, 650)
        .SetScale(0.85f)
        .SetGrayButton()
        .SetTextPos(-50, 11)
        .SetScriptedEvent(Count());

    Add<PButtonText>("text", -330, 480)
        .SetScale(0.85f)
        .SetImage(MSpriteCache::Get("Bubble_Button"))
        .SetText("connect")
        .SetTextPosition(0, 11)
        .SetScriptedEvent(Count());
    Add<PButtonIconText>("iconText", 0, 480)
        .SetScale(0.85f)
        .SetStrokeButton()
        .SetIcon(MSpriteCache::Get("Icon_Spark"))
        .SetIconPos(80, 11)
        .SetTextPos(-50, 11)
        .SetScriptedEvent(Count());
    Add<PButtonTimer>("timed", 330, 480)
        .SetScale(0.85f)
        .SetImage(MSpriteCache::Get("Tournament_Fight_Button"))
        .SetTextPosition(0, 14)
        .SetTime(7500)
        .Start()
        .SetScriptedEvent(Count());
  }

  void RenderGauges() {
    // The empty track has the same position and scale as the bar below, so the two must be moved
    // together.
    MFactory::CreateMImage(root, MSpriteCache::Get("Cards_Bar_Empty"), "track", -300, 320, 0.7f);
    Add<PFillable>("bar", -300, 320)
        .SetScale(0.7f)
        .SetImage(MSpriteCache::Get("Cards_Bar_Fill"))
        .AnimateFill(0.7f, 0.02f);
    Add<PFillableMask>("slanted", 80, 320)
        .SetScale(0.7f)
        .SetMaskedImage(MSpriteCache::Get("Cards_Bar_Fill_Green"))
        .SetFillAmount(0)
        .AnimateFill(0.58f, 0);
    Add<PClock>("clock", 390, 310).UpdateTime(9);
    Add<PLoadingCircles>("spinner", -420, 220).Animate();
    // Runs out three seconds after the gallery is built and then counts once. The taps, the typing
    // and the return key have to be done by then, or this count would land among theirs and upset
    // the exact totals.
    Add<PTimer>("timer", -230, 190).SetTime(3).BindEvent(Count(), 0).EnableReduceAnimation().Start();
  }

  void RenderTexts() {
    // Made without Add because Add renders at once, while here the amount and icon are set before
    // the first drawing.
    New<PTextIcon>(MFactory::NULL_WORLD(root))->SetAmount(25).SetIcon("Icon_Drop").Render().SetPosition(100, 210);
    Add<PTextWithBG>("badge", 240, 180)
        .SetBackground(MSpriteCache::Get("Icon_Notification"))
        .SetText("3", FontID::WHITE, 45)
        .SetTextPosition(-1.2f, 5.5f);
    Add<PImageOverlay>("overlay", 400, 170).Show("Icon_New");
    // The edits follow the order of the pieces: "Level 4" turns white, then "max" green.
    Add<PTextBuilder>("row", -60, 80)
        .Append("Level 4")
        .Append("max")
        .Edit(44, Anchor::MiddleLeft, FontID::WHITE)
        .Edit(44, Anchor::MiddleLeft, FontID::GREEN);
    Add<PTextWithAnim>("slide", 0, -290).SetText("Round 2").AddMoveAnimations(0.3f, -650, 280).Show();
    Add<PScreenMessage>("message", 0, 0).ShowMessage("Not enough keys", 50, -250, -850);
  }

  void RenderInputs() {
    input = MFactory::CreateMInputBox(root, MSpriteCache::Get("Text_Box"), "Enter your code", "input", 0, -40, 1);
    input->SetFontSizeBoth(55).AddScriptedEvent(Count());

    list = MFactory::CreateMScrollView(root, nullptr, "list", Layout::VERTICAL, -320, -610, 1);
    list->SetSize(280, 380).MakeBaseTransparent();
    // Four cards at least 256 high come to 1024 units in a list 380 high, which gives the drag in
    // the tap test something to scroll.
    for (const char* rarity : {"Common", "Rare", "Epic", "Legendary"}) {
      const auto card = MSpriteCache::Get(std::string("Card_Icon_Default_") + rarity);
      MFactory::CreateMImage(list->Content(), card, rarity, 0, 0, 1)
          ->AddLayoutElement(false)
          .SetLayoutElementMinSize(256, 256);
    }
  }

  // The bubble and the two dialogs are hidden as soon as they are built, so they cannot take taps
  // meant for the widgets around them. The picture test switches them on one by one by name.
  void RenderPopups() {
    PSenseiNew& sensei = Add<PSenseiNew>("sensei", 130, -270).SetSenseiScale(22).SetSenseiPosition(110, -165);
    sensei.Present("Combat Basic", "Tap <color=#ffff00>forward</color> to close in, and again to strike.", 60, 55);
    sensei.SetOrderInLayer(1).PlayInfoAnimation("infoBoxAppear").AnimateOk();

    New<PBubbleInfo>(MFactory::NULL_WORLD(root))
        ->SetSharedData(CONSTANTS_UI::BUBBLE_INFO_MEDAL)
        .Render()
        .SetName("bubble")
        .Hide();
    Add<PYesNo>("yesNo", 0, 0).SetContentText("Convert this ability?").SetYesEvent(Count()).SetDestroyNo().Hide();
    Add<PPopupConfirmClose>("confirm", 0, 0).SetNoEvent(Count()).Hide();
  }

  template <class View>
  View& Add(const std::string& name, float x, float y) {
    // Gives each widget its own raycasting root under the gallery. The reference returned outlives
    // the temporary Ref it comes from because the root keeps the rendered view alive, so it must
    // not be used after that root is destroyed.
    return New<View>(MFactory::NULL_WORLD(root)->AddRaycaster())->Render().SetName(name).SetPosition(x, y);
  }

  /// Holds the gallery, as a command often holds the view that its button belongs to.
  Ref<AMScriptableEvent> Count() {
    // The Ref closes a ring from gallery to widget to command and back. LeavesNothingBehind relies
    // on destruction breaking it.
    return New<ActionEvent>([gallery = Ref(*this)] { ++gallery->commandsRun; });
  }
};

using Gallery = WidgetTest;

TEST_F(Gallery, IsDrawn) {
  Build<PGallery>();
  host::OffscreenRenderer renderer;
  // Gives the bars, the sliding label and the opening animations time to move on before the
  // picture is taken.
  Seconds(1.2f);
  const host::Pixels controls = renderer.Capture();
  host::WritePng(controls, testing::TempDir() + "widget_gallery.png");
  const Vec2 button = Pointer::CenterOf(At("view/icon/button"));
  // The sample lies a tenth of the picture's width to the right of the button's centre, on its
  // face and not on the icon. The height is subtracted from because pointer positions count from
  // the bottom and picture rows from the top.
  const Color face = controls.At(int(button.x) + controls.width / 10, controls.height - int(button.y));
  EXPECT_GT(face.r, face.b + 100) << "the action button is yellow";

  // Takes the narrator off the screen so that it does not appear in the popup pictures.
  At("view/sensei").SetActive(false);
  for (const std::string popup : {"bubble", "yesNo", "confirm"}) {
    At("view/" + popup).SetActive(true);
    // Lets the popup finish opening. It is switched off again after its picture, so each file
    // shows one popup only.
    Seconds(0.5f);
    host::WritePng(renderer.Capture(), testing::TempDir() + "widget_gallery_" + popup + ".png");
    At("view/" + popup).SetActive(false);
  }
}

TEST_F(Gallery, AnswersTapsDragsKeysAndTime) {
  const Ref<PGallery> gallery = Build<PGallery>();
  Frames();
  int expected = 0;
  // The widgets nest their tappable part differently, so each entry is the path up to the parent
  // of "button".
  for (const char* button : {"cost/middleRoot", "grey/middleRoot", "common/BUTTON_ACTION", "icon", "hourglass", "text",
                             "iconText", "timed"}) {
    Tap(At(std::string("view/") + button + "/button"));
    // The total is compared after each tap, so a tap that runs no command or two fails at the
    // button concerned. The eight taps bring it to 8, the input box to 9 and the timer to 10.
    EXPECT_EQ(gallery->commandsRun, ++expected) << button;
  }

  Tap(gallery->input);
  pointer.Type("dojo");
  pointer.Key("return");
  EXPECT_EQ(gallery->input->GetLastInput(), "dojo");
  EXPECT_EQ(gallery->commandsRun, ++expected);

  const float top = gallery->list->Content()->GetPosition().y;
  pointer.Drag(OnScreen(gallery->list), OnScreen(gallery->list) + Vec2(0, 100));
  // Asks for only half the pointer's 100 units, as the check is that the list follows, not how
  // far.
  EXPECT_GT(gallery->list->Content()->GetPosition().y, top + 50);

  Seconds(3);
  EXPECT_EQ(gallery->commandsRun, ++expected) << "the timer has run out";
}

TEST_F(Gallery, LeavesNothingBehind) {
  const auto buildAndDestroy = [&](int times) {
    for (int i = 0; i < times; ++i) {
      // A weak handle, so that the loop itself does not keep the gallery alive.
      const WeakRef<PGallery> gallery = Build<PGallery>();
      Frames();
      gallery->DestroyNew();
      Frames(2);
      // A failed ASSERT leaves only this lambda, so the test still goes on to compare the totals
      // below.
      ASSERT_TRUE(gallery.Lock().IsEmpty());
    }
  };
  Frames();
  // The network library, which the engine loads on a thread as it runs, is in before the heap is counted.
  host::curl::Get();
  const int objects = host::SceneObject::LiveCount();
  // Ten rounds fill the caches, so that what they keep for good is part of the baseline and not
  // taken for a leak.
  buildAndDestroy(10);
  const std::size_t bytesWithFullCaches = mallinfo2().uordblks;

  buildAndDestroy(1000);
  EXPECT_EQ(host::SceneObject::LiveCount(), objects);
  EXPECT_EQ(Routines(), 0);
  // The allowance is 16 bytes a round. The smallest block of 64-bit glibc takes 32, so one block
  // left behind each round would add 32,000 bytes and fail.
  EXPECT_LT(mallinfo2().uordblks, bytesWithFullCaches + 16'000) << "less than the smallest block for each round";
}

}  // namespace
