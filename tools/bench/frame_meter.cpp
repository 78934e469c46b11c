#include "frame_meter.h"

#include <algorithm>
#include <utility>

#include "host/render/screen.h"
#include "host/scene/frame_time.h"

double FrameTimes::PacedSeconds() const {
  double seconds = 0;
  for (const double frame : whole) seconds += std::max(frame, 1.0 / host::time::kFramesPerSecond);
  return seconds;
}

void FrameMeter::RunFrame(host::Engine& engine) {
  const Stopwatch frame;
  const double waitedBefore = network.WaitedSeconds();
  engine.RunFrame();
  const double waited = network.WaitedSeconds() - waitedBefore;
  const double updates = frame.Seconds() - waited;
  renderer.Draw();
  times.whole.push_back(frame.Seconds() - waited);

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
