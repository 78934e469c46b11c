#include "host/render/renderer.h"

#include <GLES3/gl3.h>

#include <pthread.h>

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
#include <unordered_map>
#include <utility>

#include "host/core/clock.h"
#include "host/core/log.h"
#include "host/render/camera.h"
#include "host/render/cover.h"
#include "host/render/cover_boxes.h"
#include "host/render/cover_changes.h"
#include "host/render/draw_list.h"
#include "host/render/gl_context.h"
#include "host/render/gl_object.h"
#include "host/render/kept_picture.h"
#include "host/render/priming.h"
#include "host/render/projection.h"
#include "host/render/scissors.h"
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

/// Copies `from` into `to`, which grows by half again where it must grow: the menus that are built under the splash
/// make the list a little longer in each of its frames, and a copy of just that length was new memory to fill each
/// time.
template <class T>
void CopyInto(std::vector<T>& to, std::span<const T> from) {
  if (to.capacity() < from.size()) {
    to.clear();
    to.reserve(from.size() + from.size() / 2);
  }
  to.assign(from.begin(), from.end());
}

/// Copies into `to` the part of a list that a picture draws, its batches from `first` on, with the indices and
/// vertices that they read, counted from there: what lies under a cover of the whole picture, as the menus built
/// beneath the splash do, is never drawn, and copying it and handing it to the driver was most of handing a picture
/// over.
void CopySeen(DrawList& to, const DrawList& from, std::size_t first) {
  to.pictureSize = from.pictureSize;
  const std::span<const Batch> seen = std::span(from.batches).subspan(first);
  auto fromIndex = std::uint32_t(first == 0 ? 0 : from.indices.size());
  for (const Batch& batch : seen) fromIndex = std::min(fromIndex, batch.firstIndex);
  const std::span<const std::uint32_t> indices = std::span(from.indices).subspan(fromIndex);
  std::uint32_t fromVertex = 0;
  if (first > 0)
    fromVertex = indices.empty() ? std::uint32_t(from.vertices.size()) : *std::ranges::min_element(indices);
  CopyInto(to.vertices, std::span(from.vertices).subspan(fromVertex));
  CopyInto(to.indices, indices);
  CopyInto(to.batches, seen);
  if (fromVertex > 0) {
    for (std::uint32_t& index : to.indices) index -= fromVertex;
  }
  if (fromIndex > 0) {
    for (Batch& batch : to.batches) batch.firstIndex -= fromIndex;
  }
}

/// The corner and size of the scissor box of a clip of clip space, in the framebuffer.
std::pair<glm::ivec2, glm::ivec2> ScissorBoxOf(const Rect& clip, const Rect& area) {
  const auto toPixels = [&](Vec2 point) { return glm::ivec2(glm::round(area.Center() + point * area.Size() / 2.f)); };
  const glm::ivec2 corner = toPixels(clip.min);
  return {corner, toPixels(clip.max) - corner};
}

void SetScissor(const Rect& clip, const Rect& area) {
  const auto [corner, size] = ScissorBoxOf(clip, area);
  glScissor(corner.x, corner.y, size.x, size.y);
}

bool IsPowerOfTwo(float side) { return std::has_single_bit(unsigned(side)); }

/// Beside the area, as a window may be, stays black; inside it, the camera's background, with `light` of its light
/// left where dims were folded into what it lies under.
void Clear(const Rect& area, std::optional<Color> background, float light) {
  glDisable(GL_SCISSOR_TEST);
  glColorMask(true, true, true, true);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);

  if (!background || *background == Color{0, 0, 0, 255}) return;
  const Color color = *background;
  SetScissor(kAllOfClipSpace, area);
  glClearColor(color.r / 255.f * light, color.g / 255.f * light, color.b / 255.f * light, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

using clock::ThreadSeconds;

/// All that the renderer's thread needs for one picture, copied from the caller's state, so that the caller may go on
/// with the next frame.
struct Picture {
  Rect area;
  bool whole = false;
  std::optional<Color> background;
  /// The vertices, indices and batches that it draws, once what they hide is left out: of the caller's list, the
  /// batches that no cover of the whole picture hides.
  DrawList list;
  /// The textures that those batches draw, held until the caller makes another picture in this one's place, so that
  /// neither they nor OpenGL's are let go of while it is on its way.
  std::unordered_map<const Texture*, TextureStore::Loaded> loaded;
  std::vector<TextureStore::Upload> uploads;
  bool counting = false;
  /// Set on the cover thread: the share of the background's light left where dims were folded into what it lies under.
  float backgroundLight = 1;
  /// Set on the cover thread: how each batch drawn stands to the one in its place in the picture `comparedWith`.
  std::vector<cover::BatchChange> changes;
  std::uint64_t comparedWith = 0;

  /// Of the picture once complete, and its place among those handed over.
  std::uint64_t number = 0;
  Renderer::Seconds seconds;
  PictureCounts counts;
};

/// Work handed to the threads: first on the cover thread, which needs no OpenGL, then on the renderer's.
struct Job {
  std::function<void()> cover;
  std::function<void()> draw;
  /// Of a picture, for the count of those complete.
  bool picture = false;
};

}  // namespace

