// The fixture of tests that look at the fight scene.
#pragma once

#include <fmt/core.h>

#include "fight/bout_test.h"
#include "fight/presentation/hud/fight_ui.h"
#include "support/node_contents.h"
#include "support/records/reading.h"

class StagedFightTest : public BoutTest {
 protected:
  /// A tournament of the kind `T`, whose letter must begin the id.
  template <class T>
  static Ref<T> MakeTournament(std::string_view id, std::string_view challenges = "[]", std::string_view map = "dojo") {
    return Read<T>(fmt::format(R"({{"id": "{0}", "map": "{2}", "music": "{3}", "aisLevels": ["lvl1"],
                                   "rewards": [{{"name": "valute", "type": "spark", "count": 5}}],
                                   "tournamentMax": 12, "currentChallenge": {1},
                                   "tournamentLevels": [{{"aisLevels": ["lvl1"], "challenges": {1}}}]}})",
                               id, challenges, map, Practice()->getMusic()));
  }

  static SFight& Scene() { return SFight::Instance(); }
  static PFightUI& Hud() { return *Scene().fightUI; }
  static host::Node& OnHud(std::string_view path) { return NodeAt(Hud().Root()->GetNode(), path); }
  static bool HudHas(std::string_view path) { return Hud().Root()->GetNode().Find(path); }

  /// One strike from close in, and time for its marks to appear.
  void Score(Side side) {
    Place(250);
    Forward(side);
    Seconds(2);
  }
};
