/*
 * Builds one widget at a time on a test page and checks its text, sprites, colours, positions and
 * taps. Bars, Buttons and Texts are three names for one fixture, so they share its helpers: scene
 * objects are looked up by path, commands write into a list of what happened, and running routines
 * are counted. Several tests make the same call twice or out of turn, because the widgets must
 * neither build parts twice nor leave routines running.
 */
#include "framework/widgets/bars/fillable.h"
#include "framework/widgets/bars/fillable_mask.h"
#include "framework/widgets/buttons/button_bloop.h"
#include "framework/widgets/buttons/button_icon.h"
#include "framework/widgets/buttons/common_button.h"
#include "framework/widgets/buttons/toggle_button.h"
#include "framework/widgets/texts/text_builder.h"
#include "framework/widgets/texts/text_icon.h"
#include "framework/widgets/texts/text_with_anim.h"
#include "framework/widgets/texts/text_with_bg.h"
#include "support/widget_test.h"

namespace {

using testing::ElementsAre;

using Bars = WidgetTest;
using Buttons = WidgetTest;
using Texts = WidgetTest;

TEST_F(Bars, FillByTheFrameAndEndExactlyAtTheirTarget) {
  const Ref<PFillable> bar = Build<PFillable>()->AnimateFill(0.5f, 0.03f);
  Frames(9);
  // The bar gains 0.03 a frame, and the tolerance allows for one step more or less: nine steps
  // give 0.27, ten give 0.3.
  EXPECT_NEAR(bar->GetCurrentFill(), 0.3f, 0.031f);
  Frames(10);
  // Seventeen steps would give 0.51, so the last one has to be cut to the target for an exact
  // match.
  EXPECT_EQ(bar->GetCurrentFill(), 0.5f);
  EXPECT_EQ(Routines(), 0);
}

TEST_F(Bars, ATargetAboveFullIsStillReached) {
  Build<PFillable>("plain")->AnimateFill(1.7f, 0.03f);
  Build<PFillableMask>("slanted")->SetFillAmount(0).AnimateFill(1.7f, 0.1f);
  Seconds(2);
  // The image's fill stops at 1, so a routine that waited for it to read 1.7 would run on forever.
  EXPECT_EQ(ImageAt("slanted/shape")->GetImage().FillAmount(), 1);
  EXPECT_EQ(Routines(), 0);
}

TEST_F(Bars, TheirRoutinesEndWithThem) {
  // At 0.001 a frame this fill needs about a thousand frames, so it is still under way when the
  // page is destroyed.
  Build<PFillable>()->AnimateFill(1, 0.001f).CallFader().FadeInOut(0, 255, 300);
  Build<PFillableMask>()->SetFillAmount(0).AnimateFill(1, 0).AnimateFill(1, 1).AnimateUnFill();
  Frames(5);
  page->Destroy();
  Seconds(2.1f);
  EXPECT_EQ(Routines(), 0);
}

TEST_F(Bars, AnEmptySpriteChangesNothing) {
  Build<PFillable>()->SetImage(MSpriteCache::Get("Cards_Bar_Fill")).SetImage(nullptr);
  // The path shows that SetImage also renames the view after its sprite; a null sprite must leave
  // both name and picture alone.
  EXPECT_EQ(ImageAt("Cards_Bar_Fill/fillable")->GetSpriteName(), "Cards_Bar_Fill");
}

TEST_F(Buttons, WritePricesWithTheirGlyphs) {
  const Ref<PButtonBloop> button = Build<PButtonBloop>();
  const auto label = [](PButtonBloop& priced) { return priced.Text()->GetText(); };
  EXPECT_EQ(label(button->SetCost(120, "drop", true)), "120<");
  // A resource name is turned into a glyph: "drop" into '<', "key" into '}', "earth" into '['.
  // With false as last argument the number alone is wrapped in red, and the glyph stays outside
  // the tag.
  EXPECT_EQ(label(button->SetCost(2, "key", false)), "<color=#FF1E1EFF>2</color>}");
  EXPECT_EQ(label(button->SetUpgradeCost(7, "earth", true)), "Upgrade\n7[");
  EXPECT_EQ(label(button->SetUpgradeCostFull(7, "><", false)), "Upgrade\n <color=#FF1E1EFF>7</color>><");
  // Once SetText has been called, later prices no longer replace the label.
  EXPECT_EQ(label(button->SetText("kept").SetCost(1, "medal", true).SetUpgradeCost(1, "", true)), "kept");
}

TEST_F(Buttons, AGreyOneStillTakesTapsButADisabledOneDoesNot) {
  const Ref<PButtonBloop> button = Build<PButtonBloop>()->SetRed().SetGrayescaleOff();
  EXPECT_EQ(button->Button()->MImage()->GetColor(), (Color{255, 2, 14, 255}));
  EXPECT_THROW(button->ForceExecute(), std::logic_error);

  // Grey is set twice on purpose: the alpha must come out as 202 both times and not be reduced
  // again.
  button->SetScriptedEvent(Note("tap")).SetGrayescaleOn().SetGrayescaleOn();
  EXPECT_EQ(button->Button()->MImage()->GetColor(), (Color{255, 255, 255, 202}));
  Tap(button->Button());
  button->SetGrayescaleOff().DisableBtn();
  Tap(button->Button());
  EXPECT_EQ(button->Text()->GetColor().a, 255);
  EXPECT_THAT(happened, ElementsAre("tap"));
}

TEST_F(Buttons, AnIconButtonTakesTapsAgainOnceItHasGrownBack) {
  const Ref<PButtonIcon> button = Build<PButtonIcon>()->SetScriptedEvent(Note("tap")).EnableAnimation().ScaleDown();
  // Growing starts while the shrinking is still under way, and the tap waits until it is over.
  button->ScaleUp();
  Seconds(0.5f);
  Tap(button->Button());
  EXPECT_THAT(happened, ElementsAre("tap"));
}

TEST_F(Buttons, APriceLineIsBuiltOnce) {
  const Ref<PCommonButton> button = Build<PCommonButton>();
  EXPECT_THROW(button->SetValuteFontSize(50), std::logic_error);
  button->SetTextWithImage("Buy", 5, "Icon_Key").SetTextWithImage("Buy", 9, "Icon_Diamond");
  // The second call reuses the price line, changing 5 to 9 and the icon, so there are still two
  // children.
  EXPECT_EQ(At("view").ChildCount(), 2);
  EXPECT_EQ(TextAt("view/valute/text"), "9");
  EXPECT_EQ(ImageAt("view/valute/icon")->GetSpriteName(), "Icon_Diamond");
}

struct Section final : Shared, IMToggable {
  explicit Section(bool on) : on(on) {}
  bool IsOn() const override { return on; }
  void OnToggleOff() override { on = false; }
  void OnToggleOn() override { on = true; }

