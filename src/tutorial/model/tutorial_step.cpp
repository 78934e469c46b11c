/*
 * Changes a guided step through setters that return the step itself, so calls can be chained;
 * starting it stores what StoredStep makes of its name in the preferences.
 */
#include "tutorial/model/tutorial_step.h"

#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "tutorial/model/constants_tutorial.h"

TutorialStep& TutorialStep::complete() {
  completed = true;
  return *this;
}

TutorialStep& TutorialStep::setCurrentPhase(int phase) {
  currentPhase = phase;
  return *this;
}

TutorialStep& TutorialStep::playTutorialSequence() {
  // Past the white belt, the stored step stays as it was.
  if (!MDomainCache::player->isWhiteBelt()) return *this;
  MPlayerPrefs::Instance().SetTutorialStep(CONSTANTS_TUTORIAL::StoredStep(name));
  return *this;
}

void TutorialStep::Describe(Fields& fields) {
  BaseObject::Describe(fields);
  fields("name", name);
  fields("completed", completed);
  fields.WriteOnly("currentPhase", currentPhase);
}
