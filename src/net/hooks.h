// Where the network reaches the screens. The application installs these; one that is not installed does nothing.
#pragma once

#include <functional>
#include <string>

#include "host/core/math.h"

struct NetHooks {
  /// Shows the floating screen message.
  static inline std::function<void(const std::string& text, int fontSize, Vec2 position)> showMessage;
  /// Whether a player is loaded and the menus are built, so that there is something to reload.
  static inline std::function<bool()> menusExist;
  /// Starts the reload in place.
  static inline std::function<void()> reloadApp;
  /// Covers the screen with the server's notice.
  static inline std::function<void(const std::string& message)> inMaintenance;
  /// Takes a request line of the line protocol that could not be sent, and sends it again once it can.
  static inline std::function<void(const std::string& line)> handOverLine;
  /// Sets the splash's percentage.
  static inline std::function<void(int percent)> setLoadingPercent;
};

/// The general failure message's size after a REST request; a socket request's is smaller.
constexpr int kFailureFontSize = 80;
constexpr int kSocketFailureFontSize = 50;

/// The answer to a request that failed for good. Both give whether a reload has started, which needs the menus.
bool ReportFailedRequest(int fontSize = kFailureFontSize);
/// The answer to a change that the server would not confirm. An empty message is not shown.
bool ReportRefusal(const std::string& message);
