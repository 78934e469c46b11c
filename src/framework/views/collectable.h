// Item cards as the content boxes see them, and the base of the views that hold such cards.
#pragma once

#include "framework/views/prefab.h"

class AMScriptableEvent;
class BaseObject;
class Item;

class IMCollectable {
 public:
  virtual ~IMCollectable() = default;

  virtual IMCollectable& RemoveMaterial() = 0;
  virtual IMCollectable& SetScriptedEvent(const Ref<AMScriptableEvent>& scriptedEvent) = 0;
  virtual Vec2 GetWorldPosition() const = 0;
  virtual float GetWorldScale() const = 0;

  /// These choose the parts that the card has; the operations below draw them.
  virtual IMCollectable& ShowAdditionalData(bool value) = 0;
  virtual IMCollectable& ShowLocked(bool value) = 0;
  virtual IMCollectable& ShowNew(bool value) = 0;
  virtual IMCollectable& ShowBackground(bool value) = 0;

  virtual IMCollectable& RenderNew() = 0;
  virtual IMCollectable& RenderAdditionalData() = 0;
  virtual IMCollectable& RenderBackground() = 0;
  virtual IMCollectable& RenderLocked() = 0;

  virtual IMCollectable& DisableIcon() = 0;
  virtual IMCollectable& SetModel(const Ref<BaseObject>& baseObject) = 0;
  virtual void Destroy() = 0;
  virtual Ref<Item> GetSharedData() const = 0;
};

template <class T>
class IMCollectableProperties {
 public:
  virtual ~IMCollectableProperties() = default;

  virtual T& ShowAdditionalData(bool value) = 0;
  virtual T& ShowLocked(bool value) = 0;
  virtual T& ShowNew(bool value) = 0;
  virtual T& ShowBackground(bool value) = 0;
};

/// A section, set or container of a content box. It passes its switches on to the cards that it builds.
template <class T>
class AmCollectableHolderPrefab : public AMPrefab<T>, public IMCollectableProperties<T> {
 public:
  explicit AmCollectableHolderPrefab(Ref<MEntity> root) : AMPrefab<T>(std::move(root)) {}

  T& ShowAdditionalData(bool value) override { return Switch(showAdditionalData, value); }
  T& ShowLocked(bool value) override { return Switch(showLocked, value); }
  T& ShowNew(bool value) override { return Switch(showNew, value); }
  T& ShowBackground(bool value) override { return Switch(showBackground, value); }

 protected:
  void RenderPipeline() override {}

  bool showAdditionalData = false;
  bool showBackground = false;
  bool showLocked = false;
  bool showNew = false;

 private:
  T& Switch(bool& flag, bool value) {
    flag = value;
    return this->mPrefab();
  }
};
