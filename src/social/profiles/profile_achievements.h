// The list of a player's medals that a profile's Achievements button opens.
#pragma once

#include <vector>

#include "framework/view_kit.h"

class MScrollView;
class Medal;
class Medals;
class PBlocker;

/// One medal as a row.
class PProfileAchievement final : public AMPrefab<PProfileAchievement> {
 public:
  using AMPrefab::AMPrefab;

  /// A title this long or longer is drawn smaller, once, when the row is built.
  static constexpr int kLongTitle = 32;

  PProfileAchievement& SetSharedData(Ref<Medal> shown);
  PProfileAchievement& Update();
  PProfileAchievement& ShowAchievement();
  PProfileAchievement& HideAchievement();

 private:
  void RenderPipeline() override;

  Ref<MImage> bg;
  Ref<MImage> icon;
  Ref<MText> title;
  Ref<MText> week;
  Ref<MText> date;
  Ref<Medal> medal;
};

/// One list serves every profile: it is built once and bound again, and keeps the rows that it has built.
class PProfileAchievements final : public AMPrefab<PProfileAchievements>, public IMStaticPopup {
 public:
  using AMPrefab::AMPrefab;

  PProfileAchievements& SetSharedData(Ref<Medals> shown);
  PProfileAchievements& Update();
  /// Back and the sheet open that popup again.
  PProfileAchievements& SetCloseEvent(Ref<IMStaticPopup> toShow);
  PProfileAchievements& Open() override;
  PProfileAchievements& Close() override;

  int BuiltRows() const { return static_cast<int>(achievements.size()); }

 private:
  void RenderPipeline() override;
  void AddRow(const Ref<Medal>& shown);

  Ref<MCanvas> scaledCanvas;
  Ref<PBlocker> blocker;
  Ref<MImage> bg;
  Ref<MText> title;
  Ref<MText> count;
  Ref<MButton> back;
  Ref<MScrollView> achiScrollView;
  /// Grows with the longest list shown; row i always shows medal i.
  std::vector<Ref<PProfileAchievement>> achievements;
  Ref<Medals> medals;
};

class EVENT_SHOW_PLAYER_ACHIEVEMENTS final : public AMScriptableEvent {
 public:
  EVENT_SHOW_PLAYER_ACHIEVEMENTS(Ref<IMStaticPopup> popup, Ref<Medals> medals)
      : popup(std::move(popup)), medals(std::move(medals)) {}

  static inline Ref<PProfileAchievements> profileAchievements;

 private:
  void ScriptedEvent() override;

  Ref<IMStaticPopup> popup;
  Ref<Medals> medals;
};

/// A profile button that no screen places.
class PProfile final : public AMPrefab<PProfile> {
 public:
  using AMPrefab::AMPrefab;

 private:
  void RenderPipeline() override;

  Ref<MButton> settings;
};
