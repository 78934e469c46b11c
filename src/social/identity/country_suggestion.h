// The popup that offers the country in which the server has found a newcomer.
#pragma once

#include "framework/view_kit.h"

class CountryRegion;
class PBlocker;
class PButtonBloop;

class PCountrySuggest final : public AMPrefab<PCountrySuggest>, public IMPopup {
 public:
  using AMPrefab::AMPrefab;

  PCountrySuggest& SetSharedData(Ref<CountryRegion> value) { return After(country = std::move(value)); }
  PCountrySuggest& Animate();
  PCountrySuggest& Close() override { return Hide(); }

 private:
  void RenderPipeline() override;

  Ref<PBlocker> blocker;
  Ref<MImage> bg;
  Ref<MText> title;
  Ref<MText> name;
  Ref<MImage> flag;
  Ref<PButtonBloop> confirm;
  Ref<CountryRegion> country;
};
