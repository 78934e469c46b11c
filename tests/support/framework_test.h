// The fixture of tests that build views or run commands.
#pragma once

#include "framework/entities/camera.h"
#include "framework/entities/factory.h"
#include "framework/first_scene.h"
#include "host/input/input.h"
#include "host/ui/hit_test.h"
#include "support/engine_test.h"

/// An engine with the first scene, its main camera set up for the menus, and the templates out of sight.
class FrameworkTest : public EngineTest {
 protected:
  FrameworkTest() {
    BuildFirstScene();
    MCamera::Create();
    MFactory::DisposeAfterInit();
  }

  /// The middle of an entity, in screen pixels.
  static Vec2 OnScreen(const Ref<MEntity>& entity) { return host::ScreenRect(entity->GetNode()).Center(); }

  /// Each of these runs one frame.
  void Press(Vec2 screenPoint) {
    host::input::QueuePointerDown(screenPoint);
    Frames();
  }

  void Move(Vec2 screenPoint) {
    host::input::QueuePointerMove(screenPoint);
    Frames();
  }

  void Release() {
    host::input::QueuePointerUp(host::input::PointerPosition());
    Frames();
  }

  /// Through real hit testing.
  void Tap(const host::Node& node) {
    Press(host::ScreenRect(node).Center());
    Release();
  }

  void Tap(const Ref<MEntity>& entity) { Tap(entity->GetNode()); }
};
