#include "play/bout_player.h"

#include <algorithm>
#include <stdexcept>

#include "drive/driver.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "host/render/screen.h"
#include "host/scene/frame_time.h"
#include "items/model/ability.h"
#include "progression/model/tournament_challenge.h"

namespace {

constexpr int kPatienceFrames = 60 * 300;
/// What a match that is over shows.
constexpr const char* kEndScreen = "EndScreen";
/// A block that starts when this much of a strike has passed is in time, and mostly perfect.
constexpr float kBlockAt = 0.22f;
/// Beyond this distance the game takes an opponent for no threat, even one who strikes with a long move that reaches
/// further: a backward tap steps back instead of blocking.
constexpr float kSafeDistance = 360;
/// How long the counter-puncher waits in reach for the opponent's blow before he strikes first.
constexpr int kCounterPatienceFrames = 60;
/// A strike that starts this close lands before a late block.
constexpr float kCloseBy = 260;
/// The most that one strike scores.
constexpr int kMostPoints = 3;
/// A strike that a guard far above its level blocks stuns the striker for this long or longer, which gives the
/// opponent a free blow; the counter-puncher does not strike into such a guard while it can come up in time.
constexpr float kRiskedStunSeconds = 0.5f;
/// Before such a strike he waits this many times as long for the opponent to strike first.
constexpr int kBouncingPatience = 4;
/// A plain step gives the stepping fighter his guard back when this share of its length has passed at the pace that
/// his animation had as he took it. The animation speeds up to the step's pace meanwhile, so by then this much of it
/// has played if it ran at that pace already, and a little over a third if it came from rest: from here on the step
/// may end at any frame. Only a plain step forward is taken at this pace: a boosted dash is faster, and the dash out of
/// his corner keeps the pace he had, and both hold him for longer.
constexpr float kPlainStepGuardAt = 0.26f;
constexpr float kPlainStepPace = 1.6f;
/// Closing in slower than this as a frame ends, the fighters come less than a unit closer in the next physics step,
/// unless a speed changes within it, while a strike's reach is a few units shorter than the reach that he judges by.
/// A glide that eases off never comes quite to 0.
constexpr float kClosingSpeed = 50;

}  // namespace

BoutPlayer::BoutPlayer(Driver& game, Ref<PPlayer> own, Ref<PPlayer> opponent)
    : game(game), own(std::move(own)), opponent(std::move(opponent)) {}

BoutPlayer& BoutPlayer::Pursue(const Tournament& tournament) {
  const auto* const challenges = dynamic_cast<const TournamentWithChallenges*>(&tournament);
  if (!challenges) return *this;
  for (const Ref<ChallengeOnTournament>& challenge : challenges->getCurrentChallenge()) {
    if (challenge->challenge_isPerfectBlock()) perfectBlocksWanted = challenge->getCount();
    if (challenge->challenge_isHitWith())
      hitsWanted.emplace_back(challenge->challenge_toHitWithId(), challenge->getCount());
  }
  return *this;
}

bool BoutPlayer::Play(Aim aim) {
  UntilBoutBegins();
  PlayUntil(aim, [this] { return IsOver(); });
  // A tie goes on to a golden point, unless the rules end the match there, as a challenge failed early does.
  while (own->Reveal().Score == opponent->Reveal().Score && UntilBoutBeginsOrMatchEnds()) {
    PlayUntil(aim, [this] { return IsOver(); });
  }
  return own->Reveal().Score > opponent->Reveal().Score;
}

void BoutPlayer::UntilBoutBegins() {
  if (!UntilBoutBeginsOrMatchEnds(false)) throw std::logic_error("The match ended unseen");
}

bool BoutPlayer::UntilBoutBeginsOrMatchEnds(bool canEnd) {
  return UntilBoutBeginsUnless([&] { return canEnd && game.Find(kEndScreen); });
}

bool BoutPlayer::UntilBoutBeginsUnless(const std::function<bool()>& stop) {
  for (int frame = 0; !IsFree() || !own->CanCollide(); ++frame) {
    if (stop()) return false;
    if (frame > kPatienceFrames) throw std::runtime_error("The bout never began");
    const bool lessonWaits = host::time::Scale() == 0 || (frame % 30 == 0 && game.Find("infoBox"));
    Make(lessonWaits ? Move::Backward : Move::Wait);
  }
  return true;
}

