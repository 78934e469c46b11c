#include "host/ui/label.h"

#include <algorithm>
#include <functional>

#include "host/canvas_test.h"
#include "host/core/string_utils.h"
#include "host/render/draw_list.h"
#include "host/text/font.h"
#include "host/text/markup.h"
#include "host/ui/mask.h"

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

testing::AssertionResult SameLists(const DrawList& a, const DrawList& b) {
  const auto sameVertex = [](const Vertex& x, const Vertex& y) {
    return x.position == y.position && x.uv == y.uv && x.color == y.color;
  };
  const auto sameBatch = [](const Batch& x, const Batch& y) {
    return x.state == y.state && x.firstIndex == y.firstIndex && x.indexCount == y.indexCount;
  };
  if (!std::ranges::equal(a.vertices, b.vertices, sameVertex)) return testing::AssertionFailure() << "vertices differ";
  if (a.indices != b.indices) return testing::AssertionFailure() << "indices differ";
  if (!std::ranges::equal(a.batches, b.batches, sameBatch)) return testing::AssertionFailure() << "batches differ";
  return testing::AssertionSuccess();
}

using KeptLettersTest = CanvasTest;

// A label keeps the triangles of its letters from one list to the next; whatever they were made from, once changed,
// must show as a label that never painted before shows it.
TEST_F(KeptLettersTest, EachChangeOfWhatALabelIsPaintedFromIsDrawn) {
  struct Case {
    const char* what;
    std::function<void(Label&)> onLabel;
    std::function<void(Node&)> onHolder;
    Vec2 pixels = screen::Size();
  };
  const Case cases[] = {
      {"text", [](Label& label) { label.SetText("Kick 12"); }, nullptr},
      {"font size", [](Label& label) { label.SetFontSize(60); }, nullptr},
      {"bold", [](Label& label) { label.SetFontStyle(FontStyle::Bold); }, nullptr},
      {"alignment", [](Label& label) { label.SetAlignment(Anchor::UpperLeft); }, nullptr},
      {"box",
       [](Label& label) {
         label.GetNode().Require<RectTransform>().SetSize({300, 400});
       },
       nullptr},
      {"colour",
       [](Label& label) {
         label.SetColor({255, 0, 0});
       },
       nullptr},
      {"dimmed", [](Label& label) { label.SetDimmed(true); }, nullptr},
      {"grey", [](Label& label) { label.SetMaterial(Material::Load("materials/grayScale")); }, nullptr},
      {"place", nullptr,
       [](Node& holder) {
         holder.SetPosition({30, -20, 0});
       }},
      {"scale", nullptr, [](Node& holder) { holder.SetScale(Vec3(3)); }},
      {"fading", nullptr, [](Node& holder) { holder.Add<CanvasGroup>().SetAlpha(0.5f); }},
      {"clip", nullptr,
       [](Node& holder) {
         // Narrow enough to leave some letters out.
         holder.Add<RectTransform>().SetSize({40, 150});
         holder.Add<RectClip>();
       }},
      {"under a mask", nullptr,
       [](Node& holder) {
         holder.Add<Image>();
         holder.Add<Mask>();
       }},
      {"picture size", nullptr, nullptr, screen::Size() * 3.f},
  };
  const Ref<Font> font = Font::Load("fonts/White_New");
  const auto addLabel = [&](Node& holder, const char* text) -> Label& {
    Label& label = Node::Create("label", &holder).Add<Label>();
    label.SetFont(font);
    label.SetFontSize(50);
    label.SetText(text);
    label.GetNode().Require<RectTransform>().SetSize({1000, 400});
    return label;
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Node& holder = Node::Create("holder", &canvas);
    // Its letters share a batch with those of the label after it.
    addLabel(holder, "Rank").GetNode().SetPosition({0, 300, 0});
    Label& kept = addLabel(holder, "Kick 7");
    DrawList list;
    list.Build(screen::Size());
    const DrawList first = list;
    list.Build(screen::Size());
    EXPECT_TRUE(SameLists(list, first));

    if (each.onHolder) each.onHolder(holder);
    if (each.onLabel) each.onLabel(kept);
    list.Build(each.pixels);
    kept.GetNode().SetActive(false);
    Label& fresh = addLabel(holder, "Kick 7");
    if (each.onLabel) each.onLabel(fresh);
    DrawList fromFresh;
    fromFresh.Build(each.pixels);
    EXPECT_TRUE(SameLists(list, fromFresh));
    EXPECT_FALSE(SameLists(first, fromFresh));
    holder.Destroy();
    Frames();
  }
}

// A mask's shape is painted three times in a list: shown, laid down and taken up.
TEST_F(KeptLettersTest, ALabelThatIsAMaskPaintsItsLettersForEachTurn) {
  Label& label = Node::Create("label", &canvas).Add<Label>();
  label.SetFont(Font::Load("fonts/White_New"));
  label.SetFontSize(50);
  label.SetText("Kick");
  label.GetNode().Add<Mask>();
  DrawList list;
  for (int build = 0; build < 2; ++build) {
    list.Build(screen::Size());
    std::vector<Pass> passes;
    for (const Batch& batch : list.batches) passes.push_back(batch.state.pass);
    EXPECT_THAT(passes, testing::ElementsAre(Pass::Color, Pass::BeginMask, Pass::EndMask));
    EXPECT_EQ(list.indices.size(), 3 * 4 * 6);
  }
}

}  // namespace
}  // namespace host
