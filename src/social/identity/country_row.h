// One country of the chooser's list.
#pragma once

#include <string_view>

#include "framework/view_kit.h"

class CountryRegion;

/// Something that can be looked up by its name.
class IMSearchable {
 public:
  virtual ~IMSearchable() = default;

  virtual bool StartsWith(std::string_view text) const = 0;
  /// These compare the name's first character with the one given.
  virtual bool IsFirstChar(char letter) const = 0;
  virtual bool IsGreater(char letter) const = 0;
  virtual bool IsLess(char letter) const = 0;
};

/// Its root is the list's content, which all the rows share.
class PCountryNew final : public AMPrefab<PCountryNew>, public IMSearchable {
 public:
  /// The distance between two rows.
  static constexpr float kPitch = 110;

  using AMPrefab::AMPrefab;

  PCountryNew& SetSharedData(const Ref<BaseObject>& sharedData);
  PCountryNew& Update();
  PCountryNew& AddScriptedEvent(Ref<AMScriptableEvent> scriptableEvent);
  /// Removes only this row.
  void Destroy() { action->Destroy(); }

  /// The selected look, at once.
  PCountryNew& SetFirstState();
  PCountryNew& OnSelect();
  PCountryNew& OnDeselect();
  PCountryNew& ShowFlag();
  PCountryNew& HideFlag();

  /// Its position in the list.
  PCountryNew& SetIndexClick(int index) { return After(indexClick = index); }
  int GetIndexClick() const { return indexClick; }
  /// The content's y that brings this row to the middle. The setter moves it on by that many rows.
  PCountryNew& SetMoveBy(int i) { return After(moveBy += kPitch * i); }
  float GetMoveby() const { return moveBy; }

  bool StartsWith(std::string_view text) const override { return name->GetText().starts_with(text); }
  bool IsFirstChar(char letter) const override { return name->GetText().at(0) == letter; }
  bool IsGreater(char letter) const override { return name->GetText().at(0) > letter; }
  bool IsLess(char letter) const override { return name->GetText().at(0) < letter; }

 private:
  void RenderPipeline() override;

  Ref<MButton> action;
  Ref<MText> name;
  Ref<MImage> flag;
  Ref<CountryRegion> countryRegion;
  int indexClick = 0;
  float moveBy = -3 * kPitch;
};
