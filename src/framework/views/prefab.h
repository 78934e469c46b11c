// The bases of all views.
#pragma once

#include <string>

#include "framework/entities/entity.h"

class MCanvas;

/// What every view has, whatever its type. Derive from `AMPrefab`.
class AMPrefabBase : public Shared {
 public:
  explicit AMPrefabBase(Ref<MEntity> root) : root(std::move(root)) {}
  AMPrefabBase(const AMPrefabBase&) = delete;
  AMPrefabBase& operator=(const AMPrefabBase&) = delete;

  /// A `Ref` to a view tests as false once its root is destroyed.
  bool IsAbsent() const final { return !root; }
  const Ref<MEntity>& Root() const { return root; }
  /// Throws when the root is no canvas.
  Ref<MCanvas> RootCanvas() const;

  bool IsInitialized() const { return isInitialized; }
  bool IsActive() const { return isActive; }
  void DEBUG_ROOT_NAME() const;

  /// Not virtual: a view's own `Show` or `Hide` runs only for callers that know its type.
  void Show();
  void Hide();

 protected:
  /// Builds the content under `root`.
  virtual void RenderPipeline() = 0;
  /// Throws before `Render`.
  void CheckState() const;

  Ref<MEntity> root;
  bool isInitialized = false;
  bool isActive = false;

 private:
  template <class>
  friend class AMPrefab;

  void Render();
  void SetLayer(int order);
  void DisableLayerOrdering();
  void OverrideRoot(Ref<MEntity> newRoot);
  void DestroyNew();
};

/// The base of the view `T`. From `Render` on, its root keeps it alive. It is made in one chain:
/// `ribbon = New<PRibbon>(MFactory::NULL_WORLD(root))->SetSharedData(player).Render().SetPosition(0, 300);`
template <class T>
class AMPrefab : public AMPrefabBase {
 public:
  explicit AMPrefab(Ref<MEntity> root) : AMPrefabBase(std::move(root)) {}

  /// Every call builds the content again.
  T& Render() {
    AMPrefabBase::Render();
    return mPrefab();
  }

  T& SetName(std::string name) { return After(root->SetName(std::move(name))); }
  /// Without a z these reset it to 0.
  T& SetPosition(float posX, float posY) { return After(root->SetPosition(posX, posY)); }
  T& SetPosition(Vec2 position) { return After(root->SetPosition(position, 0)); }
  T& SetPosition(float posX, float posY, float posZ) { return After(root->SetPosition(posX, posY, posZ)); }
  T& SetScale(float scale) { return After(root->SetScale(scale)); }
  T& FlipX() { return After(root->FlipX()); }
  T& FlipY() { return After(root->FlipY()); }
  T& SetRotation(float angle) { return After(root->SetRotation(angle)); }

  /// Gives the root, which must be a canvas, a sorting order of its own.
  T& SetLayer(int order) {
    AMPrefabBase::SetLayer(order);
    return mPrefab();
  }

  T& DisableLayerOrdering() {
    AMPrefabBase::DisableLayerOrdering();
    return mPrefab();
  }

  /// Moves the root under an entity, and takes that entity as the root from then on.
  T& OverrideRoot(const Ref<MEntity>& newRoot) {
    AMPrefabBase::OverrideRoot(newRoot);
    return mPrefab();
  }

  T& OverrideRoot(const Ref<AMPrefabBase>& other) { return OverrideRoot(other->Root()); }

  T& Show() {
    AMPrefabBase::Show();
    return mPrefab();
  }

  T& Hide() {
    AMPrefabBase::Hide();
    return mPrefab();
  }

  /// Destroys the root with all under it, at the end of the frame.
  T& DestroyNew() {
    AMPrefabBase::DestroyNew();
    return mPrefab();
  }

 protected:
  /// This view as its own type.
  T& mPrefab() { return static_cast<T&>(*this); }
  /// This view, for a setter that only passes a value on: `return After(title->SetText(text));`
  T& After(const auto& /*changedPart*/) { return mPrefab(); }
};

/// A view that builds its content only once.
template <class T>
class AMSinglePrefab : public AMPrefab<T> {
 public:
  explicit AMSinglePrefab(Ref<MEntity> root) : AMPrefab<T>(std::move(root)) {}

  /// Later calls only show it again.
  T& Render() {
    if (!this->isInitialized) return AMPrefab<T>::Render();
    return this->isActive ? this->mPrefab() : this->Show();
  }

  /// Does nothing before `Render`.
  T& SetName(std::string name) { return this->isInitialized ? AMPrefab<T>::SetName(std::move(name)) : this->mPrefab(); }

 private:
  // It keeps the root it was made on for as long as it lives.
  using AMPrefab<T>::OverrideRoot;
  using AMPrefab<T>::DestroyNew;
  using AMPrefabBase::DEBUG_ROOT_NAME;
};
