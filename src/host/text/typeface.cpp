#include "host/text/typeface.h"

#include <ft2build.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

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

}  // namespace

struct Typeface::Face {
  explicit Face(const std::string& file) {
    FT_Library newLibrary = nullptr;
    Check(FT_Init_FreeType(&newLibrary));
    library.reset(newLibrary);
    FT_Face newFont = nullptr;
    if (FT_New_Face(newLibrary, file.c_str(), 0, &newFont) != 0) throw std::runtime_error("Not a font: " + file);
    font.reset(newFont);
    FT_Stroker newStroker = nullptr;
    Check(FT_Stroker_New(newLibrary, &newStroker));
    stroker.reset(newStroker);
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

  Owned<FT_Library, FT_Done_FreeType> library;
  Owned<FT_Face, FT_Done_Face> font;
  Owned<FT_Stroker, FT_Stroker_Done> stroker;
};

Typeface::Typeface(const std::string& file, const Look& look)
    : face(std::make_unique<Face>(file)), look(look), capHeight(face->ToEms(face->Measure('H').height)) {}

Typeface::~Typeface() = default;

float Typeface::Advance(char32_t character, bool bold) {
  const auto [entry, isNew] = advances.try_emplace(character);
  if (isNew) entry->second = face->ToEms(face->Measure(character).horiAdvance);
  return entry->second + look.tracking + (bold ? kBoldness : 0);
}

const Typeface::Glyph& Typeface::GetGlyph(char32_t character, bool bold, int pixelsPerEm) {
  const std::uint64_t key = std::uint64_t(character) << 32 | pixelsPerEm << 1 | bold;
  const auto [entry, isNew] = glyphs.try_emplace(key);
  if (isNew) entry->second = MakeGlyph(character, bold, pixelsPerEm);
  return entry->second;
}

Typeface::Glyph Typeface::MakeGlyph(char32_t character, bool bold, int pixelsPerEm) {
  const auto toSubpixels = [&](float ems) { return FT_Pos(ems * float(pixelsPerEm * kSubpixels)); };
  const auto toPixels = [&](float ems) { return int(std::ceil(ems * float(pixelsPerEm))); };
  FT_Outline& shape = face->LoadShape(character, pixelsPerEm);
  if (shape.n_points == 0) return {};
  if (bold) FT_Outline_Embolden(&shape, toSubpixels(kBoldness));

  const Frame frame = FrameAround(shape, toPixels(look.outline) + 2, toPixels(look.shadow));
  const auto inside = face->Cover(shape, frame);
  const auto edge = face->CoverEdge(shape, frame, toSubpixels(look.outline), toSubpixels(look.shadow));
  Pixels picture{frame.width, frame.height, std::vector<Color>(inside.size())};
  std::ranges::transform(inside, edge, picture.colors.begin(), [&](std::uint8_t white, std::uint8_t ink) {
    const Color under = Premultiplied({look.ink.r, look.ink.g, look.ink.b, ink});
    const auto over = [&](std::uint8_t level) { return std::uint8_t(white + level * (255 - white) / 255); };
    return Color{over(under.r), over(under.g), over(under.b), over(under.a)};
  });

  const Rect uv = Store(picture);
  const Vec2 corner = Vec2(frame.left, frame.bottom) / float(pixelsPerEm) + Vec2(look.tracking, -capHeight) / 2.f;
  return {&*sheets.back(), uv, {corner, corner + Vec2(frame.width, frame.height) / float(pixelsPerEm)}};
}

Rect Typeface::Store(const Pixels& picture) {
  if (const auto uv = sheets.empty() ? std::nullopt : sheets.back()->Add(picture)) return *uv;
  return sheets.emplace_back(New<GlyphSheet>())->Add(picture).value();
}

}  // namespace host