struct Renderer::State {
  explicit State(Surface surface)
      : surface(std::move(surface)),
        warmUp(this->surface.context,
               this->surface.framebuffer ? WarmUp::Target::Framebuffer : WarmUp::Target::Surface) {
    SetUp();
    MakeRoomElsewhere();
    GlContext::ReleaseCurrent();
    thread = std::thread([this] { Run(); });
    coverThread = std::thread([this] { RunCover(); });
  }

  ~State() {
    {
      const std::unique_lock lock(mutex);
      stopping = true;
    }
    toCover.notify_all();
    toDraw.notify_all();
    coverThread.join();
    thread.join();
    surface.context.MakeCurrent();
  }

  /// Large textures' room is made on a thread of the store's; where the system gives no other context, here.
  void MakeRoomElsewhere() {
    try {
      textures.MakeRoomWith(surface.context.Share());
    } catch (const std::exception&) {
    }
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
    kept.LeaveContext();
    vertexArray.reset();
    surface.context.TakeContextOf(*ready.context);
    SetUp();
    shaders = std::move(ready.programs);
    built = {ready.ways.begin(), ready.ways.end()};
    if (surface.entered) surface.entered();
  }

  /// Of a batch of a picture: none while its texture is not loaded.
  static std::optional<WayOfDrawing> WayOf(const BatchState& batch, const Picture& picture) {
    const bool masked = batch.maskDepth > 0 || batch.pass == Pass::BeginMask || batch.pass == Pass::EndMask;
    if (!batch.texture) return WayOfDrawing{.pass = batch.pass, .masked = masked};
    const auto loaded = picture.loaded.find(batch.texture);
    if (loaded == picture.loaded.end()) return std::nullopt;
    const TextureStore::Shape& shape = loaded->second.shape;
    return WayOfDrawing{true, shape.levels, IsPowerOfTwo(shape.size.x), IsPowerOfTwo(shape.size.y), batch.pass, masked};
  }

  /// On the caller's thread: what the picture is to draw, into `picture`.
  void Prepare(const DrawList& list, const Rect& area, bool whole, Picture& picture) {
    // Until the driver's code for the first pictures is built, a picture shows only the background, as building it
    // here would hold the frame up for far longer than one lasts; what it would show is preloaded meanwhile.
    const bool shows = whole || warmUp.Begun();
    textures.FitLevels(list, area.Size());
    const std::size_t firstSeen = shows ? FirstSeen(list) : list.batches.size();
    const std::span<const Batch> batches(list.batches);
    textures.Prepare(batches.subspan(firstSeen), batches.first(firstSeen));

    picture.area = area;
    picture.whole = whole;
    const Camera* const camera = Camera::Main();
    picture.background = camera ? std::optional(camera->Background()) : std::nullopt;
    CopySeen(picture.list, list, firstSeen);
    // The map's nodes are used again, as making and freeing one for each texture of each picture cost more than
    // finding them, and so are their textures as found for the picture before where they are the same.
    std::swap(picture.loaded, loadedBefore);
    picture.loaded.clear();
    const Texture* last = nullptr;
    for (const Batch& batch : batches.subspan(firstSeen)) {
      const Texture* const texture = batch.state.texture;
      if (!texture || texture == last || picture.loaded.contains(texture)) continue;
      last = texture;
      if (LoadedNode node = loadedBefore.extract(texture)) {
        if (textures.Refresh(*texture, node.mapped())) picture.loaded.insert(std::move(node));
      } else if (std::optional<TextureStore::Loaded> loaded = textures.LoadedOf(*texture)) {
        picture.loaded.emplace(texture, std::move(*loaded));
      }
    }
    // What is left over is let go of here, as clearing the map did.
    loadedBefore.clear();
    picture.uploads = textures.TakeUploads();
    picture.counting = counting;
  }

