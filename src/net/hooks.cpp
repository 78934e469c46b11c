/*
 * Shows a failure or a refusal, starts a reload if the menus exist, and tells the caller whether
 * it did.
 */
#include "net/hooks.h"

namespace {

constexpr int kRefusalFontSize = 50;

bool ShowAndReload(const std::string& message, int fontSize) {
  if (NetHooks::showMessage && !message.empty()) NetHooks::showMessage(message, fontSize, {0, 0});
  // A missing hook counts as no reload, so `RequestFailed` then fails the call instead.
  const bool canReload = NetHooks::reloadApp && NetHooks::menusExist && NetHooks::menusExist();
  if (canReload) NetHooks::reloadApp();
  return canReload;
}

}  // namespace

bool ReportFailedRequest(int fontSize) { return ShowAndReload("ERROR AT GETTING MESSAGE", fontSize); }

bool ReportRefusal(const std::string& message) { return ShowAndReload(message, kRefusalFontSize); }
