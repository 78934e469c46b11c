// The card of a player's statistics, alone and on its plate.
#pragma once

#include "social/profiles/player_view.h"

class PPlayerCountry;
class PPlayerMedalProgress;
class PPlayerProgressBar;
class PPlayerWonLost;

class PPlayerInfo final : public APPlayerView<PPlayerInfo> {
 public:
  using APPlayerView::APPlayerView;

  /// The name, the rank in the country and the bar's player stay as they were rendered.
  void Update() override;
  /// Hides the flag.
  PPlayerInfo& Disable();
  /// A compact layout.
  PPlayerInfo& ConvertToSOffer();

 private:
  void RenderPipeline() override;

  Ref<MText> playerName;
  Ref<MText> playerRank;
  Ref<MText> playerInCountryRank;
  Ref<PPlayerCountry> country;
  Ref<PPlayerMedalProgress> medalProgress;
  Ref<PPlayerWonLost> wonLost;
  Ref<PPlayerProgressBar> progressBar;
};

/// Its root must be a canvas, which it makes touchable.
class PPlayerInfoExpand final : public APPlayerView<PPlayerInfoExpand> {
 public:
  using APPlayerView::APPlayerView;

  void Update() override;
  PPlayerInfoExpand& EnableAction() { return After(action->Enable()); }
  PPlayerInfoExpand& DisableAction() { return After(action->Disable()); }

  /// The plate stays where it is.
  PPlayerInfoExpand& MoveUp() { return *this; }
  PPlayerInfoExpand& MoveDown() { return *this; }
  /// Acts as a tap would, but only while the plate is lowered.
  PPlayerInfoExpand& AutoMoveUp();

 private:
  void RenderPipeline() override;

  Ref<MImage> background;
  Ref<MButton> action;
  Ref<PPlayerInfo> playerInfo;
};

/// Has the plate move up and down by turns.
class EVENT_PLAYER_INFO_SHOW final : public AMScriptableEvent {
 public:
  explicit EVENT_PLAYER_INFO_SHOW(Ref<PPlayerInfoExpand> playerInfoExpand)
      : playerInfoExpand(std::move(playerInfoExpand)) {}

 private:
  static constexpr int kRaised = 0;
  static constexpr int kLowered = 1;

  void ScriptedEvent() override;
  Routine iHideCurrencies();

  int state = kLowered;
  Ref<PPlayerInfoExpand> playerInfoExpand;
};
