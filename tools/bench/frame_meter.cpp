#include "frame_meter.h"

#include <GLES3/gl3.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <optional>
#include <string>
#include <utility>

#include "host/assets/pixels.h"
#include "host/core/clock.h"
#include "host/core/string_utils.h"
#include "host/render/gl_object.h"
#include "host/render/screen.h"
#include "host/render/shaders.h"
#include "host/render/texture_reading.h"
#include "host/scene/frame_time.h"
#include "host/storage/files.h"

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

double ResidentMegabytes() {
  const std::string statm = host::files::Read("/proc/self/statm");
  const double pages = strings::ToDouble(strings::Piece(statm, ' ', 1)).value_or(0);
  return pages * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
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
  times.drawCalls.push_back(double(counts.drawn.size() + counts.copies));
  times.resident.push_back(ResidentMegabytes());
  pending = false;
}

void FrameMeter::Settle() {
  if (!pending) return;
  renderer.Finish();
  Complete();
}

namespace {

/// A picture of the screen's size, half clear, as a stage's layers are.
host::Pixels LayerPixels(glm::ivec2 size) {
  host::Pixels pixels{size.x, size.y, {}};
  pixels.colors.reserve(std::size_t(pixels.width) * std::size_t(pixels.height));
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      pixels.colors.push_back(host::Premultiplied({std::uint8_t(x), std::uint8_t(y), 160, 128}));
    }
  }
  return pixels;
}

/// Layers of that picture over the whole screen, drawn in one draw with the renderer's program and blending, as the
/// renderer joins such batches. They have objects of their own in the renderer's context, made and let go of on its
/// thread, and go nowhere near its texture store: pictures drawn through the renderer would count among the store's
/// and take in the game's preloads, and so change what the frames measured after them hold.
class FloorLayers {
 public:
  FloorLayers(int layers, glm::ivec2 size) : size(size) {
    const Bindings renderers;
    glBindVertexArray(vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
    std::vector<host::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (int layer = 0; layer < layers; ++layer) {
      const auto first = std::uint32_t(vertices.size());
      for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        vertices.push_back({.position = {corner, 0, 1}, .uv = {(corner.x + 1) / 2, (1 - corner.y) / 2}});
      }
      for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(host::Vertex)), vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    indexCount = GLsizei(indices.size());
    host::SetUpDrawing();
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    const host::Pixels pixels = LayerPixels(size);
    host::texture_reading::Allocate(pixels.width, pixels.height, 1);
    host::texture_reading::UploadRows(0, pixels, 0, pixels.height);
  }

  /// A picture of them, complete when this returns, as the renderer's are.
  void Draw() const {
    const Bindings renderers;
    glBindVertexArray(vertexArray.Id());
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(true, true, true, true);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, size.x, size.y);
    host::SetMasking({});
    shader.Use();
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
    glFinish();
  }

 private:
  /// What the renderer keeps bound from one picture to the next, bound again when they are done with.
  class Bindings {
   public:
    Bindings() {
      glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
      glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &vertexBuffer);
    }
    Bindings(const Bindings&) = delete;
    ~Bindings() {
      glBindVertexArray(GLuint(vertexArray));
      glBindBuffer(GL_ARRAY_BUFFER, GLuint(vertexBuffer));
    }

   private:
    GLint vertexArray = 0;
    GLint vertexBuffer = 0;
  };

  glm::ivec2 size;
  host::GlObject vertexArray{glGenVertexArrays, glDeleteVertexArrays};
  host::GlObject vertexBuffer{glGenBuffers, glDeleteBuffers};
  host::GlObject indexBuffer{glGenBuffers, glDeleteBuffers};
  host::GlObject texture{glGenTextures, glDeleteTextures};
  host::Shader shader{host::Pass::Color, /*textured=*/true};
  GLsizei indexCount = 0;
};

}  // namespace

void FrameMeter::MeasureFloor() {
  constexpr int kLayers = 6;
  constexpr int kWarmUp = 10;
  constexpr int kPictures = 60;
  Settle();
  std::optional<FloorLayers> layers;
  renderer.OnDrawingThread([&] { layers.emplace(kLayers, glm::ivec2(host::screen::Size())); });
  std::vector<double> pictures;
  for (int picture = 0; picture < kWarmUp + kPictures; ++picture) {
    const Stopwatch watch;
    renderer.OnDrawingThread([&] { layers->Draw(); });
    if (picture >= kWarmUp) pictures.push_back(watch.Seconds());
  }
  renderer.OnDrawingThread([&] { layers.reset(); });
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
