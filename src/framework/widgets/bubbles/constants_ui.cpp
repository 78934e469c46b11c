/*
 * Holds the fixed set of bubbles and the lookups that turn a chest slot, a stat or a kind of
 * tournament into one of them. The entries are built once, while the program's statics are set up,
 * and a lookup hands out the shared entry itself, not a copy. Code that runs from another file's
 * static setup can't count on them being there yet. The ids must stay distinct, because
 * `PIPELINE_BUBBLE_INFO_SHOW` skips the redraw when the id equals the last one it showed.
 */
#include "framework/widgets/bubbles/constants_ui.h"

namespace {

/// The bubbles of the kinds of tournament are always shown beside an object, and never here.
constexpr Vec2 kBesideObject{354, 96};

Ref<BubbleInfo> Bubble(int id, Vec2 position, Vec2 pivot, const char* icon) {
  return New<BubbleInfo>(id, position, pivot, icon);
}

}  // namespace

// With this pivot the point 72% across and 16% up the picture sits at (43, -393), so most of the
// picture reaches up and to the left of it.
const Ref<BubbleInfo> CONSTANTS_UI::BUBBLE_INFO_KEYS = Bubble(0, {43, -393}, {0.72, 0.16}, "Bubble_info_Keys");
const Ref<BubbleInfo> CONSTANTS_UI::BUBBLE_INFO_PARTICLES =
    Bubble(1, {-269, 855}, {0.345, 0.88}, "Bubble_Info_Particles");
// The four chests share one height and go from left to right in slot order. The last has its pivot
// at 0.75 across, so its picture reaches left where the others reach right.
const Ref<BubbleInfo> CONSTANTS_UI::BUBBLE_INFO_CHEST_SILVER =
    Bubble(2, {-376, -649}, {0.285, 0.11}, "Bubble_Info_Silver");
const Ref<BubbleInfo> CONSTANTS_UI::BUBBLE_INFO_CHEST_GOLD = Bubble(3, {-107, -649}, {0.294, 0.11}, "Bubble_Info_Gold");
const Ref<BubbleInfo> CONSTANTS_UI::BUBBLE_INFO_CHEST_EPIC = Bubble(4, {142, -649}, {0.29, 0.11}, "Bubble_Info_Ruby");
const Ref<BubbleInfo> CONSTANTS_UI::BUBBLE_INFO_CHEST_LEGENDARY =
    Bubble(5, {406, -649}, {0.75, 0.11}, "Bubble_info_Emerald");
const Ref<BubbleInfo> CONSTANTS_UI::BUBBLE_INFO_MEDAL = Bubble(6, {183, 722}, {0.725, 0.94}, "Bubble_Info_Medals");
const Ref<BubbleInfo> CONSTANTS_UI::BUBBLE_INFO_FIRE = Bubble(7, {-318, 227}, {0.31, 0.1}, "Bubble_Info_Fire");
const Ref<BubbleInfo> CONSTANTS_UI::BUBBLE_INFO_WIND = Bubble(8, {-354, 96}, {0.325, 0.14}, "Bubble_Info_Wind");
const Ref<BubbleInfo> CONSTANTS_UI::BUBBLE_INFO_WATER = Bubble(9, {318, 227}, {0.68, 0.15}, "Bubble_Info_Water");
const Ref<BubbleInfo> CONSTANTS_UI::BUBBLE_INFO_EARTH = Bubble(10, {354, 96}, {0.705, 0.15}, "Bubble_Info_Earth");
// From here on only the pivot and icon count beside an object, since `Update(Vec2)` never reads
// the position. Pivots of 0.85 and more make the picture hang below its point.
const Ref<BubbleInfo> CONSTANTS_UI::BUBBLE_INFO_NORMAL = Bubble(11, kBesideObject, {0.27, 0.85}, "Bubble_Info_NORMAL");
const Ref<BubbleInfo> CONSTANTS_UI::BUBBLE_INFO_BOSS = Bubble(12, kBesideObject, {0.704, 0.85}, "Bubble_Info_BOSS");
const Ref<BubbleInfo> CONSTANTS_UI::BUBBLE_INFO_ELEMENT =
    Bubble(13, kBesideObject, {0.5, 0.91}, "Bubble_Info_ELEMENT_all");
const Ref<BubbleInfo> CONSTANTS_UI::BUBBLE_INFO_CHALLENGE =
    Bubble(14, kBesideObject, {0.5, 0.89}, "Bubble_Info_CHALLENGE");
const Ref<BubbleInfo> CONSTANTS_UI::BUBBLE_INFO_SURVIVAL =
    Bubble(15, kBesideObject, {0.5, 0.85}, "Bubble_Info_SURVIVAL");
const Ref<BubbleInfo> CONSTANTS_UI::BUBBLE_INFO_TUTORIAL =
    Bubble(16, kBesideObject, {0.24, 0.9}, "Bubble_Info_TUTORIAL");
const Ref<BubbleInfo> CONSTANTS_UI::BUBBLE_INFO_GOLDEN_PROGRESS =
    Bubble(17, kBesideObject, {0.27, 0.91}, "Bubble_Info_GOLDEN_PROGRESS");
const Ref<BubbleInfo> CONSTANTS_UI::BUBBLE_INFO_GOLDEN_ENDLESS =
    Bubble(18, kBesideObject, {0.5, 0.91}, "Bubble_Info_GOLDEN_ENDLESS");

// Slot n gives the bubble with id n + 2, so slot 3 gives id 5. A negative slot, or one from 4 up,
// gives an empty result, which must be caught before a show command, as those read the bubble
// first.
Ref<BubbleInfo> CONSTANTS_UI::GetBubbleInfoChest(int slot) {
  if (slot == 0) return BUBBLE_INFO_CHEST_SILVER;
  if (slot == 1) return BUBBLE_INFO_CHEST_GOLD;
  if (slot == 2) return BUBBLE_INFO_CHEST_EPIC;
  if (slot == 3) return BUBBLE_INFO_CHEST_LEGENDARY;
  return nullptr;
}

Ref<BubbleInfo> CONSTANTS_UI::GetBubbleInfoStat(std::string_view statName) {
  if (statName == "fire") return BUBBLE_INFO_FIRE;
  if (statName == "water") return BUBBLE_INFO_WATER;
  if (statName == "wind") return BUBBLE_INFO_WIND;
  if (statName == "earth") return BUBBLE_INFO_EARTH;
  return nullptr;
}

// The match is exact, case included: "ELEMENT_all" finds its bubble, "ELEMENT" does not.
Ref<BubbleInfo> CONSTANTS_UI::GetBubbleInfoTournament(std::string_view tournamentType) {
  if (tournamentType == "NORMAL") return BUBBLE_INFO_NORMAL;
  if (tournamentType == "BOSS") return BUBBLE_INFO_BOSS;
  if (tournamentType == "ELEMENT_all") return BUBBLE_INFO_ELEMENT;
  if (tournamentType == "CHALLENGE") return BUBBLE_INFO_CHALLENGE;
  if (tournamentType == "SURVIVAL") return BUBBLE_INFO_SURVIVAL;
  if (tournamentType == "TUTORIAL") return BUBBLE_INFO_TUTORIAL;
  if (tournamentType == "GOLDEN_ENDLESS") return BUBBLE_INFO_GOLDEN_ENDLESS;
  if (tournamentType == "GOLDEN_PROGRESS") return BUBBLE_INFO_GOLDEN_PROGRESS;
  return nullptr;
}
