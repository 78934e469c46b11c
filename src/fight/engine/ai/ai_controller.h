// The mind of the computer's fighter.
#pragma once

#include <string_view>

#include "host/scene/behaviour.h"

class PAi;
class PPlayer;

/// Every frame it makes up its mind, and a loop carries that out whenever the fighter is free. An ordinary opponent
/// weighs six factors; a boss dances in and out of reach and blocks at the last moment.
class AIController final : public host::Behaviour {
 public:
  enum class Decision { Back, Forward, Nothing };

  /// All controllers share these two. The second lets a boss make a new plan.
  static inline Decision NEXT_DECISION = Decision::Back;
  static inline bool FIRST_INIT = true;

  /// Copies the weights from the record and starts a decision loop.
  void Initialize(Ref<PAi> adapter, Ref<PPlayer> player);
  /// Stops all loops and plans. The behaviour stays.
  void DestroySelf();
  /// Starts a decision loop, beside any that is running.
  void ReviveSelf();

  void SetDumbLvl(int value) { dumbLvl = value; }
  /// Takes the weights of "easy", "hard" or "boss". Any other word changes nothing.
  void CheckTestDifficulty(std::string_view difficulty);
  void HardCommand();
  void BossCommand();

  bool AiInRange() const;
  /// A greater guess takes the player's reach to be shorter.
  bool PlayerInRange(float wildGuess) const;
  /// Whether the player has been marked as away. Asking starts the watch that marks him; no decision asks.
  bool PlayerIsAfk();

  bool TutorialAiDumb = false;

 private:
  /// The guess that is right about the player's reach.
  static constexpr float kTrueGuess = 10;

  void Update() override;
  void EasyCommand();
  Routine MakeDecision();
  Routine iWatchForAfk();

  /// The factors of the weighted decision. A positive one pulls back and a negative one forward.
  void CalculateOutput();
  float AgressiveMode(int level);
  float DangerZoneDec() const;
  float AiInRangeDec() const;
  float OpponentState() const;
  float StrongerElement() const;
  float PlayerInRangeDec() const;

  // The boss, in ai_controller_boss.cpp.
  void Boss();
  Routine iBossDanger();
  Routine iBoss();
  Routine iAnswerStrike();
  Routine iGoForward();
  Routine iGoBack();
  void Dance();
  bool HasOpening() const;
  bool IsFaster() const;
  bool IsDefending() const;
  bool DanceIsOver() const;

  Ref<PAi> AI;
  Ref<PPlayer> opponent;
  bool isInitialzed = false;
  int randomBackForth = 0;
  /// The steps of the dance since the boss last made a real move.
  int danceCounter = 0;
  /// 0 for a boss.
  int dumbLvl = 0;
  float ponderPlayerState = 0;
  float ponderDangerZone = 0;
  float ponderAgressive = 0;
  float ponderInDistance = 0;
  float ponderStrongerElement = 0;
  float ponderPlayerInRange = 0;
  /// The seconds between being free and acting.
  float timeToWait = 0;
  bool shouldCheckAfk = true;
};
