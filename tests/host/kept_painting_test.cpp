// Labels and images keep the triangles that they painted from one list to the next, and a list leaves out at once what
// cannot be seen: either way a list holds what painting everything afresh would.
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <span>
#include <thread>
#include <utility>
#include <vector>

#include "host/assets/material.h"
#include "host/assets/sprite.h"
#include "host/canvas_test.h"
#include "host/json/json.h"
#include "host/particles/particle_effect.h"
#include "host/render/camera.h"
#include "host/render/draw_list.h"
#include "host/render/layers.h"
#include "host/render/painter.h"
#include "host/render/projection.h"
#include "host/skeleton/skeleton_drawables.h"
#include "host/skeleton/skeleton_player.h"
#include "host/text/font.h"
#include "host/ui/hit_test.h"
#include "host/ui/image.h"
#include "host/ui/label.h"
#include "host/ui/layout.h"
#include "host/ui/mask.h"
#include "support/temp_folder.h"

namespace host {
namespace {

using KeptLettersTest = CanvasTest;
using KeptPictureTest = CanvasTest;

/// A piece added moved may lie apart from one painted there by the last bits of its floats: `within` is in clip space
/// as the picture sees it, divided by w, as under a perspective a point's w may be thousands.
testing::AssertionResult SameLists(const DrawList& a, const DrawList& b, float within = 0) {
  const auto sameVertex = [&](const Vertex& x, const Vertex& y) {
    if (within == 0) return x.position == y.position && x.uv == y.uv && x.color == y.color;
    const glm::vec4 apart = glm::abs(x.position / x.position.w - y.position / y.position.w);
    const float wApart = std::abs(x.position.w - y.position.w) / std::max(1.f, std::abs(y.position.w));
    return std::max({apart.x, apart.y, apart.z, wApart}) <= within && x.uv == y.uv && x.color == y.color;
  };
  const auto sameBatch = [](const Batch& x, const Batch& y) {
    return x.state == y.state && x.firstIndex == y.firstIndex && x.indexCount == y.indexCount;
  };
  if (!std::ranges::equal(a.vertices, b.vertices, sameVertex)) return testing::AssertionFailure() << "vertices differ";
  if (a.indices != b.indices) return testing::AssertionFailure() << "indices differ";
  if (!std::ranges::equal(a.batches, b.batches, sameBatch)) return testing::AssertionFailure() << "batches differ";
  return testing::AssertionSuccess();
}

/// A list built with `fresh` switched on in place of `kept`, which is then switched on again.
DrawList ListedInstead(Node& kept, Node& fresh) {
  kept.SetActive(false);
  fresh.SetActive(true);
  DrawList list;
  list.Build(screen::Size());
  fresh.SetActive(false);
  kept.SetActive(true);
  return list;
}

/// Whether each batch that a list tells is a copy of one of the list built before it holds the same triangles as that.
testing::AssertionResult CopiesAreAlike(const DrawList& list, const DrawList& before) {
  if (list.SerialBefore() != before.Serial()) return testing::AssertionFailure() << "built after another list";
  for (std::size_t at = 0; at < list.batches.size(); ++at) {
    const std::uint32_t from = list.CopiedFrom(at);
    if (from == DrawList::kNotCopied) continue;
    const Batch& batch = list.batches[at];
    const Batch& was = before.batches[from];
    bool alike = batch.state == was.state && batch.indexCount == was.indexCount;
    for (std::uint32_t index = 0; alike && index < batch.indexCount; ++index) {
      const Vertex& x = list.vertices[list.indices[batch.firstIndex + index]];
      const Vertex& y = before.vertices[before.indices[was.firstIndex + index]];
      alike = x.position == y.position && x.uv == y.uv && x.color == y.color;
    }
    if (!alike) return testing::AssertionFailure() << "batch " << at << " is no copy of " << from;
  }
  return testing::AssertionSuccess();
}

/// A change to a drawable or to the node above it, after which a list must show what a drawable that never painted
/// before shows, and no longer what the list showed before.
template <class Shown>
struct Change {
  const char* what;
  std::function<void(Shown&)> onShown;
  std::function<void(Node&)> onHolder;
  Vec2 pixels = screen::Size();
  /// What happens after the list that first shows the change, before the next one.
  std::function<void()> later;
  /// What the holder has before the first list.
  std::function<void(Node&)> before;
};

/// Moves of a drawable that leave all else as it was: kept triangles are then added moved, unless a clip cuts them.
template <class Shown>
void AddMoves(std::vector<Change<Shown>>& changes) {
  const auto moveTo = [](Vec3 place) { return [place](Shown& shown) { shown.GetNode().SetPosition(place); }; };
  const auto clipped = [](Node& holder) {
    holder.Add<RectTransform>().SetSize({150, 150});
    holder.Add<RectClip>();
  };
  changes.push_back({"moved", moveTo({37.3f, -11.9f, 0}), nullptr});
  // Kept triangles are mapped through the change of matrix, as where a panel grows or turns.
  changes.push_back({"grown a little", [](Shown& shown) { shown.GetNode().SetScale({1.04f, 1.04f, 1}); }, nullptr});
  changes.push_back({"turned", [](Shown& shown) { shown.GetNode().SetRotation({0, 0, 17}); }, nullptr});
  changes.push_back({"grown across a clip's edge",
                     [](Shown& shown) {
                       shown.GetNode().SetScale({1.6f, 1.6f, 1});
                     },
                     nullptr, screen::Size(), nullptr, clipped});
  changes.push_back({"squashed flat", [](Shown& shown) { shown.GetNode().SetScale({0, 1, 1}); }, nullptr});
  changes.push_back({"moved across a clip's edge", moveTo({61.3f, 20, 0}), nullptr, screen::Size(), nullptr, clipped});
  changes.push_back({"moved out of a clip", moveTo({0, -411.5f, 0}), nullptr, screen::Size(), nullptr, clipped});
  changes.push_back(
      {"moved into a clip's view", moveTo({0, 450.5f, 0}), nullptr, screen::Size(), nullptr, [](Node& holder) {
         auto& rectangle = holder.Add<RectTransform>();
         rectangle.SetSize({600, 300});
         rectangle.SetPivot({0.5f, -1});
         holder.Add<RectClip>();
       }});
}

/// `add` puts a drawable under the node it is given, as each of them starts.
template <class Shown>
void ExpectEachChangeDrawn(Node& canvas, std::span<const Change<Shown>> changes, std::function<Shown&(Node&)> add,
                           const std::function<void()>& nextFrame) {
  for (const Change<Shown>& each : changes) {
    SCOPED_TRACE(each.what);
    Node& holder = Node::Create("holder", &canvas);
    if (each.before) each.before(holder);
    // It shares a batch with the one after it.
    add(holder).GetNode().SetPosition({0, 300, 0});
    Shown& kept = add(holder);
    DrawList list;
    list.Build(screen::Size());
    const DrawList first = list;
    list.Build(screen::Size());
    EXPECT_TRUE(SameLists(list, first));

    if (each.onHolder) each.onHolder(holder);
    if (each.onShown) each.onShown(kept);
    list.Build(each.pixels);
    if (each.later) {
      each.later();
      list.Build(each.pixels);
    }
    kept.GetNode().SetActive(false);
    Shown& fresh = add(holder);
    if (each.onShown) each.onShown(fresh);
    DrawList fromFresh;
    fromFresh.Build(each.pixels);
    // A thousandth of a pixel, for what is added moved.
    EXPECT_TRUE(SameLists(list, fromFresh, 2e-6f));
    EXPECT_FALSE(SameLists(first, fromFresh));
    holder.Destroy();
    nextFrame();
  }
}

// A label keeps the triangles of its letters from one list to the next; whatever they were made from, once changed,
// must show as a label that never painted before shows it.
TEST_F(KeptLettersTest, EachChangeOfWhatALabelIsPaintedFromIsDrawn) {
  std::vector<Change<Label>> changes = {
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
  AddMoves(changes);
  const Ref<Font> font = Font::Load("fonts/White_New");
  ExpectEachChangeDrawn<Label>(
      canvas, changes,
      [&](Node& holder) -> Label& {
        Label& label = Node::Create("label", &holder).Add<Label>();
        label.SetFont(font);
        label.SetFontSize(50);
        label.SetText("Kick 7");
        label.GetNode().Require<RectTransform>().SetSize({1000, 400});
        return label;
      },
      [&] { Frames(); });
}

// A label moved step by step across its clip's edge, out of sight and back lists as one that never painted before
// would at each place: its letters, its icon and whether it left anything out.
TEST_F(KeptLettersTest, ALabelMovedStepByStepAcrossItsClipsEdgeAndOutOfSightListsAsAFreshOne) {
  const Ref<Font> font = Font::Load("fonts/White_New");
  Node& holder = Node::Create("holder", &canvas);
  holder.Add<RectTransform>().SetSize({150, 150});
  holder.Add<RectClip>();
  const auto add = [&](float x) -> Node& {
    Label& label = Node::Create("label", &holder).Add<Label>();
    label.SetFont(font);
    label.SetFontSize(50);
    label.SetText("Kick > 7");
    label.GetNode().Require<RectTransform>().SetSize({300, 100});
    label.GetNode().SetPosition({x, 0, 0});
    return label.GetNode();
  };
  Node& kept = add(0);
  DrawList list;
  list.Build(screen::Size());
  for (const float x : {30.f, 70.f, 110.f, 420.f, 520.f, 130.f, 60.f, 420.f, 95.f, 0.f, -140.f, -420.f, -20.f}) {
    SCOPED_TRACE(x);
    kept.SetPosition({x, 0, 0});
    const std::uint64_t leftOutBefore = list.leftOut;
    list.Build(screen::Size());
    kept.SetActive(false);
    Node& fresh = add(x);
    DrawList fromFresh;
    fromFresh.Build(screen::Size());
    EXPECT_TRUE(SameLists(list, fromFresh, 2e-6f));
    EXPECT_EQ(list.leftOut > leftOutBefore, fromFresh.leftOut > 0);
    fresh.Destroy();
    kept.SetActive(true);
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

// The same for a picture, whose painted parts are known only once it has been read.
TEST_F(KeptPictureTest, EachChangeOfWhatAnImageIsPaintedFromIsDrawn) {
  TempFolder folder;
  const auto makeSprite = [&](const char* name, bool quarter) {
    constexpr int kSide = 64;
    Pixels pixels{kSide, kSide};
    for (int i = 0; i < kSide * kSide; ++i) {
      const bool painted = !quarter || (i % kSide < kSide / 2 && i / kSide < kSide / 2);
      pixels.colors.push_back(painted ? Color{200, 100, 50} : Color{0, 0, 0, 0});
    }
    const std::string file = folder.Write(std::string(name) + ".png", "");
    WritePng(pixels, file);
    return New<Sprite>(file, Vec2(kSide));
  };
  const Ref<Sprite> whole = makeSprite("whole", false);
  const Ref<Sprite> other = makeSprite("other", false);
  const Ref<Sprite> quarter = makeSprite("quarter", true);
  std::vector<Change<Image>> changes = {
      {"sprite", [&](Image& image) { image.SetSprite(other); }, nullptr},
      // The renderer reads a picture on a thread of its own, and it may be shown before that.
      {"painted parts read", [&](Image& image) { image.SetSprite(quarter); }, nullptr, screen::Size(),
       [&] { quarter->ReadPixels(); }},
      {"no sprite", [](Image& image) { image.SetSprite(nullptr); }, nullptr},
      {"size",
       [](Image& image) {
         image.GetNode().Require<RectTransform>().SetSize({300, 120});
       },
       nullptr},
      {"pivot",
       [](Image& image) {
         image.GetNode().Require<RectTransform>().SetPivot({0, 1});
       },
       nullptr},
      {"fill method",
       [](Image& image) {
         image.SetFillMethod(FillMethod::Horizontal);
         image.SetFillAmount(0.4f);
       },
       nullptr},
      {"fill origin",
       [](Image& image) {
         image.SetFillMethod(FillMethod::Radial);
         image.SetFillAmount(0.4f);
         image.SetFillOrigin(FillOrigin::Top);
       },
       nullptr},
      {"fill direction",
       [](Image& image) {
         image.SetFillMethod(FillMethod::Radial);
         image.SetFillAmount(0.4f);
         image.SetFillClockwise(false);
       },
       nullptr},
      {"colour",
       [](Image& image) {
         image.SetColor({0, 255, 0});
       },
       nullptr},
      {"dimmed", [](Image& image) { image.SetDimmed(true); }, nullptr},
      {"grey", [](Image& image) { image.SetMaterial(Material::Load("materials/grayScale")); }, nullptr},
      {"a mask itself", [](Image& image) { image.GetNode().Add<Mask>().SetShowsGraphic(false); }, nullptr},
      {"place", nullptr,
       [](Node& holder) {
         holder.SetPosition({30, -20, 0});
       }},
      {"fading", nullptr, [](Node& holder) { holder.Add<CanvasGroup>().SetAlpha(0.5f); }},
      {"switched off", [](Image& image) { image.SetEnabled(false); }, nullptr},
      // What the holder's components mean for drawing is kept on it until one of them changes.
      {"fading changed", nullptr, [](Node& holder) { holder.Require<CanvasGroup>().SetAlpha(0.5f); }, screen::Size(),
       nullptr, [](Node& holder) { holder.Add<CanvasGroup>(); }},
      {"fading taken away", nullptr,
       [this](Node& holder) {
         holder.Require<CanvasGroup>().Destroy();
         Frames();
       },
       screen::Size(), nullptr, [](Node& holder) { holder.Add<CanvasGroup>().SetAlpha(0.5f); }},
      {"clip switched off", nullptr, [](Node& holder) { holder.Require<RectClip>().SetEnabled(false); }, screen::Size(),
       nullptr,
       [](Node& holder) {
         holder.Add<RectTransform>().SetSize({150, 150});
         holder.Add<RectClip>();
       }},
      {"mask switched off", nullptr, [](Node& holder) { holder.Require<Mask>().SetEnabled(false); }, screen::Size(),
       nullptr,
       [](Node& holder) {
         holder.Add<Image>().GetNode().Require<RectTransform>().SetSize({150, 150});
         holder.Add<Mask>();
       }},
      {"clip", nullptr,
       [](Node& holder) {
         // Around the first picture only, so that the second is left out.
         auto& rectangle = holder.Add<RectTransform>();
         rectangle.SetSize({150, 150});
         rectangle.SetPivot({0.5f, -1.5f});
         holder.Add<RectClip>();
       }},
  };
  AddMoves(changes);
  ExpectEachChangeDrawn<Image>(
      canvas, changes,
      [&](Node& holder) -> Image& {
        Image& image = Node::Create("image", &holder).Add<Image>();
        image.SetSprite(whole);
        image.GetNode().Require<RectTransform>().SetSize({200, 200});
        return image;
      },
      [&] { Frames(); });
}

// A piece that the painter left part of out, as it lay beyond the clip, cannot be added moved where that part shows.
TEST_F(KeptPictureTest, WhatWasLeftOutOfAPictureIsPaintedWhereAMoveShowsIt) {
  TempFolder folder;
  constexpr int kSide = 64;
  Pixels pixels{kSide, kSide};
  // Only the left half holds colour, which is found as the left three quarters.
  for (int i = 0; i < kSide * kSide; ++i)
    pixels.colors.push_back(i % kSide < kSide / 2 ? Color{200, 100, 50} : Color{0, 0, 0, 0});
  const std::string file = folder.Write("half.png", "");
  WritePng(pixels, file);
  const Ref<Sprite> half = New<Sprite>(file, Vec2(kSide));
  Node& holder = Node::Create("holder", &canvas);
  auto& rectangle = holder.Add<RectTransform>();
  rectangle.SetSize({300, 600});
  rectangle.SetPivot({0, 0.5f});
  holder.Add<RectClip>();
  const auto add = [&] {
    Image& image = Node::Create("image", &holder).Add<Image>();
    image.SetSprite(half);
    image.GetNode().Require<RectTransform>().SetSize({200, 200});
    return &image;
  };
  Image* const kept = add();
  kept->GetNode().SetPosition({-70, 0, 0});
  DrawList list;
  list.Build(screen::Size());
  // Its painted part is known once it has been read.
  half->ReadPixels();
  list.Build(screen::Size());

  EXPECT_TRUE(list.indices.empty());
  kept->GetNode().SetPosition({130.5f, 0, 0});
  list.Build(screen::Size());
  kept->GetNode().SetActive(false);
  add()->GetNode().SetPosition({130.5f, 0, 0});
  DrawList fromFresh;
  fromFresh.Build(screen::Size());
  EXPECT_FALSE(fromFresh.indices.empty());
  EXPECT_TRUE(SameLists(list, fromFresh, 2e-6f));
}

/// A picture coloured in a band at either side and clear between them, which is painted in cells, read.
Ref<Sprite> BandsInCells(TempFolder& folder) {
  constexpr int kSide = 128;
  Pixels pixels{kSide, kSide};
  for (int i = 0; i < kSide * kSide; ++i) {
    const int x = i % kSide;
    pixels.colors.push_back(x < kSide / 4 || x >= kSide * 3 / 4 ? Color{200, 100, 50} : Color{0, 0, 0, 0});
  }
  const std::string file = folder.Write("bands.png", "");
  WritePng(pixels, file);
  const Ref<Sprite> bands = New<Sprite>(file, Vec2(kSide));
  bands->ReadPixels();
  return bands;
}

/// A node of that size that clips what is under it, its left edge at the middle of its parent.
Node& ClippedHolder(Node& parent, Vec2 size) {
  Node& holder = Node::Create("holder", &parent);
  auto& rectangle = holder.Add<RectTransform>();
  rectangle.SetSize(size);
  rectangle.SetPivot({0, 0.5f});
  holder.Add<RectClip>();
  return holder;
}

/// A picture of 600 × 600 under that holder, its left edge at `x`.
Image& PictureIn(Node& holder, const char* name, const Ref<Sprite>& picture, float x) {
  Image& image = Node::Create(name, &holder).Add<Image>();
  image.SetSprite(picture);
  image.GetNode().Require<RectTransform>().SetSize({600, 600});
  image.GetNode().SetPosition({x, 0, 0});
  return image;
}

// A large picture is painted in cells, and keeps those that lie beyond the clip too, so that a move that brings them
// into view adds them, and leaves out those that it takes beyond, as painting it there afresh does.
TEST_F(KeptPictureTest, APictureInCellsMovedShowsTheCellsThatTheMoveBringsIntoView) {
  TempFolder folder;
  const Ref<Sprite> bands = BandsInCells(folder);
  ASSERT_GT(bands->PaintedParts().size(), 1u);
  Node& holder = ClippedHolder(canvas, {300, 800});
  const auto add = [&](float x) { return &PictureIn(holder, "image", bands, x); };
  // Its left band lies beyond the clip, its right one inside.
  Image* const kept = add(0);
  DrawList list;
  list.Build(screen::Size());
  const DrawList before = list;
  list.Build(screen::Size());
  EXPECT_TRUE(SameLists(list, before));
  ASSERT_FALSE(list.indices.empty());

  // Now the left band shows and the right one lies beyond.
  for (const float x : {330.5f, 170.25f, -20.75f}) {
    SCOPED_TRACE(x);
    kept->GetNode().SetActive(true);
    kept->GetNode().SetPosition({x, 0, 0});
    list.Build(screen::Size());
    kept->GetNode().SetActive(false);
    Image* const fresh = add(x);
    DrawList fromFresh;
    fromFresh.Build(screen::Size());
    EXPECT_TRUE(SameLists(list, fromFresh, 2e-6f));
    EXPECT_FALSE(SameLists(before, fromFresh, 2e-6f));
    fresh->GetNode().Destroy();
    Frames();
  }
}

// A reading that finds where a picture is painted changes how that picture is painted, and no other: the turns of the
// others are added again as they were.
TEST_F(KeptPictureTest, APictureWhosePaintedPartsAreFoundIsPaintedAgainAndTheOthersAreKept) {
  TempFolder folder;
  BandsInCells(folder);
  // Not read yet, so painted whole until it is, and then in the cells of its two bands.
  const Ref<Sprite> late = New<Sprite>(folder.Path() + "/bands.png", Vec2(128));
  const std::string dotFile = folder.Write("dot.png", "");
  WritePng({4, 4, std::vector(16, Color{200, 100, 50})}, dotFile);
  const Ref<Sprite> dot = New<Sprite>(dotFile, Vec2(4));
  dot->ReadPixels();
  Image& dotImage = Node::Create("dot", &canvas).Add<Image>();
  dotImage.SetSprite(dot);
  dotImage.GetNode().Require<RectTransform>().SetSize({100, 100});
  dotImage.GetNode().SetPosition({0, 600, 0});
  PictureIn(ClippedHolder(canvas, {300, 800}), "late", late, 150);
  DrawList list;
  // The first list takes in what was found of the dot, so only the next is one to keep turns from.
  list.Build(screen::Size());
  list.Build(screen::Size());
  ASSERT_EQ(list.batches.size(), 2u);
  const DrawList whole = list;

  late->ReadPixels();
  list.Build(screen::Size());
  ASSERT_EQ(list.batches.size(), 2u);
  EXPECT_TRUE(CopiesAreAlike(list, whole));
  EXPECT_NE(list.CopiedFrom(0), DrawList::kNotCopied);
  EXPECT_EQ(list.CopiedFrom(1), DrawList::kNotCopied);
  EXPECT_FALSE(SameLists(list, whole));
  DrawList fresh;
  fresh.Build(screen::Size());
  EXPECT_TRUE(SameLists(list, fresh));

  // Kept again once what it was painted from was taken in before the list before began.
  list.Build(screen::Size());
  list.Build(screen::Size());
  EXPECT_NE(list.CopiedFrom(1), DrawList::kNotCopied);

  // Read again as a picture painted all over, and taken in by another list first: this one paints it again too, as
  // its turn before was painted from what the picture held before.
  WritePng({128, 128, std::vector(128 * 128, Color{200, 100, 50})}, folder.Path() + "/bands.png");
  late->ReadPixels();
  fresh.Build(screen::Size());
  list.Build(screen::Size());
  EXPECT_EQ(list.CopiedFrom(1), DrawList::kNotCopied);
  EXPECT_TRUE(SameLists(list, fresh));
}

/// Reads a picture as it is painted, once asked to: a reading on another thread may end while a list is being built.
class ReadsAPictureAsPainted final : public Drawable {
 public:
  void Draw(Painter& /*painter*/) const override {
    if (std::exchange(readNow, false)) picture->ReadPixels();
  }
  Ref<Sprite> picture;
  mutable bool readNow = false;
};

// Where a reading finds a picture's painted parts while a list is being built, a turn that read them and comes later
// in that list is painted as they are now, as painting everything afresh would, not added again as it was.
TEST_F(KeptPictureTest, APictureWhosePaintedPartsAreFoundWhileAListIsBuiltIsPaintedAgainLaterInThatList) {
  TempFolder folder;
  BandsInCells(folder);
  const Ref<Sprite> late = New<Sprite>(folder.Path() + "/bands.png", Vec2(128));
  ReadsAPictureAsPainted& reader = Node::Create("reader", &canvas).Add<ReadsAPictureAsPainted>();
  reader.picture = late;
  PictureIn(ClippedHolder(canvas, {300, 800}), "late", late, 150);
  DrawList list;
  list.Build(screen::Size());
  list.Build(screen::Size());
  list.Build(screen::Size());
  const DrawList whole = list;

  reader.readNow = true;
  list.Build(screen::Size());
  ASSERT_FALSE(reader.readNow);
  DrawList fresh;
  fresh.Build(screen::Size());
  ASSERT_FALSE(SameLists(fresh, whole));
  EXPECT_TRUE(SameLists(list, fresh));
}

/// Paints a square of a picture, or nothing at all, and counts how often it paints.
class CountedPicture final : public Drawable {
 public:
  void Draw(Painter& painter) const override {
    ++painted;
    if (picture) painter.Quad(picture, {Vec2(-40), Vec2(40)}, {255, 255, 255});
  }
  bool PaintsAlikeWhileUnchanged() const override { return true; }
  const Texture* picture = nullptr;
  mutable int painted = 0;
};

// A turn that painted nothing, as one beyond its clip, is painted again where a reading finds the painted parts of a
// picture that it read, as they might bring it into view; not for another picture's, nor where it read none.
TEST_F(KeptPictureTest, ATurnThatPaintedNothingIsPaintedAgainOnlyForThePartsOfAPictureThatItRead) {
  TempFolder folder;
  // Clear but for its right half, which a reading finds.
  const auto unread = [&](const char* name) {
    constexpr int kSide = 64;
    Pixels pixels{kSide, kSide};
    for (int i = 0; i < kSide * kSide; ++i) {
      pixels.colors.push_back(i % kSide < kSide / 2 ? Color{0, 0, 0, 0} : Color{200, 100, 50});
    }
    const std::string file = folder.Write(name, "");
    WritePng(pixels, file);
    return New<Sprite>(file, Vec2(kSide));
  };
  const Ref<Sprite> read = unread("read.png");
  const Ref<Sprite> other = unread("other.png");
  Node& holder = ClippedHolder(canvas, {100, 100});
  Node& beyond = Node::Create("beyond", &holder);
  beyond.SetPosition({300, 0, 0});
  CountedPicture& reader = beyond.Add<CountedPicture>();
  reader.picture = &*read;
  const CountedPicture& blank = Node::Create("blank", &canvas).Add<CountedPicture>();
  DrawList list;
  list.Build(screen::Size());
  list.Build(screen::Size());
  ASSERT_TRUE(list.vertices.empty());
  ASSERT_EQ(reader.painted, 1);
  ASSERT_EQ(blank.painted, 1);

  other->ReadPixels();
  list.Build(screen::Size());
  EXPECT_EQ(reader.painted, 1);
  EXPECT_EQ(blank.painted, 1);

  read->ReadPixels();
  list.Build(screen::Size());
  EXPECT_EQ(reader.painted, 2);
  EXPECT_EQ(blank.painted, 1);
  EXPECT_TRUE(list.vertices.empty());
}

/// Reads the painted parts of more pictures than a turn notes, and paints a square of each that a reading has found
/// to be painted only in part: until a reading ends, its turn paints nothing.
class PaintsWhatIsFound final : public Drawable {
 public:
  void Draw(Painter& painter) const override {
    ++painted;
    for (const Ref<Sprite>& picture : pictures) {
      painter.List().NotePartsRead(&*picture);
      if (picture->PaintedPart() != kWholeTexture) painter.Quad(&*picture, {Vec2(-40), Vec2(40)}, {255, 255, 255});
    }
  }
  bool PaintsAlikeWhileUnchanged() const override { return true; }
  std::vector<Ref<Sprite>> pictures;
  mutable int painted = 0;
};

// A turn that painted nothing and read the parts of more pictures than a turn notes is painted again in the very list
// in whose building a reading found one picture's parts, as one that read fewer is, and as a fresh list paints it.
TEST_F(KeptPictureTest, AnEmptyTurnThatReadManyPicturesIsPaintedAgainWhereAReadingEndsWhileItsListIsBuilt) {
  TempFolder folder;
  // Clear but for its right half.
  constexpr int kSide = 64;
  Pixels pixels{kSide, kSide};
  for (int i = 0; i < kSide * kSide; ++i) {
    pixels.colors.push_back(i % kSide < kSide / 2 ? Color{0, 0, 0, 0} : Color{200, 100, 50});
  }
  const std::string file = folder.Write("half.png", "");
  WritePng(pixels, file);
  ReadsAPictureAsPainted& reader = Node::Create("reader", &canvas).Add<ReadsAPictureAsPainted>();
  PaintsWhatIsFound& found = Node::Create("found", &canvas).Add<PaintsWhatIsFound>();
  for (int each = 0; each < 4; ++each) found.pictures.push_back(New<Sprite>(file, Vec2(kSide)));
  reader.picture = found.pictures[0];
  DrawList list;
  list.Build(screen::Size());
  list.Build(screen::Size());
  list.Build(screen::Size());
  ASSERT_EQ(found.painted, 1);
  ASSERT_TRUE(list.vertices.empty());

  reader.readNow = true;
  list.Build(screen::Size());
  ASSERT_FALSE(reader.readNow);
  EXPECT_EQ(found.painted, 2);
  DrawList fresh;
  fresh.Build(screen::Size());
  ASSERT_FALSE(fresh.vertices.empty());
  EXPECT_TRUE(SameLists(list, fresh));
}

// A list adds a turn moved without painting it where only the place of what is above it moved, also where what it
// added there had left cells out beyond the clip while the move keeps them there; not where the move brings them in,
// though it was added again as it was in between.
TEST_F(KeptPictureTest, APictureInCellsOnAMovedPageShowsTheCellsThatTheMoveBringsIntoView) {
  TempFolder folder;
  const Ref<Sprite> bands = BandsInCells(folder);
  ASSERT_GT(bands->PaintedParts().size(), 1u);
  Node& holder = ClippedHolder(canvas, {700, 800});
  const auto add = [&](float x, bool whole) {
    Node& page = Node::Create("page", &holder);
    page.SetPosition({x, 0, 0});
    Image& image = Node::Create("image", &page).Add<Image>();
    image.SetSprite(bands);
    image.GetNode().Require<RectTransform>().SetSize({whole ? 600.f : 200.f, 600});
    return &page;
  };
  for (const bool leavesOut : {false, true}) {
    SCOPED_TRACE(leavesOut);
    // Wholly inside the clip, or with its left band beyond it.
    Node* const kept = add(leavesOut ? -20 : 150, leavesOut);
    DrawList list;
    list.Build(screen::Size());
    const DrawList before = list;
    // Its node told of a change that changes nothing of what it paints.
    Node::Create("empty", &*kept->Children()[0]);
    list.Build(screen::Size());
    EXPECT_TRUE(SameLists(list, before));
    ASSERT_FALSE(list.indices.empty());

    // With its left band still beyond the clip, then in view.
    const std::vector<float> moves =
        leavesOut ? std::vector{-25.5f, -21.25f, 200.5f, 170.25f} : std::vector{170.25f, 130.5f};
    for (const float x : moves) {
      SCOPED_TRACE(x);
      kept->SetActive(true);
      kept->SetPosition({x, 0, 0});
      const std::uint64_t leftOutBefore = list.leftOut;
      list.Build(screen::Size());
      const std::uint64_t leftOut = list.leftOut - leftOutBefore;
      kept->SetActive(false);
      Node* const fresh = add(x, leavesOut);
      DrawList fromFresh;
      fromFresh.Build(screen::Size());
      EXPECT_TRUE(SameLists(list, fromFresh, 2e-6f));
      EXPECT_EQ(leftOut, fromFresh.leftOut);
      EXPECT_FALSE(SameLists(before, fromFresh, 2e-6f));
      fresh->Destroy();
      Frames();
    }
    kept->Destroy();
    Frames();
  }
}

/// Paints a square whose side it chooses by how large it is painted, as a text chooses the size of its letters.
class SizedSquare final : public Drawable {
 public:
  void Draw(Painter& painter) const override {
    const float side = painter.PixelsPerUnit() > 1 ? 100 : 50;
    painter.Quad(nullptr, {Vec2(-side), Vec2(side)}, {200, 100, 50});
  }
  bool PaintsAlikeWhileUnchanged() const override { return true; }
};

// Where a perspective camera comes nearer or goes further, what a drawable painted is moved only where it did not
// depend on how large it is painted.
TEST_F(KeptPictureTest, WhatDependsOnHowLargeItIsPaintedIsPaintedAgainWhereTheCameraComesNearer) {
  camera.SetOrthographic(false);
  camera.SetFarClip(10000);
  camera.GetNode().SetPosition({0, 0, -5000});
  Node& plain = AddBox(canvas, {10, 20, 30}, {80, 80});
  plain.SetPosition({-300, 0, 0});
  Node::Create("square", &canvas).Add<SizedSquare>();
  DrawList list;
  list.Build(screen::Size());
  ASSERT_EQ(list.batches.size(), 1u);
  const DrawList before = list;
  for (const float z : {-4500.f, -2000.f, -5000.f}) {
    SCOPED_TRACE(z);
    camera.GetNode().SetPosition({20.5f, 0, z});
    Frames();
    list.Build(screen::Size());
    ForgetKeptLayers();
    DrawList fresh;
    fresh.Build(screen::Size());
    EXPECT_TRUE(SameLists(list, fresh, 2e-6f));
    EXPECT_FALSE(SameLists(before, fresh, 2e-6f));
  }
}

/// Paints a square, and counts how often it is asked to.
class CountedSquare final : public Drawable {
 public:
  void Draw(Painter& painter) const override {
    ++painted;
    painter.Quad(nullptr, {Vec2(-side), Vec2(side)}, {200, 100, 50});
  }
  bool PaintsAlikeWhileUnchanged() const override { return true; }
  void SetSide(float value) {
    side = value;
    Changed();
  }
  mutable int painted = 0;

 private:
  float side = 60;
};

// What a node's own drawables paint is worked out from the node alone: a change under it, as a child that moves, is
// switched off or on, comes, goes or changes places, paints them no more than it does any other, while a change of the
// node itself does, as of its own rectangle where its layout fits it to its children.
TEST_F(KeptPictureTest, AChangeUnderANodeDoesNotPaintItsOwnDrawablesAgain) {
  Node& parent = Node::Create("parent", &canvas);
  const CountedSquare& square = parent.Add<CountedSquare>();
  Node& child = AddBox(parent, {10, 20, 30}, {40, 40});
  Node& other = AddBox(parent, {30, 20, 10}, {20, 20});
  Node& column = Node::Create("column", &canvas);
  const CountedSquare& fitted = column.Add<CountedSquare>();
  column.Add<RectTransform>().SetSize({100, 100});
  column.Add<VerticalLayout>();
  column.Add<SizeFitter>();
  Node& row = AddBox(column, {50, 60, 70}, {100, 10});
  row.Add<LayoutElement>().SetMinHeight(50);
  const auto build = [](DrawList& list) {
    UpdateLayouts();
    list.Build(screen::Size());
  };
  DrawList list;
  build(list);
  ASSERT_EQ(square.painted, 1);
  ASSERT_EQ(fitted.painted, 1);

  struct Change {
    const char* what;
    std::function<void()> make;
    // Whether the square on the parent and the one on the column are painted again.
    bool paintsParent = false;
    bool paintsColumn = false;
  };
  const std::vector<Change> changes{
      {"a child moves",
       [&] {
         child.SetPosition({30.5f, 0, 0});
       }},
      {"it moves again",
       [&] {
         child.SetPosition({-70.25f, 0, 0});
       }},
      {"a child is switched off", [&] { child.SetActive(false); }},
      {"and on again", [&] { child.SetActive(true); }},
      {"the children change places", [&] { other.SetSiblingIndex(0); }},
      {"a child comes",
       [&] {
         AddBox(parent, {90, 80, 70}, {30, 30});
       }},
      {"a child goes elsewhere", [&] { other.SetParent(&canvas); }},
      {"a row switched off shrinks its column", [&] { row.SetActive(false); }, false, true},
      {"the parent itself changes", [&] { parent.Get<CountedSquare>()->SetSide(90); }, true, false},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    const int parentBefore = square.painted;
    const int columnBefore = fitted.painted;
    change.make();
    build(list);
    EXPECT_EQ(square.painted, parentBefore + int(change.paintsParent));
    EXPECT_EQ(fitted.painted, columnBefore + int(change.paintsColumn));
    // Each is the same as a list made afresh.
    ForgetKeptLayers();
    DrawList fresh;
    fresh.Build(screen::Size());
    EXPECT_TRUE(SameLists(list, fresh));
  }
}

void PaintSquare(Painter& painter) { painter.Quad(nullptr, {Vec2(-60), Vec2(40)}, {200, 100, 50}); }

/// A row of squares in colours of their own, one of them adding its light and one half clear.
void PaintShadedRow(Painter& painter) {
  const Color colors[] = {{200, 100, 50}, {10, 200, 90, 128}, {90, 90, 250}};
  for (int square = 0; square < 3; ++square) {
    painter.SetBlend(square == 2 ? Blend::Additive : Blend::Normal);
    const Vec2 low(-150.f + 110.f * float(square), -40);
    painter.Quad(nullptr, {low, low + Vec2(80)}, colors[square]);
  }
}

/// Paints as an image does, through a piece that it keeps, and counts how often it paints.
template <void (*PaintIt)(Painter&)>
class InAPiece final : public Drawable {
 public:
  void Draw(Painter& painter) const override {
    kept.Add(
        painter.List(), PaintSetting::Of(painter), /*unchanged=*/true,
        [&] {
          ++painted;
          PaintIt(painter);
        },
        /*whole=*/true);
  }
  mutable int painted = 0;

 private:
  mutable KeptPiece kept;
};

/// The same, painted afresh each time.
template <void (*PaintIt)(Painter&)>
class Afresh final : public Drawable {
 public:
  void Draw(Painter& painter) const override { PaintIt(painter); }
};

// A kept piece is mapped through a scale or a turn without painting it, but where it would be enlarged much: the
// rounding of its vertices would grow as much. It is then painted at that size, and mapped from there.
TEST_F(KeptPictureTest, AKeptPieceIsMappedThroughAScaleThatEnlargesItLittleAndPaintedWhereItWouldGrowMuch) {
  Node& holder = Node::Create("holder", &canvas);
  holder.SetPosition({170, 300, 0});
  Node& kept = Node::Create("kept", &holder);
  const auto& square = kept.Add<InAPiece<PaintSquare>>();
  Node& fresh = Node::Create("fresh", &holder);
  fresh.Add<Afresh<PaintSquare>>();
  fresh.SetActive(false);
  holder.SetScale({0.001f, 0.001f, 1});
  DrawList list;
  list.Build(screen::Size());
  ASSERT_EQ(square.painted, 1);
  struct Step {
    float scale;
    float turn;
    bool paints;
  };
  // First painted at a thousandth, as a pop-up that grows in from nothing is.
  for (const auto& [scale, turn, paints] : {Step{0.0015f, 0, false}, Step{1, 0, true}, Step{1.5f, 0, false},
                                            Step{0.25f, 30, false}, Step{3, 0, true}, Step{2, 10, false}}) {
    SCOPED_TRACE(testing::Message() << scale << " turned " << turn);
    holder.SetScale({scale, scale, 1});
    holder.SetRotation({0, 0, turn});
    const int before = square.painted;
    list.Build(screen::Size());
    EXPECT_EQ(square.painted, before + (paints ? 1 : 0));
    EXPECT_TRUE(SameLists(list, ListedInstead(kept, fresh), 2e-6f));
  }
}

// Under a clip that changes with it, as a box's that scales as it opens, or one that the screen's edge cuts anew as
// it glides, a kept piece that holds all its shapes is placed anew from its points without painting: triangle for
// triangle, bit for bit, what painting it there makes.
TEST_F(KeptPictureTest, AKeptPieceUnderAClipThatChangedIsPlacedAsPaintingPlacesIt) {
  struct Step {
    float scale;
    float x;
  };
  const float edge = screen::Size().x / 2;
  const std::vector<std::vector<Step>> ways = {
      // Scaled with its clip, the row cut by the clip's left edge.
      {{0.8f, 0}, {0.8317f, 0}, {0.8765f, 0}, {0.9123f, 0}, {0.9561f, 0}, {0.9877f, 0}, {1, 0}},
      // Gliding past the screen's right edge, which cuts the clip anew.
      {{1, edge - 250}, {1, edge - 213.37f}, {1, edge - 171.5f}, {1, edge - 120.25f}, {1, edge - 97.13f}},
  };
  for (const std::vector<Step>& way : ways) {
    Node& holder = ClippedHolder(canvas, {300, 200});
    Node& kept = Node::Create("kept", &holder);
    kept.SetPosition({40, 0, 0});
    const auto& row = kept.Add<InAPiece<PaintShadedRow>>();
    Node& fresh = Node::Create("fresh", &holder);
    fresh.SetPosition({40, 0, 0});
    fresh.Add<Afresh<PaintShadedRow>>();
    fresh.SetActive(false);
    holder.SetScale({way[0].scale, way[0].scale, 1});
    holder.SetPosition({way[0].x, 0, 0});
    DrawList list;
    list.Build(screen::Size());
    // The first change paints it whole, as its first square lay beyond the clip; from there it is kept.
    int painted = -1;
    Rect clipBefore = list.batches.at(0).state.clip;
    for (const Step& step : std::span(way).subspan(1)) {
      SCOPED_TRACE(testing::Message() << step.scale << " at " << step.x);
      holder.SetScale({step.scale, step.scale, 1});
      holder.SetPosition({step.x, 0, 0});
      list.Build(screen::Size());
      if (painted < 0) painted = row.painted;
      EXPECT_EQ(row.painted, painted);
      EXPECT_NE(list.batches.at(0).state.clip, clipBefore);
      clipBefore = list.batches.at(0).state.clip;
      EXPECT_TRUE(SameLists(list, ListedInstead(kept, fresh)));
    }
    holder.Destroy();
    Frames();
  }
}

// A kept piece faded otherwise, and nothing else, is coloured anew without painting, leaving out what is then too faint
// to be painted; one whose painting left a shape out for being too faint is painted again, as fading it further in
// would show that shape. Under a clip that cuts the row, or one that leaves a square out, it is the same, also once a
// move has it hold the shapes beyond the clip.
TEST_F(KeptPictureTest, AKeptPieceFadedOtherwiseIsColouredAnewAsPaintingWould) {
  for (const float clipWidth : {0.f, 250.f, 400.f}) {
    SCOPED_TRACE(clipWidth);
    Node& holder = Node::Create("holder", &canvas);
    holder.SetPosition({60, 200, 0});
    if (clipWidth > 0) {
      holder.Add<RectTransform>().SetSize({clipWidth, 300});
      holder.Add<RectClip>();
    }
    CanvasGroup& fading = holder.Add<CanvasGroup>();
    fading.SetAlpha(0.01f);
    Node& kept = Node::Create("kept", &holder);
    const auto& row = kept.Add<InAPiece<PaintShadedRow>>();
    Node& fresh = Node::Create("fresh", &holder);
    fresh.Add<Afresh<PaintShadedRow>>();
    fresh.SetActive(false);
    DrawList list;
    list.Build(screen::Size());
    ASSERT_EQ(row.painted, 1);
    struct Step {
      float alpha;
      bool paints;
    };
    // First painted so faint that the half clear square is left out.
    for (const auto& [alpha, paints] :
         {Step{1, true}, Step{0.5f, false}, Step{0.006f, false}, Step{0.001f, false}, Step{0.7f, false}}) {
      SCOPED_TRACE(alpha);
      fading.SetAlpha(alpha);
      const int before = row.painted;
      list.Build(screen::Size());
      EXPECT_EQ(row.painted, before + (paints ? 1 : 0));
      EXPECT_TRUE(SameLists(list, ListedInstead(kept, fresh)));
    }
    // Moved under a clip that leaves squares out, it holds its shapes beyond the clip too, which a fade still leaves
    // out.
    if (clipWidth > 0) {
      holder.Require<RectTransform>().SetSize({100, 300});
      list.Build(screen::Size());
    }
    kept.SetPosition({-7, 0, 0});
    fresh.SetPosition({-7, 0, 0});
    list.Build(screen::Size());
    fading.SetAlpha(0.4f);
    list.Build(screen::Size());
    EXPECT_TRUE(SameLists(list, ListedInstead(kept, fresh)));
    holder.Destroy();
    Frames();
  }
}

// A batch painted anew where the one in its place lay, as under a fade, takes its measure of texels to a pixel from
// it, so it must be told alike only where its triangles lie and show the same of their texture, and is under a fade.
TEST_F(KeptPictureTest, ABatchIsShapedAsTheOneInItsPlaceBeforeOnlyWhereItsTrianglesLieAndShowAlike) {
  Node& holder = Node::Create("holder", &canvas);
  CanvasGroup& fading = holder.Add<CanvasGroup>();
  Image& image = Node::Create("image", &holder).Add<Image>();
  image.GetNode().Require<RectTransform>().SetSize({100, 80});
  Image& other = Node::Create("other", &holder).Add<Image>();
  other.GetNode().Require<RectTransform>().SetSize({40, 40});
  other.SetFillMethod(FillMethod::Horizontal);
  other.GetNode().SetPosition({0, 200, 0});
  DrawList list;
  list.Build(screen::Size());
  struct Step {
    const char* what;
    std::function<void()> change;
    bool shaped;
  };
  const std::vector<Step> steps{{"nothing", [] {}, true},
                                {"a fade", [&] { fading.SetAlpha(0.5f); }, true},
                                {"a colour",
                                 [&] {
                                   image.SetColor({10, 200, 30});
                                 },
                                 true},
                                {"a move",
                                 [&] {
                                   holder.SetPosition({5, 0, 0});
                                 },
                                 false},
                                {"a size",
                                 [&] {
                                   image.GetNode().Require<RectTransform>().SetSize({120, 80});
                                 },
                                 false},
                                {"a fill", [&] { other.SetFillAmount(0.5f); }, false}};
  for (const auto& [what, change, shaped] : steps) {
    SCOPED_TRACE(what);
    const DrawList before = list;
    change();
    list.Build(screen::Size());
    ASSERT_EQ(list.batches.size(), before.batches.size());
    bool all = true, told = true;
    for (std::size_t at = 0; at < list.batches.size(); ++at) {
      const Batch& batch = list.batches[at];
      const Batch& was = before.batches[at];
      bool alike = batch.state == was.state && batch.indexCount == was.indexCount;
      for (std::uint32_t index = 0; alike && index < batch.indexCount; ++index) {
        const Vertex& x = list.vertices[list.indices[batch.firstIndex + index]];
        const Vertex& y = before.vertices[before.indices[was.firstIndex + index]];
        alike = x.position == y.position && x.uv == y.uv;
      }
      // It may miss a batch that is alike, which only costs measuring it, but never tells one that is not.
      EXPECT_TRUE(alike || !list.ShapedAsBefore(at, at)) << at;
      all &= alike;
      told &= list.ShapedAsBefore(at, at);
    }
    EXPECT_EQ(all, shaped);
    EXPECT_EQ(told, shaped);
  }
}

/// Paints a row of squares as a text paints its letters, through a piece that keeps only what showed, and counts how
/// often it paints.
class RowInAPiece final : public Drawable {
 public:
  void Draw(Painter& painter) const override {
    kept.Add(painter.List(), PaintSetting::Of(painter), /*unchanged=*/true, [&] {
      ++painted;
      Paint(painter);
    });
  }
  static void Paint(Painter& painter) {
    for (int square = 0; square < 5; ++square) {
      const float left = -70.f + 30.f * float(square);
      painter.Quad(nullptr, {{left, -10}, {left + 20, 10}}, {200, 100, 50});
    }
  }
  mutable int painted = 0;

 private:
  mutable KeptPiece kept;
};

/// The same row, painted afresh each time.
class FreshRow final : public Drawable {
 public:
  void Draw(Painter& painter) const override { RowInAPiece::Paint(painter); }
};

/// A holder that clips to 150 x 150, with a drawable kept in a piece and the same painted afresh beside it, switched
/// off: the list of the kept one after a move is compared with that of the fresh one at the same place.
template <class Kept>
struct KeptAndFresh {
  Node& kept;
  const Kept& row;
  Node& fresh;

  template <class Fresh>
  static KeptAndFresh In(Node& canvas) {
    Node& holder = Node::Create("holder", &canvas);
    holder.Add<RectTransform>().SetSize({150, 150});
    holder.Add<RectClip>();
    Node& kept = Node::Create("kept", &holder);
    const Kept& row = kept.Add<Kept>();
    Node& fresh = Node::Create("fresh", &holder);
    fresh.Add<Fresh>();
    fresh.SetActive(false);
    return {kept, row, fresh};
  }

  /// Lists the fresh one in `into` where the kept one stands at `x`, and switches the kept one on again.
  void ListFreshAt(float x, DrawList& into) {
    kept.SetActive(false);
    fresh.SetActive(true);
    fresh.SetPosition({x, 0, 0});
    into.Build(screen::Size());
    fresh.SetActive(false);
    kept.SetActive(true);
  }
};

// A piece whose painting left nothing out is moved across its clip's edge without painting: the shapes that the move
// takes beyond the clip are left out, as painting there would, while any of them still shows.
TEST_F(KeptPictureTest, APieceMovedAcrossItsClipsEdgeLeavesOutWhatLiesBeyondWithoutPainting) {
  auto rows = KeptAndFresh<RowInAPiece>::In<FreshRow>(canvas);
  Node& kept = rows.kept;
  const RowInAPiece& row = rows.row;
  DrawList list;
  list.Build(screen::Size());
  ASSERT_EQ(row.painted, 1);
  ASSERT_EQ(list.indices.size(), 5u * 6);
  // Step by step beyond the right edge, until the first square alone shows; then back.
  for (const float x : {12.f, 48.f, 84.f, 120.f, 96.f, 24.f, 0.f}) {
    SCOPED_TRACE(x);
    kept.SetPosition({x, 0, 0});
    const std::uint64_t leftOutBefore = list.leftOut;
    list.Build(screen::Size());
    EXPECT_EQ(row.painted, 1);
    DrawList fromFresh;
    rows.ListFreshAt(x, fromFresh);
    EXPECT_TRUE(SameLists(list, fromFresh, 2e-6f));
    EXPECT_EQ(list.leftOut - leftOutBefore, fromFresh.leftOut);
  }
  // Where none shows, it is painted, as a painting may leave out all of it at once.
  kept.SetPosition({240, 0, 0});
  list.Build(screen::Size());
  EXPECT_EQ(row.painted, 2);
  EXPECT_TRUE(list.indices.empty());
}

/// The row again, left out as a whole where none of it can be seen, as a text is, and kept whole, with its squares
/// beyond the clip too, once a move paints it again.
class SeenRowInAPiece final : public Drawable {
 public:
  void Draw(Painter& painter) const override {
    kept.Add(
        painter.List(), PaintSetting::Of(painter), /*unchanged=*/true, [&] { Paint(painter, &squaresPainted); },
        /*whole=*/true);
  }
  static void Paint(Painter& painter, int* count = nullptr) {
    if (!painter.CanSee({{-70, -10}, {70, 10}})) return;
    if (count) ++*count;
    RowInAPiece::Paint(painter);
  }
  /// How often it painted its squares.
  mutable int squaresPainted = 0;

 private:
  mutable KeptPiece kept;
};

class FreshSeenRow final : public Drawable {
 public:
  void Draw(Painter& painter) const override { SeenRowInAPiece::Paint(painter); }
};

// Such a piece paints all its squares for a move only where some of them can be seen: its squares are not made for a
// row that shows nothing, as a text's letters are not asked for while it cannot be seen.
TEST_F(KeptPictureTest, APieceLeftOutAsAWholeKeepsAllItsShapesOnceItShowsAndPaintsNoneWhileUnseen) {
  auto rows = KeptAndFresh<SeenRowInAPiece>::In<FreshSeenRow>(canvas);
  DrawList list;
  list.Build(screen::Size());
  struct Step {
    float x;
    int painted;
  };
  for (const auto& [x, painted] : {Step{12, 1}, Step{48, 1}, Step{240, 1}, Step{300, 1}, Step{120, 2}, Step{84, 2},
                                   Step{0, 2}, Step{96, 2}, Step{240, 2}}) {
    SCOPED_TRACE(x);
    rows.kept.SetPosition({x, 0, 0});
    list.Build(screen::Size());
    EXPECT_EQ(rows.row.squaresPainted, painted);
    DrawList fromFresh;
    rows.ListFreshAt(x, fromFresh);
    EXPECT_TRUE(SameLists(list, fromFresh, 2e-6f));
  }
}

// Preloads and the fitting of levels read a picture on threads of their own while lists are made, and each reading
// tells its painted parts anew. Only the sanitizers tell when a list reads parts that a reading has since replaced.
TEST_F(KeptPictureTest, APictureReadOnAnotherThreadWhileItIsListedIsListedAsItIs) {
  TempFolder folder;
  const std::string file = folder.Write("dot.png", "");
  WritePng({4, 4, std::vector(16, Color{200, 100, 50})}, file);
  const Ref<Sprite> sprite = New<Sprite>(file, Vec2(4));
  Image& image = Node::Create("image", &canvas).Add<Image>();
  image.SetSprite(sprite);
  image.GetNode().Require<RectTransform>().SetSize({200, 200});

  std::atomic<bool> done = false;
  std::thread reader([&] {
    while (!done) sprite->ReadPixels();
  });
  DrawList list;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  while (std::chrono::steady_clock::now() < end) list.Build(screen::Size());
  done = true;
  reader.join();
  list.Build(screen::Size());

  image.GetNode().SetActive(false);
  Image& fresh = Node::Create("fresh", &canvas).Add<Image>();
  fresh.SetSprite(sprite);
  fresh.GetNode().Require<RectTransform>().SetSize({200, 200});
  DrawList fromFresh;
  fromFresh.Build(screen::Size());
  EXPECT_TRUE(SameLists(list, fromFresh));
}

// A drawing that fails is logged and the frame goes on; the next list must paint afresh rather than add what was kept
// from before the inputs changed.
TEST(KeptPieceTest, APaintingThatFailedIsPaintedAgainNotTakenFromBefore) {
  const auto paintBox = [](DrawList& list, Color color) {
    Painter(list, glm::mat4(1), glm::mat4(1), 1).Quad(nullptr, Rect{{-0.5f, -0.5f}, {0.5f, 0.5f}}, color);
  };
  const auto fresh = [] {
    DrawList list;
    list.current.clip = kAllOfClipSpace;
    return list;
  };
  KeptPiece kept;
  DrawList before = fresh();
  kept.Add(before, {}, false, [&] { paintBox(before, {255, 0, 0}); });

  DrawList failed = fresh();
  EXPECT_THROW(kept.Add(failed, {}, false,
                        [&] {
                          paintBox(failed, {0, 255, 0});
                          throw std::runtime_error("no glyph");
                        }),
               std::runtime_error);

  DrawList next = fresh();
  kept.Add(next, {}, true, [&] { paintBox(next, {0, 255, 0}); });
  DrawList expected = fresh();
  paintBox(expected, {0, 255, 0});
  EXPECT_TRUE(SameLists(next, expected));
}

/// A rectangle that tells where it paints, or does not, so that a list that leaves out what cannot be seen can be
/// compared with one that paints everything.
class Box final : public Drawable {
 public:
  explicit Box(Rect rectangle) : rectangle(rectangle) {}

  void Draw(Painter& painter) const override { painter.Quad(nullptr, rectangle, Color{255, 0, 0}); }
  std::optional<Rect> PaintedBounds() const override { return tells ? std::optional(rectangle) : std::nullopt; }
  void SetTells(bool value) {
    tells = value;
    Changed();
  }

  Rect rectangle;

 private:
  bool tells = true;
};

using UnseenTest = CanvasTest;

std::size_t ItemsOf(const DrawList& list) {
  std::size_t items = 0;
  for (const Layer& layer : list.layers) items += layer.items.size();
  return items;
}

// The screen shows 1080 by 1920 units of the world about the camera.
TEST_F(UnseenTest, WhatIsLeftOutForBeingUnseenWouldHavePaintedNothing) {
  struct Case {
    const char* what;
    Rect rectangle;
    std::function<void(Node& holder)> place;
    bool leftOut;
  };
  const auto turned = [](Vec3 degrees) { return [=](Node& holder) { holder.SetRotation(degrees); }; };
  const Case cases[] = {
      {"in the middle", {{-50, -50}, {50, 50}}, nullptr, false},
      {"on the page beside", {{1200, -50}, {1400, 50}}, nullptr, true},
      {"far below", {{-50, -5000}, {50, -4000}}, nullptr, true},
      {"across the edge", {{500, -50}, {700, 50}}, nullptr, false},
      {"a quarter of a pixel beyond the edge", {{540.5f, -50}, {700, 50}}, nullptr, false},
      {"clear of the edge by a pixel", {{542, -50}, {700, 50}}, nullptr, true},
      {"turned into the view", {{600, -50}, {700, 50}}, turned({0, 0, 90}), false},
      {"turned away so that it lies beyond the edge", {{560, 0}, {900, 40}}, turned({0, 0, 1}), true},
      {"beyond a clip",
       {{300, 300}, {400, 400}},
       [](Node& holder) {
         holder.Add<RectTransform>().SetSize({200, 200});
         holder.Add<RectClip>();
       },
       true},
      {"beyond the camera's strip", {{300, -50}, {400, 50}}, [this](Node&) { camera.SetStripWidth(500); }, true},
      {"across the strip's edge", {{200, -50}, {300, 50}}, [this](Node&) { camera.SetStripWidth(500); }, false},
      {"in perspective, beside the view",
       {{2000, -50}, {2200, 50}},
       [this](Node&) { camera.SetOrthographic(false); },
       true},
      {"in perspective, reaching behind the eye",
       {{-50, -50}, {50, 50}},
       [this](Node& holder) {
         camera.SetOrthographic(false);
         holder.SetPosition({3000, 0, 0});
         holder.SetRotation({0, 90, 0});
       },
       false},
      {"on an overlay, beside the screen",
       {{-900, -50}, {-600, 50}},
       [](Node& holder) {
         Node& overlay = AddOverlay(3);
         holder.SetParent(&overlay);
       },
       true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Node& holder = Node::Create("holder", &canvas);
    if (each.place) each.place(holder);
    Box& box = Node::Create("box", &holder).Add<Box>(each.rectangle);
    // What the camera surely sees, so that no list is empty.
    AddBox(canvas, {0, 0, 255}, {40, 40});

    DrawList told;
    told.Build(screen::Size());
    box.SetTells(false);
    DrawList painted;
    painted.Build(screen::Size());
    EXPECT_TRUE(SameLists(told, painted));
    EXPECT_EQ(ItemsOf(told) + (each.leftOut ? 1 : 0), ItemsOf(painted));

    for (const Ref<Node>& node : std::vector(Scene::Current().TopLevel().begin(), Scene::Current().TopLevel().end())) {
      if (&*node != &canvas && &*node != &camera.GetNode()) node->Destroy();
    }
    for (const Ref<Node>& child : std::vector(canvas.Children().begin(), canvas.Children().end())) child->Destroy();
    camera.SetStripWidth(0);
    camera.SetOrthographic(true);
    camera.SetFarClip(1000);
    Frames();
  }
}

// What the menus mostly hold, on the pages beside the camera's: only what reaches into the view is listed.
TEST_F(UnseenTest, PicturesAndTextsBesideTheViewAreNotListed) {
  const Ref<Font> font = Font::Load("fonts/White_New");
  for (const float x : {0.f, 1080.f, 600.f, -2160.f}) {
    Node& box = AddBox(canvas, {255, 255, 255}, {100, 100});
    box.SetPosition({x, 0, 0});
    Label& label = Node::Create("label", &box).Add<Label>();
    label.SetFont(font);
    label.SetFontSize(50);
    label.SetText("Kick");
    label.GetNode().Require<RectTransform>().SetSize({100, 100});
  }
  DrawList list;
  list.Build(screen::Size());
  // The picture beside the edge is left out, but its text's letters might reach in.
  EXPECT_EQ(ItemsOf(list), 3);
}

// A picture whose clip shows nothing of the screen, as one cut down to nothing beyond its edge, or that is faded out,
// paints nothing, however it is turned; a list leaves it out at once, but it is still there to be touched.
TEST_F(UnseenTest, WhatAnEmptyClipOrAFadeHidesIsNotListedButTouched) {
  struct Case {
    const char* what;
    std::function<void(Node& holder)> place;
    /// Whether a touch in the middle of the screen reaches it.
    bool touched;
  };
  const Case cases[] = {
      {"under a clip beyond the edge",
       [](Node& holder) {
         holder.SetPosition({2000, 0, 0});
         holder.Add<RectTransform>().SetSize({200, 200});
         holder.Add<RectClip>();
       },
       false},
      {"faded out", [](Node& holder) { holder.Add<CanvasGroup>().SetAlpha(0); }, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Node& holder = Node::Create("holder", &canvas);
    each.place(holder);
    // Turned, so that its corners lie on both sides of a clip cut down to nothing.
    Node& turned = AddBox(holder, {255, 0, 0}, {6000, 100});
    turned.SetRotation({0, 0, 45});
    turned.Require<Image>().SetRaycastTarget(true);
    AddBox(canvas, {0, 0, 255}, {40, 40}).SetPosition({0, 500, 0});

    DrawList with;
    with.Build(screen::Size());
    const Node* const touched = HitTest(screen::Size() / 2.f);
    turned.SetActive(false);
    DrawList without;
    without.Build(screen::Size());
    EXPECT_TRUE(SameLists(with, without));
    EXPECT_EQ(ItemsOf(with), ItemsOf(without));
    EXPECT_EQ(touched, each.touched ? &turned : nullptr);

    for (const Ref<Node>& child : std::vector(canvas.Children().begin(), canvas.Children().end())) child->Destroy();
    Frames();
  }
}

/// Tells where it paints anew for each picture, and counts how often it is asked.
class AskedAgain final : public Drawable {
 public:
  void Draw(Painter& painter) const override { painter.Quad(nullptr, {Vec2(-50), Vec2(50)}, {200, 100, 50}); }
  std::optional<Rect> PaintedBounds() const override {
    ++asked;
    return Rect{Vec2(-50), Vec2(50)};
  }
  bool PaintedBoundsChangeUntold() const override { return true; }
  mutable int asked = 0;
};

// Only a picture reads where a drawable paints: a touch's walk asks none that tells it anew, as a skeleton would be
// posed for it, and the picture after it still asks.
TEST_F(KeptPictureTest, WhereADrawablePaintsIsAskedByPicturesAloneWhereItTellsItAnew) {
  Node& node = Node::Create("asked", &canvas);
  const AskedAgain& asked = node.Add<AskedAgain>();
  DrawList list;
  list.Build(screen::Size());
  const int afterPicture = asked.asked;
  ASSERT_GT(afterPicture, 0);
  node.SetPosition({10, 0, 0});
  CollectLayers();
  EXPECT_EQ(asked.asked, afterPicture);
  list.Build(screen::Size());
  EXPECT_GT(asked.asked, afterPicture);
}

/// Paints what another drawable of its node paints, without telling where, so that a list paints it whatever it is.
class Untold final : public Drawable {
 public:
  explicit Untold(const Drawable& shown) : shown(shown) { SetSortingOrder(shown.SortingOrder()); }

  void Draw(Painter& painter) const override { shown.Draw(painter); }

 private:
  const Drawable& shown;
};

/// A skeleton of one square picture, four skeleton units wide, on a hand held by an arm: `arm` and `hand` are their
/// poses, and the animation "slide" moves the hand from `from` to `to` in a second.
Ref<SkeletonData> Puppet(std::string_view arm, std::string_view hand, Vec2 from = {0, 0}, Vec2 to = {0, 0}) {
  const std::string json = fmt::format(
      R"({{"bones": [{{"name": "root"}}, {{"name": "arm", "parent": "root"{}}}, {{"name": "hand", "parent": "arm"{}}}],
           "slots": [{{"name": "picture", "bone": "hand", "attachment": "square"}}],
           "skins": {{"default": {{"picture": {{"square": {{"image": "particles/glow", "width": 4, "height": 4}}}}}}}},
           "animations": {{"slide": {{"duration": 1,
             "bones": {{"hand": {{"position": [[0, {}, {}], [1, {}, {}]]}}}}}}}}}})",
      arm, hand, from.x, from.y, to.x, to.y);
  return New<SkeletonData>("puppet", Json::Parse(json));
}

// Skeletons and particles tell where they paint as they stand posed or moved, which changes in every frame without a
// change of their node, so a list asks them again for each picture: what it leaves out would have painted nothing, and
// what reaches into the view by half a pixel is kept. The screen shows 1080 by 1920 units about the camera, and a
// skeleton unit is a hundred of the canvas's.
TEST_F(UnseenTest, SkeletonsAndParticlesLeftOutWouldHavePaintedNothing) {
  // A square four units wide reaches furthest from its middle, by 282.84 units, where it is turned by 45 degrees.
  constexpr float kTurnedReach = 282.843f;
  const auto puppet = [](Ref<SkeletonData> data, bool inTheWorld = false) {
    return [=](Node& holder) -> Drawable& {
      auto& player = holder.Add<SkeletonPlayer>();
      player.setup = {data, "", "slide", false};
      player.Init();
      if (!inTheWorld) return holder.Add<SkeletonGraphic>();
      holder.SetScale(Vec3(SkeletonGraphic::kUnitsPerSkeletonUnit));
      return holder.Add<SkeletonMesh>();
    };
  };
  const auto particles = [](std::string_view emitter) {
    return [=](Node& holder) -> Drawable& {
      Json settings = Json::Parse(emitter);
      settings.Set("sprite", "particles/glow");
      settings.Set("size", 100);
      settings.Set("life", 9);
      const Json definition = Json::Object{{"loop", false}, {"emitters", Json().Set("only", settings)}};
      Node& node = ParticleEffect::FromJson("effect", definition)->Spawn(&holder);
      node.SetActive(true);
      return node.Require<Drawable>();
    };
  };
  struct Case {
    const char* what;
    std::function<Drawable&(Node& holder)> add;
    Vec3 at;
    /// In the first list, and in the one after a second and a half.
    bool leftOutFirst;
    bool leftOutLater;
  };
  const Case cases[] = {
      {"a skeleton in the middle", puppet(Puppet("", "")), {0, 0, 0}, false, false},
      {"a skeleton on the page beside", puppet(Puppet("", "")), {1200, 0, 0}, true, true},
      {"a skeleton turned so that a corner reaches half a pixel into the view",
       puppet(Puppet("", R"(, "rotation": 45)")),
       {540 + kTurnedReach - 1, 0, 0},
       false,
       false},
      {"a skeleton turned the other way, clear of the view by a pixel",
       puppet(Puppet("", R"(, "rotation": -45)")),
       {540 + kTurnedReach + 2, 0, 0},
       true,
       true},
      {"a skeleton sheared by its arm's scale, reaching half a pixel into the view",
       puppet(Puppet(R"(, "scaleX": 2, "scaleY": 0.5)", R"(, "rotation": 45)")),
       {540 + 2 * kTurnedReach - 1, 0, 0},
       false,
       false},
      {"a skeleton posed into the view", puppet(Puppet("", "", {12, 0}, {0, 0})), {0, 0, 0}, true, false},
      {"a skeleton posed out of the view", puppet(Puppet("", "", {0, 0}, {0, -14})), {0, 0, 0}, false, true},
      {"a skeleton in the world, beside the view", puppet(Puppet("", ""), true), {1200, 0, 0}, true, true},
      {"particles in the middle", particles(R"({"burst": 3, "speed": [0, 50]})"), {0, 0, 0}, false, false},
      {"particles on the page beside", particles(R"({"burst": 3, "speed": [0, 50]})"), {1200, 0, 0}, true, true},
      {"a particle that flies into the view",
       particles(R"({"burst": 1, "speed": 800, "direction": 180})"),
       {1400, 0, 0},
       true,
       false},
      {"a particle that flies out of the view",
       particles(R"({"burst": 1, "speed": 800, "direction": 0})"),
       {300, 0, 0},
       false,
       true},
      {"a particle stretched by its speed into the view",
       particles(R"({"burst": 1, "speed": 2000, "direction": 0, "stretch": 1})"),
       {1000, 0, 0},
       false,
       true},
      {"a particle painted beside its pivot",
       particles(R"({"burst": 1, "pivot": [3, 0.5]})"),
       {790, 0, 0},
       false,
       false},
      {"a particle in the world, beside the view",
       particles(R"({"burst": 1, "world": true})"),
       {1200, 0, 0},
       false,
       false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Node& holder = Node::Create("holder", &canvas);
    holder.SetPosition(each.at);
    Drawable& shown = each.add(holder);
    Untold& untold = shown.GetNode().Add<Untold>(shown);
    untold.SetEnabled(false);
    // What the camera surely sees, so that no list is empty.
    AddBox(canvas, {0, 0, 255}, {40, 40});
    Frames();

    for (const auto& [seconds, leftOut] : {std::pair(0.f, each.leftOutFirst), std::pair(1.5f, each.leftOutLater)}) {
      // Listed once, so that the next list keeps what it found of the holder, and then posed or moved.
      DrawList before;
      before.Build(screen::Size());
      Seconds(seconds);
      DrawList told;
      told.Build(screen::Size());
      shown.SetEnabled(false);
      untold.SetEnabled(true);
      DrawList painted;
      painted.Build(screen::Size());
      untold.SetEnabled(false);
      shown.SetEnabled(true);
      EXPECT_TRUE(SameLists(told, painted)) << seconds;
      EXPECT_EQ(ItemsOf(told) + (leftOut ? 1 : 0), ItemsOf(painted)) << seconds;
    }
    for (const Ref<Node>& child : std::vector(canvas.Children().begin(), canvas.Children().end())) child->Destroy();
    Frames();
  }
}

/// What is touched at points all over the screen.
std::vector<Node*> TouchedOnAGrid() {
  std::vector<Node*> touched;
  for (float x = 0.05f; x < 1; x += 0.1f) {
    for (float y = 0.05f; y < 1; y += 0.1f) touched.push_back(HitTest(screen::Size() * Vec2(x, y)));
  }
  return touched;
}

class LastingListTest : public CanvasTest {
 protected:
  /// A tree of most kinds of things that a list is made from, in the world and on an overlay.
  struct ListedTree {
    explicit ListedTree(Node& canvas)
        : holder(Node::Create("holder", &canvas)),
          group(Node::Create("group", &holder)),
          first(AddBox(group, {255, 0, 0}, {60, 60})),
          second(AddBox(group, {0, 255, 0}, {60, 60})),
          label(Node::Create("label", &group).Add<Label>()),
          clipper(Node::Create("clipper", &holder)),
          clipped(AddBox(clipper, {0, 0, 255}, {300, 300})),
          masker(AddBox(holder, {255, 255, 0}, {120, 120})),
          masked(AddBox(masker, {0, 255, 255}, {300, 80})),
          nested(AddCanvas(&holder, 2)),
          sorted(AddBox(nested, {255, 0, 255}, {90, 90})),
          column(Node::Create("column", &holder)),
          top(AddBox(column, {90, 0, 0}, {100, 50})),
          bottom(AddBox(column, {0, 90, 0}, {100, 50})),
          overlay(AddOverlay(1)),
          onOverlay(AddBox(overlay, {0, 0, 90}, {100, 100})),
          anchored(AddBox(overlay, {90, 90, 0}, {80, 80})),
          viewport(Node::Create("viewport", &overlay)),
          content(Node::Create("content", &viewport)),
          sheet(Node::Create("sheet", &content)),
          row(AddBox(sheet, {40, 80, 120}, {300, 90})),
          rowAtTheEdge(AddBox(sheet, {120, 80, 40}, {300, 90})),
          rowLabel(Node::Create("row label", &row).Add<Label>()) {
      group.SetPosition({-200, 300, 0});
      group.Add<CanvasGroup>().SetAlpha(0.8f);
      second.SetPosition({70, 0, 0});
      label.SetFont(Font::Load("fonts/White_New"));
      label.SetFontSize(40);
      label.SetText("Kick 7");
      label.GetNode().Require<RectTransform>().SetSize({400, 100});
      label.GetNode().SetPosition({0, -80, 0});
      clipper.SetPosition({250, 200, 0});
      clipper.Add<RectTransform>().SetSize({200, 200});
      clipper.Add<RectClip>();
      masker.SetPosition({-250, -200, 0});
      masker.Add<Mask>();
      nested.SetPosition({200, -250, 0});
      column.SetPosition({0, -600, 0});
      column.Add<RectTransform>().SetSize({100, 200});
      column.Add<VerticalLayout>();
      top.Add<LayoutElement>().SetMinHeight(50);
      overlay.Require<Canvas>().SetReferenceResolution({1000, 1920});
      onOverlay.SetPosition({-300, 700, 0});
      anchored.SetPosition({300, 700, 0});
      anchored.Add<EdgeAnchor>().SetEdge({1, 1});
      viewport.SetPosition({0, -400, 0});
      viewport.Add<RectTransform>().SetSize({400, 400});
      viewport.Add<RectClip>();
      // Its own clip is as wide as the view's, so that it cuts nothing off until it moves sideways.
      sheet.Add<RectTransform>().SetSize({400, 1000});
      sheet.Add<RectClip>();
      rowAtTheEdge.SetPosition({0, 170, 0});
      rowLabel.SetFont(label.GetFont());
      rowLabel.SetFontSize(30);
      rowLabel.SetText("Row 3");
      rowLabel.GetNode().Require<RectTransform>().SetSize({300, 90});
    }

    /// A label beside the first box's image, on the same node.
    void AddSecondDrawable() {
      Label& two = first.Add<Label>();
      two.SetFont(label.GetFont());
      two.SetFontSize(30);
      two.SetText("Two");
    }

    Node& holder;
    Node& group;
    Node& first;
    Node& second;
    Label& label;
    Node& clipper;
    Node& clipped;
    Node& masker;
    Node& masked;
    Node& nested;
    Node& sorted;
    Node& column;
    Node& top;
    Node& bottom;
    Node& overlay;
    Node& onOverlay;
    Node& anchored;
    /// A list that scrolls: a row wholly in view, one across its edge.
    Node& viewport;
    Node& content;
    Node& sheet;
    Node& row;
    Node& rowAtTheEdge;
    Label& rowLabel;
  };
};

// The list keeps what it found of each subtree from one picture to the next, and so does the hit test; after each kind
// of change, what they keep must give what a list made afresh gives.
TEST_F(LastingListTest, AfterEachKindOfChangeAKeptListIsOneMadeAfresh) {
  struct Case {
    const char* what;
    std::function<void(ListedTree&)> change;
    std::function<void(ListedTree&)> before = nullptr;
  };
  const Case cases[] = {
      {"a node moved",
       [](ListedTree& tree) {
         tree.first.SetPosition({-20, 40, 0});
       }},
      {"the node above moved",
       [](ListedTree& tree) {
         tree.group.SetPosition({-100, 250, 0});
       }},
      {"scaled", [](ListedTree& tree) { tree.group.SetScale(Vec3(1.5f)); }},
      {"turned",
       [](ListedTree& tree) {
         tree.group.SetRotation({0, 0, 30});
       }},
      {"coloured",
       [](ListedTree& tree) {
         tree.first.Require<Image>().SetColor({10, 20, 30});
       }},
      // What a list adds again unpainted, each told by its setter.
      {"dimmed", [](ListedTree& tree) { tree.first.Require<Image>().SetDimmed(true); }},
      {"greyed",
       [](ListedTree& tree) { tree.second.Require<Image>().SetMaterial(Material::Load("materials/grayScale")); }},
      {"given a picture",
       [](ListedTree& tree) {
         // Never read, as a list needs no pixels.
         tree.first.Require<Image>().SetSprite(New<Sprite>("unread.png", Vec2(64)));
       }},
      {"filled in part",
       [](ListedTree& tree) {
         auto& image = tree.clipped.Require<Image>();
         image.SetFillMethod(FillMethod::Horizontal);
         image.SetFillAmount(0.4f);
       }},
      {"filled from the other side",
       [](ListedTree& tree) { tree.clipped.Require<Image>().SetFillOrigin(FillOrigin::Right); },
       [](ListedTree& tree) {
         auto& image = tree.clipped.Require<Image>();
         image.SetFillMethod(FillMethod::Horizontal);
         image.SetFillAmount(0.4f);
       }},
      {"filled round the other way", [](ListedTree& tree) { tree.clipped.Require<Image>().SetFillClockwise(false); },
       [](ListedTree& tree) {
         auto& image = tree.clipped.Require<Image>();
         image.SetFillMethod(FillMethod::Radial);
         image.SetFillAmount(0.6f);
       }},
      {"a text coloured",
       [](ListedTree& tree) {
         tree.rowLabel.SetColor({200, 10, 10});
       }},
      {"a text", [](ListedTree& tree) { tree.label.SetText("Punch 12"); }},
      {"a font size", [](ListedTree& tree) { tree.label.SetFontSize(60); }},
      {"an order among siblings", [](ListedTree& tree) { tree.first.SetSiblingIndex(2); }},
      {"switched off", [](ListedTree& tree) { tree.second.SetActive(false); }},
      {"switched on", [](ListedTree& tree) { tree.second.SetActive(true); },
       [](ListedTree& tree) { tree.second.SetActive(false); }},
      {"a drawable disabled", [](ListedTree& tree) { tree.first.Require<Image>().SetEnabled(false); }},
      // A node's only drawable is noted with the node, so a second one or one of two taken away must tell.
      {"a second drawable added to a node", [](ListedTree& tree) { tree.AddSecondDrawable(); }},
      {"one of a node's two drawables disabled",
       [](ListedTree& tree) { tree.first.Require<Image>().SetEnabled(false); },
       [](ListedTree& tree) { tree.AddSecondDrawable(); }},
      {"a child added",
       [](ListedTree& tree) {
         AddBox(tree.group, {1, 2, 3}, {30, 30});
       }},
      // The children after it are found where they were no longer.
      {"a child added before the others",
       [](ListedTree& tree) {
         AddBox(tree.group, {1, 2, 3}, {30, 30}).SetSiblingIndex(0);
       }},
      {"a child that draws nothing added before the others",
       [](ListedTree& tree) {
         Node::Create("empty", &tree.group).SetSiblingIndex(0);
         tree.first.SetPosition({-20, 40, 0});
       }},
      {"a child removed", [](ListedTree& tree) { tree.second.Destroy(); }},
      {"the first child removed", [](ListedTree& tree) { tree.first.Destroy(); }},
      {"faded", [](ListedTree& tree) { tree.group.Require<CanvasGroup>().SetAlpha(0.3f); }},
      {"a clip narrowed",
       [](ListedTree& tree) {
         tree.clipper.Require<RectTransform>().SetSize({100, 60});
       }},
      {"a clip taken away", [](ListedTree& tree) { tree.clipper.Require<RectClip>().SetEnabled(false); }},
      {"a mask's shape hidden", [](ListedTree& tree) { tree.masker.Require<Mask>().SetShowsGraphic(false); }},
      {"a canvas sorted anew", [](ListedTree& tree) { tree.nested.Require<Canvas>().SetSortingOrder(-1); }},
      {"a drawable given an order", [](ListedTree& tree) { tree.first.Require<Image>().SetSortingOrder(3); }},
      {"laid out anew", [](ListedTree& tree) { tree.top.Require<LayoutElement>().SetMinHeight(120); }},
      {"a backdrop", [](ListedTree& tree) { tree.onOverlay.Require<Image>().SetBackdrop(true); }},
      {"put under another node", [](ListedTree& tree) { tree.second.SetParent(&tree.clipper); }},
      {"a subtree put under another node", [](ListedTree& tree) { tree.group.SetParent(&tree.nested); }},
      {"an anchor's edge",
       [](ListedTree& tree) {
         tree.anchored.Require<EdgeAnchor>().SetEdge({-1, 1});
       }},
      {"an overlay's reference",
       [](ListedTree& tree) {
         tree.overlay.Require<Canvas>().SetReferenceResolution({1080, 1600});
       }},
      {"an overlay drawn by the camera",
       [](ListedTree& tree) { tree.overlay.Require<Canvas>().SetMode(RenderMode::ScreenCamera); }},
      {"the camera moved",
       [this](ListedTree&) {
         camera.GetNode().SetPosition({120, -60, -10});
       }},
      {"the camera zoomed", [this](ListedTree&) { camera.SetOrthographicSize(700); }},
      // Only a move in clip space: what is kept is added moved.
      {"the camera glided",
       [this](ListedTree&) {
         camera.GetNode().SetPosition({333.3f, 17.1f, -10});
       }},
      {"scrolled",
       [](ListedTree& tree) {
         tree.content.SetPosition({0, 41.7f, 0});
       }},
      {"scrolled beyond the edge",
       [](ListedTree& tree) {
         tree.content.SetPosition({0, -130.3f, 0});
       }},
      {"scrolled into view",
       [](ListedTree& tree) {
         tree.content.SetPosition({0, -130.3f, 0});
       },
       [](ListedTree& tree) {
         tree.content.SetPosition({0, 300, 0});
       }},
      // A clip that glides with what it holds and is cut anew by the screen's edge reaches what lies under it.
      {"a clip glided beyond the screen's edge",
       [](ListedTree& tree) {
         tree.clipper.SetPosition({470.3f, 200, 0});
       }},
      {"a mask glided beyond the screen's edge",
       [](ListedTree& tree) {
         tree.masker.SetPosition({-500.3f, -200, 0});
       }},
      // Beyond the screen its clip showed nothing, and its shape was not painted at all.
      {"a mask glided back into view",
       [](ListedTree& tree) {
         tree.holder.SetPosition({-20.3f, 0, 0});
       },
       [](ListedTree& tree) {
         tree.holder.SetPosition({-1500.3f, 0, 0});
       }},
      {"a list glided beyond the screen's edge",
       [](ListedTree& tree) {
         tree.viewport.SetPosition({350.7f, -400, 0});
       }},
      {"scrolled sideways under its own clip",
       [](ListedTree& tree) {
         tree.content.SetPosition({100.3f, 0, 0});
       }},
      {"a page glided",
       [](ListedTree& tree) {
         tree.group.SetPosition({-631.9f, 300, 0});
       }},
      // Under a perspective a glide of the camera moves all that lies at one depth alike.
      {"the camera glided in a perspective",
       [this](ListedTree&) {
         camera.GetNode().SetPosition({40.3f, 17.1f, -5000});
       },
       [this](ListedTree&) {
         camera.SetOrthographic(false);
         camera.SetFarClip(10000);
         camera.GetNode().SetPosition({0, 0, -5000});
       }},
      {"the camera came nearer in a perspective",
       [this](ListedTree&) {
         camera.GetNode().SetPosition({0, 0, -4000});
       },

       [this](ListedTree&) {
         camera.SetOrthographic(false);
         camera.SetFarClip(10000);
         camera.GetNode().SetPosition({0, 0, -5000});
       }},
  };
  // A change after a list that was itself all kept finds what it keeps of the nodes under it from the copies.
  for (const Case& each : cases)
    for (const int keptBefore : {1, 2}) {
      SCOPED_TRACE(each.what);
      SCOPED_TRACE(keptBefore);
      ListedTree tree(canvas);
      if (each.before) each.before(tree);
      Frames();
      DrawList kept;
      for (int build = 0; build < keptBefore; ++build) kept.Build(screen::Size());
      const DrawList before = kept;
      TouchedOnAGrid();

      each.change(tree);
      Frames();
      kept.Build(screen::Size());
      const std::vector<Node*> touched = TouchedOnAGrid();
      ForgetKeptLayers();
      const std::vector<Node*> touchedAfresh = TouchedOnAGrid();
      ForgetKeptLayers();
      DrawList fresh;
      fresh.Build(screen::Size());
      // A thousandth of a pixel.
      EXPECT_TRUE(SameLists(kept, fresh, 2e-6f));
      EXPECT_FALSE(SameLists(before, fresh, 2e-6f));
      EXPECT_TRUE(CopiesAreAlike(kept, before));
      EXPECT_EQ(touched, touchedAfresh);

      tree.holder.Destroy();
      tree.overlay.Destroy();
      camera.GetNode().SetPosition({0, 0, -10});
      camera.SetOrthographicSize(screen::kDesignSize.y / 2);
      camera.SetOrthographic(true);
      camera.SetFarClip(1000);
      Frames();
    }
}

// A subtree kept where it was and as it was is taken from what the lists held two walks before, not copied: over
// pictures and touches that find part of the tree switched off and on again, moved and put back, each picture must
// still be the one made afresh, and never what a list held before it shrank.
TEST_F(LastingListTest, AListKeptOverManyWalksWhileTheTreeShrinksAndGrowsIsOneMadeAfresh) {
  const std::function<void(ListedTree&)> steps[] = {
      [](ListedTree& tree) { tree.second.SetActive(false); },
      [](ListedTree&) {},
      [](ListedTree& tree) { tree.second.SetActive(true); },
      [](ListedTree& tree) {
        tree.first.SetPosition({-20, 40, 0});
      },
      [](ListedTree&) {},
      [](ListedTree& tree) {
        tree.first.SetPosition({0, 0, 0});
      },
      [](ListedTree& tree) {
        tree.group.SetPosition({-100, 250, 0});
      },
      // The node above walked again, by a change beside those that it moved.
      [](ListedTree& tree) {
        tree.second.Require<Image>().SetColor({10, 20, 30});
      },
      [this](ListedTree&) {
        camera.GetNode().SetPosition({333.3f, 17.1f, -10});
      },
      [](ListedTree&) {},
      [this](ListedTree&) {
        camera.GetNode().SetPosition({0, 0, -10});
      },
      [](ListedTree& tree) { tree.group.SetActive(false); },
      [](ListedTree& tree) {
        tree.rowLabel.SetColor({200, 10, 10});
      },
      [](ListedTree& tree) { tree.group.SetActive(true); },
      [](ListedTree& tree) {
        tree.content.SetPosition({0, 41.7f, 0});
      },
      [](ListedTree&) {},
  };
  for (std::size_t taken = 1; taken <= std::size(steps); ++taken) {
    SCOPED_TRACE(taken);
    ListedTree tree(canvas);
    Frames();
    DrawList kept;
    for (std::size_t step = 0; step < taken; ++step) {
      steps[step](tree);
      Frames();
      // A picture after each, so that one step walks the lists that the one before it left, and now and then touches.
      kept.Build(screen::Size());
      if (step % 3 == 2) TouchedOnAGrid();
    }
    const std::vector<Node*> touched = TouchedOnAGrid();
    // One walk after another takes from other lists.
    kept.Build(screen::Size());
    const DrawList keptOnce = kept;
    kept.Build(screen::Size());
    ForgetKeptLayers();
    const std::vector<Node*> touchedAfresh = TouchedOnAGrid();
    ForgetKeptLayers();
    DrawList fresh;
    fresh.Build(screen::Size());
    EXPECT_TRUE(SameLists(keptOnce, fresh, 2e-6f));
    EXPECT_TRUE(SameLists(kept, fresh, 2e-6f));
    EXPECT_EQ(touched, touchedAfresh);

    tree.holder.Destroy();
    tree.overlay.Destroy();
    camera.GetNode().SetPosition({0, 0, -10});
    Frames();
  }
}

// A subtree moved with the node above it is copied, and so is all under it: a walk under it that was moved must not be
// taken for the one that the lists held before the move, where the node above is walked again by a change of its own.
TEST_F(LastingListTest, AWalkMovedWithTheNodeAboveItIsNotTakenForTheOneBeforeTheMove) {
  Node& group = Node::Create("group", &canvas);
  Node& above = AddBox(group, {255, 0, 0}, {60, 60});
  Node& under = AddBox(above, {0, 255, 0}, {40, 40});
  under.SetPosition({80, 0, 0});
  Frames();
  DrawList kept;
  for (int walk = 0; walk < 3; ++walk) kept.Build(screen::Size());
  group.SetPosition({-150, 200, 0});
  kept.Build(screen::Size());
  above.Require<Image>().SetColor({10, 20, 30});
  kept.Build(screen::Size());
  ForgetKeptLayers();
  DrawList fresh;
  fresh.Build(screen::Size());
  EXPECT_TRUE(SameLists(kept, fresh, 2e-6f));
}

// A subtree found where it was with the same around it but under a canvas whose layer is now counted otherwise, as one
// opened before it went away and one after it came, must have its items moved to that layer.
TEST_F(LastingListTest, AWalkUnderACanvasWhoseLayerIsCountedOtherwiseIsNotTakenAsBefore) {
  Node& before = AddCanvas(&canvas, 2);
  AddBox(before, {255, 0, 0}, {60, 60});
  Node& second = AddCanvas();
  Node& after = AddCanvas(&second, 3);
  AddBox(after, {0, 0, 255}, {60, 60});
  after.SetActive(false);
  Node& kept = AddBox(second, {0, 255, 0}, {100, 100});
  AddBox(kept, {0, 90, 0}, {40, 40}).SetPosition({80, 0, 0});
  Frames();
  DrawList list;
  for (int walk = 0; walk < 3; ++walk) list.Build(screen::Size());
  before.SetActive(false);
  after.SetActive(true);
  list.Build(screen::Size());
  ForgetKeptLayers();
  DrawList fresh;
  fresh.Build(screen::Size());
  EXPECT_TRUE(SameLists(list, fresh));
}

/// Paints wherever it is told to, without telling its node.
class Wandering final : public Drawable {
 public:
  void Draw(Painter& painter) const override { painter.Quad(nullptr, bounds, {200, 100, 50}); }
  std::optional<Rect> PaintedBounds() const override { return bounds; }
  bool PaintedBoundsChangeUntold() const override { return true; }
  Rect bounds{Vec2(-50), Vec2(50)};
};

// A subtree kept where it was, however long it stays, still has a picture ask again where a drawable of it paints that
// tells it anew: one that wanders beyond the view is left out as a fresh list leaves it out.
TEST_F(LastingListTest, ASubtreeKeptAsTheListsHeldItStillAsksAgainWhereItsDrawablesPaint) {
  Node& node = AddBox(canvas, {0, 255, 0}, {100, 100});
  Wandering& wandering = Node::Create("wandering", &node).Add<Wandering>();
  Frames();
  DrawList list;
  for (int walk = 0; walk < 3; ++walk) list.Build(screen::Size());
  wandering.bounds = {Vec2(5000), Vec2(5100)};
  list.Build(screen::Size());
  ForgetKeptLayers();
  DrawList fresh;
  fresh.Build(screen::Size());
  EXPECT_TRUE(SameLists(list, fresh));
  EXPECT_EQ(ItemsOf(list), ItemsOf(fresh));
}

}  // namespace
}  // namespace host
