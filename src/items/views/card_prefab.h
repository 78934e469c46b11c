// The base of the cards of abilities, characters, skins and elixirs.
#pragma once

#include "domain/items/item.h"
#include "framework/view_kit.h"
#include "framework/views/collectable.h"
#include "host/scene/node.h"

/// The parts of every card, and the badges that follow its item.
class CardParts {
 protected:
  void UpdateNewBadge();
  void UpdateLock();
  void RemovePartMaterials();

  /// The concrete card makes these two, and sets the item.
  Ref<MButton> icon;
  Ref<MText> level;
  Ref<MImage> lockedIcon;
  Ref<MImage> newIcon;
  Ref<MImage> arrow;
  Ref<MImage> bg;
  bool showNew = false;
  bool showAdditionalData = false;
  bool showBackground = false;
  bool showLocked = false;
  Ref<Item> item;
};

/// The base of the card `T`, which makes `icon` and `level` and then runs this `RenderPipeline`. It also supplies
/// `RenderAdditionalData`, `SetModel` and `Update`. A chain of these operations goes on with an `AMCardPrefab`.
template <class T>
class AMCardPrefab : public AMPrefab<T>, public IMCollectable, public IMUpdatable, protected CardParts {
 public:
  explicit AMCardPrefab(Ref<MEntity> root) : AMPrefab<T>(std::move(root)) {}

  AMCardPrefab& ShowAdditionalData(bool value) override { return Switch(showAdditionalData, value); }
  AMCardPrefab& ShowLocked(bool value) override { return Switch(showLocked, value); }
  AMCardPrefab& ShowNew(bool value) override { return Switch(showNew, value); }
  AMCardPrefab& ShowBackground(bool value) override { return Switch(showBackground, value); }

  AMCardPrefab& RenderNew() override {
    if (showNew) UpdateNewBadge();
    return *this;
  }

  AMCardPrefab& RenderLocked() override {
    if (!showLocked) return *this;
    UpdateLock();
    if (!item->isLocked()) RemoveMaterial();
    return *this;
  }

  AMCardPrefab& RenderBackground() override { return *this; }

  AMCardPrefab& RemoveMaterial() override {
    RemovePartMaterials();
    return *this;
  }

  AMCardPrefab& SetScriptedEvent(const Ref<AMScriptableEvent>& scriptedEvent) override {
    return this->After(icon->AddScriptedEvent(scriptedEvent));
  }

  AMCardPrefab& DisableIcon() override { return this->After(icon->Disable()); }
  Vec2 GetWorldPosition() const override { return Vec2(icon->GetNode().WorldPosition()); }
  /// The local scale of the node that the icon hangs from.
  float GetWorldScale() const override { return host::Handle<host::Node>(icon->GetNode().Parent())->Scale().x; }
  Ref<Item> GetSharedData() const override { return item; }
  void Destroy() override { this->root->Destroy(); }

 protected:
  void RenderPipeline() override {
    RenderAdditionalData();
    RenderLocked();
    RenderNew();
    RenderBackground();
  }

 private:
  AMCardPrefab& Switch(bool& flag, bool value) {
    flag = value;
    return *this;
  }
};
