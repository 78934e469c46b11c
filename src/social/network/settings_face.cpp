/*
 * Runs the login to the social network as a routine and turns its answer into a user record, a
 * server event and a diamond reward. Connect numbers each attempt and keeps the number in
 * `pending`; iConnect waits for the client, logs in and asks for the record, and EndConnect takes
 * the number out again however the attempt ends. TakeUser handles the record and sets `loggedIn`,
 * whereas iConnect sets `connected` as soon as the query is sent. Share starts a connect of its
 * own and posts once a record is there.
 */
#include "social/network/settings_face.h"

#include <algorithm>
#include <cctype>

#include "app/scenes/main_overlay.h"
#include "app/settings/app_settings.h"
#include "domain/config.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/command_kit.h"
#include "host/json/json.h"
#include "host/services/services.h"
#include "net/calls/social_network_calls.h"
#include "shop/views/currencies.h"

namespace {

constexpr const char* kConnected = "Connected";
constexpr const char* kDisconnected = "Disconnected";
constexpr int kConnectDiamonds = 3;

/// Kept apart from the routine, which a reload may end before the client answers.
struct LoginAnswer : Shared {
  // Tells a refusal from an answer that has not come yet, as `succeeded` is false in both cases.
  bool answered = false;
  bool succeeded = false;
};

host::SocialNetwork& Client() { return host::Services::Current().GetSocialNetwork(); }

/// The member under that key, whatever the case of either; null when there is none.
const Json& Member(const Json& object, std::string_view key) {
  // Static, because the function returns a reference, which must outlive the call.
  static const Json none;
  for (const auto& [name, value] : object.Members()) {
    // The lengths must agree too: "ID" matches "id", but "id_str" does not. The first match wins.
    if (std::ranges::equal(name, key, [](char a, char b) { return std::tolower(a) == std::tolower(b); })) return value;
  }
  return none;
}

std::string TextOf(const Json& object, std::string_view key) {
  const Json& value = Member(object, key);
  // A number gives an empty text just as a missing key does, so ReadUser rejects an id that is not
  // a string.
  return value.IsString() ? value.AsString() : "";
}

}  // namespace

// The client may become ready only after this returns, which is why iConnect waits for it
// separately.
void SettingsFace::INIT() {
  if (!Client().IsInitialized()) {
    Client().Initialize([] {
      if (Client().IsInitialized()) Client().ActivateApp();
    });
  }
  if (Client().IsLoggedIn()) {
    connected = true;
    status = kConnected;
  }
}

bool SettingsFace::IsStillConnected() const { return Client().IsLoggedIn(); }

int SettingsFace::Connect() {
  const int connect = ++connectsStarted;
  // Entered before the routine starts: HasEnded takes a number that was given out and is not
  // pending for a finished connect, so without this entry connect 1 would read as over at once.
  pending.insert(connect);
  MCoroutine::Instance().Init(iConnect(connect));
  return connect;
}

Routine SettingsFace::iConnect(int connect) {
  // Once the record is asked for, the connect ends with its answer, for which a share waits.
  bool asked = false;
  // Runs on each way out of the routine, an early co_return included. `asked` is declared before
  // it and so is still alive when it runs.
  const ScopeExit end([this, connect, &asked] {
    if (!asked) EndConnect(connect);
  });
  INIT();
  co_await WaitUntil([] { return Client().IsInitialized(); });

  // Unlike a wait for a login that may never come, a cancelled or failed login ends the connect.
  const auto login = New<LoginAnswer>();
  try {
    Client().LogIn({"public_profile", "email", "user_birthday"}, [login](bool loggedIn) {
      login->answered = true;
      login->succeeded = loggedIn;
    });
  } catch (const std::exception& error) {
    MDebug::Log(std::string("Error at login: ") + error.what());
    // After a throw the callback may never come. Marking the answer here, with `succeeded` still
    // false, lets the wait below end and the connect fail.
    login->answered = true;
  }
  // A client that is already logged in passes without the callback. Once the callback has come,
  // its refusal counts even if the client reports a login.
  co_await WaitUntil([&] { return Client().IsLoggedIn() || login->answered; });
  if (!Client().IsLoggedIn() || (login->answered && !login->succeeded)) co_return;

  try {
    Client().Query("/me?fields=id,name,email,gender", [self = Ref(*this), connect](const std::string& json) {
      self->TakeUser(json);
      // Comes after TakeUser, so that by the time HasEnded turns true, `loggedIn` and `fbUser`
      // already show the outcome; iShare reads both right after its wait.
      self->EndConnect(connect);
    });
    // Set only once Query has returned. If it throws, `asked` stays false and the scope exit ends
    // the connect.
    asked = true;
    status = kConnected;
    connected = true;
  } catch (const std::exception& error) {
    MDebug::Log(std::string("Error at getting data: ") + error.what());
  }
}

void SettingsFace::EndConnect(int connect) { pending.erase(connect); }

void SettingsFace::TakeUser(const std::string& json) {
  try {
    // Throws on a bad record before anything else happens, so there is then no server event and no
    // reward, and `fbUser` keeps its earlier value.
    fbUser = ReadUser(json);
    New<SERVER_EVENT_FB_CONNECT>(fbUser)->Execute();
    MDomainCache::player->addParticle(kConnectDiamonds, "diamond");
    if (const Ref<PCurrencies> currencies = SMainOverlay::Instance().Currencies) {
      currencies->Add("diamond", kConnectDiamonds, true);
    }
    loggedIn = true;
  } catch (const std::exception& error) {
    MDebug::Log(std::string("Error at callback: ") + error.what());
  }
}

FacebookUser SettingsFace::ReadUser(const std::string& json) {
  const Json answer = Json::Parse(json);
  if (!answer.IsObject()) throw std::runtime_error("The answer is no user");
  FacebookUser user{TextOf(answer, "id"), TextOf(answer, "name"), TextOf(answer, "email"), TextOf(answer, "gender")};
  // Only the id is required; name, email and gender may stay empty.
  if (user.ID.empty()) throw std::runtime_error("The answer names no user");
  return user;
}

void SettingsFace::Disconnect() {
  Client().LogOut();
  connected = false;
  status = kDisconnected;
}

void SettingsFace::Share() { MCoroutine::Instance().Init(iShare()); }

Routine SettingsFace::iShare() {
  const int connect = Connect();
  // A record from an earlier connect will do; without one, a connect that found no user ends the share.
  co_await WaitUntil([&] { return loggedIn || HasEnded(connect); });
  if (!loggedIn) co_return;
  Client().ShareToFeed({.recipientId = fbUser.ID,
                        .link = AppSettings::GetStoreURI(),
                        .linkName = "bla",
                        .caption = "bla",
                        .description = "bla",
                        .picture = Config::Current().sharePicture,
                        .mediaSource = "asdf"});
}

void SettingsFace::GameRequest() { Client().SendAppRequest("Come and fight me in Quillmar!", "Quillmar"); }
