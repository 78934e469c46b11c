/*
 * Checks how asset names become files, how sprites learn their size and how PNG pictures are
 * written and read, whole or in bands. The fixture fills a temporary folder, and Index() then
 * makes its "assets" subfolder the place where names are looked up, so a test adds its files
 * before that call. One test changes files afterwards to tell a remembered size from one read
 * anew. Gathered collects bands so that they can be compared with a whole reading.
 */
#include "host/assets/assets.h"

#include <gmock/gmock.h>
#include <png.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <random>
#include <thread>

#include "host/assets/sprite.h"
#include "support/logged_errors.h"
#include "support/temp_folder.h"

namespace host {
namespace {

using testing::ElementsAre;

class AssetsTest : public testing::Test {
 protected:
  void AddSprite(const std::string& path, int width, int height) {
    // Writes an empty file first to have the path and its folders, since WritePng throws where the
    // folder is missing.
    WritePng({width, height, std::vector<Color>(width * height)}, folder.Write("assets/" + path + ".png", ""));
  }

  void Index() { assets::SetFolder(folder.Path() + "/assets"); }

  TempFolder folder;
};

TEST_F(AssetsTest, ASpriteIsFoundInAnyCaseAndKeepsItsOwnNameAndSize) {
  AddSprite("textures/Bar_Fill", 300, 7);
  folder.Write("assets/atlases/bars.json", R"(["textures/bar_fill"])");
  Index();

  const Ref<Sprite> sprite = Sprite::Load("Textures/BAR_fill");
  EXPECT_EQ(sprite->Name(), "Bar_Fill");
  EXPECT_EQ(sprite->Size(), Vec2(300, 7));
  EXPECT_TRUE(Atlas::Load("atlases/bars")->GetSprite("bar_fill") == sprite);
  EXPECT_FALSE(Atlas::Load("atlases/bars")->GetSprite("other"));
}

class Blank final : public Texture {
 public:
  Pixels ReadPixels() const override { return {1, 1, {Color{}}}; }
};

TEST(Preloads, AreTakenOnceEachInTheOrderOfTheirLastAskWithoutThoseGone) {
  // The list is shared by the whole process, so what earlier tests left in it is taken out first.
  Texture::TakePreloads();
  const auto first = New<Blank>();
  const auto second = New<Blank>();
  auto gone = New<Blank>();
  // Asked for far more often than a list cleared at each ask would hold, as where no renderer takes them.
  for (int round = 0; round < 500; ++round) {
    for (const Ref<Blank>& each : {first, gone, second}) each->Preload();
  }
  // Lets go of the last reference; the list does not keep the texture alive.
  gone = nullptr;
  // Each round asks for first, gone, second. Asking for the first once more puts it behind the
  // second, hence the order expected below.
  first->Preload();
  const std::vector<Ref<const Texture>> taken = Texture::TakePreloads();
  ASSERT_EQ(taken.size(), 2);
  EXPECT_EQ(&*taken[0], &*second);
  EXPECT_EQ(&*taken[1], &*first);
  EXPECT_TRUE(Texture::TakePreloads().empty());
}

TEST(AssetPaths, NameTheFileWithoutItsLastExtension) {
  for (const auto& [path, name] : std::vector<std::pair<std::string_view, std::string>>{
           {"/a/textures/Bar_Fill.png", "Bar_Fill"},
           {"animations/arrow/arrowUpgrade.anim.json", "arrowUpgrade.anim"},
           {"plain", "plain"},
           {"dir.d/plain", "plain"},
           {"/a/.hidden", ".hidden"},
           {"/a/..", ".."},
           {"/a/", ""}}) {
    // Only the last extension goes, so "arrowUpgrade.anim.json" keeps ".anim"; a dot at the start
    // of a name or in a folder's name begins no extension.
    EXPECT_EQ(assets::NameOf(path), name) << path;
    EXPECT_EQ(assets::NameOf(path), std::filesystem::path(path).stem().string()) << path;
  }
}

TEST_F(AssetsTest, NamesThatLeaveTheFolderAreMissingAndOnlyLoadsSaySo) {
  AddSprite("textures/inside", 1, 1);
  const std::string secret = folder.Write("secret.txt", "secret");
  Index();
  const LoggedErrors errors;

  // Three ways out: straight up, up from within a folder, and an absolute path.
  for (const std::string& path : {std::string("../secret.txt"), std::string("textures/../../secret.txt"), secret}) {
    EXPECT_FALSE(assets::Exists(path));
    EXPECT_FALSE(assets::ReadText(path));
  }
  EXPECT_FALSE(Sprite::Exists("textures/none"));
  // One message for each ReadText; the four existence checks add none.
  EXPECT_EQ(errors.Messages().size(), 3);
}

TEST_F(AssetsTest, AFolderListsItsOwnFilesWithNumbersInOrder) {
  for (const char* path : {"Smoke/f10", "Smoke/F2", "Smoke/f1", "Smoke_Big/f0"}) AddSprite(path, 1, 1);
  folder.Write("assets/Smoke/notes.json", "{}");
  Index();

  // Numbers compare by value, so F2 comes before f10, and case does not matter. Smoke_Big only
  // shares the beginning of the name, and the extension keeps notes.json out.
  EXPECT_THAT(assets::List("smoke", ".png"), ElementsAre("f1", "F2", "f10"));
}

TEST_F(AssetsTest, ASpriteWhoseSizeWasReadAheadHasItWithoutOpeningItsFile) {
  AddSprite("textures/a", 3, 2);
  AddSprite("textures/Deep/b", 5, 4);
  AddSprite("textures_big/c", 1, 1);
  folder.Write("assets/textures/broken.png", "not a picture");
  Index();
  Sprite::ReadSizesAhead("textures");
  // Asked for at once, while the reading ahead may still be under way; the size must be right
  // either way.
  EXPECT_EQ(Sprite::Load("textures/a")->Size(), Vec2(3, 2));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));

