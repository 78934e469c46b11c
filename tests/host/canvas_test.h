// The fixture of tests that put graphics in front of a camera.
#pragma once

#include "host/render/camera.h"
#include "host/ui/canvas.h"
#include "host/ui/image.h"
#include "host/ui/rect_transform.h"
#include "support/engine_test.h"

/// The screen is 540 by 960, so a pixel is two units.
class CanvasTest : public EngineTest {
 protected:
  // The members are initialized before this body runs, so the camera is there to be moved.
  CanvasTest() { camera.GetNode().SetPosition({0, 0, -10}); }

  // Without an order the canvas does not override sorting; any order given, 0 included, turns that
  // on, as it does for each overlay below.
  static host::Node& AddCanvas(host::Node* parent = nullptr, std::optional<int> order = std::nullopt) {
    host::Node& node = host::Node::Create("canvas", parent);
    auto& canvas = node.Add<host::Canvas>();
    canvas.SetOverridesSorting(order.has_value());
    canvas.SetSortingOrder(order.value_or(0));
    node.Add<host::Raycaster>();
    return node;
  }

  static host::Node& AddOverlay(int order = 0) {
    host::Node& node = AddCanvas(nullptr, order);
    node.Require<host::Canvas>().SetMode(host::RenderMode::ScreenOverlay);
    return node;
  }

  static host::Node& AddBox(host::Node& parent, Color color = {}, Vec2 size = {200, 200}) {
    host::Node& node = host::Node::Create("box", &parent);
    node.Add<host::Image>().SetColor(color);
    node.Require<host::RectTransform>().SetSize(size);
    return node;
  }

  // Declared before the canvas and so created before it, as members are initialized in the order
  // of their declaration.
  host::Camera& camera = host::Node::Create("camera").Add<host::Camera>();
  host::Node& canvas = AddCanvas();
};