  bool on;
};

TEST_F(Buttons, AToggleFlipsEachSectionAndShowsTheLast) {
  const auto closed = New<Section>(false);
  const auto open = New<Section>(true);
  // The empty list given after Render must not replace the two sections, as the tap below still
  // flips both.
  New<PToggleButton>(page)->SetToggable({closed, open}).Render().SetToggable({});
  Tap(At("circle"));
  EXPECT_TRUE(closed->on);
  EXPECT_FALSE(open->on);
  // The last section, which was on, is now off, and the sprite follows that one alone.
  EXPECT_EQ(ImageAt("circle")->GetSpriteName(), "Expanded_Buttons");
}

TEST_F(Texts, ARowAdvancesByCharactersAndCannotBeEditedPastItsEnd) {
  const Ref<PTextBuilder> row = Build<PTextBuilder>()->Append("žđ").Append("next");
  // The first piece has two characters but four bytes in UTF-8; 40 is the advance for two.
  EXPECT_EQ(At("view").Child(1).Position().x, 40);
  // Each Edit moves on to the next piece, so two pieces allow two edits and the third throws. End
  // starts again at the first.
  row->Edit(50, Anchor::MiddleLeft, FontID::RED).Edit(50, Anchor::MiddleLeft, FontID::RED);
  EXPECT_THROW(row->Edit(50, Anchor::MiddleLeft, FontID::RED), std::out_of_range);
  EXPECT_NO_THROW(row->End().Edit(50, Anchor::MiddleLeft, FontID::RED));
}

TEST_F(Texts, APriceDropsItsPrefixOnRedrawAndABadgeGoesWithoutItsRoot) {
  const Ref<PTextIcon> price =
      New<PTextIcon>(MFactory::NULL_WORLD(page)->SetName("price"))->SetTextBeforeAmount("x").SetAmount(-3);
  price->SetIcon("Icon_Key").Render();
  EXPECT_EQ(TextAt("price/text"), "x-3");
  price->SetIcon("Icon_Diamond").Update();
  // The prefix belongs to the first drawing only: Update writes the bare amount.
  EXPECT_EQ(TextAt("price/text"), "-3");
  EXPECT_EQ(SpriteAt("price/icon"), "Icon_Diamond");

  Build<PTextWithBG>("badge")->Destroy();
  Frames();
  // Destroy removes what the badge drew, but the object it was built on stays.
  EXPECT_TRUE(Has("badge"));
  EXPECT_FALSE(Has("badge/textBG"));
}

TEST_F(Texts, ASlidingLabelMovesInsteadOfHiding) {
  const Ref<PTextWithAnim> label = Build<PTextWithAnim>();
  EXPECT_ANY_THROW(label->Show());
  label->AddMoveAnimations(0.2f, -650, 10).Show();
  Seconds(0.3f);
  EXPECT_EQ(At("view/text").Position(), Vec3(10, 370, 0));
  label->Hide();
  Seconds(0.3f);
  // The label rests at x 10 when shown and at -650 when hidden. Its root stays active, so Hide
  // only moves it out of view.
  EXPECT_EQ(At("view/text").Position().x, -650);
  EXPECT_TRUE(At("view").IsActive());
}

}  // namespace
