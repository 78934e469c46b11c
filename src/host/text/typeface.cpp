#include "host/text/typeface.h"

#include <ft2build.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "host/core/log.h"
#include "host/core/scope_exit.h"

namespace host {
namespace {

/// How much wider the strokes of bold letters are, in ems.
constexpr float kBoldness = 0.025f;
/// FreeType counts in 64ths of a pixel.
constexpr int kSubpixels = 64;

template <class Pointer, auto Free>
using Owned = std::unique_ptr<std::remove_pointer_t<Pointer>, decltype([](Pointer owned) { Free(owned); })>;

void Check(FT_Error error) {
  if (error != 0) throw std::runtime_error("FreeType failed with error " + std::to_string(error));
}

/// An area of whole pixels in a letter's space, y up.
struct Frame {
  int left;
  int bottom;
  int width;
  int height;
};

/// The pixels that a shape covers, with clear ones all round so that neighbours on a sheet do not bleed in.
Frame FrameAround(const FT_Outline& shape, int margin, int marginBelow) {
  FT_BBox box;
  FT_Outline_Get_CBox(&shape, &box);
  const int left = int(box.xMin / kSubpixels) - margin;
  const int bottom = int(box.yMin / kSubpixels) - margin - marginBelow;
  return {left, bottom, int(box.xMax / kSubpixels) + margin - left, int(box.yMax / kSubpixels) + margin - bottom};
}

/// What draws shapes into pixels: a library and a pen of its own, for one thread at a time.
class Rasteriser {
 public:
  Rasteriser() {
    FT_Library newLibrary = nullptr;
    Check(FT_Init_FreeType(&newLibrary));
    library.reset(newLibrary);
    FT_Stroker newStroker = nullptr;
    Check(FT_Stroker_New(newLibrary, &newStroker));
    stroker.reset(newStroker);
  }

