// A chest that is won in a fight and waits in a slot of the main page.
#pragma once

#include <cstdint>
#include <string>

#include "chests/model/chest_base.h"
#include "framework/entities/font_id.h"

/// It waits, then opens over time or at once for keys or diamonds. Two chests are equal when they share a slot.
class Chest final : public ChestBase {
 public:
  Chest() = default;
  /// A chest that is only shown, as on a shop card or in an empty slot.
  explicit Chest(const std::string& type);
  Chest(const std::string& slotId, std::string type, std::string description, std::string icon, int duration,
        std::string belt, RewardList rewards);

  bool Equals(const Ref<const BaseObject>& other) const override;

  int getDuration() const { return duration; }
  const std::string& getBelt() const { return belt; }
  bool isActive() const { return active; }
  bool isFinished() const { return finished; }
  bool isOpened() const { return opened; }
  Chest& setFinished(bool value);
  Chest& setOpened(bool value);
  Chest& setTimeLeft(int value);

  /// The whole duration until the opening has started.
  int getTimeLeft();
  /// Finishes a timed opening whose time has run out.
  Chest& refresh();
  Chest& startChestChanneling();
  Chest& openChest();
  Chest& reduceTime(int bonus);

  int getSlotSizeByType() const;
  /// The diamonds, or the keys, that open it at once.
  int returnUnlockAmount() const;
  int returnUnlockAmountKey() const;
  static int returnUnlockAmountKey(std::string_view type);
  bool isUpgradeable() const;

  static std::string getFirstWoodId() { return "wood_1"; }
  bool isFirstWood() const { return id == getFirstWoodId(); }
  bool isFirstSilver() const { return id == "silver_1"; }
  bool isTutorialChest() const;
  bool isNewBelt() const;

  /// The sprite of its slot's button.
  std::string getChestState() const;
  std::string GetOfferOpenText();
  std::string GetUnlockEarlyText() const;
  std::string getChestDefinition() const;
  FontID returnShopFontByType() const;
  std::string getTitleShopChests() const;
  Color getColorShopChests() const;
  std::string getDescription() const;
  /// Both are an x, a y and a scale.
  Vec3 getMainMenuTransform() const;
  Vec3 getWinScreenProperties() const;
  /// Both throw for a slot that is not on the main page.
  float getPosition() const;
  float getActionPosition() const;

 private:
  void Describe(Fields& fields) override;

  bool active = false;
  bool finished = false;
  int duration = 0;
  std::int64_t timeStarted = 0;
  int timeLeft = 0;
  bool opened = false;
  std::string belt;
};
