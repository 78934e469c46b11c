// How the scenarios' player of bouts reads the opponent.
#include <cstdint>
#include <functional>
#include <utility>

#include "fight/engine/fighter/fighter_controller.h"
#include "fight/presentation/fight_scene.h"
#include "host/scene/frame_time.h"
#include "items/model/ability.h"
#include "play/tournament_test.h"

namespace {

/// So far above the level of the starting moves that a perfect block of one stuns the striker for long.
constexpr int kHighBlock = 4;
/// Past the fraction of a plain step after which the counter-puncher holds a strike that would bounce.
constexpr float kLateInTheMove = 0.28f;
/// What the longest move adds to the usual reach.
constexpr float kFurthestReach = 90;
/// A speed that carries a body more than 4 units in a physics step, even as it eases off.
constexpr float kSlowGlide = 250;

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

/// Changes each move of the fighter that the answer describes.
void EditTheMoves(host::HttpResponse& response, const std::function<void(Json&)>& edit) {
  Json answer = Json::Parse(response.body);
  Json fighter = answer["parram"];
  Json::Array moves = fighter["abilities"].AsArray();
  for (Json& move : moves) edit(move);
  response.body = answer.Set("parram", fighter.Set("abilities", moves)).Dump();
}

/// The player's moves reach as far as the furthest of the catalogue, beyond the distance at which he fears no blow.
void LengthenTheMoves(const host::HttpRequest& request, host::HttpResponse& response) {
  if (request.url.find("player/getmy") == std::string::npos) return;
  EditTheMoves(response, [](Json& move) { move.Set("dynamicDistance", kFurthestReach); });
}

/// The player's moves are of wind and the opponent's of water: a forward request while such a strike comes at him
/// answers it at any distance.
void SetWindAgainstWater(const host::HttpRequest& request, host::HttpResponse& response) {
  const bool isPlayer = request.url.find("player/getmy") != std::string::npos;
  if (!isPlayer && request.url.find("getai") == std::string::npos) return;
  const char* element = isPlayer ? CONSTANTS_ABILITY::TYPE_WIND : CONSTANTS_ABILITY::TYPE_WATER;
  EditTheMoves(response, [element](Json& move) { move.Set("enchantment", element).Set("enchantmentLvl", 1); });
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

/// One who means to lose, with moves of wind that reach far, against an opponent of water who never moves by himself.
class Loser : public CounterPuncher {
 protected:
  void SetUp() override {
    SignUp("yellow");
    Launch();
    game->Network().tamper = [](const host::HttpRequest& request, host::HttpResponse& response) {
      LengthenTheMoves(request, response);
      SetWindAgainstWater(request, response);
      MakeStill(request, response);
    };
    UntilMainMenu();
    Fight("normal_yellow_1");
    Fighter().UntilBoutBegins();
  }

  /// Once both are free, stands them still `distance` apart.
  void StandApart(float distance) {
    game->UntilTrue("both are at rest", [] {
      return !Own().Properties().InputLocked && !Opponent().Properties().InputLocked &&
             !Opponent().Reveal().RevealIsAction() && !Own().Reveal().RevealIsAction() &&
             !Own().Properties().ScoreInputLocked && !RevealProperties::SOMEONE_SCORED;
    });
    Own().SetUniqueVelocity(0).UpdatePosition(-500, Own().Properties().StartingPosition.y);
    Opponent().SetUniqueVelocity(0);
    PlaceOpponent(distance);
    game->Frames();
  }
  /// Moves the opponent, as he goes, until the fighters are `distance` apart.
  static void PlaceOpponent(float distance) {
    const float y = Own().Properties().StartingPosition.y;
    Opponent().UpdatePosition(Own().GetPositionX() + 2 * distance, y);
    const float gap = Own().DistanceToOtherPlayer(SFight::Instance().playerR) - distance;
    Opponent().UpdatePosition(Opponent().GetPositionX() - gap, y);
  }
  static void PlaceJustBeyondReach() {
    float distance = 600;
    while (!Own().StrikingDistance(SFight::Instance().playerR)) PlaceOpponent(--distance);
    PlaceOpponent(distance + 1);
  }
  /// Lets him play for `seconds`, and gives how many times he stepped in.
  int StepsWithin(float seconds) {
    const std::int64_t end = host::time::Frame() + std::int64_t(seconds * host::time::kFramesPerSecond);
    int steps = 0;
    bool stepping = false;
    Fighter().PlayUntil(Aim::Lose, [&] {
      if (Own().Reveal().IsGoingForward && !stepping) ++steps;
      stepping = Own().Reveal().IsGoingForward;
      return host::time::Frame() >= end;
    });
    return steps;
  }
  /// Until the next frame takes a physics step.
  void UntilAStepIsDue() {
    game->UntilTrue("a physics step is due", [] { return host::time::FixedStepFraction() >= 0.5f; });
  }
  /// Gives what his next choice set going.
  const RevealProperties& Chooses() {
    int choices = 0;
    Fighter().PlayUntil(Aim::Lose, [&] { return choices++ == 1; });
    return Own().Reveal();
  }
};

TEST_F(Loser, StepsInOnlyWhileTheFightersAreNotClosingIn) {
  StandApart(600);
  EXPECT_TRUE(Chooses().IsGoingForward) << "he does not step in from afar";

  // Free again once his step is done, he still glides on, and so does the opponent after a step of his own: nothing
  // but their glides brings them closer.
  StandApart(900);
  Own().AutoForwardDecision(SFight::Instance().playerR);
  game->UntilTrue("he is free in his step", [] { return !Own().Properties().InputLocked; });
  ASSERT_GT(Own().GetRBVelocityWithDirection(), 0) << "his step is over";
  Opponent().AutoForwardDecision(SFight::Instance().playerL);
  game->UntilTrue("the opponent is free in his step", [] { return !Opponent().Properties().InputLocked; });
  ASSERT_FALSE(Opponent().Reveal().IsGoingForward) << "the opponent's step goes on";
  // Out of his reach, as far as he can tell, but not once the frame's physics step has brought them closer.
  PlaceJustBeyondReach();
  ASSERT_FALSE(Own().StrikingDistance(SFight::Instance().playerR));
  const RevealProperties& chosen = Chooses();
  EXPECT_FALSE(chosen.IsStriking) << "his step became a strike";
  EXPECT_FALSE(chosen.IsGoingForward);

  // Far slower than a step, the opponent's glide still closes in one physics step the few units by which a strike's
  // reach falls short of the reach that he judges by.
  StandApart(900);
  UntilAStepIsDue();
  PlaceJustBeyondReach();
  Opponent().SetUniqueVelocity(kSlowGlide);
  EXPECT_FALSE(Chooses().IsStriking) << "his step became a strike";
}

TEST_F(Loser, WaitsForAnOpponentWhoHasSetOffTowardsHim) {
  const std::pair<const char*, std::function<void(PPlayer&)>> starts[] = {
      {"a step", [](PPlayer& opponent) { opponent.AutoForwardDecision(SFight::Instance().playerL); }},
      // So far off, only after a perfect block.
      {"a strike from afar",
       [](PPlayer& opponent) {
         opponent.Reveal().EnhanceDistance = true;
         opponent.AutoForwardDecision(SFight::Instance().playerL);
       }},
  };
  for (const auto& [start, sets] : starts) {
    SCOPED_TRACE(start);
    StandApart(600);
    UntilAStepIsDue();
    PlaceJustBeyondReach();
    // His move has begun, but his body has yet to pick up speed.
    sets(Opponent());
    ASSERT_EQ(Opponent().GetRBVelocityWithDirection(), 0);
    const bool strikes = Chooses().IsStriking;
    EXPECT_FALSE(strikes) << "his step became a strike";
    // Where his waiting has brought them, a step would have struck.
    if (!strikes) {
      EXPECT_TRUE(Own().AutoForwardDecision(SFight::Instance().playerR).Reveal().IsStriking);
    }
  }
}

TEST_F(Loser, StepsInAgainOnceHisStepHasRunOut) {
  // The opponent stands still, so that only his own glide brings them closer, and it slows down without end.
  StandApart(900);
  EXPECT_GE(StepsWithin(3), 2) << "he waits for his glide to stop";
}

}  // namespace
