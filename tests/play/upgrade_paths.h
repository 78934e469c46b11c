// Where the taps of an upgrade land: the move's screen, its element panel and the offer of missing particles.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace upgrade_paths {

inline constexpr const char* kCard = "AbilityMiddleScreen/abilityCard/card";
inline constexpr const char* kUpgrade = "enchantContainer/Upgrade/middleRoot/button";
inline constexpr const char* kBuy = "PMissingParticles/bg/buy/middleRoot/button";
inline constexpr const char* kWatch = "PMissingParticles/bg/watchAd/middleRoot/button";
inline constexpr const char* kConfirm = "Convert/frame/Confirm/middleRoot/button";
inline constexpr const char* kBlockUpgrade = "PBlockInfo/frame/Use/middleRoot/button";
/// From the tap on the upgrade button to the end of its show.
inline constexpr float kUpgradeShow = 4.9f;

/// The element panel's gem of "fire", "water", "wind" or "earth".
inline std::string GemOf(std::string_view element) {
  std::string gem = "abilities/ab" + std::string(element);
  gem[12] = char(std::toupper(gem[12]));
  return gem;
}

}  // namespace upgrade_paths
