// The base of the screens.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/entities/entity.h"

/// What every scene has, whatever its type. Derive from `AMScene`.
class AMSceneBase : public Shared {
 public:
  explicit AMSceneBase(std::string name) : name(std::move(name)) {}
  AMSceneBase(const AMSceneBase&) = delete;
  AMSceneBase& operator=(const AMSceneBase&) = delete;

  /// Composes the scene, unless it is composed. This, `Hide` and `Show` throw before `SetupRoot`.
  void Initialize();
  /// The same in steps, for the caller to run in order, one at a time, as a scene that takes longer than a frame is
  /// built behind a screen that covers it. It counts as composed once the last has run; none for a composed scene.
  std::vector<std::function<void()>> InitializeInSteps();
  void Hide();
  void Show();
  /// Its behaviours and their routines stop at once. It needs a new root before it is initialised again.
  void Destroy();

  /// These run while the root is active.
  virtual void BeforeHide() {}
  virtual void AfterShow() {}

  /// The root's own state, and its manual flag. A scene without a root is not active.
  bool IsActive() const { return root && root->IsActive(); }
  bool IsActiveManual() const { return root && root->IsActiveManual(); }
  bool IsInitialized() const { return isInitialized; }
  const Ref<MEntity>& Root() const { return root; }

 protected:
  /// Builds the views under `root`.
  virtual void Compose() = 0;
  /// The steps that `Compose` takes, where a scene parts it: by default it all, in one.
  virtual std::vector<std::function<void()>> ComposeSteps() {
    return {[this] { Compose(); }};
  }
  /// Runs after `Destroy`.
  virtual void Cleanup() {}

  /// The usual root: a world canvas at the top level, named after the scene.
  void SetupWorldRoot();
  [[noreturn]] static void ThrowNotSet();

  std::string name;
  Ref<MEntity> root;
  bool isInitialized = false;

 private:
  void RequireRoot() const;
};

/// The base of the singleton scene `T`: `SShop::Create("Shop")` at start-up, and later
/// `SShop::Instance().SetupRoot().Initialize()`.
template <class T>
class AMScene : public AMSceneBase {
 public:
  explicit AMScene(std::string name) : AMSceneBase(std::move(name)) {}

  /// Makes the scene and registers it as the instance.
  static T& Create(std::string name) { return *(instance = New<T>(std::move(name))); }
  static bool HasInstance() { return bool(instance); }

  /// Whether the scene exists and is composed.
  static bool IsBuilt() { return instance && instance->IsInitialized(); }
  static T& Instance() {
    if (!instance) ThrowNotSet();
    return *instance;
  }

  /// Makes `root`.
  virtual T& SetupRoot() {
    SetupWorldRoot();
    return Own();
  }

  /// Has a view take the scene's root as its own.
  template <class View>
  T& BindPrefab(const Ref<View>& view) {
    view->OverrideRoot(root);
    return Own();
  }

 private:
  T& Own() { return static_cast<T&>(*this); }

  static inline Ref<T> instance;
};
