// How a request is turned down.
#pragma once

#include <stdexcept>
#include <string>

#include "catalog/words.h"

namespace standin {

/// Ends a request with a message for the player. Nothing that the request changed is kept.
class Refusal : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

inline void Require(bool condition, const std::string& message) {
  if (!condition) throw Refusal(message);
}

/// The row with that id; `what` names its kind in the refusal.
template <typename Rows>
auto& Lookup(Rows& rows, std::string_view id, const std::string& what) {
  auto* row = FindById(rows, id);
  Require(row != nullptr, "Unknown " + what + ": " + std::string(id));
  return *row;
}

}  // namespace standin
