// Another player's profile, opened from a ranking.
#pragma once

#include <string>

#include "framework/view_kit.h"
#include "social/profiles/profile_stat.h"

class Medals;
class PBattleDeck;
class PBlocker;
class PFighterUI;
class PLoadingCircles;
class Player;

/// Laid out as the own profile. It shows placeholders until the player's record arrives.
class PPlayerRankProfile final : public AMPrefab<PPlayerRankProfile>, public IMStaticPopup {
 public:
  using AMPrefab::AMPrefab;

  PPlayerRankProfile& SetSharedData(Ref<Player> shown, Ref<Medals> shownMedals);
  PPlayerRankProfile& ResetToDefaults();
  PPlayerRankProfile& Update();
  /// Back and the sheet open that popup again.
  PPlayerRankProfile& SetHideEvent(Ref<IMStaticPopup> toShow);
  PPlayerRankProfile& Open() override { return Show(); }
  PPlayerRankProfile& Close() override { return Hide(); }

 private:
  void RenderPipeline() override;

  Ref<PBlocker> blocker;
  Ref<MImage> bg;
  Ref<MCanvas> scaledCanvas;
  Ref<MText> name;
  Ref<MImage> medalBg;
  Ref<MText> medalCount;
  /// Holds the Back button; `back` stays empty.
  Ref<MButton> close;
  Ref<MButton> back;
  Ref<PFighterUI> fighterUI;
  Ref<MButton> achievements;
  Ref<MText> achievementsTxt;
  ProfileStatTiles stats;
  Ref<PBattleDeck> battleDeck;
  Ref<Player> player;
  Ref<Medals> medals;
};

/// Hides the ranking, shows the profile, fetches the player unless it is the player's own row, and fills it.
class PIPELINE_VIEW_PROFILE final : public AMScriptablePipeline {
 public:
  PIPELINE_VIEW_PROFILE(Ref<IMStaticPopup> popup, std::string playerId, std::string server)
      : popup(std::move(popup)), playerId(std::move(playerId)), server(std::move(server)) {}

  static inline Ref<PPlayerRankProfile> playerProfile;
  /// The player shown last with success.
  static inline std::string lastID;

 private:
  Routine iPipeline() override;

  Ref<IMStaticPopup> popup;
  std::string playerId;
  std::string server;
  Ref<Player> player;
  Ref<Medals> medals;
  /// Counts the views begun, so that the answer to an older one is not shown over a newer one.
  static inline int views = 0;
};

/// For the rows of the last-week screens: the own row opens the own profile page.
class EVENT_CHECK_VIEW_PROFILE final : public AMScriptableEvent {
 public:
  EVENT_CHECK_VIEW_PROFILE(std::string playerId, std::string server, Ref<PLoadingCircles> loading)
      : playerId(std::move(playerId)), loading(std::move(loading)), server(std::move(server)) {}

 private:
  void ScriptedEvent() override;

  std::string playerId;
  Ref<PLoadingCircles> loading;
  std::string server;
};
