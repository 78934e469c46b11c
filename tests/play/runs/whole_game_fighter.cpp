#include "play/runs/whole_game_fighter.h"

#include <stdexcept>

#include "domain/domain_cache.h"
#include "drive/driver.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/model/ai.h"
#include "host/render/screen.h"
#include "host/scene/frame_time.h"
#include "play/bout_player.h"

namespace {

/// A bout that ends only on a lead of eight points may take many minutes between even fighters.
constexpr int kPatienceFrames = 60 * 1200;
/// A bout without a clock that has gone on this long is one where pressing on gets nowhere.
constexpr int kChangeOfHeartFrames = 60 * 180;
/// A boss's match is over once either side has won this many rounds.
constexpr int kBossRounds = 2;
/// A block that starts when this much of a strike has passed is in time, and mostly perfect.
constexpr float kBlockAt = 0.22f;
/// A boss's strikes are faster, and a block must start sooner for them.
constexpr float kBlockBossAt = 0.12f;
/// Where the patient fighter stands and waits: beyond it he steps in, so that the boss has something to come at.
constexpr float kHoldDistance = 420;

}  // namespace

WholeGameFighter::WholeGameFighter(Driver& game, Ref<PPlayer> own, Ref<PPlayer> opponent)
    : game(game),
      own(std::move(own)),
      opponent(std::move(opponent)),
      patient(MDomainCache::currentAi && MDomainCache::currentAi->getDumbLevel() == 0) {}

bool WholeGameFighter::PlayBout(bool toWin) {
  while (true) {
    PlayOn(toWin);
    if (own->Reveal().Score != opponent->Reveal().Score) return own->Reveal().Score > opponent->Reveal().Score;
    // A tie goes on to a golden point, unless a failed challenge has ended the match.
    for (int frame = 0; !(IsFree() && own->CanCollide()); ++frame) {
      if (game.Find("EndScreen/MainMenu")) return false;
      if (frame > kPatienceFrames) throw std::runtime_error("Neither a golden point nor the end came");
      game.Frames();
    }
  }
}

bool WholeGameFighter::PlayBossMatch(bool toWin) {
  while (own->Reveal().RoundWins < kBossRounds && opponent->Reveal().RoundWins < kBossRounds) {
    // A round's scores are cleared as soon as it is counted, so it is the count that tells who won it.
    const int counted = Rounds();
    while (Rounds() == counted) {
      PlayOn(toWin);
      // Until the round is counted, or a golden point frees the fighters again.
      for (int frame = 0; Rounds() == counted && !(IsFree() && own->CanCollide()); ++frame) {
        if (frame > kPatienceFrames) throw std::runtime_error("The round was never counted");
        game.Frames();
      }
    }
  }
  return own->Reveal().RoundWins == kBossRounds;
}

void WholeGameFighter::PlayOn(bool toWin) {
  UntilBoutBegins();
  for (int frame = 0; !IsOver(); ++frame) {
    if (frame > kPatienceFrames) throw std::runtime_error("The bout never ended");
    if (!IsFree()) {
      Make(Move::Wait);
    } else if (!toWin) {
      Make(ChooseToLose());
    } else {
      // A bout that has gone on for minutes calls for another way.
      Make(patient || frame > kChangeOfHeartFrames ? ChooseToWait() : ChooseToWin());
    }
  }
}

int WholeGameFighter::Rounds() const { return own->Reveal().RoundWins + opponent->Reveal().RoundWins; }

void WholeGameFighter::UntilBoutBegins() {
  for (int frame = 0; !IsFree() || !own->CanCollide(); ++frame) {
    if (frame > kPatienceFrames) throw std::runtime_error("The bout never began");
    const bool lessonWaits = host::time::Scale() == 0 || (frame % 30 == 0 && game.Find("infoBox"));
    Make(lessonWaits ? Move::Backward : Move::Wait);
  }
}

WholeGameFighter::Move WholeGameFighter::ChooseToWin() const {
  const RevealProperties& other = opponent->Reveal();
  if (own->Reveal().EnhanceDistance) return Move::Forward;
  if (other.IsStriking) return opponent->GetCurrentAnimPCT() >= kBlockAt ? Move::Backward : Move::Wait;
  if (!own->StrikingDistance(opponent)) return Move::Forward;
  return other.IsBlocking || other.IsGoingBackward ? Move::Wait : Move::Forward;
}

WholeGameFighter::Move WholeGameFighter::ChooseToWait() const {
  const RevealProperties& other = opponent->Reveal();
  if (opponent->Properties().Stunned) return Move::Forward;
  // A perfect block stuns only a strike of a level well below the block. Against a higher one, or a strike with a
  // second hit to come, an answer walks into the rest of it: he blocks to its end first.
  if (other.IsStriking) return opponent->GetCurrentAnimPCT() >= kBlockBossAt ? Move::Backward : Move::Wait;
  // After a perfect block his next strike reaches at any distance.
  if (own->Reveal().EnhanceDistance) return Move::Forward;
  if (other.IsBlocking || other.IsGoingBackward) return Move::Wait;
  return own->DistanceToOtherPlayer(opponent) > kHoldDistance ? Move::Forward : Move::Wait;
}

WholeGameFighter::Move WholeGameFighter::ChooseToLose() const {
  return CanStepInHarmlessly(own, opponent) ? Move::Forward : Move::Wait;
}

void WholeGameFighter::Make(Move move) {
  if (move == Move::Wait) return game.Frames();
  const Vec2 place(move == Move::Forward ? 0.75f : 0.25f, 0.7f);
  game.Tap(place * Vec2(host::screen::Size()));
}

bool WholeGameFighter::IsFree() const {
  const PlayerProperties& state = own->Properties();
  return !state.InputLocked && !state.ScoreInputLocked && !state.Stunned && !IsOver() &&
         !RevealProperties::SOMEONE_SCORED;
}

bool WholeGameFighter::IsOver() const { return own->Properties().EndFightInput; }
