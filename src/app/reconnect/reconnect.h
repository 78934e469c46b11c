// The no-connection overlay, and the reload in place that runs behind it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/view_kit.h"

template <class T>
class MRequest;

/// A reload waits for the network and fetches the player's whole state, again and again until that works.
class PReconnect final : public AMPrefab<PReconnect> {
 public:
  using AMPrefab::AMPrefab;

  /// Reloads, stops every routine of the shared runner and redraws the menus. It replaces such a reload under way.
  PReconnect& ReloadApp();

  /// For a routine that must not be cut off unanswered. If a reload stops the routine that holds the guard, the action
  /// runs once that reload is over, and may start routines.
  static ScopeExit IfStoppedByReload(std::function<void()> action);

  /// Reloads and sends the request again, for as long as it fails. No routine is stopped, so the one that waits for
  /// the answer goes on. The overlay stays a second longer, unless the answer comes first.
  template <class T>
  PReconnect& ReloadApp(const Ref<MRequest<T>>& request) {
    return ReloadAndResend(
        [this, request] {
          request->SendRequst([this](auto&) { RefreshAndHide(); }, [this, request](auto&) { ReloadApp(request); });
        },
        /*holdOverlay=*/true);
  }

  /// The same for a line of the line protocol: it is sent again on the chosen server's link after the reload, and the
  /// overlay goes at once. A request of the length-prefixed exchange is an `MRequest`, and takes the form above.
  PReconnect& ReloadApp(const std::string& theLine);
  /// Waits for the network and sends the line again; nothing is reloaded.
  PReconnect& WaitForInternet(const std::string& theLine);

  /// Shows the server's notice. The overlay stays until a later reload ends.
  PReconnect& InMaintenance(std::string message);

  /// Ends once the network can be reached.
  Routine CheckInternet();

  bool InternetOK = false;

 private:
  void RenderPipeline() override;

  /// Shows the overlay over everything of its order.
  void Cover();
  PReconnect& ReloadAndResend(std::function<void()> resend, bool holdOverlay);
  Routine iHideReconnect();
  Routine iHideReconnect(std::function<void()> resend, bool holdOverlay);
  Routine iFetchState();
  Routine iWaitForInternet(std::string theLine);
  void RefreshAndHide();

  static inline bool stoppingRoutines = false;
  static inline std::vector<std::function<void()>> afterReload;

  Ref<MImage> background;
  Ref<MImage> wifi;
  Routine standardReload;
};
