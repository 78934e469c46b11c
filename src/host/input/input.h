// Raw input: a window or a test feeds a queue, and the game reads what each frame took from it. Main thread only.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "host/core/math.h"

/// Positions are screen pixels from the lower left corner. Keys have lower-case names: "a", "1", "space", "escape",
/// "return", "backspace", "delete", "left", "right", "up", "down", "home", "end".
namespace host::input {

/// The feeding side. The mouse is finger 0.
void QueuePointerDown(Vec2 position, int finger = 0);
void QueuePointerMove(Vec2 position, int finger = 0);
void QueuePointerUp(Vec2 position, int finger = 0);
/// A key going down. The repeats of a held key edit text, but are no new presses.
void QueueKey(std::string name, bool isRepeat = false);
void QueueText(std::string text);

/// The engine's side: takes from the queue up to one press or release, so that the two never share a frame.
void BeginFrame();

/// The pointer is one finger at a time. All of these hold for the whole frame.
Vec2 PointerPosition();
bool PointerIsDown();
bool PointerWentDown();
bool PointerWentUp();
bool KeyWentDown(std::string_view name);
/// Whether any key or finger went down.
bool AnythingWentDown();

/// A key or a piece of typed text; the other is empty.
struct Keystroke {
  std::string key;
  std::string text;
};

/// This frame's typing, in order.
std::span<const Keystroke> Keystrokes();

/// Said by the field that is being typed in, and by it again when typing ends. Meanwhile the back key ("escape") goes
/// to the typing alone: it is among the keystrokes, but it has not gone down.
void SetTyping(bool on);

/// On, as at first, a finger that lands while another is down becomes the pointer. Off, it is not noticed at all.
void SetMultiTouch(bool on);
bool IsMultiTouch();

}  // namespace host::input
