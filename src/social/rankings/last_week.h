// The page that congratulates last week's rewarded players, of the world or of the player's country.
#pragma once

#include <string>

#include "framework/events/on_load_event.h"
#include "framework/view_kit.h"

// Declares a page that callers can handle as a stacked screen, as a prefab shown on load or as a
// plain popup. The fluent setters prepare it and `Push` renders it, so they come first.
class MParticle;
class PCommonButton;
class PSocialRankTab;
class Ranks;

class PMSRankingsShow final : public AMPrefab<PMSRankingsShow>,
                              public IMStackable,
                              public IMOnLoadPrefab,
                              public IMPopup {
 public:
  using AMPrefab::AMPrefab;

  PMSRankingsShow& SetSharedData(Ref<Ranks> shown, std::string title);
  PMSRankingsShow& SetInMainMenu(bool value);
  PMSRankingsShow& SetIsCountry();

  void Push(const Ref<BaseObject>& sharedData) override;
  void Pop() override;
  // The base is named outright because a plain `IsActive()` would call this override again without
  // end.
  bool IsActive() const override { return AMPrefabBase::IsActive(); }
  PMSRankingsShow& Close() override;
  void SetDestroyThisBackButton() override;
  void SetCloseMiddleScreenBackButton() override;

 private:
  void RenderPipeline() override;
  void BindBack();

  Ref<MImage> background;
  Ref<MText> title;
  Ref<MText> subtitle;
  Ref<MParticle> glow;
  Ref<MParticle> fireworks;
  Ref<MParticle> confetti;
  Ref<PCommonButton> back;
  std::string ranksTitle;
  Ref<Ranks> ranks;
  bool inMainMenu = false;
  // True gives Back the popup's close command, false the middle screen's.
  bool onBackDestroy = false;
  bool isInCountry = false;
};
