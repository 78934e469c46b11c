// Runs and draws frames, and keeps how long each took.
#pragma once

#include <chrono>
#include <cstddef>
#include <string_view>
#include <vector>

#include "drive/lockstep_transport.h"
#include "host/engine.h"
#include "host/render/draw_list.h"
#include "host/render/renderer.h"

class Stopwatch {
 public:
  double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }

 private:
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

/// The monotonic clock, which a profiler can be told to stamp its samples with.
double MonotonicSeconds();

/// The process's resident memory now, in megabytes.
double ResidentMegabytes();

/// The frames of one stretch of play, in seconds.
struct FrameTimes {
  /// Updates, layout and the draw list, by the main thread's own clock, so that its being preempted does not count.
  std::vector<double> logic;
  /// The engine's phases alone, by the same clock: the logic without the draw list's build.
  std::vector<double> engine;
  /// The frame's time, as the latest of the three threads that make it: the main thread's, by the wall clock but for
  /// its waits for the others, the cover thread's for readying that frame's picture, and the renderer's thread's for
  /// drawing it, which they do while the main thread runs the next frame. So frames come one such time apart.
  std::vector<double> whole;
  /// The main thread's processor time in the whole frame, but for what the driver spent on the server's answers: its
  /// making of the picture and handing it over included, the drawing of it on the renderer's thread not.
  std::vector<double> mainThread;
  /// The engine's phases, and the drawing: the list's build and handing it over on the main thread, and the cover
  /// thread's and the renderer's thread's time for the picture.
  std::vector<host::PhaseSeconds> phases;
  std::vector<double> drawing;
  /// The renderer's thread's and the cover thread's processor time for each picture.
  std::vector<double> drawingThread;
  std::vector<double> coverThread;
  /// Pixels drawn, in screenfuls, and the draw calls that drew them: counts that hold on any machine.
  std::vector<double> overdraw;
  std::vector<double> drawCalls;
  /// When each frame began, in seconds of the monotonic clock, so that a profile of the run can be cut to one frame.
  std::vector<double> began;
  /// The process's resident memory once each picture is complete, in megabytes, so that the frames around the peak
  /// can be found.
  std::vector<double> resident;

  /// How long they take from the `first` on, when none may be shorter than a sixtieth of a second.
  double PacedSeconds(std::size_t first = 0) const;
  /// Where the longest frame spent most of its time: one of the engine's phases, or "draw".
  std::string_view WorstFramePhase() const;
};

/// A frame's time leaves out the driver's waits for the server, which the game spends on other threads.
class FrameMeter {
 public:
  explicit FrameMeter(const LockstepTransport& network) : network(network) { renderer.SetCounting(true); }

  void RunFrame(host::Engine& engine);
  /// The frames since the last call, each picture complete.
  FrameTimes Take();
  /// Measures the median time of a picture of six full-screen, half-clear textured layers in one draw, on the
  /// renderer's thread with its program: what this machine's drawing costs, so that frame times can be compared from
  /// one machine to the next. Measured several times through a run, as the machine's other work comes and goes, and
  /// apart from the renderer's texture store, so that the frames after it find all there as they left it.
  void MeasureFloor();
  /// The median of those measures, and the largest over the smallest.
  double FloorSeconds() const;
  double FloorSpread() const;
  /// Waits for the last frame's picture, and tells whether it showed what it drew: until the renderer's code for it is
  /// built, a picture shows only the background.
  bool ShowedLastPicture();

 private:
  /// Waits for the last frame's picture, and counts it.
  void Settle();
  /// Adds the times and counts of the last frame's picture, which is complete.
  void Complete();

  const LockstepTransport& network;
  host::OffscreenRenderer renderer;
  host::DrawList list;
  /// Of the frame whose picture is on its way: the main thread's own wall time, and its share of the drawing.
  bool pending = false;
  double pendingMain = 0;
  double pendingDrawing = 0;
  FrameTimes times;
  std::vector<double> floors;
};

/// The value that a share of them, from 0 to 1, does not exceed.
double Percentile(std::vector<double> values, double share);
