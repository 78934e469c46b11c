// The sliding windows of a social page: rank lists, achievements and friends, and the row of buttons that raises them.
#pragma once

#include "framework/view_kit.h"

// Declares the sliding windows, the panel of buttons that raises them and the events behind those
// buttons. APSocialWindow holds the frame, the title and the slide, and each kind of window adds
// its content in RenderPipeline and Populate. The rank windows differ in three flags and in the
// list that List() returns. Which window is up, and which tab is chosen, is kept in static members
// of the events, so all events of a kind share it.
class MScrollView;
class PAchievemenstInProgress;
class PImageOverlay;
class PLoadingCircles;
class PSocialFriendsOffline;
class PSocialFriendsOnline;
class PSocialFriendsPending;
class PSocialRankTab;
class PSocialTriggers;
class Ranks;

/// A window that slides up over the page and down again.
class APSocialWindow : public AMPrefab<APSocialWindow> {
 public:
  using AMPrefab::AMPrefab;

  /// Between the start of the slide down and the hiding.
  static constexpr float hideTime = 0.22f;

  APSocialWindow& MoveUp();
  // Returns while the slide is still running; the hiding comes hideTime later.
  APSocialWindow& MoveDown();
  APSocialWindow& AutoMove();
  APSocialWindow& SetTitle(const std::string& text);
  /// Each kind fills its content.
  virtual APSocialWindow& Populate() = 0;
  // Rank windows keep this default, so their rows are renumbered through Tab()->Update().
  virtual APSocialWindow& Update() { return *this; }

  // Turns true as MoveUp is called, and false only when the hiding after a slide down is done.
  bool IsVisible() const { return isVisible; }
  const Ref<MText>& Title() const { return title; }

 protected:
  void RenderPipeline() override;
  Routine iHideAfterSlide();

  Ref<MImage> window;
  Ref<MText> title;
  Ref<MScrollView> scrollView;
  // Starts hidden. Rank windows hand it on to their rows, whose profile event uses it.
  Ref<PLoadingCircles> loading;
  bool isVisible = false;
  /// The hiding that follows a slide down.
  Routine hiding;
};

/// One rank list in a window.
class APSocialRankWindow : public APSocialWindow {
 public:
  // The flags are fixed for the window's life: the first two go to the tab at Render, lockRows at
  // Populate.
  APSocialRankWindow(Ref<MEntity> root, bool isCountry, bool isWeekly, bool lockRows)
      : APSocialWindow(std::move(root)), isCountry(isCountry), isWeekly(isWeekly), lockRows(lockRows) {}

  // The narrower return type lets calls on a rank window go on chaining as one.
  APSocialRankWindow& Populate() override;
  const Ref<PSocialRankTab>& Tab() const { return playersTab; }
  /// Its title.
  std::string ListName() const;

 protected:
  void RenderPipeline() override;
  // Asked at Render for the tab's rows and again by ListName for the title.
  virtual Ref<Ranks> List() const = 0;

  Ref<PSocialRankTab> playersTab;

 private:
  bool isCountry;
  bool isWeekly;
  bool lockRows;
};

class PSocialRankCountry final : public APSocialRankWindow {
 public:
  // Rows of countries open no profile, and they are locked as well.
  explicit PSocialRankCountry(Ref<MEntity> root) : APSocialRankWindow(std::move(root), true, false, true) {}

 private:
  Ref<Ranks> List() const override;
};

class PSocialRankPlayers final : public APSocialRankWindow {
 public:
  // Neither country nor weekly, so the player's own row is added when the list lacks the player,
  // and no reset date is shown.
  explicit PSocialRankPlayers(Ref<MEntity> root) : APSocialRankWindow(std::move(root), false, false, false) {}

 private:
  Ref<Ranks> List() const override;
};

class PSocialRankPlayersInCountry final : public APSocialRankWindow {
 public:
  explicit PSocialRankPlayersInCountry(Ref<MEntity> root) : APSocialRankWindow(std::move(root), false, false, false) {}

 private:
  Ref<Ranks> List() const override;
};

class PSocialRankPlayersWeekly final : public APSocialRankWindow {
 public:
  // Being weekly adds the reset date under the list and leaves out the player's extra row.
  explicit PSocialRankPlayersWeekly(Ref<MEntity> root) : APSocialRankWindow(std::move(root), false, true, false) {}

 private:
  Ref<Ranks> List() const override;
};

class PSocialPlayerRankInMyCountryWeekly final : public APSocialRankWindow {
 public:
  explicit PSocialPlayerRankInMyCountryWeekly(Ref<MEntity> root)
      : APSocialRankWindow(std::move(root), false, true, false) {}

 private:
  Ref<Ranks> List() const override;
};

/// The player's achievements, with their claim buttons.
class PSocialAchievements final : public APSocialWindow {
 public:
  using APSocialWindow::APSocialWindow;

