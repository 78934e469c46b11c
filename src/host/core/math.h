// Vectors, colours and the arithmetic that goes with them.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string_view>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// A colour in bytes, its alpha not multiplied in.
struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  /// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> FromHex(std::string_view text);

  /// From levels that are each limited to 0..255.
  static Color FromBytes(int r, int g, int b, int a = 255);

  bool operator==(const Color&) const = default;
};

/// An upright rectangle, y up.
struct Rect {
  Vec2 min{};
  Vec2 max{};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }

  bool operator==(const Rect&) const = default;
};

/// Limits a value to 0..1. What is not a number counts as 0.
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

/// The value a fraction of the way between two others, the fraction limited to 0..1.
constexpr float Lerp(float from, float to, float fraction) { return from + (to - from) * Clamp01(fraction); }

/// The whole part of a number. Out of range it gives the nearest end, and for what is not a number 0.
int TruncateToInt(double value);

/// The nearest whole number, a half going to the even neighbour; otherwise like `TruncateToInt`.
int RoundToInt(double value);

/// These stop at the ends of the range instead of overflowing, for numbers that come from outside.
inline int ClampedSum(int a, int b) { return TruncateToInt(double(a) + b); }
inline int ClampedDifference(int a, int b) { return TruncateToInt(double(a) - b); }

/// The whole part of a level, limited to a colour's byte.
std::uint8_t ToByte(double level);
