/*
 * Gathers what sets one chest type apart, such as prices, slot count, texts, colours and
 * placements, in one constant table with a lookup by type. Chest and ChestBase ask it on every
 * call and store none of it, so a change to a row reaches existing chests too. A new type needs a
 * row here, or it silently gets the defaults.
 */
#include "chests/model/chest_traits.h"

#include <algorithm>

#include "chests/model/constants_chests.h"
#include "domain/constants/translation_defaults.h"

namespace {

// Answers for types that have no row, with every field at its default.
const ChestTraits kOtherType;

// Fields left out keep their defaults, so silver, for example, sets keys but no diamond price,
// while gold sets 20 diamonds. The designated fields must follow the order in which ChestTraits
// declares them, or the table does not compile. Types must stay unique, because the lookup stops
// at the first match.
const ChestTraits kTypes[] = {
    {.type = CONSTANTS_CHESTS::WOOD, .screenColor = {113, 58, 0}, .onWinScreen = {21, -95, 2.56f}},
    {.type = CONSTANTS_CHESTS::GIFT, .screenColor = {255, 87, 47}},
    {.type = CONSTANTS_CHESTS::SILVER,
     .rewardSlots = 4,
     .keys = CONSTANTS_CHESTS::SILVER_CHEST_KEYS,
     .title = "Silver Chest",
     .definition = TranslationDefaults::lblSilverDef,
     .screenColor = {126, 126, 126},
     .inMainMenu = {6, -71, 0.45f},
     .onWinScreen = {30, -120, 2.56f}},
    {.type = CONSTANTS_CHESTS::GOLD,
     .rewardSlots = 4,
     .diamonds = 20,
     .keys = CONSTANTS_CHESTS::GOLD_CHEST_KEYS,
     .title = "Gold Chest",
     .definition = TranslationDefaults::lblGoldDef,
     .screenColor = {173, 173, 43},
     .shopFont = FontID::YELLOW,
     .inMainMenu = {12, -79, 0.45f},
     .onWinScreen = {8, -157, 2.3f}},
    {.type = CONSTANTS_CHESTS::EPIC,
     .rewardSlots = 4,
     .diamonds = 30,
     .keys = CONSTANTS_CHESTS::EPIC_CHEST_KEYS,
     .title = "Ruby Chest",
     .definition = TranslationDefaults::lblEpicDef,
     .screenColor = {158, 34, 34},
     .shopFont = FontID::RED,
     .inMainMenu = {3, -77, 0.45f},
     .onWinScreen = {8, -119, 2.56f}},
    {.type = CONSTANTS_CHESTS::LEGENDARY,
     .rewardSlots = 4,
     .diamonds = 40,
     .keys = 4,
     .title = "Emerald Chest",
     .definition = TranslationDefaults::lblLegendaryDef,
     .screenColor = {81, 180, 139},
     .shopFont = FontID::BLUE,
     .inMainMenu = {6, -83, 0.48f},
     .onWinScreen = {30, -157, 2.4f}},
    {.type = CONSTANTS_CHESTS::SAMURAI,
     .rewardSlots = 8,
     .screenColor = {111, 129, 216},
     .shopTitle = "Ancient Samurai",
     .shopColor = {113, 91, 233},
     .shopDescription =
         "Long ago in a distant land, there was a lonley samurai. The legend says he had a magical sword that could "
         "cut anything, even the stone from which this chest was made, or so they say..."},
    {.type = CONSTANTS_CHESTS::SAKURA,
     .rewardSlots = 8,
     .screenColor = {189, 97, 153},
     .shopTitle = "Magical Sakura",
     .shopColor = {246, 74, 119},
     .shopDescription = "Why, hello there traveler. Oh, don't be surprised. After all, I am a magical item... You came "
                        "searching for power, that's alright... Many tried but...\nYou think can handle it?"},
    {.type = CONSTANTS_CHESTS::DRAGON,
     .rewardSlots = 8,
     .screenColor = {19, 51, 45},
     .shopTitle = "Legendary Dragon",
     .shopColor = {163, 163, 113},
     .shopDescription = "I saw someone put some balls inside and... if I am not mistaken, they should grant you a wish "
                        "when you collect all of them. Would you mind opening it? I really wanna see!"},
};

}  // namespace

// Never fails: the result refers to a row or to kOtherType, both of which live as long as the
// process, so callers may keep the reference.
const ChestTraits& ChestTraits::Of(std::string_view type) {
  // Matches the whole word exactly, so a type with a suffix finds no row unless the caller cuts it
  // off first.
  const auto found = std::ranges::find(kTypes, type, &ChestTraits::type);
  return found == std::end(kTypes) ? kOtherType : *found;
}
