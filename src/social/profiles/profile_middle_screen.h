// The own profile as a whole page: the fighter, the deck, the stats and the medal pages.
#pragma once

#include "framework/view_kit.h"

class Medals;
class PActiveAbilities;
class PActiveSkins;
class PCustStats;
class PGUIPlayer;
class PPlayerInfoExpand;
class PSocialMedals;
class Player;

/// Built for each opening, and destroyed when it closes.
class PMSPlayerProfile final : public AMPrefab<PMSPlayerProfile> {
 public:
  /// Takes the fighter preview of the main page, which must exist by then.
  explicit PMSPlayerProfile(Ref<MEntity> root);

  PMSPlayerProfile& SetSharedData(Ref<Player> shown, Ref<Medals> shownMedals);
  void Push(Ref<Player> shown, Ref<Medals> shownMedals);
  void Pop();

  const Ref<PSocialMedals>& Medals() const { return socialMedals; }

 private:
  void RenderPipeline() override;
  Ref<MButton> Arrow(const std::string& name, float x, float angle);

  Ref<MImage> background;
  Ref<MImage> holder;
  Ref<PGUIPlayer> guiPlayer;
  Ref<PActiveAbilities> activeAbilities;
  Ref<PActiveSkins> activeSkins;
  Ref<PPlayerInfoExpand> playerInfoExpand;
  Ref<PCustStats> CustStats;
  Ref<PSocialMedals> socialMedals;
  Ref<MButton> leftArrow;
  Ref<MButton> rightArrow;
  Ref<MButton> close;
  Ref<Player> player;
  Ref<::Medals> playerMedals;
};

class EVENT_MIDDLESCREEN_PLAYER_PROFILE_OPEN final : public AMScriptableEvent {
 public:
  EVENT_MIDDLESCREEN_PLAYER_PROFILE_OPEN(Ref<PMSPlayerProfile> middleScreen, Ref<Player> player, Ref<Medals> medals,
                                         bool isChestPMS)
      : middleScreen(std::move(middleScreen)),
        player(std::move(player)),
        medals(std::move(medals)),
        isChestPMS(isChestPMS) {}

 private:
  void ScriptedEvent() override;

  Ref<PMSPlayerProfile> middleScreen;
  Ref<Player> player;
  Ref<Medals> medals;
  bool isChestPMS;
};

class EVENT_MIDDLESCREEN_PLAYER_PROFILE_CLOSE final : public AMScriptableEvent {
 public:
  explicit EVENT_MIDDLESCREEN_PLAYER_PROFILE_CLOSE(Ref<PMSPlayerProfile> middleScreen)
      : middleScreen(std::move(middleScreen)) {}

 private:
  void ScriptedEvent() override;

  Ref<PMSPlayerProfile> middleScreen;
};

/// Opens the own profile page with the cached player and medals, whatever was viewed before.
class EVENT_SOCIAL_OPEN_PROFILE final : public AMScriptableEvent {
 private:
  void ScriptedEvent() override {}
  Ref<AMScriptableEvent> SetNext() override;
};
