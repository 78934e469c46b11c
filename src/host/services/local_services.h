// Stand-ins for the outside services. Nothing leaves the machine, and the settings choose how each call turns out.
#pragma once

#include <deque>

#include "host/services/services.h"

namespace host {

class SettingsReader;

struct ServiceOutcomes {
  enum class SignIn { SignedIn, Cancelled, Failed };

  void Read(SettingsReader& settings);

  bool online = true;
  SignIn gameServices = SignIn::Cancelled;
  SignIn socialNetwork = SignIn::Cancelled;
  /// Who it is that signs in to either.
  std::string userId = "local-user";
  std::string userName = "LocalPlayer";
  bool advertsReady = true;
  AdvertResult adverts = AdvertResult::Finished;
};

class LocalServices final : public Services,
                            private GameServices,
                            private SocialNetwork,
                            private Adverts,
                            private Analytics,
                            private Reachability {
 public:
  /// Something that would have been sent out.
  struct Sent {
    std::string service;
    std::string name;
    Json parameters;
  };

  explicit LocalServices(ServiceOutcomes outcomes) : outcomes(std::move(outcomes)) {}

  GameServices& GetGameServices() override { return *this; }
  SocialNetwork& GetSocialNetwork() override { return *this; }
  Adverts& GetAdverts() override { return *this; }
  Analytics& GetAnalytics() override { return *this; }
  Reachability& GetReachability() override { return *this; }

  /// Gives the answers to what was asked before this frame.
  void DeliverAnswers();
  /// The latest analytics events, app events, posts and achievements, oldest first.
  const std::deque<Sent>& Outbox() const { return outbox; }

  ServiceOutcomes outcomes;
  /// How many frames longer each answer is held back, as over a slow network.
  int latency = 0;

 private:
  struct Answer {
    std::int64_t askedInFrame;
    std::function<void()> give;
  };

  void Activate(bool) override {}
  void SignIn(std::function<void(bool)> done) override;
  void SignOut() override { signedIn = false; }
  std::string UserId() const override { return signedIn ? outcomes.userId : ""; }
  std::string UserName() const override { return signedIn ? outcomes.userName : ""; }
  void UnlockAchievement(const std::string& id, std::function<void(bool)> done) override;
  void IncrementAchievement(const std::string& id, int steps, std::function<void(bool)> done) override;

  bool IsInitialized() const override { return socialInitialized; }
  void Initialize(std::function<void()> done) override;
  void ActivateApp() override {}
  bool IsLoggedIn() const override { return loggedIn; }
  void LogIn(const std::vector<std::string>& readPermissions, std::function<void(bool)> done) override;
  void LogOut() override { loggedIn = false; }
  void Query(const std::string& path, std::function<void(const std::string&)> done) override;
  void ShareToFeed(const FeedPost& post) override;
  void SendAppRequest(const std::string& message, const std::string& title) override;
  void LogAppEvent(const std::string& name, const Json::Object& parameters) override;

  void Initialize(const std::string&, bool) override { advertsInitialized = true; }
  bool IsStarted() const override { return advertsInitialized; }
  bool IsReady(const std::string&) const override;
  void Show(const std::string& placement, std::function<void(AdvertResult)> done) override;

  void LogEvent(const std::string& name, const Json::Object& parameters) override;

  bool IsOnline() const override { return outcomes.online; }

  bool Succeeds(ServiceOutcomes::SignIn outcome) const;
  void Later(std::function<void()> give);
  void Keep(Sent sent);

  std::deque<Answer> answers;
  std::deque<Sent> outbox;
  bool signedIn = false;
  bool socialInitialized = false;
  bool loggedIn = false;
  bool advertsInitialized = false;
};

}  // namespace host
