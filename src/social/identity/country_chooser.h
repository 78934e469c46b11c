// The page on which a country is chosen, during the first run and from the settings.
#pragma once

#include "framework/view_kit.h"

class PAlphabet;
class PCountriesNew;

/// Its list, index and separator start hidden; the clip that brings the page in shows them.
class PCountryChooseNew final : public AMPrefab<PCountryChooseNew> {
 public:
  using AMPrefab::AMPrefab;

  PCountryChooseNew& ShowAfterTransition();
  /// Adds the way back, and prepares `AnimInSettings`.
  PCountryChooseNew& SetupForSettings();
  PCountryChooseNew& AnimInSettings();

 private:
  void RenderPipeline() override;

  Ref<MImage> BG;
  Ref<PCountriesNew> countries;
  Ref<PAlphabet> alphabet;
  Ref<MImage> separator;
  Ref<MButton> countryChooseHide;
};
