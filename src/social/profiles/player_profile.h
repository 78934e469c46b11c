// The player's own profile, opened from the card on the main page.
#pragma once

#include "framework/view_kit.h"
#include "social/profiles/profile_stat.h"

class PBattleDeck;
class PBlocker;
class PDailyRewardsBtn;
class PFighterUI;
class Player;
class RewardsDaily;

/// The account recovery shows an account in it too, and locks what does not belong there.
class PPlayerProfileNew final : public AMPrefab<PPlayerProfileNew>, public IMStaticPopup {
 public:
  using AMPrefab::AMPrefab;

  PPlayerProfileNew& SetSharedData(Ref<Player> shown);
  PPlayerProfileNew& Update();
  PPlayerProfileNew& Open() override;
  PPlayerProfileNew& Close() override;
  PPlayerProfileNew& Animate();

  /// The close button and the sheet around the popup run this in place of closing it.
  PPlayerProfileNew& SetCloseEvent(Ref<AMScriptableEvent> closeEvent);
  PPlayerProfileNew& LockAchievements();
  /// Neither the close button nor the sheet reacts until `Unlock`.
  PPlayerProfileNew& Lock();
  PPlayerProfileNew& Unlock();
  PPlayerProfileNew& OverrideDeckCardsInfoRoot(const Ref<MEntity>& infoRoot);

 private:
  void RenderPipeline() override;
  void BindAchievements();

  Ref<PBlocker> blocker;
  Ref<MImage> bg;
  Ref<MCanvas> scaledCanvas;
  Ref<MText> name;
  Ref<MImage> medalBgWeek;
  Ref<MText> medalNameWeek;
  Ref<MText> medalCountWeek;
  Ref<MImage> medalBgSeason;
  Ref<MText> medalNameSeason;
  Ref<MText> medalCountSeason;
  Ref<MButton> close;
  Ref<MButton> back;
  Ref<PFighterUI> fighterUI;
  Ref<MButton> achievements;
  Ref<MText> achievementsTxt;
  ProfileStatTiles stats;
  Ref<PBattleDeck> battleDeck;
  Ref<Player> player;
};

/// Opens the own profile. Made without arguments, it takes the player and the daily rewards from the cache when it
/// runs, so that a button keeps no record that a reload has replaced.
class EVENT_PLAYER_PROFILE_SHOW final : public AMScriptableEvent {
 public:
  EVENT_PLAYER_PROFILE_SHOW() = default;
  EVENT_PLAYER_PROFILE_SHOW(Ref<Player> player, Ref<RewardsDaily> dailyRewards)
      : player(std::move(player)), dailyRewards(std::move(dailyRewards)) {}

  static inline Ref<PPlayerProfileNew> playerProfile;
  static inline Ref<PDailyRewardsBtn> dailyRewardsBtn;

 private:
  void ScriptedEvent() override;

  Ref<Player> player;
  Ref<RewardsDaily> dailyRewards;
};
