/*
 * Turns UTF-8 into code points and back, and does the case, splitting and number work directly on
 * bytes. Length and Left go through Decode, so they count characters rather than bytes. The case
 * functions share two ASCII letter maps, which leave the bytes of longer characters as they are,
 * and the To functions for numbers share one strict parser. Nothing is kept between calls.
 */
#include "host/core/string_utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace strings {
namespace {

constexpr char32_t kReplacement = 0xfffd;

/// Takes the first character off a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
  const unsigned char lead = text.front();
  // The leading ones of the first byte give the length: none for ASCII, one for a stray
  // continuation byte, two to four for a longer character. That byte is already off the text on
  // every return, so Decode's loop always ends.
  const int length = std::countl_one(lead);
  text.remove_prefix(1);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t character = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks a sequence stays in the text and starts the next character: E2 82 41
    // gives U+FFFD, then "A".
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
    character = (character << 6) | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  const bool isSurrogate = character >= 0xd800 && character <= 0xdfff;
  return isSurrogate || character > 0x10ffff ? kReplacement : character;
}

char Lower(char letter) { return letter >= 'A' && letter <= 'Z' ? char(letter - 'A' + 'a') : letter; }

char Upper(char letter) { return letter >= 'a' && letter <= 'z' ? char(letter - 'a' + 'A') : letter; }

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // The whole text must be used up, so "12a" gives nothing, as do an empty text and a number out
  // of range.
  return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

}  // namespace

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  // No more characters than bytes.
  characters.reserve(text.size());
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    const int tail = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // For U+20AC the tail is 2, and the low byte of 0xff << 5 is E0; with the top bits, 2, the
    // lead becomes E2, and 82 AC follow.
    const int leadBits = tail == 0 ? 0 : 0xff << (7 - tail);
    text += char(leadBits | (character >> (6 * tail)));
    for (int i = tail - 1; i >= 0; --i) text += char(0x80 | ((character >> (6 * i)) & 0x3f));
  }
  return text;
}

int Length(std::string_view text) { return int(Decode(text).size()); }

// A negative count would turn into a huge unsigned one and keep everything, so it is raised to 0.
std::string Left(std::string_view text, int count) { return Encode(Decode(text).substr(0, std::max(count, 0))); }

std::string ToLower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), Lower);
  return lower;
}

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  std::ranges::transform(upper, upper.begin(), Upper);
  return upper;
}

std::string Capitalized(std::string_view text) {
  return text.empty() ? "" : ToUpper(text.substr(0, 1)).append(text.substr(1));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> words) {
  return std::ranges::find(words, text) != words.end();
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    pieces.emplace_back(text.substr(start, end == text.npos ? text.npos : end - start));
    if (end == text.npos) return pieces;
    // After a separator at the very end, start equals the size, which substr still allows, so "a,"
    // gives "a" and "".
    start = end + 1;
  }
}

std::string Piece(std::string_view text, char separator, int index) {
  // Only the one piece is made, as names of several parts are taken apart by the hundred while a screen is built.
  if (index < 0) return "";
  std::size_t start = 0;
  // Steps over `index` separators; for "a,b" and 2 the second search fails.
  for (int passed = 0; passed < index; ++passed) {
    const std::size_t end = text.find(separator, start);
    if (end == text.npos) return "";
    start = end + 1;
  }
  const std::size_t end = text.find(separator, start);
  return std::string(text.substr(start, end == text.npos ? text.npos : end - start));
}

std::string FromNumber(int value) { return fmt::to_string(value); }
std::string FromNumber(long value) { return fmt::to_string(value); }
std::string FromNumber(float value) { return fmt::to_string(value); }
std::string FromNumber(double value) { return fmt::to_string(value); }

std::optional<int> ToInt(std::string_view text) { return Parse<int>(text); }
std::optional<long> ToLong(std::string_view text) { return Parse<long>(text); }

std::optional<double> ToDouble(std::string_view text) {
  const std::optional<double> value = Parse<double>(text);
  // from_chars also reads "inf" and "nan", which are turned away here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace strings
