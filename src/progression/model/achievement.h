// The player's achievements.
#pragma once

#include <optional>
#include <string>

#include "chests/model/reward.h"
#include "framework/entities/font_id.h"

/// What the game services know of an achievement.
struct GameServicesAchievement {
  std::string id;
  std::string name;
  std::string description;
  bool isIncremental = false;
  bool isRevealed = false;
  bool isUnlocked = false;
  int currentSteps = 0;
  int totalSteps = 0;
  std::int64_t lastModified = 0;
  int points = 0;
};

/// Its id is the one that the game services use. While it has no record of theirs, it counts as completed.
class KAchievement final : public BaseObject {
 public:
  KAchievement() = default;
  KAchievement(std::string name, std::string id, bool claimed, Ref<Reward> reward);

  KAchievement& init() { return *this; }
  void attach(GameServicesAchievement record) { gachievement = std::move(record); }

  const std::string& getName() const { return name; }
  Ref<Reward> getReward() const { return reward; }
  bool isClaimed() const { return claimed; }
  /// Also dates it today.
  void claimReward();

  bool isCompleted() const { return !gachievement || gachievement->isUnlocked; }
  std::string getStatus() const;
  FontID getFont() const { return isCompleted() ? FontID::GREEN : FontID::WHITE; }
  /// Its date once it is completed, and until then its steps: "0/1".
  std::string getProgress() const;

  /// These need the game services' record.
  int getCurrentProgress() const { return gachievement.value().isIncremental ? 1 : gachievement->currentSteps; }
  int getTotalProgress() const { return gachievement.value().isIncremental ? 1 : gachievement->totalSteps; }
  const std::string& getDescription() const { return gachievement.value().description; }
  int getPoints() const { return gachievement.value().points; }
  /// Unlocks it, or takes one step of an incremental one.
  void complete();

  /// The points of all that `complete` has unlocked since the start.
  static inline int totalPoints = 0;

 private:
  void Describe(Fields& fields) override;

  std::string name;
  std::string date = "-";
  bool claimed = false;
  Ref<Reward> reward;
  std::optional<GameServicesAchievement> gachievement;
};

class KAchievements final : public ItemCollection<KAchievement> {
 public:
  using ItemCollection::ItemCollection;

  void init();
  /// How many are completed but not claimed.
  int numberOfNew() const;
};
