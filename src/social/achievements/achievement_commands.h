// Completing the player's achievements, and claiming their rewards.
#pragma once

#include <string>

#include "framework/command_kit.h"

class Ability;
class KAchievement;
class PAchievement;
class SERVER_EVENT_GET_MY_ACHIEVEMENTS;

/// Run after every upgrade of a move: upgrading a starter move completes an achievement.
class EVENT_ABILITY_ENCHANT_ACHIEVEMENT final : public AMScriptableEvent {
 public:
  explicit EVENT_ABILITY_ENCHANT_ACHIEVEMENT(Ref<Ability> ability) : ability(std::move(ability)) {}

 private:
  void ScriptedEvent() override;

  Ref<Ability> ability;
};

/// Loads the achievements first when the cache has none.
class EVENT_ACHIEVEMENT_COMPLETE final : public AMScriptableEvent {
 public:
  explicit EVENT_ACHIEVEMENT_COMPLETE(std::string googleAchivementId)
      : googleAchivementId(std::move(googleAchivementId)) {}

 private:
  void ScriptedEvent() override;
  static Routine iCheckAfterLoad(Ref<SERVER_EVENT_GET_MY_ACHIEVEMENTS> loader, std::string id);

  std::string googleAchivementId;
};

/// Completes the achievement, unless it is unknown or complete already.
class EVENT_ACHIEVEMENT_MODEL_CHECK_UPDATE final : public AMScriptableEvent {
 public:
  explicit EVENT_ACHIEVEMENT_MODEL_CHECK_UPDATE(std::string achievementId) : achievementId(std::move(achievementId)) {}

 private:
  void ScriptedEvent() override;

  std::string achievementId;
};

/// Pays the reward at once and has the server confirm. A claimed achievement pays nothing more.
class EVENT_CLAIM_ACHIEVEMENT_REWARD final : public AMScriptableEvent {
 public:
  EVENT_CLAIM_ACHIEVEMENT_REWARD(Ref<KAchievement> achievement, Ref<PAchievement> pAchievement)
      : achievement(std::move(achievement)), pAchievement(std::move(pAchievement)) {}

 private:
  void ScriptedEvent() override;

  Ref<KAchievement> achievement;
  Ref<PAchievement> pAchievement;
};
