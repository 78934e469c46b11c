/*
 * Checks how text gets from marked-up bytes to placed glyphs: markup is read into coloured
 * characters, a font yields icons and cached glyphs, a sheet packs glyph pictures into shared
 * pixels, and a label breaks and aligns lines. Each stage is tried alone. Expected values are
 * either written out or computed independently beside the code they judge. The sheet tests depend
 * on order: a place is taken first and filled later, perhaps on another thread, and a reading has
 * to wait for the places already taken. The label tests share a fixture whose label hangs on a
 * canvas.
 */
#include "host/ui/label.h"

#include <chrono>
#include <map>
#include <set>
#include <thread>

#include "host/canvas_test.h"
#include "host/core/string_utils.h"
#include "host/text/font.h"
#include "host/text/glyph_sheet.h"
#include "host/text/markup.h"
#include "host/text/typeface.h"

namespace host {
namespace {

/// The shown characters, with an "R" or "G" before each that is red or green.
std::string Shown(std::string_view text, bool obeyTags = true) {
  // Gathered as code points and encoded once at the end, so that one shown character is one
  // element whatever its length in bytes.
  std::u32string shown;
  for (const MarkedCharacter& character : ReadMarkup(text, obeyTags)) {
    // Characters outside a colour tag carry no colour and get no letter. A colour is told by its
    // red part alone: #FF1E1E gives R, #0f0 gives G.
    if (character.color) shown += character.color->r == 255 ? U'R' : U'G';
    shown += character.code;
  }
  return strings::Encode(shown);
}

TEST(MarkupTest, OnlyWellFormedColourTagsAreTakenOut) {
  // Three and eight hex digits are read, in either case, and a space may stand before the equals
  // sign. Closing an inner colour returns to the outer one, hence the R before c in the third
  // case. A closing tag with nothing open vanishes, while a tag with two digits or without its end
  // stays as text. Bytes that are not valid UTF-8 each come out as U+FFFD.
  const std::pair<const char*, const char*> cases[] = {
      {"<color=#FF1E1EFF>12</color><", "R1R2<"},
      {"<<color =#f00>é</color>>]<", "<Ré>]<"},
      {"<color=#ff0000>a<color=#0f0>b</color>c</color>d", "RaGbRcd"},
      {"<color=#12>a", "<color=#12>a"},
      {"a</color><color=#f00", "a<color=#f00"},
      {"née, kick", "née, kick"},
      {"a\xc3 b\xff", "a\uFFFD b\uFFFD"},
      {"<color=#f00>\xc3</color>é\xff", "R\uFFFDé\uFFFD"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(Shown(text), shown);
  // With tags not obeyed even a well-formed one is plain text, and nothing is coloured.
  EXPECT_EQ(Shown("<color=#f00>a</color>", false), "<color=#f00>a</color>");
}

TEST(FontTest, SevenCharactersDrawTheGamesIcons) {
  const Ref<Font> font = Font::Load("fonts/White_New");
  const std::pair<char32_t, const char*> icons[] = {{U'>', "spark"},   {U'<', "drop"}, {U']', "leaf"}, {U'[', "rock"},
                                                    {U'{', "diamond"}, {U'}', "key"},  {U'#', "medal"}};
  for (const auto& [character, name] : icons) {
    const Sprite* const icon = font->Icon(character);
    // Ends the test here on a null icon, since the next line reads through the pointer.
    ASSERT_TRUE(icon) << name;
    EXPECT_EQ(icon->Name(), name);
  }
  // Ordinary characters have no icon, and the lookup says so with null rather than a substitute.
  for (const char32_t letter : std::u32string_view(U"a0(/=")) EXPECT_FALSE(font->Icon(letter));
}

TEST(FontTest, ALetterIsFoundAgainForItsSizeAndBoldnessAlone) {
  const Ref<Font> font = Font::Load("fonts/White_New");
  Typeface& face = font->Face();
  const std::u32string letters = U"aWé";
  const int sizes[] = {16, 22};
  // Glyphs are told apart by address, so the face must keep each one where it is while more are
  // made.
  std::map<std::tuple<char32_t, int, bool>, const Typeface::Glyph*> first;
  std::set<const Typeface::Glyph*> apart;
  for (const char32_t letter : letters) {
    for (const int size : sizes) {
      for (const bool bold : {false, true}) {
        const Typeface::Glyph& glyph = face.GetGlyph(letter, bold, size);
        first[{letter, size, bold}] = &glyph;
        apart.insert(&glyph);
      }
    }
  }
  // Three letters, two sizes and two weights make 12 keys. Fewer addresses than that would mean
  // two keys sharing a glyph.
  EXPECT_EQ(apart.size(), first.size());
  // Asked again in another order, each is the one made for it.
  for (const bool bold : {true, false}) {
    for (const int size : sizes) {
      for (const char32_t letter : letters) {
        // The brackets around the map lookup are needed: the macro would otherwise split its
        // arguments at the commas inside the braces.
        EXPECT_EQ(&face.GetGlyph(letter, bold, size), (first[{letter, size, bold}]))
            << int(letter) << " " << size << " " << bold;
      }
    }
  }
  for (const char32_t letter : letters) {
    const float plain = face.Advance(letter, false);
    EXPECT_GT(plain, 0);
    EXPECT_GT(face.Advance(letter, true), plain);
    // Asked once more after the bold width, so that a bold answer kept in the plain one's place
    // would show.
    EXPECT_EQ(face.Advance(letter, false), plain);
  }
  EXPECT_NE(face.Advance('a', false), face.Advance('W', false));
}

/// A band as it reads.
struct BandRead {
  int top;
  int left;
  int width;
  int height;
  // Row after row without gaps, so the pixel at a column and row is at row * width + column.
  std::vector<Color> colors;

  bool operator==(const BandRead&) const = default;
};

// Copies the pixels out through Row, so that two readings can be compared by value however the
// bands hold their memory.
std::vector<BandRead> Read(const std::vector<Texture::Rows>& bands) {
  std::vector<BandRead> read;
  for (const Texture::Rows& band : bands) {
    BandRead& each = read.emplace_back(band.top, band.left, band.width, band.height);
    for (int row = 0; row < band.height; ++row)
      each.colors.insert(each.colors.end(), band.Row(row).begin(), band.Row(row).end());
  }
  return read;
}

TEST(GlyphSheetTest, PicturesFilledOutOfTurnOnOtherThreadsReadAsIfAddedInTurn) {
  constexpr int kSide = 1024;
  std::vector<Pixels> pictures;
  // Widths stay within 40 to 229 and heights within 8 to 77. Picture 6, for one, is 72 wide (222 %
  // 190 = 32) and 16 high (78 % 70 = 8). Each has its own red value, so a picture in the wrong
  // place shows.
  for (int each = 0; each < 60; ++each) {
    const int width = 40 + each * 37 % 190;
    const int height = 8 + each * 13 % 70;
    pictures.push_back(
        {width, height, std::vector(std::size_t(width * height), Color{std::uint8_t(each + 1), 7, 9, 200})});
  }
  // Enough for several rows, so that places wrap.
  const Ref<GlyphSheet> inTurn = New<GlyphSheet>();
  const Ref<GlyphSheet> outOfTurn = New<GlyphSheet>();
  // Pixels that no picture covers must read as fully transparent, so the expected sheet starts
  // that way.
  std::vector<Color> expected(kSide * kSide, Color{0, 0, 0, 0});
  std::vector<glm::ivec2> corners;
  for (const Pixels& picture : pictures) {
    const glm::ivec2 size(picture.width, picture.height);
    const glm::ivec2 corner = outOfTurn->Take(size).value();
    // Both sheets are given the same sizes in the same order, so they must choose the same places:
    // the place is settled on taking, not on filling.
    EXPECT_EQ(inTurn->Add(picture), GlyphSheet::CoordinatesOf(corner, size));
    corners.push_back(corner);
    for (int row = 0; row < picture.height; ++row) {
      std::copy_n(picture.colors.begin() + row * picture.width, picture.width,
                  expected.begin() + (corner.y + row) * kSide + corner.x);
    }
  }
  ASSERT_GT(corners.back().y, 0);

  // Filled last to first, late, from three threads: a reading meanwhile waits for all of them.
  std::vector<std::jthread> fillers;
  for (int thread = 0; thread < 3; ++thread) {
    fillers.emplace_back([&, thread] {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      // The threads start at pictures 59, 58 and 57 and step back by three, so each picture is
      // filled exactly once. The threads are joined before the vectors they refer to are
      // destroyed, as they are declared after them.
      for (int each = int(pictures.size()) - 1 - thread; each >= 0; each -= 3)
        outOfTurn->Fill(corners[each], pictures[each]);
    });
  }
  const Pixels first = outOfTurn->ReadPixels();
  EXPECT_EQ(first.colors, expected);
  EXPECT_EQ(outOfTurn->ReadPixels().colors, expected);
  EXPECT_EQ(inTurn->ReadPixels().colors, expected);
  for (const int revision : {0, 20, 59}) {
    const std::vector<BandRead> fromInTurn = Read(inTurn->ReadRowsChangedSince(revision));
    // Two empty lists would be equal and prove nothing, so there must be something to read even
    // after revision 59.
    ASSERT_FALSE(fromInTurn.empty());
    EXPECT_EQ(Read(outOfTurn->ReadRowsChangedSince(revision)), fromInTurn);
  }
}

TEST(GlyphSheetTest, BandsReadStayAsTheyWereWhileLaterLettersComeAndAfterTheSheetGoes) {
  Ref<GlyphSheet> sheet = New<GlyphSheet>();
  const auto add = [&](int width, int height, std::uint8_t shade) {
    return sheet->Add({width, height, std::vector(std::size_t(width * height), Color{shade, 0, 0, 255})});
  };
  // The widths 300, 500 and 200 fill 1000 of 1024 columns, so the 400 wide one cannot fit and
  // starts a row at y 30, below the tallest so far. The last goes beside it, at columns 400 to
  // 499.
  add(300, 20, 1);
  add(500, 30, 2);
  const int revision = sheet->Revision();
  add(200, 25, 3);
  add(400, 10, 4);  // A row of its own.
  add(100, 12, 5);
  const std::vector<Texture::Rows> bands = sheet->ReadRowsChangedSince(revision);
  const std::vector<BandRead> read = Read(bands);
  // The rest of the first row, as it reached down when read, and of the second the columns taken.
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(std::tuple(read[0].top, read[0].left, read[0].width, read[0].height), std::tuple(0, 0, 1024, 30));
  EXPECT_EQ(std::tuple(read[1].top, read[1].left, read[1].width, read[1].height), std::tuple(30, 0, 500, 12));
  EXPECT_EQ(read[0].colors[800], (Color{3, 0, 0, 255}));
  // The third picture is 25 high in a row of 30, so row 26 beneath it is empty. Likewise row 11 of
  // the second band lies inside the fifth picture, 12 high, but beneath the fourth, 10 high.
  EXPECT_EQ(read[0].colors[26 * 1024 + 900], (Color{0, 0, 0, 0}));
  EXPECT_EQ(read[1].colors[11 * 500 + 450], (Color{5, 0, 0, 255}));
  EXPECT_EQ(read[1].colors[11 * 500 + 350], (Color{0, 0, 0, 0}));

  // Letters beside the last, taller than its row, and in rows below, each filled on another thread.
  for (int each = 0; each < 40; ++each) {
    const glm::ivec2 size(90 + each % 3 * 70, 14 + each % 5 * 9);
    const glm::ivec2 corner = sheet->Take(size).value();
    // The thread is a temporary and is joined at the end of the statement, so each fill is over
    // before the next place is taken.
    std::jthread([&, size, corner] {
      sheet->Fill(corner, {size.x, size.y, std::vector(std::size_t(size.x * size.y), Color{9, 9, 9, 255})});
    });
  }
  sheet->ReadPixels();
  EXPECT_EQ(Read(bands), read);
  // Lets go of the test's own hold on the sheet, so the bands must keep alive the pixels they
  // point to.
  sheet = nullptr;
  EXPECT_EQ(Read(bands), read);
}

class LabelTest : public CanvasTest {
 protected:
  // The label is already made here, as members are initialized before the constructor's body.
  // Centred on its node, the rectangle spans -500 to 500 across and -200 to 200 up.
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
  // The line a caret is on, counted from how far it lies below the first caret in units of one
  // line's height. Indices count shown characters, so the tags take up none.
  const auto lineOf = [&](int index) {
    return RoundToInt((label.Caret(0).min.y - label.Caret(index).min.y) / oneLine.y);
  };
  Resize({oneLine.x, 400});
  EXPECT_EQ(label.PreferredSize(), oneLine);

  Resize({oneLine.x - 1, 400});
  // One unit too narrow doubles the height, but the preferred width remains that of the unbroken
  // text.
  EXPECT_EQ(label.PreferredSize(), oneLine * Vec2(1, 2));
  EXPECT_EQ(lineOf(3), 0);
  EXPECT_EQ(lineOf(4), 1);

  Resize({1, 400});
  EXPECT_EQ(lineOf(2), 2);

  label.SetWraps(false);
  label.SetText("a b\n\nc");
  label.SetLineSpacing(2);
  EXPECT_EQ(lineOf(3), 0);
  // The c is character 5, two line breaks down, and doubled spacing makes that four line heights.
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
  // Index 99 is past the four characters and is taken as the end of the text, so centred text has
  // its first and last carets mirrored about 0.
  EXPECT_NEAR(label.Caret(0).min.x, -label.Caret(99).min.x, 0.01);
  label.SetText("");
  // Empty text still has a caret, at the height where a line would be.
  EXPECT_NEAR(label.Caret(0).Center().y, 0, 0.01);
}

}  // namespace
}  // namespace host
