// The messages that the item commands float over the screen.
#pragma once

#include <string>

#include "framework/hooks.h"
#include "framework/widgets/popups/screen_message.h"

namespace item_messages {

/// What a failed use or equip says, in the middle of the screen.
inline void Say(const std::string& text, int size = 50, float x = 0, float y = 0) {
  FrameworkHooks::screenMessage()->ShowMessage(text, size, x, y);
}

/// The messages are laid out on the screen, not on a page: an x of a page's place, such as −1128, is off it.
inline void SaySuccess(const std::string& text) { Say(text, 90); }

constexpr const char* kAllEquipped = "ALL EQUIPED";
constexpr const char* kAlreadyEquipped = "ALREADY EQUIPED";
constexpr const char* kMaxLevel = "That item is max level!";
constexpr const char* kNotEnoughCards = "Not enough cards!";

/// Where an upgrade's refusal shows, beside the item info's card.
constexpr float kUpgradeX = -176;
constexpr float kUpgradeY = -71;

}  // namespace item_messages
