/*
 * Reads colours from hexadecimal text and turns doubles into integers, with the limiting to a
 * range done in `TruncateToInt`, on which the other conversions rest.
 */
#include "host/core/math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);

  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value, 16);
  // Refuses an empty text, one with more than 32 bits, and one with anything after the digits.
  if (error != std::errc() || end != text.end()) return std::nullopt;

  const auto byte = [&](int index) { return std::uint8_t(value >> (8 * index)); };
  // For "#f80" the digits f, 8 and 0 become 0xff, 0x88 and 0x00.
  const auto doubled = [&](int index) { return std::uint8_t(((value >> (4 * index)) & 0xf) * 0x11); };
  switch (text.size()) {
    case 3:
      return Color{doubled(2), doubled(1), doubled(0)};
    case 6:
      return Color{byte(2), byte(1), byte(0)};
    case 8:
      return Color{byte(3), byte(2), byte(1), byte(0)};
    default:
      return std::nullopt;
  }
}

int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // Not-a-number is caught first because `clamp` would let it through, and converting it to int is
  // undefined.
  return std::isnan(value) ? 0 : int(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

std::uint8_t ToByte(double level) { return std::uint8_t(std::clamp(TruncateToInt(level), 0, 255)); }

Color Color::FromBytes(int r, int g, int b, int a) { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }
