#include "frame_meter.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "host/assets/texture.h"
#include "host/core/clock.h"
#include "host/render/projection.h"
#include "host/render/screen.h"
#include "host/scene/frame_time.h"

using host::clock::ThreadSeconds;

double MonotonicSeconds() {
  timespec time{};
  clock_gettime(CLOCK_MONOTONIC, &time);
  return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

std::string_view FrameTimes::WorstFramePhase() const {
  const std::size_t worst = std::ranges::max_element(whole) - whole.begin();
  const host::FramePhase longest = phases.at(worst).Longest();
  return drawing.at(worst) > phases.at(worst)[longest] ? "draw" : host::Name(longest);
}

double FrameTimes::PacedSeconds(std::size_t first) const {
  double seconds = 0;
  for (std::size_t frame = first; frame < whole.size(); ++frame) {
    seconds += std::max(whole[frame], 1.0 / host::time::kFramesPerSecond);
  }
  return seconds;
}

void FrameMeter::RunFrame(host::Engine& engine) {
  times.began.push_back(MonotonicSeconds());
  const Stopwatch frame;
  const double threadStart = ThreadSeconds();
  const double waitedBefore = network.WaitedSeconds();
  const double waitedThreadBefore = network.WaitedThreadSeconds();
  const double rendererWaitedBefore = renderer.WaitedSeconds();
  engine.RunFrame();
  const double waited = network.WaitedSeconds() - waitedBefore;
  times.engine.push_back(ThreadSeconds() - threadStart - (network.WaitedThreadSeconds() - waitedThreadBefore));
  // The list is made here and handed to the renderer, once a frame as the game makes it, which tells that share of
  // the drawing apart. A second list made after the renderer's would find the labels' letters that it had kept.
  const Stopwatch drawing;
  list.Build(host::screen::Size());
  times.logic.push_back(ThreadSeconds() - threadStart - (network.WaitedThreadSeconds() - waitedThreadBefore));
  // Returns once the last frame's picture is complete.
  renderer.Draw(list);
  const double rendererWaited = renderer.WaitedSeconds() - rendererWaitedBefore;
  times.mainThread.push_back(ThreadSeconds() - threadStart - (network.WaitedThreadSeconds() - waitedThreadBefore));
  // The driver waits for the server while the engine sends and takes in requests.
  times.phases.push_back(engine.LastFramePhases());
  times.phases.back()[host::FramePhase::Http] -= waited;
  if (pending) Complete();
  pending = true;
  pendingMain = frame.Seconds() - waited - rendererWaited;
  pendingDrawing = drawing.Seconds() - rendererWaited;
}

void FrameMeter::Complete() {
  const host::Renderer::Seconds picture = renderer.LastPictureSeconds();
  const host::PictureCounts counts = renderer.LastPicture();
  times.whole.push_back(std::max({pendingMain, picture.cover, picture.wall}));
  times.drawing.push_back(pendingDrawing + picture.cover + picture.wall);
  times.drawingThread.push_back(picture.thread);
  times.coverThread.push_back(picture.coverThread);
  const Vec2 screen = host::screen::Size();
  times.overdraw.push_back(counts.pixels / double(screen.x * screen.y));
  times.drawCalls.push_back(double(counts.drawn.size()));
  pending = false;
}

void FrameMeter::Settle() {
  if (!pending) return;
  renderer.Finish();
  Complete();
}

namespace {

/// A picture of the screen's size, half clear, as a stage's layers are.
class LayerTexture final : public host::Texture {
 public:
  host::Pixels ReadPixels() const override {
    const Vec2 size = host::screen::Size();
    host::Pixels pixels{int(size.x), int(size.y), {}};
    pixels.colors.reserve(std::size_t(pixels.width) * std::size_t(pixels.height));
    for (int y = 0; y < pixels.height; ++y) {
      for (int x = 0; x < pixels.width; ++x) {
        pixels.colors.push_back(host::Premultiplied({std::uint8_t(x), std::uint8_t(y), 160, 128}));
      }
    }
    return pixels;
  }
  bool NeedsMipmaps() const override { return false; }
};

}  // namespace

void FrameMeter::MeasureFloor() {
  constexpr int kLayers = 6;
  constexpr int kWarmUp = 10;
  constexpr int kPictures = 60;
  const Ref<LayerTexture> texture = New<LayerTexture>();
  host::DrawList layers;
  layers.pictureSize = host::screen::Size();
  for (int layer = 0; layer < kLayers; ++layer) {
    const auto first = std::uint32_t(layers.vertices.size());
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
      layers.vertices.push_back({.position = {corner, 0, 1}, .uv = {(corner.x + 1) / 2, (1 - corner.y) / 2}});
    }
    const auto firstIndex = std::uint32_t(layers.indices.size());
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) layers.indices.push_back(first + corner);
    layers.batches.push_back(
        {.state = {.texture = &*texture, .clip = host::kAllOfClipSpace}, .firstIndex = firstIndex, .indexCount = 6});
  }
  Settle();
  std::vector<double> pictures;
  for (int picture = 0; picture < kWarmUp + kPictures; ++picture) {
    const Stopwatch watch;
    renderer.Draw(layers);
    renderer.Finish();
    if (picture >= kWarmUp) pictures.push_back(watch.Seconds());
  }
  floors.push_back(Percentile(pictures, 0.5));
}

double FrameMeter::FloorSeconds() const { return Percentile(floors, 0.5); }

double FrameMeter::FloorSpread() const { return *std::ranges::max_element(floors) / *std::ranges::min_element(floors); }

bool FrameMeter::ShowedLastPicture() {
  Settle();
  return renderer.Showing() && !renderer.LastPicture().drawn.empty();
}

FrameTimes FrameMeter::Take() {
  Settle();
  return std::exchange(times, {});
}

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values.at(std::size_t(share * double(values.size() - 1)));
}
