// The fixture of tests that show the stand-in's real player and catalogue.
#pragma once

#include <thread>

#include "domain/config.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "host/core/clock.h"
#include "net/loaders/bundle_loader.h"
#include "net/loaders/collection_loaders.h"
#include "support/standin_server.h"
#include "support/widget_test.h"

/// The cache holds all that a green belt has, and no screen is built.
class CatalogueViewTest : public WidgetTest {
 protected:
  CatalogueViewTest() {
    host::clock::SetSource([now = server.Now()] { return now; });
    Config::Current().UseLocalServer(server.Port());
    MPlayerPrefs::Instance().SetPlayerID(server.CreateAccount("green").id);
    Complete(New<SERVER_EVENT_GET_MY_PLAYER>());
    Complete(New<SERVER_EVENT_GET_ALL_PLAYER_COLLECTIONS>());
  }

  StandinServer server;

 private:
  static Routine iRun(Ref<ServerCall> call) {
    const bool succeeded = co_await call->Run();
    EXPECT_TRUE(succeeded);
  }

  void Complete(const Ref<ServerCall>& call) {
    const Routine loading = MCoroutine::Instance().iStart(iRun(call));
    while (loading.IsRunning()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Frames();
    }
  }
};
