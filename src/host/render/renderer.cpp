#include "host/render/renderer.h"

#include <GLES3/gl3.h>

#include <pthread.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <glm/common.hpp>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <thread>
#include <utility>

#include "host/core/log.h"
#include "host/render/camera.h"
#include "host/render/cover.h"
#include "host/render/draw_list.h"
#include "host/render/gl_context.h"
#include "host/render/gl_object.h"
#include "host/render/priming.h"
#include "host/render/projection.h"
#include "host/render/shaders.h"
#include "host/render/texture_store.h"

namespace host {
namespace {

/// OpenGL takes places in a buffer as pointers.
const void* BufferOffset(std::uintptr_t bytes) { return std::bit_cast<const void*>(bytes); }

template <class T>
void Fill(GLenum buffer, const std::vector<T>& data) {
  glBufferData(buffer, data.size() * sizeof(T), data.data(), GL_STREAM_DRAW);
}

void SetScissor(const Rect& clip, const Rect& area) {
  const auto toPixels = [&](Vec2 point) { return glm::ivec2(glm::round(area.Center() + point * area.Size() / 2.f)); };
  const glm::ivec2 corner = toPixels(clip.min);
  const glm::ivec2 size = toPixels(clip.max) - corner;
  glScissor(corner.x, corner.y, size.x, size.y);
}

bool IsPowerOfTwo(float side) { return std::has_single_bit(unsigned(side)); }

/// Beside the area, as a window may be, stays black; inside it, the camera's background.
void Clear(const Rect& area, std::optional<Color> background) {
  glDisable(GL_SCISSOR_TEST);
  glColorMask(true, true, true, true);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);

  if (!background || *background == Color{0, 0, 0, 255}) return;
  const Color color = *background;
  SetScissor(kAllOfClipSpace, area);
  glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

double ThreadSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

/// A draw call of a picture, with what it needs of the caller's state.
struct DrawCall {
  BatchState state;
  /// Held until the picture is complete, as the caller may let go of it meanwhile.
  std::shared_ptr<GlTexture> texture;
  /// None for plain white.
  std::optional<WayOfDrawing> way;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

/// All that the renderer's thread needs for one picture, copied from the caller's state, so that the caller may go on
/// with the next frame.
struct Picture {
  Rect area;
  bool whole = false;
  std::optional<Color> background;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<DrawCall> draws;
  std::vector<TextureStore::Upload> uploads;
  PictureCounts counts;
};

}  // namespace

struct Renderer::State {
  explicit State(Surface surface)
      : surface(std::move(surface)),
        warmUp(this->surface.context,
               this->surface.framebuffer ? WarmUp::Target::Framebuffer : WarmUp::Target::Surface) {
    SetUp();
    GlContext::ReleaseCurrent();
    thread = std::thread([this] { Run(); });
  }

  ~State() {
    {
      const std::unique_lock lock(mutex);
      stopping = true;
    }
    changed.notify_all();
    thread.join();
    surface.context.MakeCurrent();
  }

