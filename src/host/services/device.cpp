#include "host/services/device.h"

#include <SDL.h>

#include "host/core/log.h"

namespace host {

void Device::OpenUrl(std::string url) {
  if (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("market://")) {
    requests.urls.push_back(std::move(url));
  } else {
    Log("Not opening \"" + url + "\", which is no web address");
  }
}

void CarryOut(const Device::Requests& requests) {
  if (requests.clipboardText) SDL_SetClipboardText(requests.clipboardText->c_str());
  for (const std::string& url : requests.urls) {
    // The address reaches the opener as one argument; no shell reads it.
    if (SDL_OpenURL(url.c_str()) != 0) LogError("Cannot open " + url + ": " + SDL_GetError());
  }
}

}  // namespace host
