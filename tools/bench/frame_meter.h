// Runs and draws frames, and keeps how long each took.
#pragma once

#include <chrono>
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

/// The processor time of the calling thread, which the machine's other work hardly changes.
double ThreadSeconds();
/// The monotonic clock, which a profiler can be told to stamp its samples with.
double MonotonicSeconds();

/// The frames of one stretch of play, in seconds.
struct FrameTimes {
  /// Updates, layout and the draw list, by the main thread's own clock, so that its being preempted does not count.
  std::vector<double> logic;
  /// The same, and drawing until the picture is complete.
  std::vector<double> whole;
  /// The main thread's processor time in the whole frame, but for what the driver spent on the server's answers. The
  /// driver draws on threads of its own, but builds its code on this one.
  std::vector<double> mainThread;
  /// The engine's phases, and the drawing.
  std::vector<host::PhaseSeconds> phases;
  std::vector<double> drawing;
  /// Pixels drawn, in screenfuls, and the draw calls that drew them: counts that hold on any machine.
  std::vector<double> overdraw;
  std::vector<double> drawCalls;
  /// When each frame began, in seconds of the monotonic clock, so that a profile of the run can be cut to one frame.
  std::vector<double> began;

  /// How long they take when none may be shorter than a sixtieth of a second.
  double PacedSeconds() const;
  /// Where the longest frame spent most of its time: one of the engine's phases, or "draw".
  std::string_view WorstFramePhase() const;
};

/// A frame's time leaves out the driver's waits for the server, which the game spends on other threads.
class FrameMeter {
 public:
  explicit FrameMeter(const LockstepTransport& network) : network(network) { renderer.SetCounting(true); }

  void RunFrame(host::Engine& engine);
  /// The frames since the last call.
  FrameTimes Take();
  /// Measures the median time of a picture of six full-screen, half-clear textured layers, drawn by the same renderer:
  /// what this machine's drawing costs, so that frame times can be compared from one machine to the next. Measured
  /// several times through a run, as the machine's other work comes and goes.
  void MeasureFloor();
  /// The median of those measures, and the largest over the smallest.
  double FloorSeconds() const;
  double FloorSpread() const;

 private:
  const LockstepTransport& network;
  host::OffscreenRenderer renderer;
  host::DrawList list;
  FrameTimes times;
  std::vector<double> floors;
};

/// The value that a share of them, from 0 to 1, does not exceed.
double Percentile(std::vector<double> values, double share);
