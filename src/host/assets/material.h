// The ways in which a picture is put on the screen.
#pragma once

#include <string>
#include <string_view>

#include "host/core/ref.h"

namespace host {

enum class Blend { Normal, Additive };

/// A JSON file like `{"grey": true}`.
class Material final : public Shared {
 public:
  /// The material at an asset path without extension; empty when it is missing.
  static Ref<Material> Load(std::string_view path);

  const std::string& Name() const { return name; }
  /// Whether it drains all colour.
  bool IsGrey() const { return grey; }

 private:
  std::string name;
  bool grey = false;
};

}  // namespace host
