// Opening a chest tap by tap: the first tap opens it, each further one takes the prize shown and turns up the next,
// then comes the summary, and the last tap closes the screen.
#pragma once

#include <functional>

#include "framework/command_kit.h"
#include "host/core/math.h"

class AmServerCallEvent;
class AnimationCondition;
class Chest;
class ChestBase;
class MyChests;
class IMChestStage;
class MEntity;
class PChestRewards;
class PChestSlot;
class PMSChestNew;
class PMSChestReward;
class Reward;

/// While a chest screen or the daily track covers the page, the currency bar above it takes no taps: its way to the
/// shop would move the camera off the screen, with no way back.
void LockCurrencyBar(bool locked);

/// A reload may switch page swiping back on under a screen that covers a page; for as long as the screen is shown,
/// it is switched off again after each reload, and the camera is put back on the screen.
void HoldSwipeWhileShown(Ref<MEntity> screenRoot);

/// Shows a screen that stands on the shop page: at once when that page is up, with no bout, versus screen or other
/// screen over the menus, and else once it is, also after a reload on the way.
void WhenShopPageIsUp(std::function<void()> show);

/// A chest that the shop or a code has granted opens at once on its own screen over the hidden shop, showing the shop's
/// chest of that type.
void OpenGrantedChest(const Ref<Chest>& displayChest, const Ref<Chest>& realChest);

/// The screen of a chest that the shop or a code grants, from the moment it is asked of the server: while the answer is
/// out the shop's chest of that type waits on it with a glow, and a tap does nothing. When the shop's page is not up as
/// the chest is asked for, no screen is built, and the chest opens once it has come, as `OpenGrantedChest` opens it.
class WaitingChest {
 public:
  explicit WaitingChest(Ref<Chest> displayChest);
  /// A chest that never came takes its screen away, and the shop comes back; after a reload, a chest that the server
  /// granted meanwhile opens as it would at start-up.
  ~WaitingChest();
  WaitingChest(const WaitingChest&) = delete;
  WaitingChest& operator=(const WaitingChest&) = delete;

  /// The server's chest has come: its taps go on from here, and the screen is theirs.
  void Open(const Ref<Chest>& realChest);

 private:
  Ref<Chest> displayChest;
  Ref<PMSChestNew> screen;
};

/// At start-up: a bought, redeemed or daily chest that a quit or a kill left with rows still to take opens again on its
/// screen over the shop, its taps going on from the first of those rows.
void ReopenLeftChest();

/// Opens the screen for a slot chest that is opened or has just been paid for.
class EVENT_CHEST_OPEN_END final : public AMScriptableEvent {
 public:
  EVENT_CHEST_OPEN_END(Ref<PChestSlot> chestSlot, Ref<Chest> chest, Ref<AmServerCallEvent> serverCallEvent = nullptr)
      : chestSlot(std::move(chestSlot)), chest(std::move(chest)), serverCallEvent(std::move(serverCallEvent)) {}

 private:
  void ScriptedEvent() override;

  Ref<PChestSlot> chestSlot;
  Ref<Chest> chest;
  Ref<AmServerCallEvent> serverCallEvent;
};

/// The loop that the three opening screens share. The chest's own tap counter is its state.
class AChestTapLoop : public AMScriptableEvent {
 public:
  const Ref<PChestRewards>& Rewards() const { return chestRewards; }

 protected:
  AChestTapLoop(Ref<IMChestStage> stage, Ref<ChestBase> chest, Ref<AmServerCallEvent> eventToWait,
                Ref<AnimationCondition> condition);
  /// The cards, on their own canvas under the stage.
  void BuildRewards(int order);

  void ScriptedEvent() final;
  virtual void BeforeTap() {}
  virtual bool ClearsParticleCorrection() const { return false; }
  virtual void OfferReroll(int /*row*/) {}
  virtual void Summary();
  virtual void Close() = 0;

  /// Starts a free or medal chest's cooldown again, or takes a slot chest out of its queue.
  void RestartOrRemove(bool redrawCooldownSlots);

  Ref<IMChestStage> stage;
  Ref<ChestBase> chest;
  Ref<PChestRewards> chestRewards;
  Ref<AmServerCallEvent> eventToWait;
  Ref<AnimationCondition> condition;
  /// The queues as they were when the chest opened.
  Ref<MyChests> origin;

 private:
  void TakeReward(int row);
  /// Confirms one taken row with the server, without holding up the next tap.
  static Routine iUnlockChestSlot(Ref<ChestBase> chest, int row, Ref<Reward> reward, Ref<AnimationCondition> condition);
};

class EVENT_CHEST_MS_GET_REWARD final : public AChestTapLoop {
 public:
  EVENT_CHEST_MS_GET_REWARD(Ref<PMSChestReward> chestRewardMS, Ref<ChestBase> chest, Ref<AmServerCallEvent> eventToWait,
                            bool isTutorialChest);

 private:
  bool ClearsParticleCorrection() const override { return true; }
  void OfferReroll(int row) override;
  void Summary() override;
  void Close() override;

  bool isTutorialChest;
  Vec3 cameraPos;
  /// One for the process, so one such screen at a time.
  static Ref<AnimationCondition> animationCondition();
};

/// For a bought or redeemed chest, on the shop page.
class EVENT_CHEST_MS_GET_REWARD_NEW final : public AChestTapLoop {
 public:
  EVENT_CHEST_MS_GET_REWARD_NEW(Ref<PMSChestNew> pmsChest, Ref<ChestBase> chest, Ref<AmServerCallEvent> eventToWait);

 private:
  void BeforeTap() override;
  void Close() override;

  static Ref<AnimationCondition> Condition();
};

/// For the chest of a daily reward, above the daily screen, which restores the page when it closes.
class EVENT_CHEST_MS_GET_REWARD_DAILY final : public AChestTapLoop {
 public:
  EVENT_CHEST_MS_GET_REWARD_DAILY(Ref<PMSChestNew> pmsChest, Ref<ChestBase> chest, Ref<AmServerCallEvent> eventToWait);

 private:
  void Close() override;

  static Ref<AnimationCondition> Condition();
};
