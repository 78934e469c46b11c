#include "host/render/window.h"

#include <SDL.h>

#include <algorithm>
#include <glm/common.hpp>
#include <optional>
#include <thread>
#include <utility>

#include "host/core/string_utils.h"
#include "host/input/input.h"
#include "host/render/gl_context.h"
#include "host/render/made_ahead.h"
#include "host/render/renderer.h"
#include "host/render/screen.h"
#include "host/scene/frame_time.h"

namespace host {
namespace {

Vec2 SizeOf(SDL_Window* window, void (*measure)(SDL_Window*, int*, int*)) {
  glm::ivec2 size;
  measure(window, &size.x, &size.y);
  return glm::max(size, 1);
}

/// Makes a window that is too large for its desktop smaller, keeping its shape.
void FitOnDesktop(SDL_Window* window) {
  constexpr float kRoomForTitleBar = 40;
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &desktop) != 0) return;
  if (screen::Size().x <= float(desktop.w) && screen::Size().y <= float(desktop.h)) return;
  const glm::ivec2 size = screen::FitInside(screen::Size(), Vec2(desktop.w, desktop.h - kRoomForTitleBar)).Size();
  SDL_SetWindowSize(window, size.x, size.y);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

Vec2 ToScreen(SDL_Window* window, int x, int y) {
  const Vec2 size = SizeOf(window, SDL_GetWindowSize);
  const Rect shown = screen::FitInside(screen::Size(), size);
  const Vec2 pixelMiddle(x + 0.5f, size.y - y - 0.5f);
  return (pixelMiddle - shown.min) / shown.Size() * screen::Size();
}

std::string KeyName(SDL_Keycode key) {
  if (key == SDLK_KP_ENTER) return "return";
  if (key == SDLK_AC_BACK) return "escape";
  return strings::ToLower(SDL_GetKeyName(key));
}

/// Where the mouse button went down, while it is held.
std::optional<Vec2> held;

/// The window manager keeps the release of a press that grabbed the window's edge, or that took the focus elsewhere;
/// and a window that changes its size moves the screen under a pointer that stays put. Either way the finger is
/// lifted where it was, as a phone does when a touch is cancelled, so that nothing goes on following it.
void LiftHeldPointer() {
  if (held) input::QueuePointerUp(*std::exchange(held, std::nullopt), 0);
}

void QueueInput(SDL_Window* window, const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        held = ToScreen(window, event.button.x, event.button.y);
        input::QueuePointerDown(*held, 0);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && held) {
        held.reset();
        input::QueuePointerUp(ToScreen(window, event.button.x, event.button.y), 0);
      }
      break;
    case SDL_MOUSEMOTION:
      if (held) held = ToScreen(window, event.motion.x, event.motion.y);
      input::QueuePointerMove(ToScreen(window, event.motion.x, event.motion.y));
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        LiftHeldPointer();
      }
      break;
    case SDL_KEYDOWN:
      input::QueueKey(KeyName(event.key.keysym.sym), event.key.repeat != 0);
      break;
    case SDL_TEXTINPUT:
      input::QueueText(event.text.text);
      break;
  }
}

/// What draws, made on a thread from the start, as making the context and what the renderer needs of it takes tens of
/// milliseconds, which the first frames need not wait for.
struct Drawing {
  explicit Drawing(GlContext& context) : context(context) {
    renderer.OnDrawingThread([] { SDL_GL_SetSwapInterval(1); });
  }

  GlContext& context;
  /// Waits for the display's refresh in whichever context draws, and shows each picture drawn, on the renderer's
  /// thread.
  Renderer renderer{{context, /*framebuffer=*/false, nullptr, [] { SDL_GL_SetSwapInterval(1); },
                     [this] { SDL_GL_SwapWindow(context.GetWindow()); }}};
};

}  // namespace

struct Window::State {
  explicit State(std::string title) : title(std::move(title)) {
    if (GlContext::DriverLoaded()) Begin();
  }

  /// What draws, or null until it is made. The window is made once the driver that is being loaded ahead is loaded, as
  /// making it waits for that, and then what draws is made on a thread.
  Drawing* IfMade() {
    if (!drawing && GlContext::DriverLoaded()) Begin();
    return drawing ? drawing->IfMade() : nullptr;
  }

  /// Here, where the system reads its events.
  void Begin() {
    context.emplace(GlContext::Display::Desktop, title, screen::Size(), GlContext::WithoutContext{});
    // With no display SDL falls back on a window that nobody could see or close.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_getenv("SDL_VIDEODRIVER")) {
      context.reset();
      throw std::runtime_error("There is no display to open a window on");
    }
    FitOnDesktop(context->GetWindow());
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    drawing.emplace([this] {
      context->Open();
      return std::make_unique<Drawing>(*context);
    });
  }

  std::string title;
  std::optional<GlContext> context;
  std::optional<MadeAhead<Drawing>> drawing;
};

Window::Window(const std::string& title) : state(std::make_unique<State>(title)) {}

Window::~Window() = default;

bool Window::PumpEvents() {
  // SDL reads the events of its windows while it makes the hidden ones of the renderer's contexts; a window may wait
  // for its first events until then.
  if (!state->IfMade()) return true;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) return false;
    QueueInput(state->context->GetWindow(), event);
  }
  return true;
}

void Window::Present() {
  // Nothing is drawn until what draws is made.
  Drawing* const drawing = state->IfMade();
  if (!drawing) return;
  SDL_Window* const window = state->context->GetWindow();
  if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) return;
  // Shown on the renderer's thread once drawn; one that is not drawn leaves the last on show.
  drawing->renderer.Draw(screen::FitInside(screen::Size(), SizeOf(window, SDL_GL_GetDrawableSize)));
}

int FramePacer::WaitForFrames() {
  constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / time::kFramesPerSecond;
  constexpr int kMostFrames = 4;
  std::this_thread::sleep_until(due);
  const auto late = (std::chrono::steady_clock::now() - due) / kFrame;
  // All the time that has passed is used up, so a long stall is skipped rather than raced through.
  due += (late + 1) * kFrame;
  return int(std::min<long>(late + 1, kMostFrames));
}

void Window::LoadDriverAhead() { GlContext::LoadDriverAhead(); }

}  // namespace host
