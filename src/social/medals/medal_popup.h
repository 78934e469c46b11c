// One medal, large, and the arrows that page through a profile's medals.
#pragma once

#include "framework/view_kit.h"

class Medal;
class PBlocker;
class PSocialMedals;

class PMedalPopup final : public AMPrefab<PMedalPopup>, public IMPopup {
 public:
  using AMPrefab::AMPrefab;

  PMedalPopup& SetSharedData(const Ref<BaseObject>& shown);
  /// Takes it down with everything in it.
  PMedalPopup& Close() override;

 private:
  void RenderPipeline() override;

  Ref<PBlocker> blocker;
  Ref<MCanvas> container;
  Ref<Medal> medal;
  Ref<MImage> background;
  Ref<MImage> medalImage;
  Ref<MText> title;
  Ref<MText> week;
  Ref<MText> date;
  Ref<MButton> close;
};

/// At most one medal is open: another closes it first.
class EVENT_POPUP_MEDAL_OPEN final : public AMScriptableEvent {
 public:
  EVENT_POPUP_MEDAL_OPEN(Ref<Medal> medal, Ref<MButton> root) : medal(std::move(medal)), root(std::move(root)) {}

  static inline Ref<PMedalPopup> popup;

 private:
  void ScriptedEvent() override;

  Ref<Medal> medal;
  Ref<MButton> root;
};

/// The arrows keep the pages in bounds by disabling themselves at the ends.
class EVENT_NEXT_PAGE_MEDALS final : public AMScriptableEvent {
 public:
  EVENT_NEXT_PAGE_MEDALS(Ref<MButton> leftArrow, Ref<MButton> rightArrow, Ref<PSocialMedals> socialMedals)
      : leftArrow(std::move(leftArrow)), rightArrow(std::move(rightArrow)), socialMedals(std::move(socialMedals)) {}

 private:
  void ScriptedEvent() override;

  Ref<MButton> leftArrow;
  Ref<MButton> rightArrow;
  Ref<PSocialMedals> socialMedals;
};

class EVENT_PREVIOUS_PAGE_MEDALS final : public AMScriptableEvent {
 public:
  EVENT_PREVIOUS_PAGE_MEDALS(Ref<MButton> leftArrow, Ref<MButton> rightArrow, Ref<PSocialMedals> socialMedals)
      : leftArrow(std::move(leftArrow)), rightArrow(std::move(rightArrow)), socialMedals(std::move(socialMedals)) {}

 private:
  void ScriptedEvent() override;

  Ref<MButton> leftArrow;
  Ref<MButton> rightArrow;
  Ref<PSocialMedals> socialMedals;
};

namespace medal_pages {

/// Sets both arrows by the page that is now shown.
void SetArrows(MButton& leftArrow, MButton& rightArrow, const PSocialMedals& socialMedals);

}  // namespace medal_pages

/// A medal count with its icon, which no screen places.
class PMedalInfo final : public AMPrefab<PMedalInfo> {
 public:
  using AMPrefab::AMPrefab;

  PMedalInfo& SetMedals(int medals);
  /// Places the two by the count's number of digits.
  PMedalInfo& UpdatePositions(int medals);

 private:
  void RenderPipeline() override;

  Ref<MText> medalCount;
  Ref<MImage> medalIcon;
};