  // What the files now say shows where a sprite's size is read as it is loaded.
  AddSprite("textures/Deep/b", 7, 7);
  AddSprite("textures_big/c", 2, 2);
  // Still 5 by 4 although the file now holds 7 by 7: the size came from the reading ahead.
  // textures_big lies outside that folder, so it shows the new 2 by 2.
  EXPECT_EQ(Sprite::Load("textures/deep/B")->Size(), Vec2(5, 4));
  EXPECT_EQ(Sprite::Load("textures_big/c")->Size(), Vec2(2, 2));
  // Reading ahead passed over the broken file without failing the test; the load is what throws.
  EXPECT_THROW(Sprite::Load("textures/broken"), std::runtime_error);
}

/// Takes a picture's bands, checking that they come in order, and gathers them.
struct Gathered final : Texture::Bands {
  void Begin(int width, int height) override { pixels = {width, height, {}}; }
  void Take(int top, std::span<const Color> colors) override {
    // A band must begin where the last one ended: at width 300, top 10 is right only after 3000
    // colours.
    EXPECT_EQ(std::size_t(top) * std::size_t(pixels.width), pixels.colors.size());
    pixels.colors.insert(pixels.colors.end(), colors.begin(), colors.end());
    ++bands;
  }
  Pixels pixels;
  int bands = 0;
};

TEST_F(AssetsTest, APictureWrittenIsReadBackAsItWasAndOneThatCannotBeWrittenSaysWhere) {
  // Not square, so that rows and columns cannot be mistaken for each other, and every colour and alpha apart.
  constexpr int kWidth = 3, kHeight = 2;
  // The clear blue must come back blue, so the colours may not be multiplied by alpha on the way.
  const std::vector<Color> colors{{255, 0, 0, 255}, {0, 255, 0, 128},     {0, 0, 255, 0},
                                  {1, 2, 3, 4},     {250, 251, 252, 253}, {9, 80, 160, 255}};
  const std::string file = folder.Write("written.png", "");
  WritePng({kWidth, kHeight, colors}, file);
  const Pixels read = ReadPng(file);
  EXPECT_EQ(read.width, kWidth);
  EXPECT_EQ(read.height, kHeight);
  EXPECT_TRUE(read.colors == colors);

  const std::string nowhere = folder.Path() + "/missing/written.png";
  EXPECT_THAT(
      [&] {
        WritePng({kWidth, kHeight, colors}, nowhere);
      },
      testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(nowhere)));
}

