// The advice that is shown while a fight loads and after a loss.
#pragma once

#include <array>
#include <string>

#include "host/core/ref.h"

// Each text exists twice: as a constant that can be used by its name, and as a string in the array
// that the random draw reads. Every object builds its own array. A new tip therefore needs a
// constant, a higher `kCount` and an entry in the array.
class Tips final : public Shared {
 public:
  // Sets both the size of the array and the bound of the draw, so the two cannot drift apart.
  static constexpr int kCount = 17;

  // The texts stand whole, as the players read them.
  // clang-format off
  static constexpr const char* tip0 = "<color=#ff0>Tip:</color> <color=#00ABFFFF>water</color> has advantage over <color=#FF8E00FF>fire</color>";
  // With the tips on either side this closes a circle: water beats fire, fire beats wind, wind
  // beats water. A change to one of the three has to fit the other two.
  static constexpr const char* tip1 = "<color=#ff0>Tip:</color> <color=#00FF17FF>wind</color> has advantage over <color=#00ABFFFF>water</color>";
  static constexpr const char* tip2 = "<color=#ff0>Tip:</color> <color=#FF8E00FF>fire</color> has advantage over <color=#00FF17FF>wind</color>";
  static constexpr const char* tip3 = "<color=#ff0>Tip:</color> upgrade your <color=#BABABAFF>block</color> with <color=#BABABAFF>rocks</color>";
  static constexpr const char* tip4 = "<color=#ff0>Tip:</color> higher <color=#00FFFFFF>block lvl</color> - longer <color=#00FFFFFF>stun</color> time";
  static constexpr const char* tip5 = "<color=#ff0>Tip:</color> well timed <color=#00FFFFFF>block</color> gives you <color=#00FFFFFF>counter attack</color> oportunity";
  // This tip and the next two give the points for a strike as plain text: 1, 2 and 3. They are not
  // tied to the scoring, so they have to be edited by hand when it changes.
  static constexpr const char* tip6 = "<color=#ff0>Tip:</color> <color=#ff0>hand punches</color> are worth 1 point";
  static constexpr const char* tip7 = "<color=#ff0>Tip:</color> <color=#ff0>kicks</color> in the <color=#ff0>body</color> are worth <color=#ff0>2 points</color>";
  static constexpr const char* tip8 = "<color=#ff0>Tip:</color> <color=#ff0>kicks</color> in the <color=#ff0>head</color> are worth <color=#ff0>3 points</color>";
  static constexpr const char* tip9 = "<color=#ff0>Tip:</color> hand punches are <color=#ff0>faster</color> but have <color=#ff0>short range</color>";
  static constexpr const char* tip10 = "<color=#ff0>Tip:</color> kicks are <color=#ff0>slower</color> but have <color=#ff0>higher range</color>";
  static constexpr const char* tip11 = "<color=#ff0>Tip:</color> if you <color=#ff0>exit</color> the map you <color=#ff0>lose 1 point</color>";
  static constexpr const char* tip12 = "<color=#ff0>Tip:</color> <color=#ff0>fire</color> upgraded past certain lvl can trigger <color=#ff0>Ashi Barai</color>";
  static constexpr const char* tip13 = "<color=#ff0>Tip:</color> if you have a lot of <color=#ff0>bonus elixirs</color> it's best to play <color=#ff0>surival tournament</color>";
  static constexpr const char* tip14 = "<color=#ff0>Tip:</color> you <color=#ff0>win</color> if you have <color=#ff0>more points</color> and <color=#ff0>timer reaches 0</color>";
  // The 8 is written out here, and `kDecisiveLead` in the challenge rows holds the same number.
  // Change them together.
  static constexpr const char* tip15 = "<color=#ff0>Tip:</color> you can <color=#ff0>win faster</color> if you have <color=#ff0>8 points more</color> then your opponent";
  static constexpr const char* tip16 = "<color=#ff0>Tip:</color> to execute strike you <color=#ff0>must be in range(distance)</color>";
  // clang-format on

  /// One of the texts, each as likely as the others. They carry colour tags.
  std::string GetRandom() const;

 private:
  // More entries than `kCount` do not compile, but fewer do: the rest would be empty strings,
  // which the draw could still pick.
  std::array<std::string, kCount> tips{tip0, tip1,  tip2,  tip3,  tip4,  tip5,  tip6,  tip7, tip8,
                                       tip9, tip10, tip11, tip12, tip13, tip14, tip15, tip16};
};
