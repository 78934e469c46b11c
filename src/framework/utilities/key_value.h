// A named value, such as a parameter of an analytics event.
#pragma once

#include <fmt/format.h>

#include <string>
#include <variant>

struct MRecord {
  std::string ValueText() const {
    return std::visit([](const auto& value) { return fmt::to_string(value); }, Value);
  }

  std::string ToString() const { return "Key: " + Key + " Value: " + ValueText(); }

  std::string Key;
  std::variant<std::string, int, float, double> Value;
};
