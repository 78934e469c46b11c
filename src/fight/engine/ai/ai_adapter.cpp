/*
 * Passes on the AI controller's questions and orders: weights come from the record in _ai, element
 * checks from conflictResolver, and the rest goes to the fighter in ai. No pointer is checked
 * here, so a caller sets the record with SetSharedData, the fighter with SetAI and then the
 * opponent with SetConflictResolver before using the calls that rely on them. Setters and orders
 * return the adapter, so they can be chained.
 */
#include "fight/engine/ai/ai_adapter.h"

#include "fight/engine/fighter/conflict_resolver.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/model/ai.h"

PAi& PAi::SetSharedData(const Ref<BaseObject>& sharedData) {
  _ai = sharedData.To<Ai>();
  return *this;
}

PAi& PAi::SetAI(Ref<PPlayer> fighter) {
  ai = std::move(fighter);
  return *this;
}

// Needs SetAI first, because the resolver is built from the fighter held at this moment. A later
// SetAI does not rebuild it, so call this again after changing the fighter or the opponent.
PAi& PAi::SetConflictResolver(Opponent opponent) {
  conflictResolver = New<ConflictResolver>(ai, opponent);
  return *this;
}

RevealProperties& PAi::Reveal() const { return ai->Reveal(); }

int PAi::getDumbLvl() const { return _ai->getDumbLevel(); }
float PAi::getTimeToWait() const { return float(_ai->getTimeToWait()); }
float PAi::getPonderAgressive() const { return float(_ai->getPonderAgressive()); }
float PAi::getPonderDangerZone() const { return float(_ai->getPonderDangerZone()); }
float PAi::getPonderInDistance() const { return float(_ai->getPonderInDistance()); }
float PAi::getPonderPlayerInRange() const { return float(_ai->getPonderPlayerInRange()); }
float PAi::getPonderPlayerState() const { return float(_ai->getPonderPlayerState()); }
float PAi::getPonderStrongerElement() const { return float(_ai->getPonderStrongerElement()); }

bool PAi::WindVSWater() const { return conflictResolver->ConditionWindVsWater(); }
bool PAi::WindVSFire() const { return conflictResolver->ConditionWindVSFire(); }
bool PAi::WaterVSWind() const { return conflictResolver->ConditionWaterVSWind(); }
bool PAi::WaterVSFire() const { return conflictResolver->ConditionWaterVSFire(); }
bool PAi::FireVSWind() const { return conflictResolver->ConditionFireVSWind(); }
bool PAi::FireVSNone() const { return conflictResolver->ConditionFireVSNone(); }
bool PAi::FireVSWater() const { return conflictResolver->ConditionFireVSWater(); }

float PAi::DistanceToOther(Opponent opponent) const { return ai->DistanceToOtherPlayer(opponent); }
bool PAi::StrikingDistance(Opponent opponent) const { return ai->StrikingDistance(opponent); }
// The boss compares this with the player's own ReturnAbTime and takes the greater value for the
// faster strike.
float PAi::GetCurrentStrikeSpeed() const { return ai->ReturnAbTime(); }

bool PAi::GetAgressive() const { return ai->GetAgressive(); }
bool PAi::GetCanBecomeAgressive() const { return ai->GetCanBecomeAgressive(); }
bool PAi::GetCanMirror() const { return ai->GetCanMirror(); }

PAi& PAi::PlayDevil() { return After(ai->PlayDevil()); }
PAi& PAi::StopDevil() { return After(ai->StopDevil()); }
PAi& PAi::AutoForwardDecision(Opponent opponent) { return After(ai->AutoForwardDecision(opponent)); }
PAi& PAi::AutoBackwardDecision(Opponent opponent) { return After(ai->AutoBackwardDecision(opponent)); }
PAi& PAi::SetPerfectBlock(Opponent opponent) { return After(ai->PerfectBlock(opponent)); }

PAi& PAi::SetCanBecomeAgressive(bool value) {
  ai->SetCanBecomeAgressive(value);
  return *this;
}

// The limit is handed on as a whole number and the fraction is dropped: a weight of 2.7 sets a
// limit of 2, and 0.7 sets 0.
PAi& PAi::SetAgressiveLimit(float ponderAgressive) {
  ai->SetAgressiveLimit(TruncateToInt(ponderAgressive));
  return *this;
}

PAi& PAi::ControlsForwardDecision(Opponent opponent) {
  ai->Forward_AI(opponent);
  return *this;
}

PAi& PAi::ControlsBackwardDecision(Opponent opponent) {
  ai->Backward_AI(opponent);
  return *this;
}

PAi& PAi::ControlsForward(Opponent opponent) {
  ai->Forward_Right_Player(opponent);
  return *this;
}

PAi& PAi::ControlsBackward(Opponent opponent) {
  ai->Backward_Right_Player(opponent);
  return *this;
}
