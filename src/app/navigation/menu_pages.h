// Where the camera stands on each of the three menu pages, which lie side by side in one world.
#pragma once

inline constexpr float kCustomizationPageX = -1120;
inline constexpr float kMainPageX = 0;
inline constexpr float kShopPageX = 1168;