void BoutPlayer::PlayUntil(Aim aim, const std::function<bool()>& done) {
  for (int frame = 0; !done(); ++frame) {
    if (frame > kPatienceFrames) throw std::runtime_error("The bout never ended");
    if (!IsFree()) {
      Make(Move::Wait);
    } else if (aim == Aim::Rhythm) {
      Make(ChooseInRhythm());
    } else if (aim == Aim::Counter) {
      Make(ChooseToCounter());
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
  return CanStepInHarmlessly(own, opponent) ? Move::Forward : Move::Wait;
}

BoutPlayer::Move BoutPlayer::ChooseToCounter() {
  const RevealProperties& other = opponent->Reveal();
  const bool inReach = own->StrikingDistance(opponent);
  const int lead = own->Reveal().Score - other.Score;
  const bool queuesWanted = IsWanted(own->Properties().GetCurrentAbility()->getIdAbility());
  // A lead beyond the border ends the bout, so with tasks left he scores only while it stays short of it.
  const bool mayScore = !HasTasksLeft() || lead + kMostPoints <= own->Properties().ScoreDifference || queuesWanted;
  // A stunned opponent can neither strike nor block, though his blocked strike may still be playing out.
  if (opponent->Properties().Stunned && mayScore) return Move::Forward;
  if (other.IsStriking) {
    // Farther off a backward tap would step back: ground given to a strike that has yet to reach him only takes him
    // towards his edge, so he waits until it comes close enough to block.
    if (own->DistanceToOtherPlayer(opponent) > kSafeDistance && !other.EnhanceDistance) return Move::Wait;
    // At his edge a block would carry him over it, a foul: he strikes back instead.
    if (own->Reveal().DangerZone && inReach && mayScore) return Move::Forward;
    const bool isUrgent = own->DistanceToOtherPlayer(opponent) < kCloseBy;
    return isUrgent || opponent->GetCurrentAnimPCT() >= kBlockAt ? Move::Backward : Move::Wait;
  }
  if (!mayScore) {
    // A strike into his guard brings a wanted move up without scoring.
    const bool isGuarded = other.IsBlocking || other.IsGoingBackward;
    return !hitsWanted.empty() && inReach && isGuarded ? Move::Forward : Move::Wait;
  }
  const bool isBusy = opponent->Properties().InputLocked && !other.IsBlocking && !other.IsGoingBackward;
  if (own->Reveal().EnhanceDistance && isBusy) return Move::Forward;
  const bool bounces = WouldBounce();
  // Busy with a step, he cannot block a strike in time, unless the step is about to give him his guard back: then a
  // strike that would bounce off it waits.
  if (inReach && other.IsGoingForward && isBusy && !(bounces && StepEnds())) return Move::Forward;
  // Near his own edge he steps out, or strikes his way out unless the strike would bounce, as a foul waits behind him.
  if (own->Reveal().DangerZone && !own->Reveal().EnhanceDistance && !(inReach && bounces)) return Move::Forward;
  if (!inReach || ++patience < kCounterPatienceFrames * (bounces ? kBouncingPatience : 1)) return Move::Wait;
  patience = 0;
  return other.IsBlocking || other.IsGoingBackward ? Move::Wait : Move::Forward;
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

bool BoutPlayer::WouldBounce() const {
  return own->Properties().GetCurrentAbility()->returnStunTime(opponent->Properties().BlockLvl) >= kRiskedStunSeconds;
}

bool BoutPlayer::StepEnds() const {
  const PlayerProperties& other = opponent->Properties();
  return other.SharedTimescale == kPlainStepPace && opponent->GetCurrentAnimPCT() >= kPlainStepGuardAt;
}

bool BoutPlayer::HasTasksLeft() const {
  if (own->GetPerfectBlocks() < perfectBlocksWanted) return true;
  return std::ranges::any_of(hitsWanted,
                             [&](const auto& wanted) { return own->GetHitsWith(wanted.first) < wanted.second; });
}

bool BoutPlayer::IsWanted(const std::string& move) const {
  return std::ranges::any_of(
      hitsWanted, [&](const auto& wanted) { return wanted.first == move && own->GetHitsWith(move) < wanted.second; });
}

bool BoutPlayer::IsOver() const { return own->Properties().EndFightInput; }

bool CanStepInHarmlessly(const Ref<PPlayer>& own, const Ref<PPlayer>& opponent) {
  const bool isFar = own->DistanceToOtherPlayer(opponent) > kSafeDistance && !own->StrikingDistance(opponent);
  const bool closingIn = own->GetRBVelocityWithDirection() + opponent->GetRBVelocityWithDirection() > kClosingSpeed;
  // An opponent who has only just set off has yet to pick up speed. A strike of his may also be answered at once.
  const bool comesOn = opponent->Reveal().IsGoingForward || opponent->Reveal().IsStriking;
  return isFar && !closingIn && !comesOn && !own->Reveal().EnhanceDistance;
}
