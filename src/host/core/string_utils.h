// Working with UTF-8 texts. Nothing here depends on the locale.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace strings {

/// The characters of a text. A malformed byte becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

/// The length in characters.
int Length(std::string_view text);
/// The first `count` characters, or all when there are fewer.
std::string Left(std::string_view text, int count);

/// These change and compare the case of ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// The text with a capital first letter.
std::string Capitalized(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

bool Contains(std::string_view text, std::string_view part);
bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> words);

/// The pieces between separators, empty ones included; there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
/// One of those pieces, or an empty text when there are too few.
std::string Piece(std::string_view text, char separator, int index);

/// A number in its shortest form that reads back the same: "3", "1.5".
std::string FromNumber(int value);
std::string FromNumber(long value);
std::string FromNumber(float value);
std::string FromNumber(double value);

/// The number that a whole text spells, if it does.
std::optional<int> ToInt(std::string_view text);
std::optional<long> ToLong(std::string_view text);
std::optional<double> ToDouble(std::string_view text);

}  // namespace strings
