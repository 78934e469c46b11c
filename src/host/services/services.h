// The outside services that the game uses. Their answers come on the main thread, in a later frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/core/one_at_a_time.h"
#include "host/json/json.h"

namespace host {

/// The platform's player accounts and achievements.
class GameServices {
 public:
  // Public and virtual, so that an implementation can be destroyed through a pointer to this
  // interface.
  virtual ~GameServices() = default;

  virtual void Activate(bool debugLog) = 0;
  // A refusal also arrives through `done`, as false.
  virtual void SignIn(std::function<void(bool signedIn)> done) = 0;
  virtual void SignOut() = 0;
  /// Empty while nobody is signed in.
  virtual std::string UserId() const = 0;
  // An empty `UserId`, not this name, is what tells that nobody is signed in.
  virtual std::string UserName() const = 0;
  virtual void UnlockAchievement(const std::string& id, std::function<void(bool succeeded)> done) = 0;
  virtual void IncrementAchievement(const std::string& id, int steps, std::function<void(bool succeeded)> done) = 0;
};

// What `ShareToFeed` is given to post; each field is plain text and starts empty.
struct FeedPost {
  std::string recipientId;
  std::string link;
  std::string linkName;
  std::string caption;
  std::string description;
  std::string picture;
  std::string mediaSource;
};

class SocialNetwork {
 public:
  virtual ~SocialNetwork() = default;

  virtual bool IsInitialized() const = 0;
  // `done` carries no result, so `IsInitialized` is what a caller can ask afterwards.
  virtual void Initialize(std::function<void()> done) = 0;
  virtual void ActivateApp() = 0;
  virtual bool IsLoggedIn() const = 0;
  /// `done` may be empty.
  virtual void LogIn(const std::vector<std::string>& readPermissions, std::function<void(bool loggedIn)> done) = 0;
  virtual void LogOut() = 0;
  // The answer is handed over as JSON text, which the receiver has to parse itself.
  virtual void Query(const std::string& path, std::function<void(const std::string& json)> done) = 0;
  virtual void ShareToFeed(const FeedPost& post) = 0;
  /// Asks the user's friends to play.
  virtual void SendAppRequest(const std::string& message, const std::string& title) = 0;
  // Takes the same kind of parameters as `Analytics::LogEvent`, so one object can be given to
  // both.
  virtual void LogAppEvent(const std::string& name, const Json::Object& parameters) = 0;
};

// How a shown advert ended. `Finished` and `Skipped` are kept apart, so a caller can treat an
// advert seen to its end differently.
enum class AdvertResult { Finished, Skipped, Failed };

class Adverts {
 public:
  virtual ~Adverts() = default;

  virtual void Initialize(const std::string& applicationId, bool testMode) = 0;
  virtual bool IsStarted() const = 0;
  // Readiness is asked for each placement, while `IsStarted` speaks for the whole service.
  virtual bool IsReady(const std::string& placement) const = 0;
  virtual void Show(const std::string& placement, std::function<void(AdvertResult)> done) = 0;
};

class Analytics {
 public:
  virtual ~Analytics() = default;

  // Nothing is returned or called back, so a caller cannot learn here whether the event was
  // delivered.
  virtual void LogEvent(const std::string& name, const Json::Object& parameters) = 0;
};

class Reachability {
 public:
  virtual ~Reachability() = default;

  // Tells the present state only; there is no notice of a change, so a caller has to ask again.
  virtual bool IsOnline() const = 0;
};

/// Where the game finds them: `Services::Current().GetAdverts()`.
class Services : public OneAtATime<Services> {
 public:
  virtual ~Services() = default;

  // These getters return references, so an implementation must have an object to give for each
  // service, even where it does nothing.
  virtual GameServices& GetGameServices() = 0;
  virtual SocialNetwork& GetSocialNetwork() = 0;
  virtual Adverts& GetAdverts() = 0;
  virtual Analytics& GetAnalytics() = 0;
  virtual Reachability& GetReachability() = 0;
};

}  // namespace host
