#include "play/bout_player.h"

#include <stdexcept>

#include "drive/driver.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "host/render/screen.h"
#include "host/scene/frame_time.h"

namespace {

constexpr int kPatienceFrames = 60 * 300;
/// A block that starts when this much of a strike has passed is in time, and mostly perfect.
constexpr float kBlockAt = 0.22f;
/// From further away, an opponent does not strike.
constexpr float kSafeDistance = 360;

}  // namespace

BoutPlayer::BoutPlayer(Driver& game, Ref<PPlayer> own, Ref<PPlayer> opponent)
    : game(game), own(std::move(own)), opponent(std::move(opponent)) {}

bool BoutPlayer::Play(Aim aim) {
  do {
    UntilBoutBegins();
    PlayUntil(aim, [this] { return IsOver(); });
  } while (own->Reveal().Score == opponent->Reveal().Score);
  return own->Reveal().Score > opponent->Reveal().Score;
}

void BoutPlayer::UntilBoutBegins() {
  for (int frame = 0; !IsFree() || !own->CanCollide(); ++frame) {
    if (frame > kPatienceFrames) throw std::runtime_error("The bout never began");
    const bool lessonWaits = host::time::Scale() == 0 || (frame % 30 == 0 && game.Find("infoBox"));
    Make(lessonWaits ? Move::Backward : Move::Wait);
  }
}

void BoutPlayer::PlayUntil(Aim aim, const std::function<bool()>& done) {
  for (int frame = 0; !done(); ++frame) {
    if (frame > kPatienceFrames) throw std::runtime_error("The bout never ended");
    if (!IsFree()) {
      Make(Move::Wait);
    } else if (aim == Aim::Rhythm) {
      Make(ChooseInRhythm());
    } else {
      Make(aim == Aim::Win ? ChooseToWin() : ChooseToLose());
    }
  }
}

BoutPlayer::Move BoutPlayer::ChooseToWin() const {
  const RevealProperties& other = opponent->Reveal();
  if (own->Reveal().EnhanceDistance) return Move::Forward;
  if (other.IsStriking) return opponent->GetCurrentAnimPCT() >= kBlockAt ? Move::Backward : Move::Wait;
  if (!own->StrikingDistance(opponent)) return Move::Forward;
  return other.IsBlocking || other.IsGoingBackward ? Move::Wait : Move::Forward;
}

BoutPlayer::Move BoutPlayer::ChooseToLose() const {
  const bool isFar = own->DistanceToOtherPlayer(opponent) > kSafeDistance && !own->StrikingDistance(opponent);
  return isFar && !own->Reveal().EnhanceDistance ? Move::Forward : Move::Wait;
}

BoutPlayer::Move BoutPlayer::ChooseInRhythm() {
  constexpr int kBeat = 4;
  return ++taps % kBeat == 0 ? Move::Backward : Move::Forward;
}

void BoutPlayer::Make(Move move) {
  if (move == Move::Wait) return game.Frames();
  const Vec2 place(move == Move::Forward ? 0.75f : 0.25f, 0.7f);
  game.Tap(place * Vec2(host::screen::Size()));
}

bool BoutPlayer::IsFree() const {
  const PlayerProperties& state = own->Properties();
  return !state.InputLocked && !state.ScoreInputLocked && !state.Stunned && !IsOver() &&
         !RevealProperties::SOMEONE_SCORED;
}

bool BoutPlayer::IsOver() const { return own->Properties().EndFightInput; }
