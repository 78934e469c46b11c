/*
 * Plays the outside services within the process. A call that expects an answer queues a closure,
 * which `DeliverAnswers` runs in a later frame, while whatever would be sent goes to a bounded
 * outbox. Signing in takes effect only when its answer is given, so the old state holds until
 * then; signing out takes effect at once.
 */
#include "host/services/local_services.h"

#include "host/core/log.h"
#include "host/scene/frame_time.h"
#include "host/storage/settings_reader.h"

namespace host {
namespace {

constexpr std::size_t kOutboxSize = 100;

}  // namespace

void ServiceOutcomes::Read(SettingsReader& settings) {
  settings.Read("online", online);
  settings.Read("gameServicesSignIn", gameServices, {"signedIn", "cancelled", "failed"});
  settings.Read("socialNetworkSignIn", socialNetwork, {"signedIn", "cancelled", "failed"});
  settings.Read("serviceUserId", userId);
  settings.Read("serviceUserName", userName);
  settings.Read("advertsReady", advertsReady);
  settings.Read("adverts", adverts, {"finished", "skipped", "failed"});
}

void LocalServices::DeliverAnswers() {
  // With no latency, a question from frame 10 is answered in frame 11, and with a latency of 3 in
  // frame 14. Only the front is looked at, so answers keep the order of the questions.
  while (!answers.empty() && answers.front().askedInFrame + latency < time::Frame()) {
    // The answer leaves the queue before it runs, since it may ask something new and so add to the
    // queue.
    const Answer answer = std::move(answers.front());
    answers.pop_front();
    Guarded("Service answer", answer.give);
  }
}

void LocalServices::Later(std::function<void()> give) { answers.push_back({time::Frame(), std::move(give)}); }

void LocalServices::Keep(Sent sent) {
  // The hundred and first entry pushes out the oldest.
  if (outbox.size() == kOutboxSize) outbox.pop_front();
  outbox.push_back(std::move(sent));
}

bool LocalServices::Succeeds(ServiceOutcomes::SignIn outcome) const {
  // Being offline overrides whatever outcome is set.
  return outcomes.online && outcome == ServiceOutcomes::SignIn::SignedIn;
}

void LocalServices::SignIn(std::function<void(bool)> done) {
  // The state is set before the callback runs, so the callback already sees it.
  Later([this, done] { done(signedIn = Succeeds(outcomes.gameServices)); });
}

void LocalServices::UnlockAchievement(const std::string& id, std::function<void(bool)> done) {
  if (signedIn) Keep({"achievement", id, nullptr});
  Later([this, done] { done(signedIn); });
}

void LocalServices::IncrementAchievement(const std::string& id, int steps, std::function<void(bool)> done) {
  if (signedIn) Keep({"achievement", id, steps});
  Later([this, done] { done(signedIn); });
}

void LocalServices::Initialize(std::function<void()> done) {
  Later([this, done] {
    socialInitialized = true;
    done();
  });
}

void LocalServices::LogIn(const std::vector<std::string>&, std::function<void(bool)> done) {
  Later([this, done] {
    loggedIn = Succeeds(outcomes.socialNetwork);
    if (done) done(loggedIn);
  });
}

void LocalServices::Query(const std::string& path, std::function<void(const std::string&)> done) {
  const Json::Object user{{"id", outcomes.userId}, {"name", outcomes.userName}, {"email", ""}, {"gender", ""}};
  const Json::Object refusal{{"error", "Only the logged-in user can be asked for"}};
  // The text is made when asked, so logging out before delivery does not alter it. Any path that
  // begins with "/me" gets the user, and the rest get the refusal.
  Later([done, answer = Json(loggedIn && path.starts_with("/me") ? user : refusal).Dump()] { done(answer); });
}

void LocalServices::ShareToFeed(const FeedPost& post) {
  if (loggedIn) Keep({"feed", post.linkName, post.link});
}

void LocalServices::SendAppRequest(const std::string& message, const std::string& title) {
  if (loggedIn) Keep({"appRequest", title, message});
}

void LocalServices::LogAppEvent(const std::string& name, const Json::Object& parameters) {
  // Unlike posts and requests, events are kept without a login.
  Keep({"appEvent", name, parameters});
}

bool LocalServices::IsReady(const std::string&) const {
  return advertsInitialized && outcomes.advertsReady && outcomes.online;
}

void LocalServices::Show(const std::string& placement, std::function<void(AdvertResult)> done) {
  // The result is settled when asked: going offline afterwards changes nothing, and an advert that
  // is not ready fails whatever outcome is set.
  Later([done, result = IsReady(placement) ? outcomes.adverts : AdvertResult::Failed] { done(result); });
}

void LocalServices::LogEvent(const std::string& name, const Json::Object& parameters) {
  Keep({"analytics", name, parameters});
}

}  // namespace host