  void SetUp() {
    vertexArray.emplace(glGenVertexArrays, glDeleteVertexArrays);
    glBindVertexArray(vertexArray->Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
    SetUpDrawing();
  }

  /// To a context whose driver's code is built. What belongs to one context alone is made again in the next.
  void TakeOver(WarmUp::Ready& ready) {
    // What this one has uploaded is complete before the next reads it.
    glFinish();
    if (surface.leaving) surface.leaving();
    vertexArray.reset();
    surface.context.TakeContextOf(*ready.context);
    SetUp();
    shaders = std::move(ready.programs);
    built = {ready.ways.begin(), ready.ways.end()};
    if (surface.entered) surface.entered();
  }

  /// None while its texture is not loaded.
  std::optional<WayOfDrawing> WayOf(const BatchState& batch) const {
    const bool masked = batch.maskDepth > 0 || batch.pass == Pass::BeginMask || batch.pass == Pass::EndMask;
    if (!batch.texture) return WayOfDrawing{.pass = batch.pass, .masked = masked};
    const std::optional<TextureStore::Shape> shape = textures.ShapeOf(*batch.texture);
    if (!shape) return std::nullopt;
    return WayOfDrawing{true,       shape->levels, IsPowerOfTwo(shape->size.x), IsPowerOfTwo(shape->size.y),
                        batch.pass, masked};
  }

  /// On the caller's thread: what the picture is to draw, into `picture`.
  void Prepare(DrawList& list, const Rect& area, bool whole, Picture& picture) {
    // Until the driver's code for the first pictures is built, a picture shows only the background, as building it
    // here would hold the frame up for far longer than one lasts; what it would show is preloaded meanwhile.
    const bool shows = whole || warmUp.Begun();
    textures.FitLevels(list, area.Size());
    const std::size_t firstSeen =
        shows ? FirstUncovered(list, [&](const Texture& texture) { return textures.IsOpaque(texture); })
              : list.batches.size();
    const std::span<const Batch> batches(list.batches);
    textures.Prepare(batches.subspan(firstSeen), batches.first(firstSeen));
    LeaveOutHidden(list, firstSeen, [&](const Texture& texture, const Rect& uv, Vec2 uvPerPixel) {
      return textures.IsOpaque(texture, uv, uvPerPixel);
    });

    picture.area = area;
    picture.whole = whole;
    const Camera* const camera = Camera::Main();
    picture.background = camera ? std::optional(camera->Background()) : std::nullopt;
    picture.vertices.assign(list.vertices.begin(), list.vertices.end());
    picture.indices.assign(list.indices.begin(), list.indices.end());
    picture.uploads = textures.TakeUploads();
    picture.draws.clear();
    picture.counts.drawn.clear();
    for (const Batch& batch : std::span<const Batch>(list.batches).subspan(firstSeen)) {
      // All of it lies under opaque rectangles drawn after it.
      if (batch.indexCount == 0) continue;
      DrawCall& draw = picture.draws.emplace_back(
          DrawCall{batch.state, nullptr, WayOf(batch.state), batch.firstIndex, batch.indexCount});
      if (batch.state.texture) draw.texture = textures.TextureOf(*batch.state.texture);
      // The thread knows a texture only by what it holds of OpenGL's.
      draw.state.texture = nullptr;
      if (counting) picture.counts.drawn.push_back(batch);
    }
  }

  /// On the renderer's thread. Whether it drew the picture.
  bool DrawPicture(Picture& picture) {
    if (std::optional<WarmUp::Ready> ready = warmUp.Take()) TakeOver(*ready);
    for (TextureStore::Upload& upload : picture.uploads) upload();
    picture.uploads.clear();
    textures.DeleteFreed();
    // A picture that needs code that this context lacks, while a context with it is on its way, is not drawn at all:
    // the last one stays, as building that code here would hold the frame up for many.
    const bool lacking = std::ranges::any_of(
        picture.draws, [&](const DrawCall& draw) { return draw.way && !built.contains(*draw.way); });
    if (!picture.whole && warmUp.Due() && lacking) return false;
    Fill(GL_ARRAY_BUFFER, picture.vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, picture.indices);

    const Rect& area = picture.area;
    glViewport(int(area.min.x), int(area.min.y), int(area.Size().x), int(area.Size().y));
    Clear(area, picture.background);
    for (const DrawCall& draw : picture.draws) {
      if (draw.way && warmUp.Due()) built.insert(*draw.way);
      shaders.try_emplace({draw.state.pass, draw.texture != nullptr}, draw.state.pass, draw.texture != nullptr)
          .first->second.Use();
      if (draw.texture) draw.texture->Bind();
      SetScissor(draw.state.clip, area);
      SetMasking(draw.state);
      glDrawElements(GL_TRIANGLES, GLsizei(draw.indexCount), GL_UNSIGNED_INT,
                     BufferOffset(draw.firstIndex * sizeof(std::uint32_t)));
    }
    if (surface.drawn) surface.drawn();
    return true;
  }

  /// The renderer's thread: does what is handed to it, in turn.
  void Run() {
    // So that a profile tells it apart.
    pthread_setname_np(pthread_self(), "renderer");
    Guarded("Drawing", [&] { surface.context.MakeCurrent(); });
    std::unique_lock lock(mutex);
    while (true) {
      changed.wait(lock, [&] { return stopping || !jobs.empty(); });
      if (jobs.empty()) break;
      std::function<void()> job = std::move(jobs.front());
      lock.unlock();
      try {
        job();
      } catch (...) {
        lock.lock();
        failure = std::current_exception();
        lock.unlock();
      }
      job = nullptr;
      lock.lock();
      jobs.pop_front();
      changed.notify_all();
    }
    lock.unlock();
    textures.DeleteFreed();
    GlContext::ReleaseCurrent();
  }

  /// Waits until no more than `most` jobs are on their way; what the thread threw is thrown here.
  void Wait(std::size_t most) {
    std::unique_lock lock(mutex);
    if (jobs.size() > most) {
      const auto start = std::chrono::steady_clock::now();
      changed.wait(lock, [&] { return jobs.size() <= most; });
      waited += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
  }

  void Hand(std::function<void()> job) {
    {
      const std::scoped_lock lock(mutex);
      jobs.push_back(std::move(job));
    }
    changed.notify_all();
  }

  void Draw(DrawList& list, const Rect& area, bool whole) {
    Picture& picture = pictures[next];
    next = 1 - next;
    Prepare(list, area, whole, picture);
    // The other picture is the one on its way, if any.
    Wait(0);
    Hand([this, &picture] {
      const auto start = std::chrono::steady_clock::now();
      const double threadStart = ThreadSeconds();
      const bool drawn = DrawPicture(picture);
      // What it holds of textures is let go of now, and what it drew is counted from the caller's list.
      for (DrawCall& draw : picture.draws) draw.texture.reset();
      const Seconds seconds{std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                            ThreadSeconds() - threadStart};
      const std::scoped_lock lock(mutex);
      last = seconds;
      lastCounts.drawn.clear();
      if (drawn) lastCounts.drawn.swap(picture.counts.drawn);
    });
    if (whole) Wait(0);
  }

  Surface surface;
  DrawList list;
  TextureStore textures;
  WarmUp warmUp;
  /// The renderer's thread's, as what follows.
  Programs shaders;
  /// The ways of drawing that the current context has the code for, while some are still being built elsewhere.
  std::set<WayOfDrawing> built;
  std::optional<GlObject> vertexArray;
  GlObject vertexBuffer{glGenBuffers, glDeleteBuffers};
  GlObject indexBuffer{glGenBuffers, glDeleteBuffers};

  bool counting = false;
  /// One is made while the other is drawn.
  std::array<Picture, 2> pictures;
  std::size_t next = 0;

  mutable std::mutex mutex;
  std::condition_variable changed;
  /// The one in front is being done.
  std::deque<std::function<void()>> jobs;
  bool stopping = false;
  std::exception_ptr failure;
  PictureCounts lastCounts;
  Seconds last;
  double waited = 0;
  std::thread thread;
};

Renderer::Renderer(Surface surface) : state(std::make_unique<State>(std::move(surface))) {}

Renderer::~Renderer() = default;

void Renderer::Draw(const Rect& area, bool whole) {
  state->list.Build(area.Size());
  Draw(state->list, area, whole);
}

void Renderer::Draw(DrawList& list, const Rect& area, bool whole) { state->Draw(list, area, whole); }

void Renderer::Finish() { state->Wait(0); }

void Renderer::OnDrawingThread(const std::function<void()>& work) {
  state->Hand([&work] { work(); });
  state->Wait(0);
}

bool Renderer::Preloading() const { return state->textures.Preloading(); }

bool Renderer::Priming() const { return state->warmUp.Due(); }

bool Renderer::Showing() const { return state->warmUp.Begun(); }

void Renderer::SetCounting(bool value) { state->counting = value; }

PictureCounts Renderer::LastPicture() const {
  const std::scoped_lock lock(state->mutex);
  return state->lastCounts;
}

Renderer::Seconds Renderer::LastPictureSeconds() const {
  const std::scoped_lock lock(state->mutex);
  return state->last;
}

double Renderer::WaitedSeconds() const {
  const std::scoped_lock lock(state->mutex);
  return state->waited;
}

}  // namespace host
