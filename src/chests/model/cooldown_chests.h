// The chests that come back some time after they were taken: free chests and medal chests.
#pragma once

#include <cstdint>
#include <string>

#include "chests/model/chest_base.h"
#include "domain/model/item_collection.h"

class CooldownChest : public ChestBase {
 public:
  int getDuration() const { return duration; }

 protected:
  CooldownChest() = default;
  CooldownChest(const std::string& slotId, std::string type, std::string description, std::string icon, int duration,
                RewardList rewards);

  void Describe(Fields& fields) override;

  void refreshCooldown();
  /// Fills the first slots with the given rewards and starts the cooldown again.
  void restart(std::string_view element, const RewardList& newRewards);
  /// How much of the cooldown had passed at the last refresh, from 0 to 1.
  float getCooldownFill() const;

  int duration = 0;
  /// When it was last taken.
  std::int64_t lastFreeChest = 0;
  int timeLeft = 0;
};

class ChestFree final : public CooldownChest {
 public:
  ChestFree() = default;
  /// It can be taken at once.
  ChestFree(const std::string& slotId, std::string type, std::string description, std::string icon, RewardList rewards);

  ChestFree& refreshFreeChest();
  ChestFree& restartFreeChest(std::string_view element, const RewardList& newRewards);
  int getTimeLeft() { return refreshFreeChest().timeLeft; }
  bool canGetFreeChest() { return getTimeLeft() <= 0; }
  float getFillAmount() const { return getCooldownFill(); }
};

/// Besides its cooldown it waits for medals.
class ChestMedal final : public CooldownChest {
 public:
  /// Asks `getFillAmount` for the cooldown instead of the medals.
  static constexpr int kCooldownFill = -1;

  ChestMedal() = default;
  ChestMedal(const std::string& slotId, std::string type, std::string description, std::string icon,
             RewardList rewards);

  ChestMedal& refreshMedalChest();
  ChestMedal& restartMedalChest(std::string_view element, const RewardList& newRewards);
  /// As of the last refresh.
  int getTimeLeft() const { return timeLeft; }
  /// Whether the cooldown is over.
  bool canOpenMedalChest() { return refreshMedalChest().timeLeft <= 0; }
  bool canGetMedalChest(int medals) { return canOpenMedalChest() && medals >= medalBorder; }
  int getMedalBorder() const { return medalBorder; }
  float getFillAmount(int medalsForMedalChest);

  bool isTutorial() const { return id == "1_medal"; }
  bool isOpened() const { return opened; }
  ChestMedal& open();

 private:
  void Describe(Fields& fields) override;

  int medalBorder = 0;
  bool opened = false;
};

class FreeChests final : public ItemCollection<ChestFree> {
 public:
  using ItemCollection::ItemCollection;

  FreeChests& refresh();
  FreeChests& sortByTimeLeft(bool descending);
  /// Wood and gift chests do not count.
  int getCountOfAvaiable() const;
};

class MedalChests final : public ItemCollection<ChestMedal> {
 public:
  using ItemCollection::ItemCollection;

  MedalChests& refresh();
  /// While any chest is opened, it only moves the opened ones to the front.
  MedalChests& sortByTimeLeft(bool biggerToSmaller);
  /// How many cooldowns are over.
  int getCountOfAvaiable() const;
  bool canGetMedalChest() const { return getCountOfAvaiable() > 0; }
  /// Whether the player also has the medals for one of those.
  bool canGetAndOpenMedalChest() const;
  bool noTutorialChests() const;
};