  // Adds a view for each cached achievement, so it is meant to run once.
  PSocialAchievements& Populate() override;
  PSocialAchievements& Update() override;
  const Ref<PAchievemenstInProgress>& List() const { return achievemenstInProgress; }

 private:
  void RenderPipeline() override;

  Ref<PAchievemenstInProgress> achievemenstInProgress;
};

/// Friends that ask, that are online and that are not; filled with samples, as there are no friends yet.
class PSocialFriends final : public APSocialWindow {
 public:
  using APSocialWindow::APSocialWindow;

  static constexpr int kPendingSamples = 6;
  static constexpr int kOnlineSamples = 4;
  static constexpr int kOfflineSamples = 5;

  PSocialFriends& Populate() override;
  PSocialFriends& AddSearch(const Ref<MEntity>& /*parent*/) { return *this; }

  const Ref<PSocialFriendsPending>& Pending() const { return pendingFriends; }
  const Ref<PSocialFriendsOnline>& Online() const { return onlineFriends; }
  const Ref<PSocialFriendsOffline>& Offline() const { return offlineFriends; }

 private:
  void RenderPipeline() override;

  Ref<PSocialFriendsPending> pendingFriends;
  Ref<PSocialFriendsOnline> onlineFriends;
  Ref<PSocialFriendsOffline> offlineFriends;
};

/// Five buttons, each raising its own rank window.
class PSocialTriggers final : public AMPrefab<PSocialTriggers> {
 public:
  using AMPrefab::AMPrefab;

  // Records the press and sets the lights; moving the windows is left to the event.
  PSocialTriggers& OnTrigger(const Ref<MButton>& pressed, const Ref<APSocialWindow>& window);
  /// Slides the window that is up down.
  PSocialTriggers& HideActive();
  void UpdateAchievements() {}

  const Ref<MButton>& CurrentButton() const { return currentButton; }

 private:
  void RenderPipeline() override;
  // Returns the window it was given, rendered, filled and hidden.
  Ref<APSocialWindow> AddWindow(Ref<APSocialWindow> window, const std::string& name);
  // Makes a toggle button whose event raises or lowers the given window.
  Ref<MButton> AddTrigger(const char* name, const char* sprite, float x, float y, float scale,
                          const Ref<APSocialWindow>& window);

  Ref<MButton> countries;
  Ref<MButton> countriesWeekly;
  Ref<MButton> players;
  Ref<MButton> playersWeekly;
  Ref<MButton> myCountry;
  Ref<PImageOverlay> buttonPressed;
  // The last button pressed, lit or not; null until the first press.
  Ref<MButton> currentButton;
  // The last window pressed, which may be down by now. The event's static of the same name is null
  // when none is up.
  Ref<APSocialWindow> currentWindow;
  Ref<APSocialWindow> playersRankWindow;
  Ref<APSocialWindow> playersRankWeeklyWindow;
  Ref<APSocialWindow> countryRankWindow;
  Ref<APSocialWindow> myCountryRankWindow;
  Ref<APSocialWindow> countryRankWeeklyWindow;
};

// One press of a trigger button. As the window that is up is shared by all these events, raising
// one lowers whichever another had raised.
class EVENT_SOCIAL_WINDOW_SHOW final : public AMScriptableEvent {
 public:
  EVENT_SOCIAL_WINDOW_SHOW(Ref<APSocialWindow> window, Ref<MButton> button, Ref<PSocialTriggers> triggers)
      : window(std::move(window)), button(std::move(button)), triggers(std::move(triggers)) {}

  /// The window that is up.
  static inline Ref<APSocialWindow> currentWindow;

 private:
  void ScriptedEvent() override;

  Ref<APSocialWindow> window;
  Ref<MButton> button;
  // Weak because the panel holds the button and the button holds this event; a strong reference
  // would close the circle and keep all three alive.
  WeakRef<PSocialTriggers> triggers;
};

/// Shows another of a window's rank lists.
class EVENT_SOCIAL_RANK_CHOOSE final : public AMScriptableEvent {
 public:
  EVENT_SOCIAL_RANK_CHOOSE(Ref<APSocialWindow> window, Ref<PSocialRankTab> rank, Ref<Ranks> ranks,
                           Ref<PSocialRankTab> currentTab)
      : window(std::move(window)), rank(std::move(rank)), ranks(std::move(ranks)) {
    // Sets the shared value, not one of this event's own, so the event built last decides which
    // tab counts as shown. Events for one set of tabs should all be given the same one.
    current = std::move(currentTab);
  }

  static inline Ref<PSocialRankTab> current;

 private:
  void ScriptedEvent() override;

  Ref<APSocialWindow> window;
  Ref<PSocialRankTab> rank;
  // Gives the window its title; the rows belong to the tab.
  Ref<Ranks> ranks;
};

class EVENT_CLOSE_SOCIAL_AFTER_SWIPE final : public AMScriptableEvent {
 private:
  // Running this event has no effect.
  void ScriptedEvent() override {}
};