  /// How much of each pixel a shape covers, rows from the top, when it is lowered by some 64ths of a pixel.
  std::vector<std::uint8_t> Cover(FT_Outline& shape, const Frame& frame, FT_Pos lowered = 0) const {
    std::vector<std::uint8_t> coverage(frame.width * frame.height);
    const FT_Bitmap bitmap{.rows = unsigned(frame.height),
                           .width = unsigned(frame.width),
                           .pitch = frame.width,
                           .buffer = coverage.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    const FT_Vector shift{-frame.left * kSubpixels, -frame.bottom * kSubpixels - lowered};
    FT_Outline_Translate(&shape, shift.x, shift.y);
    FT_Outline_Get_Bitmap(library.get(), &shape, &bitmap);
    FT_Outline_Translate(&shape, -shift.x, -shift.y);
    return coverage;
  }

  /// The same for a round pen drawn along the shape's edge, and once more lower down.
  std::vector<std::uint8_t> CoverEdge(FT_Outline& shape, const Frame& frame, FT_Pos radius, FT_Pos shadow) const {
    FT_Stroker_Set(stroker.get(), radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    Check(FT_Stroker_ParseOutline(stroker.get(), &shape, false));
    FT_UInt points = 0;
    FT_UInt contours = 0;
    Check(FT_Stroker_GetCounts(stroker.get(), &points, &contours));
    FT_Outline edge;
    Check(FT_Outline_New(library.get(), points, FT_Int(contours), &edge));
    const ScopeExit freeEdge([&] { FT_Outline_Done(library.get(), &edge); });
    edge.n_points = edge.n_contours = 0;
    FT_Stroker_Export(stroker.get(), &edge);

    std::vector<std::uint8_t> coverage = Cover(edge, frame);
    std::ranges::transform(coverage, Cover(edge, frame, shadow), coverage.begin(), std::ranges::max);
    return coverage;
  }

 private:
  Owned<FT_Library, FT_Done_FreeType> library;
  Owned<FT_Stroker, FT_Stroker_Done> stroker;
};

/// A letter's shape at its size, copied from the face that loaded it, and where its picture goes.
struct Drawing {
  std::vector<FT_Vector> points;
  std::vector<char> tags;
  std::vector<short> contours;
  int flags = 0;
  Frame frame;
  FT_Pos outline = 0;
  FT_Pos shadow = 0;
  Color ink;
  Ref<GlyphSheet> sheet;
  glm::ivec2 corner{0};

  FT_Outline Shape() {
    return {.n_contours = short(contours.size()),
            .n_points = short(points.size()),
            .points = points.data(),
            .tags = tags.data(),
            .contours = contours.data(),
            .flags = flags};
  }
};

/// Letters white in an outline of ink.
Pixels Draw(const Rasteriser& rasteriser, Drawing& drawing) {
  FT_Outline shape = drawing.Shape();
  const Frame& frame = drawing.frame;
  const auto inside = rasteriser.Cover(shape, frame);
  const auto edge = rasteriser.CoverEdge(shape, frame, drawing.outline, drawing.shadow);
  Pixels picture{frame.width, frame.height, std::vector<Color>(inside.size())};
  const Color ink = drawing.ink;
  std::ranges::transform(inside, edge, picture.colors.begin(), [&](std::uint8_t white, std::uint8_t edgeCover) {
    const Color under = Premultiplied({ink.r, ink.g, ink.b, edgeCover});
    const auto over = [&](std::uint8_t level) { return std::uint8_t(white + level * (255 - white) / 255); };
    return Color{over(under.r), over(under.g), over(under.b), over(under.a)};
  });
  return picture;
}

/// Draws letters on threads of their own, each with its own rasteriser, while the main thread goes on: a new text's
/// letters cost a tenth of a millisecond each, and a screen that is being built lists dozens in a frame. Their places
/// on the sheets are taken as they are asked for, so the sheets come out the same whichever thread draws first.
class Drawers {
 public:
  static Drawers& Shared() {
    static Drawers drawers;
    return drawers;
  }

  void Start(Drawing drawing) {
    {
      const std::lock_guard lock(mutex);
      waiting.push_back(std::move(drawing));
    }
    added.notify_one();
  }

  ~Drawers() {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
    }
    added.notify_all();
    for (std::thread& thread : threads) thread.join();
  }

 private:
  static constexpr int kThreads = 3;

  Drawers() {
    for (int each = 0; each < kThreads; ++each) threads.emplace_back([this] { Run(); });
  }

  void Run() {
    std::optional<Rasteriser> rasteriser;
    for (;;) {
      std::unique_lock lock(mutex);
      added.wait(lock, [&] { return stopping || !waiting.empty(); });
      // What was asked for is drawn even when stopping, as a sheet waits for every place taken on it.
      if (waiting.empty()) return;
      Drawing drawing = std::move(waiting.front());
      waiting.pop_front();
      lock.unlock();
      const glm::ivec2 size(drawing.frame.width, drawing.frame.height);
      Pixels picture{size.x, size.y, std::vector<Color>(std::size_t(size.x) * std::size_t(size.y))};
      try {
        if (!rasteriser) rasteriser.emplace();
        picture = Draw(*rasteriser, drawing);
      } catch (const std::exception& error) {
        LogError(std::string("A letter could not be drawn: ") + error.what());
      }
      drawing.sheet->Fill(drawing.corner, picture);
    }
  }

  std::mutex mutex;
  std::condition_variable added;
  std::deque<Drawing> waiting;
  bool stopping = false;
  std::vector<std::thread> threads;
};

}  // namespace

struct Typeface::Face {
  explicit Face(const std::string& file) {
    FT_Library newLibrary = nullptr;
    Check(FT_Init_FreeType(&newLibrary));
    library.reset(newLibrary);
    FT_Face newFont = nullptr;
    if (FT_New_Face(newLibrary, file.c_str(), 0, &newFont) != 0) throw std::runtime_error("Not a font: " + file);
    font.reset(newFont);
  }

  const FT_Glyph_Metrics& Measure(char32_t character) const {
    Check(FT_Load_Char(font.get(), character, FT_LOAD_NO_SCALE));
    return font->glyph->metrics;
  }

  float ToEms(FT_Pos fontUnits) const { return float(fontUnits) / font->units_per_EM; }

