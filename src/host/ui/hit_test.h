// Between the screen and the nodes, through overlays, perspective and mirrored scales alike.
#pragma once

#include <optional>

#include "host/core/math.h"

namespace host {

class Node;

/// The node of the topmost graphic that catches a touch at a screen point, or null.
Node* HitTest(Vec2 screenPoint);

Vec2 LocalToScreen(const Node& node, Vec2 localPoint);
/// The point of the node's plane that is seen at a screen point; none when the plane is scaled to nothing or edge on.
std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint);
/// The upright box on screen around the node's rectangle, or around its origin when it has no rectangle.
Rect ScreenRect(const Node& node);

/// Whether the node is active and under no canvas that is switched off.
bool IsShown(const Node& node);
/// The sorting order with which a graphic on the node is drawn; none outside a canvas.
std::optional<int> CanvasOrder(const Node& node);

}  // namespace host
