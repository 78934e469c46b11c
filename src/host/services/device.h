// The handset that the game believes it runs on.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/core/one_at_a_time.h"

namespace host {

enum class Platform { Android, IPhone, Desktop };

/// Keeps what the game asks of the handset. The program that owns a window acts on it after each frame.
class Device final : public OneAtATime<Device> {
 public:
  explicit Device(Platform platform) : platform(platform) {}

  Platform GetPlatform() const { return platform; }

  void CopyToClipboard(std::string text) { requests.clipboardText = std::move(text); }
  void Vibrate() { ++requests.vibrations; }
  /// Only web and store addresses are opened; anything else is logged and dropped.
  void OpenUrl(std::string url);
  void Quit() { quitting = true; }
  bool IsQuitting() const { return quitting; }

  struct Requests {
    std::optional<std::string> clipboardText;
    std::vector<std::string> urls;
    int vibrations = 0;
  };

  /// What has been asked for since the last call.
  Requests TakeRequests() { return std::exchange(requests, {}); }

  /// Frames are drawn no more often than this; the game itself always runs at 60 a second.
  int targetFrameRate = 60;
  /// 0 when the screen does not tell, as no window does.
  float dotsPerInch = 0;

 private:
  Platform platform;
  Requests requests;
  bool quitting = false;
};

/// Hands the requests to the desktop: its clipboard and its browser. It has nothing to vibrate.
void CarryOut(const Device::Requests& requests);

}  // namespace host
