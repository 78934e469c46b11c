#include "frame_meter.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "host/render/screen.h"
#include "host/scene/frame_time.h"

double ThreadSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

std::string_view FrameTimes::WorstFramePhase() const {
  const std::size_t worst = std::ranges::max_element(whole) - whole.begin();
  const host::FramePhase longest = phases.at(worst).Longest();
  return drawing.at(worst) > phases.at(worst)[longest] ? "draw" : host::Name(longest);
}

double FrameTimes::PacedSeconds() const {
  double seconds = 0;
  for (const double frame : whole) seconds += std::max(frame, 1.0 / host::time::kFramesPerSecond);
  return seconds;
}

void FrameMeter::RunFrame(host::Engine& engine) {
  const Stopwatch frame;
  const double threadStart = ThreadSeconds();
  const double waitedBefore = network.WaitedSeconds();
  engine.RunFrame();
  const double waited = network.WaitedSeconds() - waitedBefore;
  const double updates = frame.Seconds() - waited;
  const Stopwatch drawing;
  renderer.Draw();
  times.drawing.push_back(drawing.Seconds());
  times.whole.push_back(frame.Seconds() - waited);
  times.mainThread.push_back(ThreadSeconds() - threadStart);
  // The driver waits for the server while the engine sends and takes in requests.
  times.phases.push_back(engine.LastFramePhases());
  times.phases.back()[host::FramePhase::Http] -= waited;

  // The renderer has made a list of its own; making it again tells that share of the drawing apart.
  const Stopwatch listing;
  list.Build(host::screen::Size());
  times.logic.push_back(updates + listing.Seconds());
}

FrameTimes FrameMeter::Take() { return std::exchange(times, {}); }

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values.at(std::size_t(share * double(values.size() - 1)));
}
