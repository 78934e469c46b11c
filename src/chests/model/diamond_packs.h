// The six sizes in which the shop sells diamonds.
#pragma once

#include <array>

#include "domain/constants/translation_defaults.h"
#include "host/core/math.h"

struct DiamondPack {
  int size;
  const char* title;
  int titleFontSize;
  /// The x, y and scale of its icon on a shop card.
  Vec3 iconTransform;
};

inline const std::array<DiamondPack, 6> kDiamondPacks{{
    {80, TranslationDefaults::lblDiamond80, 30, {0, 0, 0.9f}},
    {500, TranslationDefaults::lblDiamond500, 27, {-7, 0, 0.72f}},
    {1200, TranslationDefaults::lblDiamond1200, 27, {-8, -19, 0.65f}},
    {2500, TranslationDefaults::lblDiamond2500, 30, {-6, -9, 0.73f}},
    {6500, TranslationDefaults::lblDiamond6500, 30, {-5, 2, 0.76f}},
    {14000, TranslationDefaults::lblDiamond14000, 30, {-2, -33, 0.9f}},
}};

/// The position of the smallest pack that holds so many diamonds; -1 when even the largest does not.
inline int SmallestDiamondPackFor(int diamonds) {
  for (int i = 0; i < std::ssize(kDiamondPacks); ++i) {
    if (diamonds <= kDiamondPacks[i].size) return i;
  }
  return -1;
}
