#include "host/ui/label.h"

#include "host/canvas_test.h"
#include "host/core/string_utils.h"
#include "host/text/font.h"
#include "host/text/markup.h"

namespace host {
namespace {

/// The shown characters, with an "R" or "G" before each that is red or green.
std::string Shown(std::string_view text, bool obeyTags = true) {
  std::u32string shown;
  for (const MarkedCharacter& character : ReadMarkup(text, obeyTags)) {
    if (character.color) shown += character.color->r == 255 ? U'R' : U'G';
    shown += character.code;
  }
  return strings::Encode(shown);
}

TEST(MarkupTest, OnlyWellFormedColourTagsAreTakenOut) {
  const std::pair<const char*, const char*> cases[] = {
      {"<color=#FF1E1EFF>12</color><", "R1R2<"},
      {"<<color =#f00>é</color>>]<", "<Ré>]<"},
      {"<color=#ff0000>a<color=#0f0>b</color>c</color>d", "RaGbRcd"},
      {"<color=#12>a", "<color=#12>a"},
      {"a</color><color=#f00", "a<color=#f00"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(Shown(text), shown);
  EXPECT_EQ(Shown("<color=#f00>a</color>", false), "<color=#f00>a</color>");
}

TEST(FontTest, SevenCharactersDrawTheGamesIcons) {
  const Ref<Font> font = Font::Load("fonts/White_New");
  const std::pair<char32_t, const char*> icons[] = {{U'>', "spark"},   {U'<', "drop"}, {U']', "leaf"}, {U'[', "rock"},
                                                    {U'{', "diamond"}, {U'}', "key"},  {U'#', "medal"}};
  for (const auto& [character, name] : icons) {
    const Sprite* const icon = font->Icon(character);
    ASSERT_TRUE(icon) << name;
    EXPECT_EQ(icon->Name(), name);
  }
  for (const char32_t letter : std::u32string_view(U"a0(/=")) EXPECT_FALSE(font->Icon(letter));
}

class LabelTest : public CanvasTest {
 protected:
  LabelTest() {
    label.SetFont(Font::Load("fonts/White_New"));
    label.SetFontSize(50);
    Resize({1000, 400});
  }

  void Resize(Vec2 size) { label.GetNode().Require<RectTransform>().SetSize(size); }

  Label& label = Node::Create("label", &canvas).Add<Label>();
};

TEST_F(LabelTest, LinesBreakBetweenWordsAndWithinOnesThatAreTooLong) {
  label.SetText("née <color=#f00>kick</color>");
  const Vec2 oneLine = label.PreferredSize();
  const auto lineOf = [&](int index) {
    return RoundToInt((label.Caret(0).min.y - label.Caret(index).min.y) / oneLine.y);
  };
  Resize({oneLine.x, 400});
  EXPECT_EQ(label.PreferredSize(), oneLine);

  Resize({oneLine.x - 1, 400});
  EXPECT_EQ(label.PreferredSize(), oneLine * Vec2(1, 2));
  EXPECT_EQ(lineOf(3), 0);
  EXPECT_EQ(lineOf(4), 1);

  Resize({1, 400});
  EXPECT_EQ(lineOf(2), 2);

  label.SetWraps(false);
  label.SetText("a b\n\nc");
  label.SetLineSpacing(2);
  EXPECT_EQ(lineOf(3), 0);
  EXPECT_EQ(lineOf(5), 4);
}

TEST_F(LabelTest, TextSitsAtItsAnchor) {
  label.SetText("120>");
  label.SetAlignment(Anchor::UpperLeft);
  EXPECT_NEAR(label.Caret(0).max.x, -500, 0.01);
  EXPECT_NEAR(label.Caret(0).max.y, 200, 0.01);

  label.SetAlignment(Anchor::LowerRight);
  EXPECT_NEAR(label.Caret(4).min.x, 500, 0.01);
  EXPECT_NEAR(label.Caret(4).min.y, -200, 0.01);

  label.SetAlignment(Anchor::MiddleCenter);
  EXPECT_NEAR(label.Caret(0).min.x, -label.Caret(99).min.x, 0.01);
  label.SetText("");
  EXPECT_NEAR(label.Caret(0).Center().y, 0, 0.01);
}

}  // namespace
}  // namespace host