TEST_F(AssetsTest, ASpriteReadInBandsGivesTheSamePixelsAndPaintedPartsAsOneReadWhole) {
  // Clear but for a few blots, some half clear, so that premultiplying and the painted parts both show.
  constexpr int kWidth = 300, kHeight = 203;
  std::mt19937 random(7);
  std::vector<Color> colors(std::size_t(kWidth) * kHeight, Color{0, 0, 0, 0});
  for (int blot = 0; blot < 12; ++blot) {
    const int x0 = int(random() % (kWidth - 20)), y0 = int(random() % (kHeight - 20));
    // Blots 0, 3, 6 and 9 are solid; the others run from 55 to 205, which fits a byte.
    const auto alpha = std::uint8_t(blot % 3 == 0 ? 255 : 40 + blot * 15);
    for (int y = y0; y < y0 + 20; ++y) {
      for (int x = x0; x < x0 + 20; ++x) colors[y * kWidth + x] = {std::uint8_t(x), std::uint8_t(y), 200, alpha};
    }
  }
  // Written by the library's own writer in each of the forms: colours and alpha, colours alone, which are read in
  // bands, and grey, which is read whole.
  struct Form {
    const char* what;
    png_uint_32 format;
    bool banded;
  };
  for (const auto& [what, format, banded] :
       {Form{"colours and alpha", PNG_FORMAT_RGBA, true}, Form{"colours", PNG_FORMAT_RGB, true},
        Form{"grey and alpha", PNG_FORMAT_GA, false}}) {
    SCOPED_TRACE(what);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kWidth;
    image.height = kHeight;
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> written(PNG_IMAGE_SIZE(image));
    // Relies on a Color being four bytes in the order red, green, blue, alpha.
    std::memcpy(written.data(), colors.data(), written.size());
    const std::string file = folder.Write(std::string("assets/") + what + ".png", "");
    // Converted to the form by reading it back in that form first.
    ASSERT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, written.data(), 0, nullptr));
    png_image form{};
    form.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&form, file.c_str()));
    // Set after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which depends on it.
    form.format = format;
    std::vector<png_byte> converted(PNG_IMAGE_SIZE(form));
    ASSERT_TRUE(png_image_finish_read(&form, nullptr, converted.data(), 0, nullptr));
    ASSERT_TRUE(png_image_write_to_file(&form, file.c_str(), 0, converted.data(), 0, nullptr));

    const auto sprite = New<Sprite>(file, Vec2(kWidth, kHeight));
    const Pixels whole = sprite->ReadPixels();
    // Copied, because ReadBands below finds the parts again and could replace what the sprite
    // holds.
    const std::vector<Rect> parts(sprite->PaintedParts().begin(), sprite->PaintedParts().end());
    const Rect part = sprite->PaintedPart();
    // Without alpha the ground is as solid as the blots, so there may be just one part.
    if (format & PNG_FORMAT_FLAG_ALPHA) {
      ASSERT_GT(parts.size(), 1u);
    }
    // Read again, it finds what it found: lists painted from its parts before need not be painted anew.
    const std::uint64_t found = Texture::PaintedPartsFound();
    Gathered gathered;
    sprite->ReadBands(gathered);
    EXPECT_EQ(Texture::PaintedPartsFound(), found);
    EXPECT_EQ(gathered.bands > 1, banded);
    EXPECT_EQ(gathered.pixels.width, whole.width);
    EXPECT_EQ(gathered.pixels.height, whole.height);
    EXPECT_TRUE(gathered.pixels.colors == whole.colors);
    EXPECT_TRUE(std::ranges::equal(sprite->PaintedParts(), parts));
    EXPECT_EQ(sprite->PaintedPart().min, part.min);
    EXPECT_EQ(sprite->PaintedPart().max, part.max);
  }
}

TEST_F(AssetsTest, ASpriteWhoseFileEndsPartWayThrowsAfterTheBandsBeforeThatPoint) {
  constexpr int kSide = 400;
  std::mt19937 random(3);
  Pixels noise{kSide, kSide};
  // Random bits hardly compress, so half the file holds roughly half the picture, enough for at
  // least one band before the end.
  for (int i = 0; i < kSide * kSide; ++i) noise.colors.push_back(std::bit_cast<Color>(std::uint32_t(random())));
  const std::string file = folder.Write("assets/cut.png", "");
  WritePng(noise, file);
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
  Gathered gathered;
  EXPECT_THROW(New<Sprite>(file, Vec2(kSide))->ReadBands(gathered), std::runtime_error);
  EXPECT_GT(gathered.bands, 0);
  EXPECT_LT(gathered.pixels.colors.size(), noise.colors.size());
}

}  // namespace
}  // namespace host
