// The guided lessons of the white belt: the resume of the stored step, and what every lesson shares.
#pragma once

#include <string>

#include "framework/command_kit.h"
#include "host/core/scope_exit.h"

class PMask;

/// Executed, it resumes the lesson that the stored step names. It is also the base of the lessons: they share its
/// wait for the dojo, its continue flag and its finish, which points back to FIGHT or ends basic training.
class PIPELINE_TUTORIAL_SEQUENCE : public AMScriptablePipeline {
 public:
  /// The start-up rule: with a step stored, no tutorial chest waiting and fewer than 5 medals, a white belt is guided
  /// on and any other belt forgets the step.
  static void ResumeAtStartUp();
  /// Leaving the lose screen: the same, without asking the belt.
  static void ResumeAfterLoss();

  bool CanContinue() const { return canContinue; }
  /// Returns at once; `complete` ends basic training.
  void FinishStep(bool complete);

 protected:
  Routine iPipeline() override;
  /// The lessons override this, and start the shared one below by its qualified name.
  virtual Routine iPhaseTwo();

  /// Ends once the pointer has gone down, and then up: the tap on what the hand points at, or on anything else.
  static Routine iPressAndRelease();
  /// A new run of the lesson's own phase two; the caller ends its routine right after.
  void RestartPhaseTwo();
  /// The end of the ability, enchant and character lessons: back to the fight step.
  void EndWithFightStep();
  /// Its first half: the fight step stored, and the phase emptied.
  static void StoreFightStep();
  /// The end of the skin and block lessons: basic training is over.
  void EndBasicTraining();

  /// Every routine of the guide holds one: a reload stops them all, with FIGHT locked, so once it is over FIGHT is
  /// unlocked and the start-up rule decides again.
  static ScopeExit ResumeIfReloaded();
  /// The mask, which a player who is no longer a white belt does not have.
  static Ref<PMask> Mask();

  /// What `FinishStep` starts, for routines that hold no lesson.
  static Routine iFinish(bool complete);

  bool canContinue = false;

 private:
  static void EndBasicTrainingNow();
  static void AfterReload();
  static Routine iResumeAfterReload();

  static inline bool resumeQueued = false;
};
