#include "host/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "host/scene/frame_time.h"
#include "host/scene/node.h"
#include "host/ui/hit_test.h"
#include "host/ui/layout.h"
#include "host/ui/mask.h"

namespace host {
namespace {

constexpr std::string_view kViewportName = "viewport";
constexpr Vec2 kTopMiddle{0.5f, 1};

/// The share of its speed that gliding content has left after a second.
constexpr float kGlideRetention = 0.135f;
/// How quickly content that is out of range comes back, per second.
constexpr float kSpringRate = 16;
/// How quickly the speed at release follows that of the finger, per second.
constexpr float kVelocityResponse = 20;
/// The share of a pull beyond an end that the content follows at first.
constexpr float kPullGive = 0.55f;
constexpr float kRestSpeed = 5;
constexpr float kRestDistance = 0.25f;

Node& AddPart(Node& parent, std::string_view name) {
  Node& part = Node::Create(std::string(name), &parent);
  part.Add<RectTransform>().SetPivot(kTopMiddle);
  return part;
}

float ViewHeight(const Node& view) { return std::max(view.Require<RectTransform>().Size().y, 1.f); }

}  // namespace

ScrollRect& ScrollRect::Assemble(Node& view) {
  Node& viewport = AddPart(view, kViewportName);
  viewport.Add<ParentFitter>(ParentFitter::Mode::Cover);
  viewport.Add<RectClip>();
  Node& content = AddPart(viewport, "content");
  content.Add<ParentFitter>(ParentFitter::Mode::Width);
  content.Add<SizeFitter>();
  return view.Add<ScrollRect>();
}

Node& ScrollRect::Content() const {
  // Asked for several times a frame, so it is looked up by name only when the one kept is no longer the viewport's
  // first child, as in a copy of the view, whose kept one is the original's.
  if (content) {
    const Node* const viewport = content->Parent();
    if (viewport && viewport->Parent() == &GetNode() && &viewport->Child(0) == &*content) return *content;
  }
  Node& found = Handle<Node>(GetNode().Find(kViewportName))->Child(0);
  content = &found;
  return found;
}

float ScrollRect::MaxScroll() const {
  return std::max(Content().Require<RectTransform>().Size().y - ViewHeight(GetNode()), 0.f);
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  const std::optional<Vec2> pointer = ScreenToLocal(GetNode(), event.position);
  if (!vertical || !pointer) return;
  dragging = true;
  velocity = 0;
  grip = Content().Position().y - pointer->y;
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  const std::optional<Vec2> pointer = ScreenToLocal(GetNode(), event.position);
  if (!dragging || !vertical || !pointer) return;
  const float wanted = grip + pointer->y;
  const float pull = Overshoot(wanted);
  const float given = pull * kPullGive / (1 + std::abs(pull) * kPullGive / ViewHeight(GetNode()));
  ScrollTo(wanted - pull + given);
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
  dragging = false;
  lastScroll = Content().Position().y;
}

void ScrollRect::OnDeactivate() {
  dragging = false;
  StopMovement();
}

void ScrollRect::LateUpdate() {
  const float seconds = time::RealDelta();
  const float scroll = Content().Position().y;
  if (dragging) {
    velocity = Lerp(velocity, (scroll - lastScroll) / seconds, kVelocityResponse * seconds);
  } else if (scroll != lastScroll) {
    // Code is moving the content, and each of its steps must count in full, also beyond an end.
    StopMovement();
  } else {
    ScrollTo(Glide(scroll, seconds));
  }
  lastScroll = Content().Position().y;
}

float ScrollRect::Overshoot(float scroll) const { return scroll - std::clamp(scroll, 0.f, MaxScroll()); }

float ScrollRect::Glide(float scroll, float seconds) {
  // The range may be out of date for content that has just been filled or shown.
  if (Overshoot(scroll) != 0) UpdateLayouts();
  const float overshoot = Overshoot(scroll);
  if (overshoot == 0) {
    velocity = std::abs(velocity) < kRestSpeed ? 0 : velocity * std::pow(kGlideRetention, seconds);
    return scroll + velocity * seconds;
  }

  // One step of a critically damped spring.
  const float end = std::clamp(scroll, 0.f, MaxScroll());
  const float decay = std::exp(-kSpringRate * seconds);
  const float drift = (velocity + kSpringRate * overshoot) * seconds;
  const float left = (overshoot + drift) * decay;
  velocity = (velocity - kSpringRate * drift) * decay;
  if (std::abs(left) > kRestDistance) return end + left;
  StopMovement();
  return end;
}

void ScrollRect::ScrollTo(float scroll) {
  Vec3 position = Content().Position();
  position.y = scroll;
  Content().SetPosition(position);
}

}  // namespace host
