// Checking and accepting a newcomer's name.
#pragma once

#include <string>

#include "framework/events/scriptable_pipeline.h"
#include "net/calls/call_bases.h"

class CountryRegion;
class PBlocker;
class PCountryChooseNew;
class PUsernameChooseNew;

/// One of these serves every edit. A free name is stored, and leads on to the choice of a country.
class PIPELINE_USERNAME_CHOOSE final : public AMScriptablePipeline {
 public:
  PIPELINE_USERNAME_CHOOSE(Ref<PUsernameChooseNew> usernameChooser, Ref<PCountryChooseNew> countryChooser,
                           Ref<PBlocker> blocker)
      : usernameChooser(std::move(usernameChooser)),
        countryChooser(std::move(countryChooser)),
        blocker(std::move(blocker)) {}

 private:
  Routine iPipeline() override;
  void AllowAnotherTry();
  void Accept(const std::string& username);
  void Suggest(const Ref<CountryRegion>& country);

  Ref<PUsernameChooseNew> usernameChooser;
  Ref<PCountryChooseNew> countryChooser;
  Ref<PBlocker> blocker;
  /// Stays set once a name is accepted.
  bool inProgress = false;
  bool accepted = false;
};

/// `Condition` tells whether the name is taken.
class SERVER_EVENT_USERNAME_EXISTS final : public AmServerCheckEvent {
 public:
  explicit SERVER_EVENT_USERNAME_EXISTS(std::string username) : username(std::move(username)) {}

  /// Where the server places the caller's public address; empty when that is no country of ours.
  Ref<::CountryRegion> CountryRegion;

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
  void Ask(const std::string& ipAddress);
  void AskSocket(const Ref<MRequest<bool>>& request);

  std::string username;
};
