/*
 * Splits text and returns changed copies of words, leaving the caller's strings untouched.
 */
#include "catalog/words.h"

#include <cctype>

namespace standin {

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starting with one empty piece makes empty text give one piece, and "a--b" give "a", "" and
  // "b".
  std::vector<std::string> pieces(1);
  for (const char letter : text) {
    if (letter == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += letter;
    }
  }
  return pieces;
}

std::string Capitalized(std::string word) {
  // `at` throws on an empty word.
  word.at(0) = std::toupper(word.at(0));
  return word;
}

std::string Replaced(std::string text, char from, char to) {
  std::ranges::replace(text, from, to);
  return text;
}

}  // namespace standin
