// How the scenarios' player of bouts reads the opponent.
#include <functional>

#include "fight/engine/fighter/fighter_controller.h"
#include "fight/presentation/fight_scene.h"
#include "items/model/ability.h"
#include "play/tournament_test.h"

namespace {

/// So far above the level of the starting moves that a perfect block of one stuns the striker for long.
constexpr int kHighBlock = 4;
/// Past the fraction of a plain step after which the counter-puncher holds a strike that would bounce.
constexpr float kLateInTheMove = 0.28f;

/// An opponent who never moves by himself, and blocks high.
void MakeStill(const host::HttpRequest& request, host::HttpResponse& response) {
  if (request.url.find("getai") == std::string::npos) return;
  Json answer = Json::Parse(response.body);
  Json opponent = answer["parram"];
  opponent.Set("dumbLevel", 1).Set("blockLvl", kHighBlock);
  for (const char* weight : {"ponderAgressive", "ponderDangerZone", "ponderInDistance", "ponderPlayerInRange",
                             "ponderPlayerState", "ponderStrongerElement"}) {
    opponent.Set(weight, 0);
  }
  response.body = answer.Set("parram", opponent).Dump();
}

class CounterPuncher : public TournamentTest {
 protected:
  void SetUp() override {
    StartWithMedals("yellow", 0);
    game->Network().tamper = MakeStill;
    Fight("normal_yellow_1");
    Fighter().UntilBoutBegins();
  }

  static PPlayer& Own() { return *SFight::Instance().playerL; }
  static PPlayer& Opponent() { return *SFight::Instance().playerR; }

  /// Sets the opponent going with `move` from afar, and once it is late in its animation, but holds him still, brings
  /// the counter-puncher within reach. Gives whether his next choice was to strike.
  bool StrikesInto(const std::function<void(PPlayer&)>& move) {
    // The opponent's animation is back to its usual pace too, so that his move takes its usual time.
    game->UntilTrue("both are at rest", [] {
      return !Own().Properties().InputLocked && !Opponent().Properties().InputLocked &&
             !Opponent().Reveal().RevealIsAction() && !Opponent().Fighter()->TimeScaleHack();
    });
    const float y = Own().Properties().StartingPosition.y;
    Own().SetUniqueVelocity(0).UpdatePosition(-400, y);
    Opponent().SetUniqueVelocity(0).UpdatePosition(400, y);
    game->Frames();
    move(Opponent());
    game->UntilTrue("the move is late", [] { return Opponent().GetCurrentAnimPCT() >= kLateInTheMove; });
    EXPECT_TRUE(Opponent().Properties().InputLocked) << "the move is over too soon";
    Own().UpdatePosition(Opponent().GetPositionX() - 250, y);
    int choices = 0;
    Fighter().PlayUntil(Aim::Counter, [&] { return choices++ == 1; });
    return Own().Reveal().IsStriking;
  }
};

TEST_F(CounterPuncher, HoldsABouncingStrikeOnlyAtTheEndOfAPlainStep) {
  const float stun = Own().Properties().GetCurrentAbility()->returnStunTime(Opponent().Properties().BlockLvl);
  ASSERT_GE(stun, 0.5f) << "a blocked strike would not stun him for long";

  // Late in a plain step the opponent gets his guard back any moment.
  EXPECT_FALSE(StrikesInto([](PPlayer& opponent) { opponent.AutoForwardDecision(Own()); }));
  // Out of his corner he dashes at the pace he had, and is held until half of the dash is over.
  EXPECT_TRUE(StrikesInto([](PPlayer& opponent) { opponent.SeparateForwardDZ(); }));
}

}  // namespace
