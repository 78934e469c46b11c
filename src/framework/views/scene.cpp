#include "framework/views/scene.h"

#include "framework/entities/canvas.h"
#include "framework/entities/factory.h"

void AMSceneBase::Initialize() {
  RequireRoot();
  if (isInitialized) return;
  Compose();
  isInitialized = true;
}

std::vector<std::function<void()>> AMSceneBase::InitializeInSteps() {
  RequireRoot();
  if (isInitialized) return {};
  std::vector<std::function<void()>> steps = ComposeSteps();
  steps.back() = [this, last = std::move(steps.back())] {
    last();
    isInitialized = true;
  };
  return steps;
}

void AMSceneBase::Hide() {
  RequireRoot();
  BeforeHide();
  root->Disable();
}

void AMSceneBase::Show() {
  RequireRoot();
  root->Enable();
  AfterShow();
}

void AMSceneBase::Destroy() {
  isInitialized = false;
  // Its nodes go only at the end of the frame. Until then its behaviours would act on, and what they started on the
  // shared runner, after a reload had stopped it, would outlive the scene.
  if (root) root->Disable();
  root->Destroy();
  Cleanup();
}

void AMSceneBase::SetupWorldRoot() { root = MFactory::NULL_WORLD(nullptr)->SetName(name); }

void AMSceneBase::ThrowNotSet() { throw std::logic_error("Scene is not set! Set scene pointer first in MInit."); }

void AMSceneBase::RequireRoot() const {
  if (!root) throw std::logic_error("root is not initialized! Use SetUpRoot method before Initializing a scene!");
}