  /// The first batch that is not wholly covered by those after it, found again where the last picture's covering
  /// batches end the list unchanged.
  std::size_t FirstSeen(const DrawList& list) {
    return keptCover.FirstUncovered(list, [&](const Texture& texture) { return textures.IsOpaque(texture); });
  }

  /// On the cover thread: leaves out what is painted over or beyond its clip, while the renderer's thread draws the
  /// picture before.
  void Cover(Picture& picture) {
    DrawList& list = picture.list;
    picture.backgroundLight = FoldDims(list, 0);
    // The textures are known by their pointers alone: they are held, and what the thread needs of them was taken.
    LeaveOutHidden(list, 0, [&](const Texture& texture, const Rect& uv, Vec2 uvPerPixel) {
      const auto loaded = picture.loaded.find(&texture);
      return loaded != picture.loaded.end() && loaded->second.IsOpaque(uv, uvPerPixel);
    });
    LeaveOutBeyondClips(list, 0);
    JoinBatches(list, 0);
    // Here rather than on the renderer's thread, which is the busier.
    picture.comparedWith = batchChanges.Compared();
    batchChanges.Compare(list, 0, picture.number, picture.changes);
  }

  /// On the renderer's thread. Whether it drew the picture.
  bool DrawPicture(Picture& picture) {
    if (std::optional<WarmUp::Ready> ready = warmUp.Take()) TakeOver(*ready);
    for (TextureStore::Upload& upload : picture.uploads) upload();
    picture.uploads.clear();
    textures.DeleteFreed();
    DrawList& list = picture.list;
    const std::span<const Batch> shown(list.batches);
    // A picture that needs code that this context lacks, while a context with it is on its way, is not drawn at all:
    // the last one stays, as building that code here would hold the frame up for many.
    const bool lacking = std::ranges::any_of(shown, [&](const Batch& batch) {
      const std::optional<WayOfDrawing> way = WayOf(batch.state, picture);
      return batch.indexCount > 0 && way && !built.contains(*way);
    });
    if (!picture.whole && warmUp.Due() && lacking) return false;
    Fill(GL_ARRAY_BUFFER, list.vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, list.indices);

    const Rect& area = picture.area;
    glViewport(int(area.min.x), int(area.min.y), int(area.Size().x), int(area.Size().y));
    const KeptPicture::Drawing drawing{.area = area,
                                       .pictureSize = list.pictureSize,
                                       .background = picture.background,
                                       .backgroundLight = picture.backgroundLight,
                                       .number = picture.number,
                                       .comparedWith = picture.comparedWith,
                                       .shown = shown,
                                       .changes = picture.changes,
                                       .loaded = &picture.loaded};
    const std::size_t fromKept = kept.StandIn(drawing);
    Clear(area, fromKept > 0 ? std::nullopt : picture.background, picture.backgroundLight);
    drawn.clear();
    if (fromKept > 0) {
      kept.CopyIn(drawing, [&](const Batch& batch, const cover::PixelBox& box) { DrawBatch(picture, batch, &box); });
    }
    const std::size_t take = kept.TakeAfter(drawing, fromKept);
    for (std::size_t at = fromKept; at <= shown.size(); ++at) {
      if (at == take) kept.Keep(drawing, take);
      if (at == shown.size()) break;
      DrawBatch(picture, shown[at]);
    }
    picture.counts.copies = kept.Copies();
    picture.counts.copied = kept.Copied();
    if (surface.drawn) surface.drawn();
    return true;
  }

