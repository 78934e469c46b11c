// The letters of a font file, measured and drawn by FreeType.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/text/glyph_sheet.h"

namespace host {

/// Lengths are in ems. Letters are white in an outline of ink, so that a tint colours only their insides.
class Typeface {
 public:
  struct Look {
    /// Added between letters, to make room for their outlines.
    float tracking;
    float outline;
    /// How much thicker the outline is below.
    float shadow;
    Color ink;
  };

  struct Glyph {
    /// Null for a letter with no shape.
    const Texture* sheet = nullptr;
    Rect uv;
    /// From the pen, which runs half way up the capitals.
    Rect bounds;
  };

  /// Throws for a file that is no font.
  Typeface(const std::string& file, const Look& look);
  ~Typeface();

  float Advance(char32_t character, bool bold);
  /// The letter drawn for an em of so many pixels. Each size asked for takes up room for good.
  const Glyph& GetGlyph(char32_t character, bool bold, int pixelsPerEm);

 private:
  struct Face;

  /// Takes the letter's place on a sheet at once, and has it drawn there on another thread.
  Glyph MakeGlyph(char32_t character, bool bold, int pixelsPerEm);

  std::unique_ptr<Face> face;
  Look look;
  float capHeight;
  std::unordered_map<char32_t, float> advances;
  std::unordered_map<std::uint64_t, Glyph> glyphs;
  /// Most letters are plain ASCII: theirs are found by their code, as hashing each letter of each text cost more than
  /// laying it out. A letter's advance in ems, and its glyphs for each size asked for, bold after plain.
  static constexpr char32_t kAscii = 128;
  std::array<std::optional<float>, kAscii> asciiAdvances;
  struct AsciiGlyphs {
    int pixelsPerEm;
    std::array<const Glyph*, 2 * kAscii> glyphs{};
  };
  std::vector<std::unique_ptr<AsciiGlyphs>> asciiGlyphs;
  std::vector<Ref<GlyphSheet>> sheets;
};

}  // namespace host
