// Opening and closing the country chooser, and confirming a country.
#pragma once

#include "framework/events/scriptable_pipeline.h"
#include "net/calls/call_bases.h"

class CountryRegion;
class PCountryChooseNew;

/// Shows the settings' chooser as it was left.
class EVENT_COUNTRY_SELECT final : public AMScriptableEvent {
 private:
  void ScriptedEvent() override;
};

class EVENT_COUNTRY_SELECT_CLOSE final : public AMScriptableEvent {
 public:
  explicit EVENT_COUNTRY_SELECT_CLOSE(Ref<PCountryChooseNew> countryChoose) : countryChoose(std::move(countryChoose)) {}

 private:
  void ScriptedEvent() override;

  Ref<PCountryChooseNew> countryChoose;
};

/// An existing player moves to the country at once. For a newcomer it is stored, and decides the server.
class PIPELINE_COUNTRY_CHOOSE_CONFIRM_NEW final : public AMScriptablePipeline {
 public:
  explicit PIPELINE_COUNTRY_CHOOSE_CONFIRM_NEW(Ref<CountryRegion> country) : country(std::move(country)) {}

 private:
  Routine iPipeline() override;
  void MovePlayer();
  void StoreForNewPlayer();

  Ref<CountryRegion> country;
};

/// The change stands whatever the server answers.
class SERVER_EVENT_COUNTRY_CHANGE_CONFIRM final : public AmServerCallEvent {
 public:
  explicit SERVER_EVENT_COUNTRY_CHANGE_CONFIRM(Ref<CountryRegion> country) : country(std::move(country)) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;

  Ref<CountryRegion> country;
};
