#include "framework/views/scene.h"

#include "framework/entities/canvas.h"
#include "framework/entities/factory.h"

void AMSceneBase::Initialize() {
  RequireRoot();
  if (isInitialized) return;
  Compose();
  isInitialized = true;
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
  root->Destroy();
  Cleanup();
}

void AMSceneBase::SetupWorldRoot() { root = MFactory::NULL_WORLD(nullptr)->SetName(name); }

void AMSceneBase::ThrowNotSet() { throw std::logic_error("Scene is not set! Set scene pointer first in MInit."); }

void AMSceneBase::RequireRoot() const {
  if (!root) throw std::logic_error("root is not initialized! Use SetUpRoot method before Initializing a scene!");
}
