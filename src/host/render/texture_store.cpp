#include "host/render/texture_store.h"

#include <GLES3/gl3.h>

#include <malloc.h>
#include <pthread.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <optional>
#include <thread>
#include <tuple>
#include <unordered_set>

#include "host/core/log.h"
#include "host/render/gl_context.h"
#include "host/render/mipmaps.h"

namespace host {
namespace {

/// Blocks of this many bytes and more are mapped on their own, and given back when freed.
constexpr int kOwnMappingFrom = 256 * 1024;
/// Preloads are decoded on so many threads at a time, so that the frames meanwhile keep the rest of the machine. Fewer
/// could not keep up with what a splash covers while it counts, a picture or two a frame.
constexpr std::size_t kPreloadThreads = 4;
/// Of preloaded pixels, so many bytes are taken in a frame, so that a large picture's copy is spread over several.
constexpr std::size_t kPreloadBytesPerFrame = 4 << 20;
/// A preloaded texture of so many bytes or more has its room made elsewhere, where there is a thread for it: the
/// driver clears it, and the first touch of so much fresh memory costs far more than copying into it.
constexpr std::size_t kRoomElsewhereFrom = 2 << 20;
/// A texture is drawn in so many frames before its levels are fitted, so that a picture that grows into its place, as
/// a pop-up does, is fitted to where it stays.
constexpr int kFramesBeforeFitting = 60;
/// Preloads that are being decoded, with all their levels, or that wait to be taken in may hold so many bytes before no
/// more are decoded, though one always may be: a new screen asks for more than a few frames take in, and its pictures
/// would otherwise all be in memory twice.
constexpr std::size_t kMostWaitingBytes = 16 << 20;
/// A texture whose largest level held is drawn larger than this, in pixels to a texel, is loaded whole in that very
/// picture; drawn less large than that, it is shown so for the few frames that reading it again takes.
constexpr float kMostMagnified = 1.4f;
/// A decoding that takes less than this many bytes starts however much is waiting.
constexpr std::size_t kSmallDecoding = 2 << 20;
/// A texture that a preload asked for in so many pictures is not set aside, as a screen that is coming asked for it.
constexpr int kAskedLatelyPictures = 600;
/// Without their sizes known, a picture's levels are counted as so many at most.
constexpr int kAnyLevels = 32;

bool AllOpaque(const Pixels& pixels) {
  return std::ranges::all_of(pixels.colors, [](Color color) { return color.a == 255; });
}

/// Lets go of the levels that are not held, so that a decoded preload waiting to be taken in holds no more than it
/// will.
TextureStore::Decoding Leveled(const Texture* texture, Pixels picture, TextureStore::Held held) {
  TextureStore::Decoding decoding;
  decoding.levels.push_back(std::move(picture));
  decoding.opacity = Opacity(decoding.levels[0]);
  if (!texture->NeedsMipmaps()) return decoding;
  decoding.levels = MakeMipmaps(std::move(decoding.levels[0]));
  held.unused = std::min(held.unused, decoding.levels.size() - 1);
  decoding.held = held;
  for (std::size_t level = 0; level < decoding.levels.size(); ++level) {
    const bool kept = level == held.unused || (level > held.unused && held.smaller);
    if (!kept) std::vector<Color>().swap(decoding.levels[level].colors);
  }
  return decoding;
}

TextureStore::Decoding Decode(const Texture* texture, TextureStore::Held held) {
  return Leveled(texture, texture->ReadPixels(), held);
}

TextureStore::Decoding DecodeWhole(const Texture* texture) { return Decode(texture, {}); }

/// Without the levels larger than a picture drawn at most `drawn` pixels large reads from. They keep their sizes, so
/// that its levels are counted from the picture's own largest, as those of any other decoding are.
TextureStore::Decoding DecodeToFit(const Texture* texture, Vec2 drawn) {
  Pixels whole = texture->ReadPixels();
  const float step = std::min(float(whole.width) / drawn.x, float(whole.height) / drawn.y);
  return Leveled(texture, std::move(whole), {std::size_t(UnusedLevels(step, kAnyLevels)), true});
}

/// What decoding a picture whose size is known before it is read takes, all its levels, before it lets go of those that
/// are not held; nothing for one read only when it is taken in, or whose size is not known.
std::size_t DecodingBytes(const Texture& texture) {
  if (!texture.NeedsMipmaps()) return 0;
  const Vec2 size = texture.SizeBeforeReading();
  return std::size_t(size.x) * std::size_t(size.y) * sizeof(Color) / 3 * 4;
}

std::size_t BytesOf(const std::vector<Pixels>& levels) {
  std::size_t bytes = 0;
  for (const Pixels& level : levels) bytes += level.colors.size() * sizeof(Color);
  return bytes;
}

/// Readings started ahead, which the first store that loads their texture takes over. Main thread only.
struct ReadingAhead {
  /// Held, as it is being read.
  Ref<const Texture> source;
  int revision = 0;
  std::future<TextureStore::Decoding> decoding;
};

std::unordered_map<const Texture*, ReadingAhead>& ReadingsAhead() {
  static std::unordered_map<const Texture*, ReadingAhead> readings;
  return readings;
}

/// The reading of a picture on a thread: the one started ahead, when it is of the texture as it is now, which holds
/// every level.
std::future<TextureStore::Decoding> StartReading(const Texture& texture, TextureStore::Held held = {}) {
  std::unordered_map<const Texture*, ReadingAhead>& readings = ReadingsAhead();
  if (const auto found = readings.find(&texture); found != readings.end()) {
    ReadingAhead ahead = std::move(found->second);
    readings.erase(found);
    if (ahead.revision == texture.Revision()) return std::move(ahead.decoding);
  }
  return std::async(std::launch::async, Decode, &texture, held);
}

/// The levels that a preload takes: all but those larger than the size that the caller gave, which such a picture never
/// reads; all when it gave none.
TextureStore::Held HeldWhenDrawnAtMost(const Texture& texture) {
  const std::optional<Vec2> drawn = texture.PreloadedDrawnAtMost();
  const Vec2 size = texture.SizeBeforeReading();
  if (!drawn || !texture.NeedsMipmaps() || size.x <= 0 || size.y <= 0 || drawn->x <= 0 || drawn->y <= 0) return {};
  const float step = std::min(size.x / drawn->x, size.y / drawn->y);
  return {std::size_t(UnusedLevels(step, kAnyLevels)), true};
}

/// The levels that either holds.
TextureStore::Held Joined(TextureStore::Held one, TextureStore::Held other) {
  return {std::min(one.unused, other.unused), one.smaller || other.smaller};
}

/// What a picture that cannot be read shows: nothing.
TextureStore::Decoding Nothing() { return {{{1, 1, {Color{0, 0, 0, 0}}}}, {}, {}}; }

/// None when the picture cannot be read, which is logged.
std::optional<TextureStore::Decoding> Decoded(std::future<TextureStore::Decoding>& decoding) {
  std::optional<TextureStore::Decoding> decoded;
  Guarded("Loading a picture", [&] { decoded = decoding.get(); });
  return decoded;
}

/// The levels that are held: from the largest, so many.
std::pair<std::size_t, std::size_t> HeldLevels(const std::vector<Pixels>& levels, TextureStore::Held held) {
  return {held.unused, held.smaller ? levels.size() - held.unused : 1};
}

/// Makes room in the bound texture for `count` levels, the largest `width` by `height`. On the thread that draws, as
/// all that follows, or on the one that makes room.
void Allocate(int width, int height, std::size_t count) {
  glTexStorage2D(GL_TEXTURE_2D, int(count), GL_RGBA8, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, count > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void UploadRows(int level, const Pixels& pixels, int top, int rows) {
  glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, pixels.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                  pixels.colors.data() + std::size_t(top) * std::size_t(pixels.width));
}

/// Into `texture`, by an upload added to `uploads`. Gives the size of the picture itself, how many levels it has, and
/// where it is opaque.
std::tuple<Vec2, int, std::shared_ptr<const Opacity>> UploadWhole(std::future<TextureStore::Decoding> decoding,
                                                                  const std::shared_ptr<GlTexture>& texture,
                                                                  std::vector<TextureStore::Upload>& uploads) {
  const auto decoded = std::make_shared<TextureStore::Decoding>(Decoded(decoding).value_or(Nothing()));
  auto opacity = std::make_shared<const Opacity>(std::move(decoded->opacity));
  uploads.emplace_back([texture, decoded] {
    texture->Bind();
    Allocate(decoded->levels[0].width, decoded->levels[0].height, decoded->levels.size());
    for (int level = 0; const Pixels& pixels : decoded->levels) UploadRows(level++, pixels, 0, pixels.height);
  });
  const std::vector<Pixels>& levels = decoded->levels;
  return {Vec2(levels[0].width, levels[0].height), int(levels.size()), std::move(opacity)};
}

/// Of a texture that is preloaded while frames go on. One without mipmaps may change between frames, as a sheet of
/// letters does, so it is read only when it is taken in, while the frame waits; a picture is read on a thread.
std::future<TextureStore::Decoding> StartDecoding(const Texture& texture, TextureStore::Held held) {
  return texture.NeedsMipmaps() ? StartReading(texture, held)
                                : std::async(std::launch::deferred, DecodeWhole, &texture);
}

/// Also when it is only read once it is taken in.
template <typename T>
bool IsReady(const std::future<T>& future) {
  return future.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

}  // namespace

/// A thread with a context of its own current, which makes the room for textures in turn.
class RoomMaker {
 public:
  /// Throws when the context cannot be made current there.
  explicit RoomMaker(std::unique_ptr<GlContext> made) : context(std::move(made)) {
    std::promise<void> current;
    std::future<void> ready = current.get_future();
    thread = std::thread([this, &current] {
      pthread_setname_np(pthread_self(), "texture room");
      try {
        context->MakeCurrent();
      } catch (...) {
        current.set_exception(std::current_exception());
        return;
      }
      current.set_value();
      Run();
    });
    try {
      ready.get();
    } catch (...) {
      thread.join();
      throw;
    }
  }
  RoomMaker(const RoomMaker&) = delete;
  /// What is left to make is not made.
  ~RoomMaker() {
    {
      const std::scoped_lock lock(mutex);
      stopping = true;
    }
    changed.notify_all();
    thread.join();
  }

  /// Ready once `make` has run there and OpenGL has carried it out, so that another context may use what it made.
  std::future<void> Make(std::function<void()> make) {
    std::packaged_task<void()> task([make = std::move(make)] {
      make();
      glFinish();
    });
    std::future<void> made = task.get_future();
    {
      const std::scoped_lock lock(mutex);
      jobs.push_back(std::move(task));
    }
    changed.notify_all();
    return made;
  }

 private:
  void Run() {
    std::unique_lock lock(mutex);
    while (true) {
      changed.wait(lock, [&] { return stopping || !jobs.empty(); });
      if (stopping) break;
      std::packaged_task<void()> job = std::move(jobs.front());
      jobs.pop_front();
      lock.unlock();
      job();
      job = {};
      lock.lock();
    }
    lock.unlock();
    GlContext::ReleaseCurrent();
  }

  std::unique_ptr<GlContext> context;
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::packaged_task<void()>> jobs;
  bool stopping = false;
  std::thread thread;
};

void FreedTextures::Add(unsigned name) {
  const std::scoped_lock lock(mutex);
  names.push_back(name);
}

void FreedTextures::Delete() {
  std::vector<unsigned> deleted;
  {
    const std::scoped_lock lock(mutex);
    deleted.swap(names);
  }
  if (!deleted.empty()) glDeleteTextures(GLsizei(deleted.size()), deleted.data());
}

void GlTexture::Bind() {
  if (name == 0) glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
}

bool TextureStore::TakeChangedRows(const Texture& texture, Entry& entry) {
  if (texture.NeedsMipmaps()) return false;
  std::optional<Texture::Rows> read = texture.ReadRowsChangedSince(entry.revision);
  if (!read) return false;
  // Read here, as the sheet may change again before the picture is drawn.
  const auto rows = std::make_shared<const Texture::Rows>(std::move(*read));
  uploads.emplace_back([texture = entry.texture, rows] {
    texture->Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows->top, rows->pixels.width, rows->pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    rows->pixels.colors.data());
  });
  entry.revision = texture.Revision();
  // What the new rows hide is not worth finding out for a picture that changes.
  if (!entry.opacity->Whole() || !AllOpaque(rows->pixels)) entry.opacity = std::make_shared<const Opacity>();
  return true;
}

TextureStore::TextureStore() {
  // Pictures are large and live from one screen to the next. Left to itself the allocator soon keeps such blocks
  // among its own once they are freed, where they stay, partly reused, long after the pictures are gone.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
}

TextureStore::~TextureStore() = default;

void TextureStore::MakeRoomWith(std::unique_ptr<GlContext> context) {
  roomMaker = std::make_unique<RoomMaker>(std::move(context));
}

std::vector<Ref<const Texture>> TextureStore::Prepare(std::span<const Batch> batches, std::span<const Batch> hidden,
                                                      bool takePreloads) {
  std::vector<Ref<const Texture>> loaded;
  std::erase_if(abandoned, [](const Abandoned& each) { return IsReady(each.decoding); });
  for (auto entry = entries.begin(); entry != entries.end();) {
    const Ref<const Texture> source = entry->second.source.Lock();
    const bool current =
        source && (source->Revision() == entry->second.revision || TakeChangedRows(*source, entry->second));
    entry = current ? std::next(entry) : entries.erase(entry);
  }
  const auto findPreload = [&](const Texture* texture) { return FindPreload(texture); };
  ++pictures;
  std::erase_if(askedAt, [&](const auto& asked) { return pictures - asked.second > kAskedLatelyPictures; });
  for (Ref<const Texture>& texture : Texture::TakePreloads()) {
    askedAt[&*texture] = pictures;
    // One that lacks its largest levels is preloaded whole, as the next screen may show it larger, unless the caller
    // tells how large it is drawn at most; so is one that is on its way without them, though what is loaded now is
    // whole.
    const Held wanted = HeldWhenDrawnAtMost(*texture);
    if (const auto preload = findPreload(&*texture); preload != preloading.end()) {
      if (!wanted.Within(preload->held)) Hold(*preload, Joined(wanted, preload->held));
      continue;
    }
    const auto entry = entries.find(&*texture);
    if (entry != entries.end() && wanted.Within(entry->second.held)) continue;
    const int revision = texture->Revision();
    preloading.push_back({std::move(texture), revision});
    preloading.back().held = entry != entries.end() ? Joined(wanted, entry->second.held) : wanted;
  }
  // After the preloads, so that those asked for with the request are kept.
  for (const Texture::ShelfRequest& request : Texture::TakeShelfRequests()) {
    request.setAside ? SetAside(request.shelf, batches, hidden) : TakeBack(request.shelf);
  }
  // What is covered now is likely to be seen soon, as the menus are once the splash over them fades.
  for (const Batch& batch : hidden) {
    const Texture* texture = batch.state.texture;
    if (!texture || entries.contains(texture) || findPreload(texture) != preloading.end()) continue;
    preloading.push_back({*texture, texture->Revision()});
  }
  FitToCovered(hidden);
  StartPreloads();

  // A new screen brings many pictures at once, so they are decoded side by side.
  std::deque<std::pair<const Texture*, std::future<Decoding>>> decoding;
  const auto uploadOldest = [&] {
    Entry& entry = entries.at(decoding.front().first);
    std::tie(entry.size, entry.levels, entry.opacity) =
        UploadWhole(std::move(decoding.front().second), entry.texture, uploads);
    decoding.pop_front();
  };
  for (const Batch& batch : batches) {
    const Texture* texture = batch.state.texture;
    if (!texture || entries.contains(texture)) continue;
    if (const auto preload = findPreload(texture); preload != preloading.end()) {
      // Shown before its turn came, so it is taken whole in this frame: with all its levels too, as one on its way
      // without the largest was fitted to how its former loading was drawn.
      LoadWhole(*preload);
      if (!preload->decoding.valid() && preload->levels->empty()) {
        preload->decoding = StartDecoding(*texture, {});
        preload->decoded = {};
      }
      preload->needed = true;
      continue;
    }
    const auto added = entries.emplace(texture, Entry{*texture, texture->Revision(), NewTexture()});
    if (Ref<const Texture> held = added.first->second.source.Lock()) loaded.push_back(std::move(held));
    fits.erase(texture);
    decoding.emplace_back(texture, StartReading(*texture));
    if (decoding.size() > std::thread::hardware_concurrency()) uploadOldest();
  }
  while (!decoding.empty()) uploadOldest();
  for (auto preload = preloading.begin(); preload != preloading.end();) {
    if (!preload->needed) {
      ++preload;
      continue;
    }
    std::size_t unlimited = SIZE_MAX;
    TakeIn(*preload, unlimited, /*now=*/true);
    loaded.push_back(std::move(preload->source));
    preload = preloading.erase(preload);
  }

  if (takePreloads) ContinuePreloads(loaded);
  StartPreloads();
  return loaded;
}

void TextureStore::SetAside(const std::string& shelf, std::span<const Batch> batches, std::span<const Batch> hidden) {
  std::unordered_set<const Texture*> seen;
  for (const std::span<const Batch> each : {batches, hidden}) {
    for (const Batch& batch : each) seen.insert(batch.state.texture);
  }
  std::vector<Shelved>& shelved = shelves[shelf];
  for (auto entry = entries.begin(); entry != entries.end();) {
    const Texture* texture = entry->first;
    const Ref<const Texture> source = entry->second.source.Lock();
    // A picture that changes, as a sheet of letters does, is shared by every screen.
    const bool kept = !source || !source->NeedsMipmaps() || seen.contains(texture) || askedAt.contains(texture) ||
                      FindPreload(texture) != preloading.end();
    if (kept) {
      ++entry;
      continue;
    }
    shelved.push_back({entry->second.source, entry->second.held});
    fits.erase(texture);
    entry = entries.erase(entry);
  }
}

void TextureStore::TakeBack(const std::string& shelf) {
  const auto found = shelves.find(shelf);
  if (found == shelves.end()) return;
  for (const Shelved& shelved : found->second) {
    Ref<const Texture> source = shelved.source.Lock();
    if (!source || entries.contains(&*source) || FindPreload(&*source) != preloading.end()) continue;
    const int revision = source->Revision();
    preloading.push_back({std::move(source), revision});
    preloading.back().held = shelved.held;
  }
  shelves.erase(found);
}

void TextureStore::ReadAhead(const Ref<const Texture>& texture, std::optional<Vec2> drawnAtMost) {
  texture->Preload();
  // One without mipmaps may change until it is taken in, so it is read only then.
  if (!texture->NeedsMipmaps()) return;
  const auto found = ReadingsAhead().find(&*texture);
  if (found != ReadingsAhead().end() && found->second.revision == texture->Revision()) return;
  ReadingsAhead().insert_or_assign(
      &*texture, ReadingAhead{texture, texture->Revision(),
                              drawnAtMost ? std::async(std::launch::async, DecodeToFit, &*texture, *drawnAtMost)
                                          : std::async(std::launch::async, DecodeWhole, &*texture)});
}

void TextureStore::StartPreloads() {
  std::size_t running = 0;
  // The decoded levels waiting to be taken in, and what those being decoded take meanwhile.
  std::size_t waiting = 0;
  for (Preload& preload : preloading) {
    if (preload.source->NeedsMipmaps() && preload.decoding.valid() && IsReady(preload.decoding)) Collect(preload);
    // What is being taken in goes level by level, so the next large one may be decoded meanwhile.
    if (preload.texture) continue;
    waiting += preload.decoding.valid() ? DecodingBytes(*preload.source) : BytesOf(*preload.levels);
  }
  for (Preload& preload : preloading) {
    if (running == kPreloadThreads) return;
    if (!preload.levels->empty()) continue;
    if (!preload.decoding.valid()) {
      const std::size_t bytes = DecodingBytes(*preload.source);
      // A large one waits for room; a small one hardly counts, and goes ahead.
      if (waiting > 0 && bytes >= kSmallDecoding && waiting + bytes > kMostWaitingBytes) continue;
      waiting += bytes;
      preload.decoding = StartDecoding(*preload.source, preload.held);
      preload.decoded = preload.held;
    }
    if (preload.source->NeedsMipmaps()) ++running;
  }
}

void TextureStore::Collect(Preload& preload) {
  std::optional<Decoding> decoded = Decoded(preload.decoding);
  preload.failed = !decoded;
  if (!decoded) decoded = Nothing();
  preload.levels = std::make_shared<Levels>(std::move(decoded->levels));
  preload.opacity = std::move(decoded->opacity);
  preload.decoded = decoded->held;
}

void TextureStore::FitToCovered(std::span<const Batch> hidden) {
  for (const Batch& batch : hidden) {
    const Texture* texture = batch.state.texture;
    const auto steps = texture ? unloadedSteps.find(texture) : unloadedSteps.end();
    if (steps == unloadedSteps.end()) continue;
    const auto preload = FindPreload(texture);
    const bool begun = preload == preloading.end() || preload->decoding.valid() || !preload->levels->empty();
    if (begun) continue;
    const int unused = UnusedLevels(steps->second.finest, kAnyLevels);
    Hold(*preload, {std::size_t(unused), NeedsSmallerLevels(steps->second.coarsest, unused)});
  }
}

void TextureStore::ContinuePreloads(std::vector<Ref<const Texture>>& loaded) {
  std::size_t budget = kPreloadBytesPerFrame;
  for (auto preload = preloading.begin(); preload != preloading.end() && budget > 0;) {
    const bool decoded = !preload->levels->empty() || (preload->decoding.valid() && IsReady(preload->decoding));
    if (!decoded || !TakeIn(*preload, budget)) {
      ++preload;
      continue;
    }
    loaded.push_back(std::move(preload->source));
    preload = preloading.erase(preload);
  }
}

bool TextureStore::TakeIn(Preload& preload, std::size_t& budget, bool now) {
  if (preload.levels->empty()) Collect(preload);
  // Read again to leave out levels or to load it whole, what is loaded of it stays when the file cannot be read any
  // more, and it is not read again for its levels.
  const auto loaded = entries.find(&*preload.source);
  if (preload.failed && loaded != entries.end() && loaded->second.revision == preload.revision) return true;
  // A reading taken over, started ahead at the size the picture is drawn, may lack levels that were asked for: what it
  // holds is taken in, and fitting then reads it again if it is drawn larger.
  if (!preload.held.Within(preload.decoded)) preload.held = preload.decoded;
  // A picture that could not be read has no levels to leave out.
  Levels& levels = *preload.levels;
  preload.held.unused = std::min(preload.held.unused, levels.size() - 1);
  const auto [first, count] = HeldLevels(levels, preload.held);
  if (!preload.texture) {
    // The driver clears the room that it makes, which costs about as much as filling it, so a large texture made here
    // waits for a frame in which nothing else has been taken in yet.
    std::size_t bytes = 0;
    for (std::size_t level = first; level < first + count; ++level) {
      bytes += levels[level].colors.size() * sizeof(Color);
    }
    const bool elsewhere = roomMaker && !now && bytes >= kRoomElsewhereFrom;
    if (!elsewhere) {
      if (bytes > budget && budget < kPreloadBytesPerFrame) return false;
      budget -= std::min(budget, bytes);
    }
    preload.texture = NewTexture();
    auto allocate = [texture = preload.texture, width = levels[first].width, height = levels[first].height,
                     count = count] {
      texture->Bind();
      Allocate(width, height, count);
    };
    if (elsewhere) {
      preload.room = roomMaker->Make(std::move(allocate));
    } else {
      uploads.emplace_back(std::move(allocate));
    }
    preload.level = first;
  }
  if (preload.room.valid()) {
    if (!now && !IsReady(preload.room)) return false;
    preload.room.get();
  }
  for (; preload.level < first + count; ++preload.level, preload.row = 0) {
    if (budget == 0) return false;
    if (!preload.taking) {
      Pixels& level = levels[preload.level];
      preload.taking = std::make_shared<const Pixels>(Pixels{level.width, level.height, std::move(level.colors)});
      level.colors = {};
      preload.consumed = true;
    }
    const Pixels& pixels = *preload.taking;
    const std::size_t rowBytes = std::size_t(pixels.width) * sizeof(Color);
    const std::size_t fit = std::max<std::size_t>(1, budget / rowBytes);
    const int rows = int(std::min(std::size_t(pixels.height - preload.row), fit));
    uploads.emplace_back([texture = preload.texture, pixels = preload.taking, level = int(preload.level - first),
                          top = preload.row, rows] {
      texture->Bind();
      UploadRows(level, *pixels, top, rows);
    });
    preload.row += rows;
    budget -= std::min(budget, std::size_t(rows) * rowBytes);
    if (preload.row < pixels.height) return false;
    preload.taking.reset();
  }
  const Vec2 size(levels[0].width, levels[0].height);
  entries.insert_or_assign(
      &*preload.source, Entry{*preload.source, preload.revision, std::move(preload.texture), size, int(levels.size()),
                              preload.held, std::make_shared<const Opacity>(std::move(preload.opacity))});
  // How finely it is drawn is measured again from now on, so that one preloaded whole stays whole for a while.
  fits.erase(&*preload.source);
  return true;
}

std::deque<TextureStore::Preload>::iterator TextureStore::FindPreload(const Texture* texture) {
  return std::ranges::find(preloading, texture, [](const Preload& each) { return &*each.source; });
}

void TextureStore::Hold(Preload& preload, Held held) {
  if (preload.held == held) return;
  preload.held = held;
  preload.texture.reset();
  preload.room = {};
  preload.taking.reset();
  preload.level = 0;
  preload.row = 0;
  const bool begun = preload.decoding.valid() || !preload.levels->empty();
  if (!begun) return;
  // Levels already taken in have been let go of, so it is decoded again.
  if (held.Within(preload.decoded) && !preload.consumed) {
    for (std::size_t level = 0; level < preload.levels->size(); ++level) {
      const bool kept = level == held.unused || (level > held.unused && held.smaller);
      if (!kept) std::vector<Color>().swap((*preload.levels)[level].colors);
    }
    return;
  }
  if (preload.decoding.valid()) abandoned.push_back({preload.source, std::move(preload.decoding)});
  preload.decoding = {};
  preload.levels = std::make_shared<Levels>();
  preload.consumed = false;
  preload.failed = false;
}

void TextureStore::FitLevels(const DrawList& list, Vec2 pixels) {
  constexpr float kInfinite = std::numeric_limits<float>::infinity();
  std::erase_if(fits, [](const auto& fit) { return !fit.second.source.Lock(); });
  unloadedSteps.clear();
  std::vector<const Texture*> shown;
  for (const Batch& batch : list.batches) {
    const Texture* texture = batch.state.texture;
    if (!texture || !texture->NeedsMipmaps()) continue;
    const auto found = entries.find(texture);
    if (found == entries.end()) {
      const Vec2 size = texture->SizeBeforeReading();
      if (size.x <= 0 || size.y <= 0) continue;
      const Steps these = StepsOf(list, batch, size, pixels);
      Steps& steps = unloadedSteps.try_emplace(texture, Steps{kInfinite, 0}).first->second;
      steps = {std::min(steps.finest, these.finest), std::max(steps.coarsest, these.coarsest)};
      continue;
    }
    Entry& entry = found->second;
    if (entry.levels < 2) continue;
    const Steps steps = StepsOf(list, batch, entry.size, pixels);
    if (std::isinf(steps.finest)) continue;
    Fit& fit = fits.try_emplace(texture, Fit{entry.source}).first->second;
    fit.finestStep = std::min(fit.finestStep, steps.finest);
    fit.coarsestStep = std::max(fit.coarsestStep, steps.coarsest);
    shown.push_back(texture);
    const Held held = entry.held;
    const int unused = UnusedLevels(steps.finest, entry.levels);
    if (std::size_t(unused) < held.unused) {
      if (steps.finest / float(1 << held.unused) * kMostMagnified >= 1) {
        Refit(texture, fit, {std::size_t(unused), held.smaller || NeedsSmallerLevels(steps.coarsest, unused)});
        continue;
      }
      // Drawn much finer than its levels allow, so it is loaded whole for this very picture.
      entries.erase(found);
      fit.framesShown = 0;
      if (const auto trim = FindPreload(texture); trim != preloading.end()) LoadWhole(*trim);
    } else if (!held.smaller && NeedsSmallerLevels(steps.coarsest, int(held.unused))) {
      Refit(texture, fit, {held.unused, true});
    }
  }
  std::ranges::sort(shown);
  const auto [last, end] = std::ranges::unique(shown);
  shown.erase(last, end);
  for (const Texture* texture : shown) {
    Fit& fit = fits.at(texture);
    const auto entry = entries.find(texture);
    if (fit.trimming || entry == entries.end() || ++fit.framesShown < kFramesBeforeFitting) continue;
    // One already on its way, as a preload, is fitted once it is in.
    if (FindPreload(texture) != preloading.end()) continue;
    const int unused = UnusedLevels(fit.finestStep, entry->second.levels);
    const Held held{std::size_t(unused), NeedsSmallerLevels(fit.coarsestStep, unused)};
    if (held == entry->second.held || !held.Within(entry->second.held)) continue;
    Refit(texture, fit, held);
  }
}

void TextureStore::Refit(const Texture* texture, Fit& fit, Held held) {
  fit.trimming = true;
  if (const auto preload = FindPreload(texture); preload != preloading.end()) {
    if (!held.Within(preload->held)) {
      Hold(*preload, {std::min(held.unused, preload->held.unused), held.smaller || preload->held.smaller});
    }
    return;
  }
  const Ref<const Texture> source = fit.source.Lock();
  preloading.push_back({source, entries.at(texture).revision});
  preloading.back().held = held;
}

std::optional<TextureStore::Shape> TextureStore::ShapeOf(const Texture& texture) const {
  const auto entry = entries.find(&texture);
  if (entry == entries.end()) return std::nullopt;
  const Held& held = entry->second.held;
  return Shape{entry->second.size, held.smaller && std::size_t(entry->second.levels) > held.unused + 1};
}

bool TextureStore::IsOpaque(const Texture& texture) const {
  const auto entry = entries.find(&texture);
  return entry != entries.end() && entry->second.opacity->Whole();
}

bool TextureStore::IsOpaque(const Texture& texture, const Rect& uv, Vec2 uvPerPixel) const {
  const auto entry = entries.find(&texture);
  if (entry == entries.end()) return false;
  const Held& held = entry->second.held;
  return entry->second.opacity->Covers(uv, uvPerPixel, int(held.unused),
                                       held.smaller ? entry->second.levels : int(held.unused) + 1);
}

std::optional<TextureStore::Loaded> TextureStore::LoadedOf(const Texture& texture) const {
  const auto found = entries.find(&texture);
  if (found == entries.end()) return std::nullopt;
  const Entry& entry = found->second;
  return Loaded{entry.source.Lock(),    entry.texture,
                *ShapeOf(texture),      entry.opacity,
                int(entry.held.unused), entry.held.smaller ? entry.levels : int(entry.held.unused) + 1};
}

}  // namespace host
