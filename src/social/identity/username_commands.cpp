/*
 * Takes a typed name from the end of an edit to its acceptance. `PIPELINE_USERNAME_CHOOSE` tests
 * the length, asks the server through `SERVER_EVENT_USERNAME_EXISTS`, and then either unlocks for
 * another try or stores the name, starts the next transition and may suggest a country.
 * `inProgress` and `accepted` belong to the pipeline object, not to one run, and so decide which
 * of several overlapping runs goes on. Over REST the caller's address is looked up before the name
 * is checked.
 */
#include "social/identity/username_commands.h"

#include "app/analytics/analytics_events.h"
#include "domain/config.h"
#include "domain/domain_cache.h"
#include "domain/player_prefs.h"
#include "host/core/string_utils.h"
#include "host/http/http.h"
#include "net/call_kit.h"
#include "net/socket/socket_api.h"
#include "social/identity/country_chooser.h"
#include "social/identity/country_suggestion.h"
#include "social/identity/username_chooser.h"
#include "social/model/country.h"
#include "social/model/player_exists.h"
#include "tutorial/first_run/player_creation_scene.h"

namespace {

constexpr int kShortestName = 4;
constexpr int kAddressLookupMilliseconds = 8000;
constexpr const char* kUnknownAddress = "init";

}  // namespace

Routine PIPELINE_USERNAME_CHOOSE::iPipeline() {
  // A copy, because the box may change during the wait and the name accepted must be the one that
  // was asked about.
  const std::string username = usernameChooser->GetEnteredText();
  if (strings::Length(username) < kShortestName) {
    usernameChooser->SetErrorTitle("Username must be atleast 4 characters");
    AllowAnotherTry();
    co_return;
  }
  // Tested after the length, so a name that is too short gets its message even while a check is
  // under way.
  if (inProgress) co_return;

  inProgress = true;
  usernameChooser->StartLoading();
  const auto check = New<SERVER_EVENT_USERNAME_EXISTS>(username);
  const bool answered = co_await check->Run();
  // A short name in between lets a second check start, and only one of the two may win.
  if (accepted) co_return;
  // Without an answer the circles stop and no message appears; the next edit starts a new check.
  if (!answered) co_return AllowAnotherTry();

  // Empty after a socket check, or when the server's country name is not in the list.
  const Ref<CountryRegion> country = check->CountryRegion;
  MDebug::Log(country ? country->getName() : "failed to find country");
  if (check->Condition()) {
    usernameChooser->SetErrorTitle("Username already exists, please choose another");
    co_return AllowAnotherTry();
  }

  // Runs before the pause, so that another run still waiting for its answer finds `accepted` set
  // and stops.
  Accept(username);
  co_await WaitSeconds(2);
  if (country) Suggest(country);
}

void PIPELINE_USERNAME_CHOOSE::AllowAnotherTry() {
  usernameChooser->StopLoading();
  inProgress = false;
}

void PIPELINE_USERNAME_CHOOSE::Accept(const std::string& username) {
  accepted = true;
  // Set again because a short name entered during the check may have cleared it.
  inProgress = true;
  MPlayerPrefs::Instance().SetUsername(username);
  MPlayerPrefs::Instance().SetTutorialVersion();
  MAnalyticsEvents::Instance().A_TutorialStep("tutUsernameChosen");
  // Stops the circles directly, since `AllowAnotherTry` would also clear `inProgress`.
  usernameChooser->SetLayer(0).StopLoading().Hide();
  SPlayerCreationNew::Instance().PlayTransition1();
}

void PIPELINE_USERNAME_CHOOSE::Suggest(const Ref<CountryRegion>& country) {
  // Without a raycaster of its own, a tap on the frame would fall through to the blocker.
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(countryChooser->Root())->AddRaycaster();
  New<PCountrySuggest>(canvas)->SetSharedData(country).Render().SetName("CountrySuggest").Animate();
}

void SERVER_EVENT_USERNAME_EXISTS::CallRest() {
  host::HttpRequest lookup;
  lookup.url = Config::Current().addressService;
  // With no lookup service, as with a failed lookup, the name is still checked, using
  // `kUnknownAddress`.
  if (lookup.url.empty()) return Ask(kUnknownAddress);

  lookup.timeoutMilliseconds = kAddressLookupMilliseconds;
  // The callback holds a reference to the event, which keeps it alive until the response arrives.
  host::HttpClient::Current().Send(std::move(lookup), [self = Ref(*this)](const host::HttpResponse& response) {
    self->Ask(response.IsSuccess() ? response.body : kUnknownAddress);
  });
}

// The line protocol only answers whether the name is taken: no address is looked up, and no country suggested.
void SERVER_EVENT_USERNAME_EXISTS::CallServerOld() { AskSocket(ApiServerOld::usernameExists(username)); }

void SERVER_EVENT_USERNAME_EXISTS::CallServer() { AskSocket(ApiServer::usernameExists(username)); }

void SERVER_EVENT_USERNAME_EXISTS::AskSocket(const Ref<MRequest<bool>>& request) {
  Send(request, [this](MRequest<bool>& answered) {
    // A reply without a value counts as a failure, not as a free name.
    if (!answered.hasParram()) return RequestFailed();
    CallDone(answered.getParram(), answered.getMessage());
  });
}

void SERVER_EVENT_USERNAME_EXISTS::Ask(const std::string& ipAddress) {
  Send(ApiRest::usernameExists(username, ipAddress), [this](auto& request) {
    const Ref<PlayerExists> answer = request.getParram();
    if (!answer) return RequestFailed();
    // The list is built on first need and kept in the cache for later lookups.
    if (!MDomainCache::countries) MDomainCache::countries = Countries::Serialize();
    // Assigned before `CallDone`, because the waiting pipeline reads it once the check has
    // finished.
    CountryRegion = MDomainCache::countries->findByName(answer->getCountryName());
    CallDone(answer->doesExist(), answer->getServer());
  });
}