  /// It is good until the next letter is loaded or measured.
  FT_Outline& LoadShape(char32_t character, int pixelsPerEm) const {
    Check(FT_Set_Pixel_Sizes(font.get(), 0, pixelsPerEm));
    Check(FT_Load_Char(font.get(), character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP));
    return font->glyph->outline;
  }

  Owned<FT_Library, FT_Done_FreeType> library;
  Owned<FT_Face, FT_Done_Face> font;
};

Typeface::Typeface(const std::string& file, const Look& look)
    : face(std::make_unique<Face>(file)), look(look), capHeight(face->ToEms(face->Measure('H').height)) {}

Typeface::~Typeface() = default;

float Typeface::Advance(char32_t character, bool bold) {
  const auto measured = [&] { return face->ToEms(face->Measure(character).horiAdvance); };
  float ems = 0;
  if (character < kAscii) {
    std::optional<float>& known = asciiAdvances[character];
    if (!known) known = measured();
    ems = *known;
  } else {
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) entry->second = measured();
    ems = entry->second;
  }
  return ems + look.tracking + (bold ? kBoldness : 0);
}

const Typeface::Glyph& Typeface::GetGlyph(char32_t character, bool bold, int pixelsPerEm) {
  const Glyph** ascii = nullptr;
  if (character < kAscii) {
    auto size = std::ranges::find(asciiGlyphs, pixelsPerEm, [](const auto& each) { return each->pixelsPerEm; });
    if (size == asciiGlyphs.end()) {
      asciiGlyphs.push_back(std::make_unique<AsciiGlyphs>(AsciiGlyphs{pixelsPerEm}));
      size = asciiGlyphs.end() - 1;
    }
    ascii = &(*size)->glyphs[std::size_t(bold) * kAscii + character];
    if (*ascii) return **ascii;
  }
  const std::uint64_t key = std::uint64_t(character) << 32 | pixelsPerEm << 1 | bold;
  const auto [entry, isNew] = glyphs.try_emplace(key);
  if (isNew) entry->second = MakeGlyph(character, bold, pixelsPerEm);
  // The map's entries stay where they are as it grows.
  if (ascii) *ascii = &entry->second;
  return entry->second;
}

Typeface::Glyph Typeface::MakeGlyph(char32_t character, bool bold, int pixelsPerEm) {
  const auto toSubpixels = [&](float ems) { return FT_Pos(ems * float(pixelsPerEm * kSubpixels)); };
  const auto toPixels = [&](float ems) { return int(std::ceil(ems * float(pixelsPerEm))); };
  FT_Outline& shape = face->LoadShape(character, pixelsPerEm);
  if (shape.n_points == 0) return {};
  if (bold) FT_Outline_Embolden(&shape, toSubpixels(kBoldness));

  Drawing drawing{.points{shape.points, shape.points + shape.n_points},
                  .tags{shape.tags, shape.tags + shape.n_points},
                  .contours{shape.contours, shape.contours + shape.n_contours},
                  .flags = shape.flags & ~FT_OUTLINE_OWNER,
                  .frame = FrameAround(shape, toPixels(look.outline) + 2, toPixels(look.shadow)),
                  .outline = toSubpixels(look.outline),
                  .shadow = toSubpixels(look.shadow),
                  .ink = look.ink};
  const Frame frame = drawing.frame;
  const glm::ivec2 size(frame.width, frame.height);
  std::optional<glm::ivec2> corner = sheets.empty() ? std::nullopt : sheets.back()->Take(size);
  if (!corner) corner = sheets.emplace_back(New<GlyphSheet>())->Take(size).value();
  drawing.sheet = sheets.back();
  drawing.corner = *corner;
  Drawers::Shared().Start(std::move(drawing));

  const Vec2 lowerLeft = Vec2(frame.left, frame.bottom) / float(pixelsPerEm) + Vec2(look.tracking, -capHeight) / 2.f;
  return {&*sheets.back(),
          GlyphSheet::CoordinatesOf(*corner, size),
          {lowerLeft, lowerLeft + Vec2(size) / float(pixelsPerEm)}};
}

}  // namespace host
