// A state machine of clips on one entity.
#pragma once

#include <string>

#include "host/scene/handle.h"

namespace host {
class Animator;
}
class MEntity;

/// Everything throws before `AddAnimator`.
class MAnimator final : public Shared {
 public:
  explicit MAnimator(Ref<MEntity> mEntity) : mEntity(std::move(mEntity)) {}

  MAnimator& AddAnimator();
  /// Takes the controller at that path under "animations/".
  MAnimator& LoadAnimator(const std::string& path);
  MAnimator& Play(const std::string& animationName);
  /// The current state, from its start.
  MAnimator& Play();
  MAnimator& SetUnscaledDeltaTime();
  MAnimator& Enable();
  MAnimator& Disable();
  /// Removes the state machine and leaves the entity.
  MAnimator& Destroy();

 private:
  Ref<MEntity> mEntity;
  host::Handle<host::Animator> animator;
};
