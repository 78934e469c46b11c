// The main page, the middle one of the three.
#pragma once

#include "framework/views/scene.h"
#include "host/scene/handle.h"

class ExitMono;
class MImage;
class PActiveChests;
class PActiveStories;
class PChestSlotFree;
class PChestSlotMedal;
class PGUIPlayer;
class PIPELINE_FOCUS_DAILY_REWARDS_ON_START_OR_AFTER_BELT;
class PKeyBar;
class PPlayerInfoNew;
class PRankings;
class PSettings;

/// Built once, from the domain cache; afterwards it is only shown, hidden and refreshed.
class SMainMenu final : public AMScene<SMainMenu> {
 public:
  using AMScene::AMScene;

  void BeforeHide() override;
  void AfterShow() override;
  /// Binds the whole page to the cache again.
  void Update();
  void UpdatePlayerInfo();
  /// Shows the free chest and the medal chest that will be ready first. A kind of which there is none is skipped.
  void UpdateCooldownChests();

  /// Shows the daily rewards' button while a claim is possible; not on the white belt.
  void CheckForDailyRewards();

  Ref<PActiveStories> ActiveStories;
  Ref<PActiveChests> ActiveChests;
  Ref<PChestSlotFree> FreeChestSlot;
  Ref<PChestSlotMedal> MedalChestSlot;
  Ref<PKeyBar> KeysBar;
  Ref<PPlayerInfoNew> PlayerInfo;
  Ref<PRankings> Rankings;
  /// The fighter of the own profile page, hidden until that opens.
  Ref<PGUIPlayer> PLAYER_PROFILE_FIGHTER;
  Ref<PSettings> Settings;
  host::Handle<ExitMono> Exit;

 private:
  void Compose() override;
  /// The page in six steps, each about a millisecond or more: the background, the stories' rows and scroll, the
  /// stories, the row of chests, the chest buttons with the keys and the settings, and the player's card with the rest.
  std::vector<std::function<void()>> ComposeSteps() override;

  Ref<MImage> background;
  Ref<PIPELINE_FOCUS_DAILY_REWARDS_ON_START_OR_AFTER_BELT> dailyRewardsOffer;
};
