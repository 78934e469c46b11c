#include "host/render/renderer.h"

#include <GLES3/gl3.h>

#include <pthread.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <glm/common.hpp>
#include <limits>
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

/// What `Clear` leaves inside the area.
void ClearColor(std::optional<Color> background, float light) {
  if (!background || *background == Color{0, 0, 0, 255}) return glClearColor(0, 0, 0, 1);
  const Color color = *background;
  glClearColor(color.r / 255.f * light, color.g / 255.f * light, color.b / 255.f * light, 1);
}

using clock::ThreadSeconds;

/// All that the renderer's thread needs for one picture, copied from the caller's state, so that the caller may go on
/// with the next frame.
struct Picture {
  Rect area;
  bool whole = false;
  std::optional<Color> background;
  /// Its vertices, indices and batches, of which those from `firstSeen` on are drawn, once what they hide is left out.
  DrawList list;
  std::size_t firstSeen = 0;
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

/// The framebuffer as it stood after the first batches of a picture, which the next picture copies 1:1 in place of
/// drawing them, where their states and textures are the same, and draws again only where any of their vertices
/// changed: in a box around what either picture's changed batches touch, from a clear of it up with every one of them
/// that touches it, so that every pixel is what drawing them all gives, as the same driver drew it. It is then that
/// picture's. Only batches that lay no mask nor draw under one are kept so, as it holds no stencil.
struct KeptPicture {
  /// Its storage is shared between contexts; the framebuffer that holds it belongs to one.
  GlObject colors{glGenRenderbuffers, glDeleteRenderbuffers};
  glm::ivec2 roomSize{0, 0};
  std::optional<GlObject> framebuffer;
  /// How many of the picture's first batches it holds, and of which picture; none while it holds nothing.
  std::size_t batches = 0;
  std::uint64_t picture = 0;
  Rect area;
  std::optional<Color> background;
  float backgroundLight = 1;
  /// Of each batch that has one, held so that none of them is given back and made again meanwhile, and how often it had
  /// been changed then.
  std::vector<std::pair<std::shared_ptr<GlTexture>, std::uint64_t>> textures;
  /// How many pictures it has stood in for since it was taken.
  int uses = 0;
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
    DropKept();
    kept.framebuffer.reset();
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
    const std::size_t firstSeen =
        shows ? FirstUncovered(list, [&](const Texture& texture) { return textures.IsOpaque(texture); })
              : list.batches.size();
    const std::span<const Batch> batches(list.batches);
    textures.Prepare(batches.subspan(firstSeen), batches.first(firstSeen));

    picture.area = area;
    picture.whole = whole;
    const Camera* const camera = Camera::Main();
    picture.background = camera ? std::optional(camera->Background()) : std::nullopt;
    picture.list.pictureSize = list.pictureSize;
    picture.list.vertices.assign(list.vertices.begin(), list.vertices.end());
    picture.list.indices.assign(list.indices.begin(), list.indices.end());
    picture.list.batches.assign(list.batches.begin(), list.batches.end());
    picture.firstSeen = firstSeen;
    // The map's nodes are used again, as making and freeing one for each texture of each picture cost more than
    // finding them.
    spareNodes.clear();
    while (!picture.loaded.empty()) spareNodes.push_back(picture.loaded.extract(picture.loaded.begin()));
    const Texture* last = nullptr;
    for (const Batch& batch : batches.subspan(firstSeen)) {
      const Texture* const texture = batch.state.texture;
      if (!texture || texture == last || picture.loaded.contains(texture)) continue;
      last = texture;
      if (std::optional<TextureStore::Loaded> loaded = textures.LoadedOf(*texture)) {
        if (spareNodes.empty()) {
          picture.loaded.emplace(texture, std::move(*loaded));
          continue;
        }
        LoadedNode node = std::move(spareNodes.back());
        spareNodes.pop_back();
        node.key() = texture;
        node.mapped() = std::move(*loaded);
        picture.loaded.insert(std::move(node));
      }
    }
    // What the nodes left over held is let go of here, as clearing the map did.
    spareNodes.clear();
    picture.uploads = textures.TakeUploads();
    picture.counting = counting;
  }

