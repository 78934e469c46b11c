#include "tutorial/model/tutorial_step.h"

#include "domain/constants/constants.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"

TutorialStep& TutorialStep::complete() {
  completed = true;
  return *this;
}

TutorialStep& TutorialStep::setCurrentPhase(int phase) {
  currentPhase = phase;
  return *this;
}

TutorialStep& TutorialStep::playTutorialSequence() {
  if (!MDomainCache::player->isWhiteBelt()) return *this;
  // TODO(net): MPlayerPrefs::SetTutorialStep with CONSTANTS::TUTORIAL_VERSION, "_" and the name joined
  return *this;
}

void TutorialStep::Describe(Fields& fields) {
  BaseObject::Describe(fields);
  fields("name", name);
  fields("completed", completed);
  fields.WriteOnly("currentPhase", currentPhase);
}
