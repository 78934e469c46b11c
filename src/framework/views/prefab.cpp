/*
 * Carries out the state changes that `AMPrefab` wraps in chainable calls: rendering marks a view
 * as built and active, and the other calls act on its root.
 */
#include "framework/views/prefab.h"

#include "framework/debug.h"
#include "framework/entities/canvas.h"

Ref<MCanvas> AMPrefabBase::RootCanvas() const { return root.To<MCanvas>(); }

void AMPrefabBase::DEBUG_ROOT_NAME() const { MDebug::Log("ROOT NAME: " + root->GetName()); }

void AMPrefabBase::Show() {
  root->Enable();
  isActive = true;
}

void AMPrefabBase::Hide() {
  root->Disable();
  isActive = false;
}

void AMPrefabBase::CheckState() const {
  if (!isInitialized) throw std::logic_error("The view has not been rendered");
}

void AMPrefabBase::Render() {
  // A view without a root is held by whoever made it.
  if (!root.IsEmpty()) root->KeepAlive(*this);
  RenderPipeline();
  // On a first render `CheckState` still throws inside the pipeline, since the flags change only
  // once it returns.
  isInitialized = true;
  isActive = true;
}

void AMPrefabBase::SetLayer(int order) { RootCanvas()->OverrideSorting(order); }

void AMPrefabBase::DisableLayerOrdering() { RootCanvas()->DisableOverride(); }

void AMPrefabBase::OverrideRoot(Ref<MEntity> newRoot) {
  // The old root must be attached first, as the next line drops the view's reference to it.
  root->SetParent(newRoot);
  root = std::move(newRoot);
}

void AMPrefabBase::DestroyNew() {
  root->Destroy();
  isActive = false;
}
