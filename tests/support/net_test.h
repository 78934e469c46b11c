// The fixture of tests that make server calls without any screen.
#pragma once

#include <gmock/gmock.h>

#include "domain/config.h"
#include "domain/player_prefs.h"
#include "drive/lockstep_transport.h"
#include "framework/events/coroutine.h"
#include "host/engine.h"
#include "host/scene/node.h"
#include "net/calls/server_call.h"
#include "net/hooks.h"

class NetTest : public testing::Test {
 protected:
  /// More than a request with all its resends takes.
  static constexpr int kPatienceFrames = 12;

  explicit NetTest(const std::string& caFile = "") : NetTest(std::make_unique<LockstepTransport>(caFile)) {}

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) engine.RunFrame();
  }

  enum class Ending { Succeeded, Failed, Unfinished };

  /// Runs a call as the game's routines do, and tells what such a routine learns.
  Ending Await(const Ref<ServerCall>& call) {
    Ending ending = Ending::Unfinished;
    const Routine waiter = MCoroutine::Instance().iStart(iAwait(call, ending));
    for (int frame = 0; frame < kPatienceFrames && waiter.IsRunning(); ++frame) Frames();
    waiter.Stop();
    return ending;
  }

  template <class Call, class... Arguments>
  Ending Await(Arguments... arguments) {
    return Await(New<Call>(arguments...));
  }

  /// From now on no request leaves the game, and each gets this answer. Status 0 is none at all.
  void AnswerWith(const std::string& body, int status = 200) {
    network.intercept = [this, body, status](const host::HttpRequest& request) {
      intercepted.push_back(request.url);
      return host::HttpResponse{.status = status, .body = body};
    };
  }

  LockstepTransport& network;
  host::Engine engine;
  std::vector<std::string> intercepted;
  bool menusExist = true;
  /// What the network has asked of the screens.
  std::vector<std::string> screens;

 private:
  explicit NetTest(std::unique_ptr<LockstepTransport> transport)
      : network(*transport), engine({}, std::move(transport)) {
    host::Node::Create("Runner").Add<MCoroutine>();
    NetHooks::menusExist = [this] { return menusExist; };
    NetHooks::reloadApp = [this] { screens.push_back("reload"); };
    NetHooks::inMaintenance = [this](const std::string& message) { screens.push_back("maintenance: " + message); };
    NetHooks::setLoadingPercent = [this](int percent) { screens.push_back(fmt::format("{}%", percent)); };
    NetHooks::showMessage = [this](const std::string& text, int fontSize, Vec2 at) {
      screens.push_back(fmt::format("{} (size {} at {}, {})", text, fontSize, at.x, at.y));
    };
  }

  static Routine iAwait(Ref<ServerCall> call, Ending& ending) {
    const bool succeeded = co_await call->Run();
    ending = succeeded ? Ending::Succeeded : Ending::Failed;
  }
};
