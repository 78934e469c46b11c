// The fixed sets of views that are redrawn after a fight, a reload or a new belt.
#pragma once

/// Each set binds its views to what the domain cache holds now. A scene that has not been built is skipped.
class MUIUpdater {
 public:
  MUIUpdater() = delete;

  static void UPDATE_AFTER_LOSE();
  static void UPDATE_AFTER_WIN();
  /// After a won match that did not finish its tournament. The key bar and the player card stay as they are.
  static void UPDATE_AFTER_WIN_NOT_FINISHED();
  /// The main page, the shop and the overlay.
  static void UPDATE_FULL();
  /// Those, and the content boxes of the customization.
  static void UPDATE_FULL_FULL();
};
