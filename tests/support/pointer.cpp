/*
 * Turns gestures into queued input events, running one frame after each so that the engine takes
 * them one at a time.
 */
#include "support/pointer.h"

#include "host/engine.h"
#include "host/input/input.h"
#include "host/ui/hit_test.h"

Vec2 Pointer::CenterOf(const host::Node& node) { return host::ScreenRect(node).Center(); }

void Pointer::Press(Vec2 point) {
  host::input::QueuePointerDown(point);
  engine.RunFrame();
}

void Pointer::MoveTo(Vec2 point) {
  host::input::QueuePointerMove(point);
  engine.RunFrame();
}

void Pointer::Release() {
  // Lets go wherever the pointer last was.
  host::input::QueuePointerUp(host::input::PointerPosition());
  engine.RunFrame();
}

void Pointer::Tap(Vec2 point) {
  Press(point);
  Release();
}

void Pointer::Drag(Vec2 from, Vec2 to, int frames) {
  Press(from);
  // With 10 frames the third move is 3/10 of the way and the last reaches the end; zero frames
  // makes no move.
  for (int i = 1; i <= frames; ++i) MoveTo(from + (to - from) * (float(i) / float(frames)));
  Release();
}

void Pointer::Type(std::string text) {
  host::input::QueueText(std::move(text));
  engine.RunFrame();
}

void Pointer::Key(std::string name) {
  host::input::QueueKey(std::move(name));
  engine.RunFrame();
}
