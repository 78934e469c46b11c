#include "play/runs/bad_network.h"

#include <utility>

#include "drive/lockstep_transport.h"
#include "support/standin_server.h"

namespace {

constexpr int kLatencyFrames[] = {0, 0, 0, 2, 10, 30, 90, 400};
constexpr int kSpellLengths[] = {1, 1, 4, 9};
constexpr int kSpellPercent = 12;
constexpr const char* kRefusal = R"({"name": "", "message": "Not now.", "parram": false})";
constexpr const char* kGarbage[] = {
    "", "<html>Sign in to this network</html>", R"({"name": "", "parram": {"id": )", "[1, 2]", "{}", R"({"parram": 7})",
};

}  // namespace

BadNetwork::BadNetwork(LockstepTransport& transport, int seed) : transport(transport), dice(seed) {
  transport.intercept = [this](const host::HttpRequest&) -> std::optional<host::HttpResponse> {
    this->transport.latency = dice.OneOf(kLatencyFrames);
    if (GoesWrong()) return BadAnswer();
    return std::nullopt;
  };
  transport.tamper = [this](const host::HttpRequest&, host::HttpResponse& response) {
    // Integer division gives 12 / 2 = 6 here.
    if (dice.Chance(kSpellPercent / 2)) response = BadAnswer();
  };
}

// The hooks hold a pointer to this object and must not outlast it, so the transport has to be
// alive still.
BadNetwork::~BadNetwork() {
  transport.intercept = nullptr;
  transport.tamper = nullptr;
  transport.latency = 0;
}

// The request that starts a spell is its first victim: a length of 4 spoils this one and the next
// three.
bool BadNetwork::GoesWrong() {
  if (spellLeft == 0 && dice.Chance(kSpellPercent)) spellLeft = dice.OneOf(kSpellLengths);
  if (spellLeft == 0) return false;
  --spellLeft;
  return true;
}

host::HttpResponse BadNetwork::BadAnswer() {
  const host::HttpResponse answers[] = {
      {.error = "The connection was dropped"},
      {.error = "The connection timed out"},
      {.status = 500},
      {.status = 503},
      {.status = 200, .body = kRefusal},
      {.status = 200, .body = dice.OneOf(kGarbage)},
  };
  return dice.OneOf(answers);
}

BadSockets::BadSockets(StandinServer& server, int seed) : server(server) {
  server.Post("debug/socketfaults", Json::Object{{"seed", seed}});
}

int BadSockets::End() {
  // A second call, such as the destructor's after an explicit End, posts nothing and gives 0.
  if (std::exchange(ended, true)) return 0;
  return server.Post("debug/socketfaults", Json::Object{{"seed", nullptr}})["parram"].AsInt();
}
