// What follows one challenge through a bout.
#pragma once

#include "framework/events/scriptable_event.h"

class ChallengeOnTournament;
class PPlayer;

/// A panel of challenges, as its checkers see it. `i` is the row.
class IMChallengeUI {
 public:
  virtual ~IMChallengeUI() = default;

  /// The points that the player has received.
  virtual IMChallengeUI& UpdateFullRecieve(int i, int borderL) = 0;
  /// Both scores.
  virtual IMChallengeUI& UpdateScoreDifference(int i, int borderL, int borderR) = 0;
  /// The perfect blocks or the hits so far.
  virtual IMChallengeUI& UpdateFullPerfect(int i, int borderL) = 0;
};

/// Reads the fighters' counters into the challenge and its row.
class EVENT_CHALLENGE_CHECKER final : public AMScriptableEvent {
 public:
  EVENT_CHALLENGE_CHECKER(const Ref<IMChallengeUI>& challengeUI, Ref<ChallengeOnTournament> challenge,
                          const Ref<PPlayer>& playerL, const Ref<PPlayer>& playerR, int typeToUpdate);

  /// A stopped checker still checks when it is executed.
  void Stop() { stop = true; }

 private:
  void ScriptedEvent() override { WaitForCheck(); }
  void WaitForCheck();
  void CheckCount(int count);

  bool stop = false;
  WeakRef<IMChallengeUI> challengeUI;
  Ref<ChallengeOnTournament> challenge;
  WeakRef<PPlayer> playerL;
  WeakRef<PPlayer> playerR;
  /// The challenge's row.
  int typeToUpdate;
};
