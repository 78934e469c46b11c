// What commands and containers ask of views. An override may return its own view in place of the interface.
#pragma once

#include "host/core/ref.h"

class BaseObject;
class MEntity;

class IMUpdatable {
 public:
  virtual ~IMUpdatable() = default;

  /// Redraws from the bound data.
  virtual void Update() = 0;
};

class IMPopup {
 public:
  virtual ~IMPopup() = default;

  virtual IMPopup& Close() = 0;
};

/// A popup that is kept and opened again.
class IMStaticPopup : public IMPopup {
 public:
  virtual IMStaticPopup& Open() = 0;
};

/// A middle screen or a content box.
class IMStackable {
 public:
  virtual ~IMStackable() = default;

  virtual void Push(const Ref<BaseObject>& sharedData) = 0;
  virtual void Pop() = 0;
  /// For a view, as a rule: `bool IsActive() const override { return isActive; }`
  virtual bool IsActive() const = 0;
};

/// A content box, as the commands that scroll it or close it at once see it.
class IMScrollable {
 public:
  virtual ~IMScrollable() = default;

  /// Moves the list on by a distance; y is 0 at the top and grows as the list moves up.
  virtual void ScrollTo(float value) = 0;
  virtual float GetCurrentPosition() const = 0;
  /// Closes it without its clip.
  virtual void ForceHide() = 0;
};

/// A section that can be collapsed.
class IMToggable {
 public:
  virtual ~IMToggable() = default;

  virtual bool IsOn() const = 0;
  virtual void OnToggleOff() = 0;
  virtual void OnToggleOn() = 0;
};

/// Something that a popup or the fight's camera takes along.
class IMBoundable {
 public:
  virtual ~IMBoundable() = default;

  virtual void Unbind() = 0;
  virtual void ChangeParent(const Ref<MEntity>& perentToBind) = 0;
};
