// How the texture store reads pictures into their levels, on threads and ahead of need, and how it puts them into
// OpenGL; what the store itself decides (what is held, when it is taken in, at what size) is in texture_store.cpp.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/core/background.h"
#include "host/render/gl_context.h"
#include "host/render/texture_store.h"

namespace host {
namespace texture_reading {

/// Without their sizes known, a picture's levels are counted as so many at most.
inline constexpr int kAnyLevels = 32;

TextureStore::Decoding Decode(const Texture* texture, TextureStore::Held held);

TextureStore::Decoding DecodeWhole(const Texture* texture);

/// Reads a picture's rows straight into `room`, made by `maker` for the levels that `held` keeps, the largest
/// `roomSize` large, and makes its levels from them as they come, a band at a time on the maker's thread, so that it
/// is never held whole; ready once all are in. One that turns out to be of another size than it said, or to need
/// another room, is decoded whole instead, for its room to be made again; one that cannot be read throws, also after
/// some of its bands are in.
TextureStore::Decoding DecodeIntoRoom(const Texture* texture, TextureStore::Held held, std::shared_ptr<GlTexture> room,
                                      glm::ivec3 roomSize, RoomMaker* maker);

/// The sizes of a picture's levels, without their pixels, as its mipmaps halve it.
std::vector<Pixels> LevelSizes(Vec2 size);

/// Without the levels larger than a picture drawn at most `drawn` pixels large reads from. They keep their sizes, so
/// that its levels are counted from the picture's own largest, as those of any other decoding are.
TextureStore::Decoding DecodeToFit(const Texture* texture, Vec2 drawn);

/// What decoding a picture whose size is known before it is read takes, all its levels, before it lets go of those that
/// are not held; nothing for one read only when it is taken in, or whose size is not known.
std::size_t DecodingBytes(const Texture& texture);

std::size_t BytesOf(const std::vector<Pixels>& levels);

/// The threads that pictures are read on, made once for the process.
background::Workers& Readers();

/// Readings started ahead, which the first store that loads their texture takes over. Main thread only.
struct ReadingAhead {
  /// Held, as it is being read.
  Ref<const Texture> source;
  int revision = 0;
  /// Last, so that it ends before the picture may go.
  TextureStore::Reading decoding;
};

std::unordered_map<const Texture*, ReadingAhead>& ReadingsAhead();

/// The reading of a picture on a thread: the one started ahead, when it is of the texture as it is now, which holds
/// every level. One that a frame `waited` for goes before those read while frames go on.
TextureStore::Reading StartReading(const Texture& texture, TextureStore::Held held = {}, bool waited = false);

/// The levels that a preload takes: all but those larger than the size that the caller gave, which such a picture never
/// reads; all when it gave none.
TextureStore::Held HeldWhenDrawnAtMost(const Texture& texture);

/// The levels that either holds.
TextureStore::Held Joined(TextureStore::Held one, TextureStore::Held other);

/// What a picture that cannot be read shows: nothing.
TextureStore::Decoding Nothing();

/// None when the picture cannot be read, which is logged.
std::optional<TextureStore::Decoding> Decoded(TextureStore::Reading& decoding);

/// What the `count` levels from `first` on take in memory.
std::size_t BytesOfLevels(const std::vector<Pixels>& levels, std::size_t first, std::size_t count);

/// The levels that are held: from the largest, so many.
std::pair<std::size_t, std::size_t> HeldLevels(const std::vector<Pixels>& levels, TextureStore::Held held);

/// Makes room in the bound texture for `count` levels, the largest `width` by `height`. On the thread that draws, as
/// all that follows, or on the one that makes room.
void Allocate(int width, int height, std::size_t count);

void UploadRows(int level, const Pixels& pixels, int top, int rows);

/// Into `texture`, by an upload added to `uploads`. Gives the size of the picture itself, how many levels it has, and
/// where it is opaque.
std::tuple<Vec2, int, std::shared_ptr<const Opacity>> UploadWhole(TextureStore::Reading decoding,
                                                                  const std::shared_ptr<GlTexture>& texture,
                                                                  std::vector<TextureStore::Upload>& uploads);

/// Of a texture that is preloaded while frames go on. One without mipmaps may change between frames, as a sheet of
/// letters does, so it is read only when it is taken in, while the frame waits; a picture is read on a thread.
TextureStore::Reading StartDecoding(const Texture& texture, TextureStore::Held held, bool waited = false);

/// Also when it is only read once it is taken in.
template <typename T>
bool IsReady(const std::future<T>& future) {
  return future.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}
inline bool IsReady(const TextureStore::Reading& reading) { return reading.Ready(); }

}  // namespace texture_reading

/// A thread with a context of its own current, which makes the room for textures in turn.
class RoomMaker {
 public:
  /// Throws when the context cannot be made current there.
  explicit RoomMaker(std::unique_ptr<GlContext> made);
  RoomMaker(const RoomMaker&) = delete;
  /// What is left to make is not made.
  ~RoomMaker();

  /// Ready once `make` has run there and OpenGL has carried it out, so that another context may use what it made.
  std::future<void> Make(std::function<void()> make);

 private:
  void Run();

  std::unique_ptr<GlContext> context;
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::packaged_task<void()>> jobs;
  bool stopping = false;
  std::thread thread;
};

}  // namespace host
