/*
 * Checks that SetText names the nodes after the first word of the text, and renames them when the
 * same widget gets another text.
 */
#include "customization/views/static_text.h"
#include "support/widget_test.h"

namespace {

using StaticText = WidgetTest;

TEST_F(StaticText, IsNamedAfterItsFirstWord) {
  const auto text = Build<PStaticText>();
  text->SetText("Choose your fighter", FontID::YELLOW, 60, Anchor::MiddleLeft);
  EXPECT_TRUE(Has("Choose/Choose"));
  EXPECT_EQ(TextAt("Choose/Choose"), "Choose your fighter");
  text->SetText("Dojo", FontID::WHITE, 70, Anchor::MiddleCenter);
  EXPECT_TRUE(Has("Dojo/Dojo"));
}

}  // namespace