  /// Draws a batch of the picture, only within `within` where it is given.
  void DrawBatch(const Picture& picture, const Batch& batch, const cover::PixelBox* within = nullptr) {
    const Rect& area = picture.area;
    auto [corner, size] = ScissorBoxOf(batch.state.clip, area);
    Batch counted = batch;
    if (within) {
      const glm::ivec2 from = glm::ivec2(area.min) + within->min;
      const glm::ivec2 end = glm::min(corner + size, from + within->max + 1 - within->min);
      corner = glm::max(corner, from);
      size = end - corner;
      if (size.x <= 0 || size.y <= 0) return;
      const Rect part = cover::ClipOf(*within, glm::ivec2(picture.list.pictureSize));
      counted.state.clip = {glm::max(batch.state.clip.min, part.min), glm::min(batch.state.clip.max, part.max)};
    }
    if (const auto way = WayOf(batch.state, picture); way && warmUp.Due()) built.insert(*way);
    if (picture.counting) drawn.push_back(counted);
    const bool textured = batch.state.texture != nullptr;
    shaders.try_emplace({batch.state.pass, textured}, batch.state.pass, textured).first->second.Use();
    if (textured) picture.loaded.at(batch.state.texture).texture->BindToDraw();
    glScissor(corner.x, corner.y, size.x, size.y);
    SetMasking(batch.state);
    glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
  }

  /// Does `work`, keeping what it throws for the caller. Whether it did all of it.
  bool Guard(const std::function<void()>& work) {
    try {
      work();
      return true;
    } catch (...) {
      const std::scoped_lock lock(mutex);
      failure = std::current_exception();
      return false;
    }
  }

  /// The cover thread: does the first part of what is handed over, in turn, and hands the rest to the renderer's.
  void RunCover() {
    pthread_setname_np(pthread_self(), "cover");
    std::unique_lock lock(mutex);
    while (true) {
      toCover.wait(lock, [&] { return stopping || !covering.empty(); });
      if (covering.empty()) break;
      Job job = std::move(covering.front());
      lock.unlock();
      // What could not be readied is not drawn.
      if (job.cover && !Guard(job.cover)) job.draw = [] {};
      job.cover = nullptr;
      lock.lock();
      covering.pop_front();
      jobs.push_back(std::move(job));
      toDraw.notify_one();
    }
    coverStopped = true;
    toDraw.notify_one();
  }

  /// The renderer's thread: does what the cover thread hands it, in turn.
  void Run() {
    // So that a profile tells it apart.
    pthread_setname_np(pthread_self(), "renderer");
    Guarded("Drawing", [&] { surface.context.MakeCurrent(); });
    std::unique_lock lock(mutex);
    while (true) {
      toDraw.wait(lock, [&] { return (stopping && coverStopped) || !jobs.empty(); });
      if (jobs.empty()) break;
      Job job = std::move(jobs.front());
      jobs.pop_front();
      lock.unlock();
      Guard(job.draw);
      job.draw = nullptr;
      lock.lock();
      ++done;
      if (job.picture) ++picturesDone;
      doneMore.notify_all();
    }
    lock.unlock();
    textures.DeleteFreed();
    GlContext::ReleaseCurrent();
  }

