/*
 * Follows one press of the pointer from frame to frame and tells the handlers on the nodes it
 * concerns. Deliver drives it: BeginPress fixes by a hit test which nodes can be pressed, clicked
 * and dragged, MovePress turns a far enough move into a drag, and EndPress closes the press at its
 * release or cancellation. That state lives in `press`, empty between presses; the selected node
 * outlasts it.
 */
#include "host/ui/event_system.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "host/core/log.h"
#include "host/input/input.h"
#include "host/scene/node.h"
#include "host/ui/hit_test.h"
#include "host/ui/scroll_rect.h"

namespace host {
namespace {

/// In screen pixels.
constexpr float kDragThreshold = 10;

EventSystem* current = nullptr;

template <class Handler>
Handler* AsHandler(const Ref<Component>& component) {
  return component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(&*component) : nullptr;
}

/// The nearest node from this one upwards that has any of these handlers, or null.
template <class... Handlers>
Node* Nearest(Node* node) {
  const auto handles = [](const Ref<Component>& component) { return (AsHandler<Handlers>(component) || ...); };
  while (node && std::ranges::none_of(node->Components(), handles)) node = node->Parent();
  return node;
}

template <class Handler, class... Parameters, class... Arguments>
void Tell(Handle<Node> node, void (Handler::*callback)(Parameters...), const Arguments&... arguments) {
  if (!node) return;
  // A handler may add components.
  for (const Ref<Component>& component : std::vector(node->Components().begin(), node->Components().end())) {
    if (Handler* handler = AsHandler<Handler>(component)) Guarded("Input", [&] { (handler->*callback)(arguments...); });
  }
}

}  // namespace

EventSystem::EventSystem() {
  if (current) throw std::logic_error("There is an event system already");
  current = this;
}

EventSystem::~EventSystem() { current = nullptr; }

EventSystem& EventSystem::Current() {
  if (!current) throw std::logic_error("There is no event system");
  return *current;
}

void EventSystem::Select(Node* node) {
  if (node == Selected()) return;
  const Handle<Node> chosen = node;
  Tell(std::exchange(selected, chosen), &SelectionHandler::OnDeselect);
  // OnDeselect may itself select. If A is selected, B is chosen and A's handler picks C, then C
  // has been told by now and B must not be.
  if (selected == chosen) Tell(chosen, &SelectionHandler::OnSelect);
}

void EventSystem::Deliver() {
  // Two presses cannot share the state, so an old one still held ends as cancelled before
  // BeginPress replaces it.
  if (press && (!enabled || input::PointerWentDown())) EndPress(true);
  if (!enabled) return;
  if (input::PointerWentDown()) BeginPress();
  if (press) MovePress();
  // Down and up in one frame still make a whole click. The switch is read again, as a handler may
  // have turned it off since.
  if (press && input::PointerWentUp()) EndPress(!enabled);
}

void EventSystem::BeginPress() {
  const Vec2 position = input::PointerPosition();
  Node* const hit = HitTest(position);
  press = Press{.event = {position, position},
                .pressed = Nearest<PointerDownHandler, PointerUpHandler, PointerClickHandler>(hit),
                .clickable = Nearest<PointerClickHandler>(hit)};
  Node* const dragged = Nearest<DragHandler>(hit);
  Node* const scrolled = Nearest<ScrollRect>(hit);
  if (scrolled) scrolled->Require<ScrollRect>().StopMovement();
  if (dragged) press->dragged.emplace_back(dragged);
  // A node that is both is listed once, or it would hear of the drag twice.
  if (scrolled && scrolled != dragged) press->dragged.emplace_back(scrolled);

  Select(Nearest<SelectionHandler>(hit));
  Tell(press->pressed, &PointerDownHandler::OnPointerDown, press->event);
}

void EventSystem::MovePress() {
  PointerEvent& event = press->event;
  if (std::exchange(event.position, input::PointerPosition()) == input::PointerPosition()) return;
  // Measured from where the press began, not from the last frame: 6 across and 8 down is exactly
  // 10 and no drag yet, 6 and 9 is.
  const bool movedFar = glm::distance(event.position, event.pressPosition) > kDragThreshold;
  if (!press->dragging && movedFar && !press->dragged.empty()) BeginDrag();
  // The pressed node hears of it only at the release, when the gesture has had its effect.
  if (isGesture) Guarded("Input", [&] { event.cancelled |= isGesture(); });
  if (!press->dragging) return;
  for (const Handle<Node>& node : press->dragged) Tell(node, &DragHandler::OnDrag, event);
}

void EventSystem::BeginDrag() {
  // Set first, as GiveUpClick reads it.
  press->dragging = true;
  for (const Handle<Node>& node : press->dragged) Tell(node, &DragHandler::OnBeginDrag, press->event);
  GiveUpClick();
}

void EventSystem::GiveUpClick() {
  press->clickable = nullptr;
  // A node that is itself dragged first keeps its press and hears of the release in EndPress. Any
  // other hears now, through a cancelled copy, so that the drag's own event stays as it was.
  if (press->dragging && press->pressed == press->dragged.front()) return;
  PointerEvent takenOver = press->event;
  takenOver.cancelled = true;
  Tell(std::exchange(press->pressed, nullptr), &PointerUpHandler::OnPointerUp, takenOver);
}

void EventSystem::EndPress(bool cancelled) {
  // Emptied before any handler runs, so that they find no press under way.
  Press ended = *std::exchange(press, std::nullopt);
  if (cancelled) ended.event.cancelled = true;
  // Asked first, as the handlers of the release may change what lies under the pointer.
  const bool clicked = !ended.event.cancelled && ended.clickable &&
                       Nearest<PointerClickHandler>(HitTest(ended.event.position)) == ended.clickable.Get();
  Tell(ended.pressed, &PointerUpHandler::OnPointerUp, ended.event);
  if (clicked) Tell(ended.clickable, &PointerClickHandler::OnPointerClick, ended.event);
  if (!ended.dragging) return;
  for (const Handle<Node>& node : ended.dragged) Tell(node, &DragHandler::OnEndDrag, ended.event);
}

}  // namespace host
