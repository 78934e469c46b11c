// The game without a window, played by a test.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/game.h"
#include "drive/lockstep_transport.h"
#include "host/assets/pixels.h"

namespace host {
class OffscreenRenderer;
}

struct DriveOptions {
  LaunchOptions launch;
  std::uint64_t seed = 1;
  /// The calendar time of the first frame; the clock then runs with the frames. Without one it starts at the present.
  std::optional<std::int64_t> now;
};

/// A frame lasts exactly 1/60 s, and frames run as fast as they can. Points are pixels of the screenshot, from its
/// upper left corner. A path is node names joined by "/", and names the first shown node whose path ends that way.
/// What cannot be done throws.
class Driver {
 public:
  static constexpr float kPatienceSeconds = 120;

  explicit Driver(const DriveOptions& options);
  ~Driver();

  void Frames(int count = 1);
  void Seconds(float seconds);
  void Until(std::string_view path);
  void UntilGone(std::string_view path);
  /// `what` is for the message when it never comes true.
  void UntilTrue(std::string_view what, const std::function<bool()>& condition, float seconds = kPatienceSeconds);

  /// Presses, runs a frame, releases, runs a frame. A node is tapped at its centre, and may well be covered there.
  void Tap(std::string_view path);
  void Tap(Vec2 point);
  /// These take effect in the next frame.
  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release();
  /// These run a frame.
  void Type(std::string text);
  void Key(std::string name);
  /// Presses, moves evenly over some frames, and releases.
  void Drag(Vec2 from, Vec2 to, int frames = 10);

  /// Null when no such node is shown.
  host::Node* Find(std::string_view path) const;
  host::Node& Get(std::string_view path) const;
  Vec2 CenterOf(std::string_view path) const { return CenterOf(Get(path)); }
  Vec2 CenterOf(const host::Node& node) const;
  std::string TextOf(std::string_view path) const;
  /// Whether a shown label's text contains these words.
  bool Shows(std::string_view words) const;
  Json Tree() const;
  void Shot(const std::string& file);
  /// Opens a development scene, as the game's --open does; the menus must be up. Runs a frame.
  void Open(std::string_view scene);
  /// What the real renderer draws, top row first.
  host::Pixels Picture();

  LockstepTransport& Network() { return *transport; }
  host::LocalServices& Services() { return game->GetEngine().GetServices(); }

  /// When set, it is what runs each frame: for timing it, or drawing after it.
  std::function<void(host::Engine&)> runFrame;

 private:
  LockstepTransport* transport = nullptr;
  std::unique_ptr<Game> game;
  std::unique_ptr<host::OffscreenRenderer> renderer;
  Vec2 pointer{0};
};
