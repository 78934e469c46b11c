// The chooser's list of countries, with its arrows and the button that confirms.
#pragma once

#include <string_view>
#include <vector>

#include "framework/view_kit.h"

class Countries;
class MLerper;
class MScrollView;
class PCountryNew;

/// The selected row rests in the middle.
class PCountriesNew final : public AMPrefab<PCountriesNew> {
 public:
  using AMPrefab::AMPrefab;

  /// One of `Countries::Letter_Countries`.
  PCountriesNew& SetSharedData(std::string_view table);
  /// Both build the rows of the bound table, and select the fourth or else the last.
  PCountriesNew& Populate();
  PCountriesNew& Update() { return Populate(); }
  /// Also ends the moves that are under way.
  PCountriesNew& DestroyAll();

 private:
  friend class PIPELINE_MOVE_COUNTRY;

  void RenderPipeline() override;
  void RenderScroll();
  Ref<MButton> RenderArrow(const std::string& name, float posY, const std::string& pressClip, int step);
  PCountryNew& SelectedRow() const { return *pCountries.at(selectedCountry); }
  void BindChoose();

  Ref<MScrollView> scrollView;
  std::vector<Ref<PCountryNew>> pCountries;
  Ref<MButton> arrowUp;
  Ref<MButton> arrowDown;
  Ref<MButton> choose;
  Ref<Countries> countries;
  host::Handle<MLerper> lerper;
  int selectedCountry = 0;
  std::vector<Routine> moves;
};

/// Moves the selection of a list, and then binds its confirm button to the country reached.
class PIPELINE_MOVE_COUNTRY final : public AMScriptablePipeline {
 public:
  /// To a tapped row.
  PIPELINE_MOVE_COUNTRY(Ref<PCountriesNew> list, int clickedOn) : list(std::move(list)), clickedOn(clickedOn) {}
  /// Row by row, faster and faster, while an arrow is held.
  PIPELINE_MOVE_COUNTRY(Ref<PCountriesNew> list, Ref<MButton> arrow, int addToSelectedCountry)
      : list(std::move(list)), arrow(std::move(arrow)), addToSelectedCountry(addToSelectedCountry) {}

 private:
  void ScriptedEvent() override;
  Routine iPipeline() override;
  Routine iMoveTo(int position);
  bool CanStep() const;

  Ref<PCountriesNew> list;
  Ref<MButton> arrow;
  int addToSelectedCountry = 0;
  int clickedOn = 0;
};
