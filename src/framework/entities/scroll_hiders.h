// Components that show and hide things as a list scrolls. `MScrollView` attaches them.
#pragma once

#include <vector>

#include "host/scene/behaviour.h"
#include "host/ui/pointer_handlers.h"

class MScrollView;

/// A section of a long list.
class IMScrollHideable {
 public:
  virtual ~IMScrollHideable() = default;

  virtual void ShowSection() = 0;
  virtual void HideSection() = 0;
  /// Whether it is to stay hidden in swap mode.
  virtual bool ShouldSkip() const = 0;
  virtual bool IsHidden() const = 0;
};

/// Keeps a long list cheap: its sections appear one by one as it is scrolled down.
class MScrollViewHider final : public host::Behaviour {
 public:
  /// Also forgets all sections.
  void SetScrollView(Ref<MScrollView> view, float distancePerSection);
  void AddElement(Ref<IMScrollHideable> element);

  /// Forgets every section, as when they are destroyed, and starts counting again.
  void Clear();
  /// Hides again what scrolling has revealed.
  void ResetToDefaults();
  /// Enters swap mode, and shows only the first sections that are not to be skipped.
  void ForceResetToDefaults();
  /// Whether scrolling has shown sections since the last reset, also of sections forgotten since.
  bool HasRevealed() const { return revealed; }

 private:
  static constexpr int kShownAtFirst = 3;

  void Update() override;
  void RevealNext();
  float Scroll() const;

  Ref<MScrollView> scrollView;
  float treshold = 0;
  std::vector<Ref<IMScrollHideable>> elements;
  int nextToShow = kShownAtFirst;
  int scrollIndex = 1;
  float lastScrollValue = 0;
  bool swapableUpdate = false;
  bool revealed = false;
};

/// Closes the options of a card when a drag begins on its scroll view.
class MScrollViewPCBHider final : public host::Component, public host::DragHandler {
 public:
  void OnBeginDrag(const host::PointerEvent& event) override;
};
