#include "host/render/texture_reading.h"

#include <GLES3/gl3.h>

#include <pthread.h>

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "host/core/log.h"
#include "host/render/mipmaps.h"

namespace host {
namespace texture_reading {
namespace {

/// Lets go of the levels that are not held, so that a decoded preload waiting to be taken in holds no more than it
/// will.
TextureStore::Decoding Leveled(const Texture* texture, Pixels picture, TextureStore::Held held) {
  TextureStore::Decoding decoding;
  decoding.levels.push_back(std::move(picture));
  // As the store forgets it at the next change anyway: a sheet of letters is read on the main thread as the first
  // picture is prepared, and finding the opaque parts of its four megabytes was most of that frame.
  if (!texture->ChangesOften()) decoding.opacity = Opacity(decoding.levels[0]);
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

/// What the ways of taking a picture's bands share: its decoding, its levels made from the rows as they come, and the
/// rows of each level made so far, by which rows out of turn or beyond the picture are refused.
class LevelledRows : public Texture::Bands {
 public:
  void Take(int top, std::span<const Color> colors) final {
    if (!mipmaps) throw std::runtime_error("Rows came before the picture's size");
    const Pixels& whole = decoding.levels[0];
    const std::size_t rows = colors.size() / std::size_t(whole.width);
    if (std::size_t(top) != taken[0] || taken[0] + rows > std::size_t(whole.height) ||
        rows * std::size_t(whole.width) != colors.size()) {
      throw std::runtime_error("The picture gave rows out of turn or beyond its size");
    }
    decoding.opacity.TakeRows(top, colors);
    mipmaps->Add(colors);
  }

 protected:
  /// Once the reading ends: throws unless every level has all its rows.
  void CheckEveryRow() const {
    for (std::size_t level = 0; level < taken.size(); ++level) {
      if (taken[level] != std::size_t(decoding.levels[level].height)) {
        throw std::runtime_error("The picture gave fewer rows than it has");
      }
    }
  }

  TextureStore::Decoding decoding;
  std::optional<MipmapRows> mipmaps;
  /// Of each level, the rows made so far.
  std::vector<std::size_t> taken;
};

/// Keeps of a picture read in bands only the levels that are held, each made from the rows as they come, so that its
/// reading never holds the levels that it leaves out: without its largest, a picture takes a quarter of the room or
/// less, and holding it whole meanwhile, with all its levels, held four times what it keeps. The levels that it has
/// are counted from the picture's own largest, as those of any other decoding are.
class HeldRows final : public LevelledRows {
 public:
  /// The levels that a picture of some size holds.
  using HeldOfSize = std::function<TextureStore::Held(Vec2 size)>;
  explicit HeldRows(HeldOfSize heldOf) : heldOf(std::move(heldOf)) {}

  void Begin(int width, int height) override {
    if (width <= 0 || height <= 0) throw std::runtime_error("The picture has no pixels");
    decoding.levels = LevelSizes(Vec2(width, height));
    TextureStore::Held held = heldOf(Vec2(width, height));
    held.unused = std::min(held.unused, decoding.levels.size() - 1);
    decoding.held = held;
    std::tie(first, count) = HeldLevels(decoding.levels, held);
    for (std::size_t level = first; level < first + count; ++level) {
      Pixels& each = decoding.levels[level];
      each.colors.reserve(std::size_t(each.width) * std::size_t(each.height));
    }
    taken.assign(decoding.levels.size(), 0);
    decoding.opacity = Opacity(width, height);
    mipmaps.emplace(width, height, [this](std::size_t level, int /*y*/, std::span<const Color> row) {
      ++taken[level];
      if (level < first || level >= first + count) return;
      std::vector<Color>& colors = decoding.levels[level].colors;
      colors.insert(colors.end(), row.begin(), row.end());
    });
  }

  /// Once every row is read.
  TextureStore::Decoding Finish() {
    CheckEveryRow();
    if (taken.empty()) throw std::runtime_error("The picture gave no rows");
    decoding.opacity.Finish();
    return std::move(decoding);
  }

 private:
  HeldOfSize heldOf;
  std::size_t first = 0;
  std::size_t count = 0;
};

/// Without the levels that `held` leaves out, which its reading never holds: for a picture with mipmaps that leaves
/// some out.
TextureStore::Decoding DecodeHeld(const Texture* texture, HeldRows::HeldOfSize heldOf) {
  HeldRows rows(std::move(heldOf));
  texture->ReadBands(rows);
  return rows.Finish();
}

/// A band of rows of a level on its way to the room.
constexpr std::size_t kBandBytes = 256 << 10;
/// Bands sent to the room maker and not yet in, before the reading waits for the oldest: few, as the maker may be busy
/// making rooms for tens of milliseconds, in which the bands of several readings would otherwise pile up.
constexpr std::size_t kMostBandsOnTheirWay = 4;

/// The picture is not the size that its room was made for.
struct OtherSize {};

/// Takes a picture's bands into the room made for its held levels.
class IntoRoom final : public LevelledRows {
 public:
  IntoRoom(const Texture* texture, TextureStore::Held held, std::shared_ptr<GlTexture> room, glm::ivec3 roomSize,
           RoomMaker* maker)
      : room(std::move(room)), maker(maker) {
    decoding.levels = LevelSizes(texture->SizeBeforeReading());
    held.unused = std::min(held.unused, decoding.levels.size() - 1);
    decoding.held = held;
    decoding.inRoom = true;
    std::tie(first, count) = HeldLevels(decoding.levels, held);
    const Pixels& largest = decoding.levels[first];
    if (roomSize != glm::ivec3(largest.width, largest.height, int(count))) throw OtherSize{};
    bands.resize(decoding.levels.size());
    tops.resize(decoding.levels.size());
    taken.resize(decoding.levels.size());
  }

  void Begin(int width, int height) override {
    const Pixels& whole = decoding.levels[0];
    if (width != whole.width || height != whole.height) throw OtherSize{};
    decoding.opacity = Opacity(width, height);
    mipmaps.emplace(width, height,
                    [this](std::size_t level, int y, std::span<const Color> row) { Row(level, y, row); });
  }

  /// Once every row is read.
  TextureStore::Decoding Finish() {
    CheckEveryRow();
    decoding.opacity.Finish();
    while (!onTheirWay.empty()) {
      onTheirWay.front().get();
      onTheirWay.pop_front();
    }
    return std::move(decoding);
  }

 private:
  void Row(std::size_t level, int y, std::span<const Color> row) {
    ++taken[level];
    if (level < first || level >= first + count) return;
    Pixels& band = bands[level];
    const Pixels& whole = decoding.levels[level];
    if (band.colors.empty()) {
      band = {whole.width, 0, {}};
      band.colors.reserve(std::min(kBandBytes / sizeof(Color) + std::size_t(whole.width),
                                   std::size_t(whole.width) * std::size_t(whole.height)));
      tops[level] = y;
    }
    band.colors.insert(band.colors.end(), row.begin(), row.end());
    ++band.height;
    if (band.colors.size() * sizeof(Color) >= kBandBytes || y + 1 == whole.height) Send(level);
  }

  void Send(std::size_t level) {
    if (onTheirWay.size() >= kMostBandsOnTheirWay) {
      onTheirWay.front().get();
      onTheirWay.pop_front();
    }
    auto band = std::make_shared<Pixels>(std::exchange(bands[level], {}));
    onTheirWay.push_back(maker->Make([room = room, band, level = int(level - first), top = tops[level]] {
      room->Bind();
      glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, band->width, band->height, GL_RGBA, GL_UNSIGNED_BYTE,
                      band->colors.data());
    }));
  }

  std::shared_ptr<GlTexture> room;
  RoomMaker* maker;
  std::size_t first = 0;
  std::size_t count = 0;
  /// Of each level, the band that is being gathered, and from which row on.
  std::vector<Pixels> bands;
  std::vector<int> tops;
  std::deque<std::future<void>> onTheirWay;
};

}  // namespace

std::vector<Pixels> LevelSizes(Vec2 size) {
  std::vector<Pixels> levels{{int(size.x), int(size.y), {}}};
  while (levels.back().width > 1 || levels.back().height > 1) {
    levels.push_back({std::max(levels.back().width / 2, 1), std::max(levels.back().height / 2, 1), {}});
  }
  return levels;
}

TextureStore::Decoding DecodeIntoRoom(const Texture* texture, TextureStore::Held held, std::shared_ptr<GlTexture> room,
                                      glm::ivec3 roomSize, RoomMaker* maker) {
  std::optional<IntoRoom> into;
  try {
    into.emplace(texture, held, std::move(room), roomSize, maker);
    texture->ReadBands(*into);
  } catch (const OtherSize&) {
    return Decode(texture, held);
  }
  return into->Finish();
}

TextureStore::Decoding Decode(const Texture* texture, TextureStore::Held held) {
  if (texture->NeedsMipmaps() && (held.unused > 0 || !held.smaller)) {
    return DecodeHeld(texture, [held](Vec2) { return held; });
  }
  return Leveled(texture, texture->ReadPixels(), held);
}

TextureStore::Decoding DecodeWhole(const Texture* texture) { return Decode(texture, {}); }

/// Without the levels larger than a picture drawn at most `drawn` pixels large reads from. They keep their sizes, so
/// that its levels are counted from the picture's own largest, as those of any other decoding are.
TextureStore::Decoding DecodeToFit(const Texture* texture, Vec2 drawn) {
  return DecodeHeld(texture, [drawn](Vec2 size) {
    const float step = std::min(size.x / drawn.x, size.y / drawn.y);
    return TextureStore::Held{std::size_t(UnusedLevels(step, kAnyLevels)), true};
  });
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

background::Workers& Readers() {
  // As many as the frames used to read side by side, while the machine has them.
  static background::Workers readers(std::clamp(std::thread::hardware_concurrency(), 2u, 8u), "picture reader");
  return readers;
}

std::unordered_map<const Texture*, ReadingAhead>& ReadingsAhead() {
  static std::unordered_map<const Texture*, ReadingAhead> readings;
  return readings;
}

/// The reading of a picture on a thread: the one started ahead, when it is of the texture as it is now, which holds
/// every level.
TextureStore::Reading StartReading(const Texture& texture, TextureStore::Held held, bool waited) {
  std::unordered_map<const Texture*, ReadingAhead>& readings = ReadingsAhead();
  if (const auto found = readings.find(&texture); found != readings.end()) {
    ReadingAhead ahead = std::move(found->second);
    readings.erase(found);
    if (ahead.revision == texture.Revision()) return std::move(ahead.decoding);
  }
  return Readers().Run([texture = &texture, held] { return Decode(texture, held); }, waited);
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
std::optional<TextureStore::Decoding> Decoded(TextureStore::Reading& decoding) {
  std::optional<TextureStore::Decoding> decoded;
  Guarded("Loading a picture", [&] { decoded = decoding.Get(); });
  return decoded;
}

/// What the `count` levels from `first` on take in memory.
std::size_t BytesOfLevels(const std::vector<Pixels>& levels, std::size_t first, std::size_t count) {
  std::size_t bytes = 0;
  for (std::size_t level = first; level < first + count; ++level) {
    bytes += std::size_t(levels[level].width) * std::size_t(levels[level].height) * sizeof(Color);
  }
  return bytes;
}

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
std::tuple<Vec2, int, std::shared_ptr<const Opacity>> UploadWhole(TextureStore::Reading decoding,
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
TextureStore::Reading StartDecoding(const Texture& texture, TextureStore::Held held, bool waited) {
  return texture.NeedsMipmaps()
             ? StartReading(texture, held, waited)
             : TextureStore::Reading::Deferred([texture = &texture] { return DecodeWhole(texture); });
}

}  // namespace texture_reading

RoomMaker::RoomMaker(std::unique_ptr<GlContext> made) : context(std::move(made)) {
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

RoomMaker::~RoomMaker() {
  {
    const std::scoped_lock lock(mutex);
    stopping = true;
  }
  changed.notify_all();
  thread.join();
}

std::future<void> RoomMaker::Make(std::function<void()> make) {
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

void RoomMaker::Run() {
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
  ++changes;
  BindToDraw();
}

void GlTexture::BindToDraw() {
  if (name == 0) glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
}

}  // namespace host
