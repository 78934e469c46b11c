#include "fight/model/tips.h"

#include "host/core/random.h"

namespace {

constexpr const char* kLead = "<color=#ff0>Tip:</color> ";

constexpr const char* kTips[] = {
    "<color=#00ABFFFF>water</color> has advantage over <color=#FF8E00FF>fire</color>",
    "<color=#00FF17FF>wind</color> has advantage over <color=#00ABFFFF>water</color>",
    "<color=#FF8E00FF>fire</color> has advantage over <color=#00FF17FF>wind</color>",
    "upgrade your <color=#BABABAFF>block</color> with <color=#BABABAFF>rocks</color>",
    "higher <color=#00FFFFFF>block lvl</color> - longer <color=#00FFFFFF>stun</color> time",
    "well timed <color=#00FFFFFF>block</color> gives you <color=#00FFFFFF>counter attack</color> oportunity",
    "<color=#ff0>hand punches</color> are worth 1 point",
    "<color=#ff0>kicks</color> in the <color=#ff0>body</color> are worth <color=#ff0>2 points</color>",
    "<color=#ff0>kicks</color> in the <color=#ff0>head</color> are worth <color=#ff0>3 points</color>",
    "hand punches are <color=#ff0>faster</color> but have <color=#ff0>short range</color>",
    "kicks are <color=#ff0>slower</color> but have <color=#ff0>higher range</color>",
    "if you <color=#ff0>exit</color> the map you <color=#ff0>lose 1 point</color>",
    "<color=#ff0>fire</color> upgraded past certain lvl can trigger <color=#ff0>Ashi Barai</color>",
    "if you have a lot of <color=#ff0>bonus elixirs</color> it's best to play <color=#ff0>surival tournament</color>",
    "you <color=#ff0>win</color> if you have <color=#ff0>more points</color> and <color=#ff0>timer reaches 0</color>",
    "you can <color=#ff0>win faster</color> if you have <color=#ff0>8 points more</color> then your opponent",
    "to execute strike you <color=#ff0>must be in range(distance)</color>",
};

}  // namespace

std::string Tips::GetRandom() const { return std::string(kLead) + kTips[host::random::Below(0, std::ssize(kTips))]; }
