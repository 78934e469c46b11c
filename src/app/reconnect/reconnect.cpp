#include "app/reconnect/reconnect.h"

#include "app/scenes/static_objects.h"
#include "app/scenes/ui_updater.h"
#include "app/startup/init.h"
#include "app/startup/reachability.h"
#include "framework/widgets/popups/screen_message.h"
#include "net/loaders/bundle_loader.h"
#include "net/loaders/collection_loaders.h"
#include "net/network_manager.h"
#include "net/servers/server_connection.h"

namespace {

constexpr float kRetrySeconds = 2;
constexpr float kResendSeconds = 1;

}  // namespace

void PReconnect::RenderPipeline() {
  background = MFactory::CreateMImage(root, nullptr, "bg", 0, 0, 1)->SetSize(1100, 2000).SetColor(0, 0, 0, 210);
  // On a screen taller or wider than the design's it must still cover everything.
  background->BlockInput().FillScreen();
  wifi = MFactory::CreateMImage(root, MSpriteCache::Get("WiFi_Icon"), "wifi", 0, 0, 2);
}

PReconnect& PReconnect::ReloadApp() {
  // Side by side, the slower one's player would arrive after the other's bundle, and never be completed by its own.
  MCoroutine::Instance().iStop(standardReload);
  Cover();
  standardReload = MCoroutine::Instance().iStart(iHideReconnect());
  return *this;
}

ScopeExit PReconnect::IfStoppedByReload(std::function<void()> action) {
  return ScopeExit([action = std::move(action)] {
    if (stoppingRoutines) afterReload.push_back(action);
  });
}

PReconnect& PReconnect::ReloadAndResend(std::function<void()> resend, bool holdOverlay) {
  Cover();
  MCoroutine::Instance().Init(iHideReconnect(std::move(resend), holdOverlay));
  return *this;
}

namespace {

void Resend(const std::string& theLine) {
  const Ref<ServerConnection>& server = NetworkManager::Instance().Server();
  if (server) server->SendStringAndGetResponse(theLine, true);
}

}  // namespace

PReconnect& PReconnect::ReloadApp(const std::string& theLine) {
  return ReloadAndResend([theLine] { Resend(theLine); }, /*holdOverlay=*/false);
}

PReconnect& PReconnect::WaitForInternet(const std::string& theLine) {
  Cover();
  MCoroutine::Instance().Init(iWaitForInternet(theLine));
  return *this;
}

Routine PReconnect::iWaitForInternet(std::string theLine) {
  co_await CheckInternet();
  Resend(theLine);
  Hide();
}

PReconnect& PReconnect::InMaintenance(std::string message) {
  Cover();
  SStaticObjects::Instance().ScreenMessage->ShowMessage(std::move(message), 70, 100, 0);
  return *this;
}

void PReconnect::Cover() {
  // A screen of the same order that came later, such as the versus screen, would otherwise lie over the overlay.
  root->SetHierarchyPosition(-1);
  Show();
}

Routine PReconnect::CheckInternet() {
  InternetOK = false;
  co_await iWaitForNetwork();
  InternetOK = true;
}

Routine PReconnect::iHideReconnect() {
  co_await iFetchState();
  stoppingRoutines = true;
  MCoroutine::Instance().StopAll();
  stoppingRoutines = false;
  const ScopeExit answerStopped([] {
    for (const auto& action : std::exchange(afterReload, {})) host::Guarded("After the reload", action);
  });
  const ScopeExit inputOn(MButton::EnableEvents);
  RefreshAndHide();
}

Routine PReconnect::iHideReconnect(std::function<void()> resend, bool holdOverlay) {
  co_await iFetchState();
  resend();
  MUIUpdater::UPDATE_FULL();
  if (holdOverlay) co_await WaitSeconds(kResendSeconds);
  const bool reloadingAgain = !MInit::Instance().ServerLoaded;
  if (reloadingAgain) co_return;
  Hide();
  MButton::EnableEvents();
}

Routine PReconnect::iFetchState() {
  MInit::Instance().ServerLoaded = false;
  while (true) {
    co_await CheckInternet();
    const auto player = New<SERVER_EVENT_GET_MY_PLAYER>();
    if (co_await player->Run()) {
      const auto bundle = New<SERVER_EVENT_GET_ALL_PLAYER_COLLECTIONS>();
      if (co_await bundle->Run()) break;
    }
    co_await WaitSeconds(kRetrySeconds);
  }
  MInit::Instance().ServerLoaded = true;
}

void PReconnect::RefreshAndHide() {
  // A view that fails to redraw must not leave the screen covered.
  const ScopeExit uncover([this] { Hide(); });
  // Also the dojo, whose boxes and panels held the records that the reload replaced.
  MUIUpdater::UPDATE_FULL_FULL();
}
