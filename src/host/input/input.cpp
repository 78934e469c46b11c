/*
 * Turns a queue of raw events into a steady picture of each frame. The Queue functions only
 * append; BeginFrame clears the last frame's edges and applies events in order until one has to
 * wait for the next frame. The readers then answer from that state, which does not change until
 * the next BeginFrame, apart from the settings.
 */
#include "host/input/input.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

namespace host::input {
namespace {

enum class Kind { PointerDown, PointerMove, PointerUp, Key, KeyRepeat, Text };

struct Event {
  Kind kind;
  Vec2 position{};
  int finger = 0;
  std::string text{};
};

/// What happened in one frame.
struct Edges {
  bool wentDown = false;
  bool wentUp = false;
  std::vector<std::string> keys;
  /// Every press, also the back key that the typing took.
  std::vector<std::string> presses;
  std::vector<Keystroke> keystrokes;
};

// The edges last one frame, while the position, the held finger and the unread queue carry over.
struct State {
  std::deque<Event> queue;
  Edges edges;
  Vec2 position{};
  std::optional<int> heldFinger;
  bool multiTouch = true;
  bool typing = false;
};

State state;

/// A key counts once a frame, and typing must reach its field before a press takes the focus away.
bool MustWait(const Event& event) {
  // A second press of "a" in one frame stays queued, and everything behind it waits too, which
  // keeps the order.
  if (event.kind == Kind::Key) return std::ranges::find(state.edges.presses, event.text) != state.edges.presses.end();
  return event.kind == Kind::PointerDown && !state.edges.keystrokes.empty();
}

void Take(const Event& event) {
  // With no finger held, any finger counts as the pointer.
  const bool isPointer = state.heldFinger.value_or(event.finger) == event.finger;
  switch (event.kind) {
    case Kind::PointerDown:
      if (!isPointer && !state.multiTouch) break;
      // With multi-touch on, a second finger takes over here, and the later release of the first
      // is then ignored.
      state.heldFinger = event.finger;
      state.position = event.position;
      state.edges.wentDown = true;
      break;
    case Kind::PointerMove:
      if (isPointer) state.position = event.position;
      break;
    case Kind::PointerUp:
      // An empty heldFinger equals no finger, so a release without a press does nothing.
      if (state.heldFinger != event.finger) break;
      state.heldFinger.reset();
      state.position = event.position;
      state.edges.wentUp = true;
      break;
    case Kind::Key:
      state.edges.presses.push_back(event.text);
      if (!state.typing || event.text != "escape") state.edges.keys.push_back(event.text);
      // A first press also edits text, so it is recorded as a keystroke just as a repeat is.
      [[fallthrough]];
    case Kind::KeyRepeat:
      state.edges.keystrokes.push_back({.key = event.text});
      break;
    case Kind::Text:
      state.edges.keystrokes.push_back({.text = event.text});
      break;
  }
}

}  // namespace

void QueuePointerDown(Vec2 position, int finger) { state.queue.push_back({Kind::PointerDown, position, finger}); }

void QueuePointerMove(Vec2 position, int finger) { state.queue.push_back({Kind::PointerMove, position, finger}); }

void QueuePointerUp(Vec2 position, int finger) { state.queue.push_back({Kind::PointerUp, position, finger}); }

void QueueKey(std::string name, bool isRepeat) {
  state.queue.push_back({.kind = isRepeat ? Kind::KeyRepeat : Kind::Key, .text = std::move(name)});
}

void QueueText(std::string text) { state.queue.push_back({.kind = Kind::Text, .text = std::move(text)}); }

void BeginFrame() {
  state.edges = {};
  // The edges are checked before each event, so a press and release queued together show as down
  // in this frame and up in the next. Moves do not end the loop; the last one wins.
  while (!state.queue.empty() && !PointerWentDown() && !PointerWentUp() && !MustWait(state.queue.front())) {
    Take(state.queue.front());
    state.queue.pop_front();
  }
}

Vec2 PointerPosition() { return state.position; }

bool PointerIsDown() { return state.heldFinger.has_value(); }

bool PointerWentDown() { return state.edges.wentDown; }

bool PointerWentUp() { return state.edges.wentUp; }

bool KeyWentDown(std::string_view name) { return std::ranges::find(state.edges.keys, name) != state.edges.keys.end(); }

bool AnythingWentDown() { return state.edges.wentDown || !state.edges.keys.empty(); }

std::span<const Keystroke> Keystrokes() { return state.edges.keystrokes; }

void SetTyping(bool on) { state.typing = on; }

void SetMultiTouch(bool on) { state.multiTouch = on; }

bool IsMultiTouch() { return state.multiTouch; }

}  // namespace host::input