  /// On the cover thread: leaves out what is painted over or beyond its clip, while the renderer's thread draws the
  /// picture before.
  void Cover(Picture& picture) {
    DrawList& list = picture.list;
    picture.backgroundLight = FoldDims(list, picture.firstSeen);
    // The textures are known by their pointers alone: they are held, and what the thread needs of them was taken.
    LeaveOutHidden(list, picture.firstSeen, [&](const Texture& texture, const Rect& uv, Vec2 uvPerPixel) {
      const auto loaded = picture.loaded.find(&texture);
      return loaded != picture.loaded.end() && loaded->second.IsOpaque(uv, uvPerPixel);
    });
    LeaveOutBeyondClips(list, picture.firstSeen);
    JoinBatches(list, picture.firstSeen);
    // Here rather than on the renderer's thread, which is the busier.
    picture.comparedWith = batchChanges.Compared();
    batchChanges.Compare(list, picture.firstSeen, picture.number, picture.changes);
  }

  /// On the renderer's thread. Whether it drew the picture.
  bool DrawPicture(Picture& picture) {
    if (std::optional<WarmUp::Ready> ready = warmUp.Take()) TakeOver(*ready);
    for (TextureStore::Upload& upload : picture.uploads) upload();
    picture.uploads.clear();
    textures.DeleteFreed();
    DrawList& list = picture.list;
    const std::span<const Batch> shown = std::span<const Batch>(list.batches).subspan(picture.firstSeen);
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
    const std::optional<cover::Boxes> redraw = KeptChanged(picture, shown);
    const std::size_t fromKept = redraw ? kept.batches : 0;
    if (fromKept == 0) DropKept();
    Clear(area, fromKept > 0 ? std::nullopt : picture.background, picture.backgroundLight);
    drawn.clear();
    copies = 0;
    copied = 0;
    if (fromKept > 0) {
      CopyKept(area, AllOf(picture), /*in=*/true);
      ++kept.uses;
      if (!redraw->Empty()) DrawAgain(picture, shown.first(fromKept), *redraw);
      HoldTextures(picture, shown.first(fromKept));
      // Only now, as a picture that fails part way leaves it as it was, which the next may not take for this one.
      kept.picture = picture.number;
    }
    const std::size_t take = TakeAfter(picture, shown, fromKept);
    for (std::size_t at = fromKept; at <= shown.size(); ++at) {
      if (at == take) Keep(picture, shown, take);
      if (at == shown.size()) break;
      DrawBatch(picture, shown[at]);
    }
    picture.counts.copies = copies;
    picture.counts.copied = copied;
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

  /// Whether a batch may be among those kept: it lays no mask nor draws under one.
  static bool Keepable(const Batch& batch) {
    return batch.state.maskDepth == 0 && (batch.state.pass == Pass::Color || batch.state.pass == Pass::Grey);
  }

  static cover::PixelBox AllOf(const Picture& picture) { return {glm::ivec2(0), glm::ivec2(picture.area.Size()) - 1}; }

  /// What drawing the first `count` batches again within `boxes`, and keeping it, costs in pixels, as the picture's
  /// `changes` tell.
  static double CostAgain(const Picture& picture, std::size_t count, const cover::Boxes& boxes) {
    if (boxes.Empty()) return 0;
    double pixels = boxes.Area();
    for (const cover::BatchChange& change : std::span(picture.changes).first(count)) {
      if (const double within = boxes.AreaWithin(change.bounds); within > 0) pixels += std::min(change.pixels, within);
    }
    return pixels;
  }

  /// Where the kept picture holds this one's first batches but for what changed since the picture that it is: boxes,
  /// none where nothing did; nothing where it cannot stand in for them, or drawing them again there costs more than
  /// drawing them.
  std::optional<cover::Boxes> KeptChanged(const Picture& picture, std::span<const Batch> shown) const {
    if (kept.batches == 0 || picture.comparedWith != kept.picture || shown.size() < kept.batches ||
        picture.changes.size() != shown.size()) {
      return std::nullopt;
    }
    if (!(picture.area == kept.area) || picture.background != kept.background ||
        picture.backgroundLight != kept.backgroundLight) {
      return std::nullopt;
    }
    cover::Boxes redraw;
    double pixels = 0;
    std::size_t texture = 0;
    for (std::size_t at = 0; at < kept.batches; ++at) {
      const cover::BatchChange& change = picture.changes[at];
      if (!change.sameState) return std::nullopt;
      pixels += change.pixels;
      if (const Texture* const drawn = shown[at].state.texture) {
        const auto& [held, changes] = kept.textures[texture++];
        // What a batch drew from a texture that changed is drawn again, as if its vertices had.
        if (picture.loaded.at(drawn).texture != held || held->Changes() != changes) {
          redraw.Add(cover::Joined(change.bounds, change.before));
          continue;
        }
      }
      if (!change.sameVertices) redraw.Add(change.changed);
    }
    // Drawn whole, they would be kept again, which costs what copying the kept picture in does.
    if (!redraw.Empty() && CostAgain(picture, kept.batches, redraw) >= pixels) {
      return std::nullopt;
    }
    return redraw;
  }

  /// Draws the first batches again within `boxes`, over the kept picture copied in, and keeps what they leave there.
  void DrawAgain(const Picture& picture, std::span<const Batch> batches, const cover::Boxes& boxes) {
    ClearColor(picture.background, picture.backgroundLight);
    for (const cover::PixelBox& box : boxes.All()) {
      const glm::ivec2 corner = glm::ivec2(picture.area.min) + box.min;
      const glm::ivec2 size = box.max + 1 - box.min;
      glScissor(corner.x, corner.y, size.x, size.y);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    // The boxes lie apart, so each batch may be drawn in all of them before the next.
    for (std::size_t at = 0; at < batches.size(); ++at) {
      for (const cover::PixelBox& box : boxes.All()) {
        if (!cover::Within(picture.changes[at].bounds, box).Empty()) DrawBatch(picture, batches[at], &box);
      }
    }
    for (const cover::PixelBox& box : boxes.All()) CopyKept(picture.area, box, /*in=*/false);
  }

  void DropKept() {
    if (kept.batches > 0) {
      // One that changed too soon to pay for its copy makes the next wait longer, and one that paid, shorter.
      keepAfter = kept.uses < kKeptPaysAfter ? std::min(keepAfter * 2, kKeepAfterAtMost)
                                             : std::max(keepAfter / 2, kKeepAfterAtLeast);
    }
    kept.batches = 0;
    kept.picture = 0;
    kept.uses = 0;
    kept.textures.clear();
  }

  /// After how many of these batches the framebuffer is to be kept, if at all (past the end then): where the first
  /// batches have had their states for a few pictures, and keeping them and drawing again where they changed of late
  /// would cost enough less than drawing them, or than keeping the `fromKept` that are.
  std::size_t TakeAfter(const Picture& picture, std::span<const Batch> shown, std::size_t fromKept) {
    constexpr std::size_t kNot = std::numeric_limits<std::size_t>::max();
    const std::vector<cover::BatchChange>& changes = picture.changes;
    // The boxes are found in pixels of the list's picture, which is drawn 1:1 but for a measure of the driver.
    if (changes.size() != shown.size() || glm::ivec2(picture.list.pictureSize) != glm::ivec2(picture.area.Size())) {
      return kNot;
    }
    const double screenful = cover::AreaOf(AllOf(picture));
    // What the batches from each on paint.
    std::vector<double> after(shown.size() + 1, 0);
    for (std::size_t at = shown.size(); at-- > 0;) after[at] = after[at + 1] + changes[at].pixels;
    cover::Boxes redraw;
    double again = 0;
    double now = after[0];
    double least = now;
    std::size_t best = fromKept;
    for (std::size_t count = 1; count <= shown.size(); ++count) {
      const cover::BatchChange& change = changes[count - 1];
      if (!Keepable(shown[count - 1]) || change.sameFor < keepAfter) break;
      // While the boxes stay as they were, each batch more adds only what it paints in them.
      if (redraw.Add(change.recent)) {
        again = CostAgain(picture, count, redraw);
      } else if (const double within = redraw.AreaWithin(change.bounds); within > 0) {
        again += std::min(change.pixels, within);
      }
      if (count < fromKept) continue;
      const double cost = screenful + again + after[count];
      if (count == fromKept) {
        now = least = cost;
      } else if (cost < least) {
        least = cost;
        best = count;
      }
    }
    // Taking it costs a copy, once.
    return best > fromKept && now - least >= kMoreWorth * screenful ? best : kNot;
  }

  /// Keeps the framebuffer as the first `count` of these batches leave it.
  void Keep(const Picture& picture, std::span<const Batch> shown, std::size_t count) {
    const glm::ivec2 size(picture.area.Size());
    if (kept.roomSize != size) {
      glBindRenderbuffer(GL_RENDERBUFFER, kept.colors.Id());
      glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
      kept.roomSize = size;
    }
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    if (!kept.framebuffer) {
      kept.framebuffer.emplace(glGenFramebuffers, glDeleteFramebuffers);
      glBindFramebuffer(GL_FRAMEBUFFER, kept.framebuffer->Id());
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, kept.colors.Id());
      glBindFramebuffer(GL_FRAMEBUFFER, unsigned(target));
    }
    CopyKept(picture.area, AllOf(picture), /*in=*/false);
    // Taken again for more of the batches, it goes on counting.
    if (kept.batches == 0) kept.uses = 0;
    kept.batches = count;
    kept.picture = picture.number;
    kept.area = picture.area;
    kept.background = picture.background;
    kept.backgroundLight = picture.backgroundLight;
    HoldTextures(picture, shown.first(count));
  }

  /// Holds the textures that the kept batches were drawn from, as they are now.
  void HoldTextures(const Picture& picture, std::span<const Batch> batches) {
    kept.textures.clear();
    for (const Batch& batch : batches) {
      if (!batch.state.texture) continue;
      const std::shared_ptr<GlTexture>& texture = picture.loaded.at(batch.state.texture).texture;
      kept.textures.emplace_back(texture, texture->Changes());
    }
  }

  /// Copies a box of pixels of the area 1:1 from the kept picture into the framebuffer, or from it into the kept one.
  void CopyKept(const Rect& area, const cover::PixelBox& box, bool in) {
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(true, true, true, true);
    const glm::ivec2 from = box.min, to = box.max + 1;
    const glm::ivec2 corner(area.min);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, in ? kept.framebuffer->Id() : unsigned(target));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, in ? unsigned(target) : kept.framebuffer->Id());
    if (in) {
      glBlitFramebuffer(from.x, from.y, to.x, to.y, corner.x + from.x, corner.y + from.y, corner.x + to.x,
                        corner.y + to.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    } else {
      glBlitFramebuffer(corner.x + from.x, corner.y + from.y, corner.x + to.x, corner.y + to.y, from.x, from.y, to.x,
                        to.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, unsigned(target));
    glEnable(GL_SCISSOR_TEST);
    ++copies;
    copied += cover::AreaOf(box);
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

  using LoadedNode = decltype(Picture::loaded)::node_type;
  std::vector<LoadedNode> spareNodes;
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
  KeptPicture kept;
  /// A kept picture pays once it stood in for this many; one that is made for fewer makes the next wait longer.
  static constexpr int kKeptPaysAfter = 8;
  static constexpr int kKeepAfterAtLeast = 1;
  static constexpr int kKeepAfterAtMost = 64;
  /// Screenfuls that keeping the first batches, or more of them, must save in each picture to be worth its copy.
  static constexpr double kMoreWorth = 0.25;
  /// For how many pictures the first batches must have had their states to be kept.
  int keepAfter = kKeepAfterAtLeast;
  /// Of the picture being drawn: its copies between the framebuffer and the kept picture, and their pixels.
  std::size_t copies = 0;
  double copied = 0;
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
