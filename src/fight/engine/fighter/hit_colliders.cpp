/*
 * Turns contacts between boxes into blocks, hits and fouls. A limb that enters a head or body box
 * is either blocked or goes through ResolveCollision, which stops both fighters, and then
 * AfterCollision, which scores at once or waits for the rest of a combination. The edge has its
 * own path, which ends in a foul. Each collider ignores contacts until Initialize has bound its
 * fighters.
 */
#include "fight/engine/fighter/hit_colliders.h"

#include "fight/engine/fighter/fighter_controller.h"
#include "host/scene/node.h"
#include "items/model/ability.h"

namespace {

/// The seconds between a point and the move that parts the fighters.
constexpr float kPointSeconds = 0.5f;

}  // namespace

void FighterCollider::Initialize(const Ref<PPlayer>& owner, const Ref<PPlayer>& other) {
  player = owner;
  opponent = other;
  isInitialized = true;
}

void HitCollider::OnTriggerEnter(host::Node& other) {
  if (!isInitialized || !player->CanCollide() || !Accepts(other.Name())) return;
  if (player->Reveal().IsBlocking) {
    // Any block ends the matter here; the check only decides whether it also earns the bonus.
    player->PerfectBlockCheck(opponent.Lock());
    return;
  }
  ResolveCollision();
  AfterCollision();
}

void HitCollider::ResolveCollision() {
  if (player->Reveal().CanIgnoreHit) return;
  // The count must rise before AfterCollision compares it with the ability's combo.
  ++opponent->Reveal().ComboRepeat;
  player->TurnOffParticle();
  PlayHitEffect();
  opponent->SetSharedVelocity(0);
  player->SetUniqueVelocity(0);
  // The struck fighter's collision detection is left on, so that the next hit of a combination can
  // still land.
  for (const WeakRef<PPlayer>& fighter : {player, opponent}) {
    fighter->DisableCanUnlockInput().LockInput().ScoreInputLock().DisableEdgeCollision();
  }
  // Only the first fighter to land a hit can score in an exchange.
  opponent->DisableCollisionDetection();
  player->SetUniqueTimescale(1);
  PlayReaction();
  RevealProperties::SOMEONE_SCORED = true;
}

void HitCollider::AfterCollision() {
  if (player->Reveal().CanIgnoreHit) return;
  RevealProperties& attacker = opponent->Reveal();
  const Ref<Ability> ability = attacker.CurrentAbility;
  // Zero means not worked out yet. Later hits of a combination keep the points that the first one
  // earned at its moment of the animation.
  if (attacker.CurrentPoints == 0) attacker.CurrentPoints = ability->getPoints(opponent->GetCurrentAnimPCT());

  // With a combo of 2, the first hit makes the count 1 and waits, and the second makes it 2 and
  // scores at once. With a combo of 1, the first hit scores.
  if (attacker.ComboRepeat < ability->getCombo()) {
    StartRoutine(iCheckIfAvoidedOne(ability));
  } else {
    ScoreHit(ability);
  }
}

void HitCollider::ScoreHit(const Ref<Ability>& ability) {
  opponent->IncreaseHitsWith(ability->getIdAbility());
  // Both calls are needed, as each routine moves and unlocks only its own fighter.
  player->AfterCollision(opponent.Lock(), 0, kPointSeconds);
  opponent->AfterCollision(player.Lock(), opponent->Reveal().CurrentPoints, kPointSeconds);
}

Routine HitCollider::iCheckIfAvoidedOne(Ref<Ability> ability) {
  co_await WaitUntil([&] { return !opponent->Reveal().IsStriking; });
  // A second hit that scored has switched this off through AfterCollision, so the points are not
  // given twice.
  if (player->CanCollide()) {
    ScoreHit(ability);
  } else {
    // When it is the end of the bout that drops the hit, nothing else would clear its points.
    opponent->Reveal().ForgetHits();
  }
}

bool HeadCollider::Accepts(std::string_view limbBox) const {
  return limbBox == PFighter::kLeftFistBox || limbBox == PFighter::kLeftFootBox || limbBox == PFighter::kRightFootBox;
}

void HeadCollider::PlayHitEffect() { player->ParticleGotHitHead(opponent.Lock()); }

void HeadCollider::PlayReaction() { player->GotHitHead(); }

bool BodyCollider::Accepts(std::string_view limbBox) const {
  return limbBox == PFighter::kRightFistBox || limbBox == PFighter::kRightFootBox;
}

void BodyCollider::PlayHitEffect() { player->ParticleGotHitBody(opponent.Lock()); }

void BodyCollider::PlayReaction() { player->GotHitBody(); }

void EdgeCollider::OnTriggerEnter(host::Node& other) {
  if (!isInitialized || !player->CanHitEdge() || other.Name() != PPlayer::kBodyBox) return;
  const Ref<PPlayer> fouler = player.Lock();
  const Ref<PPlayer> bystander = opponent.Lock();

  fouler->DisableCanUnlockInput().SetUniqueVelocity(0).LockInput();
  bystander->DisableCanUnlockInput().SetSharedVelocity(0).LockInput();
  RevealProperties::SOMEONE_SCORED = true;
  fouler->AfterCollision(bystander, -1, kPointSeconds).PlayFoul().ScoreInputLock();
  bystander->ScoreInputLock().AfterCollision(fouler, 0, kPointSeconds);
  // Keeps the same foul from counting again until iAfterCollision turns the edge back on.
  fouler->DisableEdgeCollision();
}
