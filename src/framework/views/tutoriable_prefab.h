// The base of views that lock other elements while a tutorial command runs.
#pragma once

#include <vector>

#include "framework/command_kit.h"
#include "framework/views/prefab.h"

template <class T>
class AMTutoriablePrefab : public AMPrefab<T> {
 public:
  explicit AMTutoriablePrefab(Ref<MEntity> root) : AMPrefab<T>(std::move(root)) {}

 protected:
  void RenderPipeline() override {}

  T& SetTutorialEvent(Ref<AMScriptableEvent> value) {
    tutorialEvent = std::move(value);
    return this->mPrefab();
  }

  T& SetBlockablePrefabs(std::vector<Ref<MEntity>> value) {
    blockablePrefabs = std::move(value);
    return this->mPrefab();
  }

  /// The lock lasts for as long as this is false.
  T& SetTutorialCondition(bool value) {
    tutorialCondition = value;
    return this->mPrefab();
  }

  /// Hides the blockable entities, runs the command, and shows them again once the condition holds.
  void ExecuteTutorialEvent() {
    if (!tutorialEvent) throw std::logic_error("The view has no tutorial event");
    MCoroutine::Instance().Init(iLockForTutorial());
  }

 private:
  Routine iLockForTutorial() {
    for (const Ref<MEntity>& blockable : blockablePrefabs) blockable->Disable();
    // Also when the runner is cleared by a reload, which would otherwise leave them locked for good.
    const ScopeExit unlock([this] {
      for (const Ref<MEntity>& blockable : blockablePrefabs) {
        if (blockable) blockable->Enable();
      }
    });
    tutorialEvent->Execute();
    co_await WaitUntil([&] { return tutorialCondition || this->IsAbsent(); });
  }

  std::vector<Ref<MEntity>> blockablePrefabs;
  Ref<AMScriptableEvent> tutorialEvent;
  bool tutorialCondition = true;
};