  /// Waits until what was handed over is done, but for so many of the last pictures; what the threads threw is thrown
  /// here.
  void Wait(std::uint64_t butPictures = 0) {
    std::unique_lock lock(mutex);
    const auto finished = [&] {
      return butPictures == 0 ? done == handed : picturesDone + butPictures >= picturesHanded;
    };
    if (!finished()) {
      const auto start = std::chrono::steady_clock::now();
      doneMore.wait(lock, finished);
      waited += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // The last picture that is surely complete, which is the last one complete until the caller hands over another.
    const std::uint64_t last = picturesHanded - std::min(butPictures, picturesHanded);
    for (Picture& picture : pictures) {
      if (picture.number == 0 || picture.number != last || last <= taken) continue;
      completeCounts = std::move(picture.counts);
      complete = picture.seconds;
      taken = last;
    }
    if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
  }

  void Hand(Job job) {
    {
      const std::scoped_lock lock(mutex);
      ++handed;
      if (job.picture) ++picturesHanded;
      covering.push_back(std::move(job));
    }
    toCover.notify_one();
  }

  void Draw(const DrawList& list, const Rect& area, bool whole) {
    // The other picture is the one on its way, if any: this one was complete when the last call returned.
    Picture& picture = pictures[next];
    next = 1 - next;
    Prepare(list, area, whole, picture);
    picture.number = picturesHanded + 1;
    picture.seconds = {};
    picture.counts = {};
    Hand({[this, &picture] {
            const auto start = std::chrono::steady_clock::now();
            const double threadStart = ThreadSeconds();
            Cover(picture);
            picture.seconds.cover = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            picture.seconds.coverThread = ThreadSeconds() - threadStart;
          },
          [this, &picture] {
            const auto start = std::chrono::steady_clock::now();
            const double threadStart = ThreadSeconds();
            const bool shown = DrawPicture(picture);
            picture.seconds.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            picture.seconds.thread = ThreadSeconds() - threadStart;
            if (shown && picture.counting) {
              picture.counts.drawn = drawn;
              picture.counts.pixels = picture.counts.Pixels(picture.list) + picture.counts.copied;
            }
          },
          /*picture=*/true});
    // So the cover thread readies this one while the one before is drawn.
    Wait(whole ? 0 : 1);
  }

  /// What covered all before it in the last picture, and what the last search for it tried.
  KeptCover keptCover;
  using LoadedNode = decltype(Picture::loaded)::node_type;
  /// Only while a picture is prepared: what was found of the textures for the last in its place.
  decltype(Picture::loaded) loadedBefore;
  Surface surface;
  DrawList list;
  TextureStore textures;
  WarmUp warmUp;
  /// The renderer's thread's, as what follows.
  Programs shaders;
  /// The ways of drawing that the current context has the code for, while some are still being built elsewhere.
  std::set<WayOfDrawing> built;
  /// The batches of the last picture, while counting.
  std::vector<Batch> drawn;
  /// The cover thread's.
  cover::BatchChanges batchChanges;
  /// The renderer's thread's.
  KeptPicture kept;
  std::optional<GlObject> vertexArray;
  GlObject vertexBuffer{glGenBuffers, glDeleteBuffers};
  GlObject indexBuffer{glGenBuffers, glDeleteBuffers};

  bool counting = false;
  /// One is made while the other is drawn.
  std::array<Picture, 2> pictures;
  std::size_t next = 0;

  mutable std::mutex mutex;
  /// Each thread is woken only for what it waits for, as waking one that finds nothing to do costs the one that wakes
  /// it too: for the cover thread, work handed over; for the renderer's, work covered; for callers, work done.
  std::condition_variable toCover;
  std::condition_variable toDraw;
  std::condition_variable doneMore;
  /// For the cover thread, the one in front being done, and for the renderer's.
  std::deque<Job> covering;
  std::deque<Job> jobs;
  /// What was handed over and what is done, in all and of pictures.
  std::uint64_t handed = 0;
  std::uint64_t done = 0;
  std::uint64_t picturesHanded = 0;
  std::uint64_t picturesDone = 0;
  bool stopping = false;
  bool coverStopped = false;
  std::exception_ptr failure;
  /// Of the last picture complete when the caller last waited, and its number.
  PictureCounts completeCounts;
  Seconds complete;
  std::uint64_t taken = 0;
  double waited = 0;
  std::thread thread;
  std::thread coverThread;
};

Renderer::Renderer(Surface surface) : state(std::make_unique<State>(std::move(surface))) {}

Renderer::~Renderer() = default;

void Renderer::Draw(const Rect& area, bool whole) {
  state->list.Build(area.Size());
  Draw(state->list, area, whole);
}

void Renderer::Draw(const DrawList& list, const Rect& area, bool whole) { state->Draw(list, area, whole); }

void Renderer::Finish() { state->Wait(); }

void Renderer::OnDrawingThread(const std::function<void()>& work) {
  state->Hand({nullptr, [&work] { work(); }});
  state->Wait();
}

bool Renderer::Preloading() const { return state->textures.Preloading(); }

bool Renderer::Priming() const { return state->warmUp.Due(); }

bool Renderer::Showing() const { return state->warmUp.Begun(); }

void Renderer::SetCounting(bool value) { state->counting = value; }

PictureCounts Renderer::LastPicture() const {
  const std::scoped_lock lock(state->mutex);
  return state->completeCounts;
}

Renderer::Seconds Renderer::LastPictureSeconds() const {
  const std::scoped_lock lock(state->mutex);
  return state->complete;
}

double Renderer::WaitedSeconds() const {
  const std::scoped_lock lock(state->mutex);
  return state->waited;
}

}  // namespace host
