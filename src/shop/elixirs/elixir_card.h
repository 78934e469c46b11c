// An owned elixir in the Dojo's content box, and the popup that tells what it does.
#pragma once

#include "framework/view_kit.h"
#include "framework/views/collectable.h"

class Elixir;
class PBlocker;
class PButtonBloop;
class PTextWithBG;

/// The icon with the owned count, which keeps the count it was built with.
class PElixir final : public AMPrefab<PElixir>, public IMCollectable, public IMUpdatable {
 public:
  using AMPrefab::AMPrefab;

  PElixir& SetSharedData(const Ref<BaseObject>& sharedData);
  PElixir& SetModel(const Ref<BaseObject>& baseObject) override { return SetSharedData(baseObject); }
  Ref<Item> GetSharedData() const override;

  PElixir& RemoveMaterial() override;
  PElixir& SetScriptedEvent(const Ref<AMScriptableEvent>& scriptedEvent) override;
  Vec2 GetWorldPosition() const override;
  float GetWorldScale() const override;

  PElixir& ShowAdditionalData(bool value) override;
  PElixir& ShowLocked(bool value) override;
  PElixir& ShowNew(bool value) override;
  PElixir& ShowBackground(bool value) override;
  /// The marker follows the elixir's new flag while new items are shown.
  PElixir& RenderNew() override;
  /// The badge is built once.
  PElixir& RenderAdditionalData() override;
  PElixir& RenderBackground() override { return *this; }
  PElixir& RenderLocked() override { return *this; }
  PElixir& DisableIcon() override;
  void Destroy() override { root->Destroy(); }
  void Update() override;

 private:
  void RenderPipeline() override;

  Ref<MButton> icon;
  Ref<Elixir> elixir;
  Ref<MImage> lockedIcon;
  Ref<MImage> newIcon;
  Ref<PTextWithBG> elixirCount;
  bool showNew = false;
  bool showAdditionalData = false;
  bool showBackground = false;
  bool showLocked = false;
};

class PElixirInfoNew final : public AMPrefab<PElixirInfoNew> {
 public:
  using AMPrefab::AMPrefab;

  PElixirInfoNew& SetSharedData(Ref<Elixir> value);
  PElixirInfoNew& Update();
  PElixirInfoNew& Animate();

 private:
  void RenderPipeline() override;

  Ref<PBlocker> blocker;
  Ref<MImage> bg;
  Ref<MImage> icon;
  Ref<PButtonBloop> close;
  Ref<MText> name;
  Ref<MText> rarity;
  Ref<MImage> description;
  Ref<Elixir> elixir;
};

/// An older description of an elixir, which nothing opens.
class PElixirInfo final : public AMPrefab<PElixirInfo> {
 public:
  using AMPrefab::AMPrefab;

  PElixirInfo& SetSharedData(const Ref<BaseObject>& sharedData);

 private:
  void RenderPipeline() override;

  Ref<PTextWithBG> itemBorderAndName;
  Ref<MText> description;
  Ref<Elixir> elixir;
};

/// Opens the popup on the Dojo, building it the first time.
class EVENT_ELIXIR_INFO_OPEN final : public AMScriptableEvent {
 public:
  EVENT_ELIXIR_INFO_OPEN(Ref<Elixir> elixir, Ref<IMStackable> contentBox)
      : elixir(std::move(elixir)), contentBox(std::move(contentBox)) {}

 private:
  void ScriptedEvent() override;

  Ref<Elixir> elixir;
  Ref<IMStackable> contentBox;
};

class EVENT_ELIXIR_INFO_HIDE final : public AMScriptableEvent {
 public:
  explicit EVENT_ELIXIR_INFO_HIDE(WeakRef<PElixirInfoNew> elixirInfo) : elixirInfo(std::move(elixirInfo)) {}

 private:
  void ScriptedEvent() override;

  WeakRef<PElixirInfoNew> elixirInfo;
};

/// Builds the content box's model of the owned elixirs again.
class EVENT_ELIXIR_REFRESH final : public AMScriptableEvent {
 private:
  void ScriptedEvent() override;
};
