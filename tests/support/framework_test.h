// The fixture of tests that build views or run commands.
#pragma once

#include "framework/entities/camera.h"
#include "framework/entities/factory.h"
#include "framework/first_scene.h"
#include "support/engine_test.h"

/// An engine with the first scene, its main camera set up for the menus, and the templates out of sight.
class FrameworkTest : public EngineTest {
 protected:
  explicit FrameworkTest(std::unique_ptr<host::HttpTransport> transport = nullptr) : EngineTest(std::move(transport)) {
    BuildFirstScene();
    MCamera::Create();
    MFactory::DisposeAfterInit();
  }

  /// The middle of an entity, in screen pixels.
  static Vec2 OnScreen(const Ref<MEntity>& entity) { return Pointer::CenterOf(entity->GetNode()); }

  /// Through real hit testing. `pointer` has the other gestures.
  void Tap(const host::Node& node) { pointer.Tap(node); }
  void Tap(const Ref<MEntity>& entity) { Tap(entity->GetNode()); }
};
