// Everything that follows from a chest's type.
#pragma once

#include <string_view>

#include "framework/entities/font_id.h"
#include "host/core/math.h"

/// The values given here are those of a type that has none of its own.
struct ChestTraits {
  static const ChestTraits& Of(std::string_view type);

  std::string_view type = "";
  int rewardSlots = 3;
  /// The two prices of opening it at once.
  int diamonds = 10;
  int keys = 1;

  const char* title = "ERROR";
  const char* definition = "";
  Color screenColor{255, 255, 255};
  FontID shopFont = FontID::WHITE;
  /// The x, y and scale of its skeleton.
  Vec3 inMainMenu{6, 71, 0.45f};
  Vec3 onWinScreen{21, -363, 2.3f};

  /// Only the shop's chests have these.
  const char* shopTitle = nullptr;
  Color shopColor{255, 255, 255};
  const char* shopDescription = "";
};
