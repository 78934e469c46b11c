// Where the framework reaches the screens above it. The application installs these at start-up.
#pragma once

#include <functional>

#include "host/core/ref.h"

class IMPageSwiper;
class MEntity;
class PScreenMessage;

struct FrameworkHooks {
  /// Puts the swiper of the menu pages on the camera, initialised. `MCamera::InitSwipe` throws without it.
  static inline std::function<Ref<IMPageSwiper>(const Ref<MEntity>& camera)> attachPageSwiper;
  /// Switches the main menu's watcher of the back key, if there is one yet.
  static inline std::function<void(bool enabled)> switchBackKey;
  /// The player's vibration setting. Without it the handset stays still.
  static inline std::function<bool()> isVibrationOn;
  /// Hides the options of a card, if they are shown.
  static inline std::function<void()> closeCardOptions;
  /// The one floating message, which belongs to the overlays. `EVENT_SHOW_MESSAGE` throws without it.
  static inline std::function<Ref<PScreenMessage>()> screenMessage;
  /// Makes room for a middle screen: hides the main page, the navigation bar, the shop, the customization and its card
  /// options. The middle screens' commands throw without this and the next.
  static inline std::function<void()> hideMainScenes;
  /// Shows the main page, the navigation bar, the shop and the customization, with its fighter back in place.
  static inline std::function<void()> showMainScenes;
};
