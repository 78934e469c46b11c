// The table of the bubbles that explain a spot on the screen.
#pragma once

#include <string>
#include <string_view>

#include "host/core/math.h"
#include "host/core/ref.h"

/// A bubble is one picture with its text drawn in.
struct BubbleInfo final : Shared {
  BubbleInfo(int iD, Vec2 position, Vec2 pivot, std::string icon)
      : ID(iD), Position(position), Pivot(pivot), Icon(std::move(icon)) {}

  const int ID;
  /// From the middle of the screen.
  const Vec2 Position;
  /// The point of the picture that lies at the position, in fractions from its lower left corner.
  const Vec2 Pivot;
  const std::string Icon;
};

struct CONSTANTS_UI {
  static const Ref<BubbleInfo> BUBBLE_INFO_KEYS;
  static const Ref<BubbleInfo> BUBBLE_INFO_PARTICLES;
  static const Ref<BubbleInfo> BUBBLE_INFO_CHEST_SILVER;
  static const Ref<BubbleInfo> BUBBLE_INFO_CHEST_GOLD;
  static const Ref<BubbleInfo> BUBBLE_INFO_CHEST_EPIC;
  static const Ref<BubbleInfo> BUBBLE_INFO_CHEST_LEGENDARY;
  static const Ref<BubbleInfo> BUBBLE_INFO_MEDAL;
  static const Ref<BubbleInfo> BUBBLE_INFO_FIRE;
  static const Ref<BubbleInfo> BUBBLE_INFO_WIND;
  static const Ref<BubbleInfo> BUBBLE_INFO_WATER;
  static const Ref<BubbleInfo> BUBBLE_INFO_EARTH;
  static const Ref<BubbleInfo> BUBBLE_INFO_NORMAL;
  static const Ref<BubbleInfo> BUBBLE_INFO_BOSS;
  static const Ref<BubbleInfo> BUBBLE_INFO_ELEMENT;
  static const Ref<BubbleInfo> BUBBLE_INFO_CHALLENGE;
  static const Ref<BubbleInfo> BUBBLE_INFO_SURVIVAL;
  static const Ref<BubbleInfo> BUBBLE_INFO_TUTORIAL;
  static const Ref<BubbleInfo> BUBBLE_INFO_GOLDEN_PROGRESS;
  static const Ref<BubbleInfo> BUBBLE_INFO_GOLDEN_ENDLESS;

  /// Each is empty for a slot or word that has no bubble.
  static Ref<BubbleInfo> GetBubbleInfoChest(int slot);
  static Ref<BubbleInfo> GetBubbleInfoStat(std::string_view statName);
  static Ref<BubbleInfo> GetBubbleInfoTournament(std::string_view tournamentType);
};
