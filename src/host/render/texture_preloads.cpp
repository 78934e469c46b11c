// The texture store's preloads: decoded on workers while frames go on, their room made ahead where it is large, and
// taken in a few megabytes a frame.
#include "host/render/texture_store.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "host/render/gl_context.h"
#include "host/render/mipmaps.h"
#include "host/render/texture_reading.h"

namespace host {
namespace {

using namespace texture_reading;

/// Preloads are decoded on so many threads at a time, so that the frames meanwhile keep the rest of the machine. Fewer
/// could not keep up with what a splash covers while it counts, a picture or two a frame.
constexpr std::size_t kPreloadThreads = 4;
/// Of preloaded pixels, so many bytes are taken in a frame, so that a large picture's copy is spread over several.
constexpr std::size_t kPreloadBytesPerFrame = 4 << 20;
/// Preloads that are being decoded, with all their levels, or that wait to be taken in may hold so many bytes before no
/// more are decoded, though one always may be: a new screen asks for more than a few frames take in, and its pictures
/// would otherwise all be in memory twice. A large one read straight into its room does not count, as it holds only a
/// few bands of its rows meanwhile. Enough for two of a stage's large layers to be decoded side by side where the room
/// cannot be made elsewhere or the reading was started ahead, as each takes a tenth of a second and the first picture
/// that shows them comes half a second after they are asked for, and no more, as such a layer is held twice, decoded
/// and in the room made for it.
constexpr std::size_t kMostWaitingBytes = 64 << 20;
/// A decoding that takes less than this many bytes starts however much is waiting.
constexpr std::size_t kSmallDecoding = 2 << 20;

/// What makes the room in the texture for `count` levels, the largest `size` large.
TextureStore::Upload RoomFor(std::shared_ptr<GlTexture> texture, glm::ivec2 size, std::size_t count) {
  return [texture = std::move(texture), size, count] {
    texture->Bind();
    Allocate(size.x, size.y, count);
  };
}

}  // namespace

void TextureStore::ReadAhead(const Ref<const Texture>& texture, std::optional<Vec2> drawnAtMost) {
  // At the size that it is read at, so that the room made for it while it is read is made for the levels it keeps.
  texture->Preload(drawnAtMost);
  // One without mipmaps may change until it is taken in, so it is read only then.
  if (!texture->NeedsMipmaps()) return;
  const auto found = ReadingsAhead().find(&*texture);
  if (found != ReadingsAhead().end() && found->second.revision == texture->Revision()) return;
  // The first pictures wait for it.
  ReadingsAhead().insert_or_assign(&*texture, ReadingAhead{texture, texture->Revision(),
                                                           Readers().Run(
                                                               [texture = &*texture, drawnAtMost] {
                                                                 return drawnAtMost ? DecodeToFit(texture, *drawnAtMost)
                                                                                    : DecodeWhole(texture);
                                                               },
                                                               /*waited=*/true)});
}

void TextureStore::StartPreloads() {
  std::size_t running = 0;
  // The decoded levels waiting to be taken in, and what those being decoded take meanwhile.
  std::size_t waiting = 0;
  for (Preload& preload : preloading) {
    if (preload.source->NeedsMipmaps() && preload.decoding.Valid() && IsReady(preload.decoding)) Collect(preload);
    // What is being taken in goes level by level, so the next large one may be decoded meanwhile; one whose room is
    // made while it is decoded counts until it is decoded.
    // One read straight into its room holds no more than a few bands of it meanwhile.
    if ((preload.texture && !preload.decoding.Valid()) || preload.readIntoRoom) continue;
    waiting += preload.decoding.Valid() ? DecodingBytes(*preload.source) : BytesOf(*preload.levels);
  }
  for (Preload& preload : preloading) {
    if (running == kPreloadThreads) return;
    if (!preload.levels->empty()) continue;
    if (!preload.decoding.Valid()) {
      const auto ahead = ReadingsAhead().find(&*preload.source);
      const bool readAhead = ahead != ReadingsAhead().end() && ahead->second.revision == preload.source->Revision();
      const bool intoRoom = !readAhead && RoomAheadFor(preload);
      const std::size_t bytes = intoRoom ? 0 : DecodingBytes(*preload.source);
      // A large one waits for room; a small one hardly counts, and goes ahead.
      if (waiting > 0 && bytes >= kSmallDecoding && waiting + bytes > kMostWaitingBytes) continue;
      waiting += bytes;
      MakeRoomAhead(preload);
      preload.readIntoRoom = intoRoom && preload.elsewhere;
      preload.decoding = preload.readIntoRoom
                             ? Readers().Run([source = &*preload.source, held = preload.held, room = preload.texture,
                                              size = preload.room, maker = &*roomMaker] {
                                 return DecodeIntoRoom(source, held, room, size, maker);
                               })
                             : StartDecoding(*preload.source, preload.held);
      preload.decoded = preload.held;
    }
    if (preload.source->NeedsMipmaps()) ++running;
  }
}

bool TextureStore::RoomAheadFor(const Preload& preload) const {
  if (!roomMaker || preload.texture || !preload.source->NeedsMipmaps()) return false;
  const Vec2 size = preload.source->SizeBeforeReading();
  if (size.x <= 0 || size.y <= 0) return false;
  const std::vector<Pixels> levels = LevelSizes(size);
  Held held = preload.held;
  held.unused = std::min(held.unused, levels.size() - 1);
  const auto [first, count] = HeldLevels(levels, held);
  return BytesOfLevels(levels, first, count) >= kRoomElsewhereFrom;
}

void TextureStore::MakeRoomAhead(Preload& preload) {
  if (!RoomAheadFor(preload)) return;
  const std::vector<Pixels> levels = LevelSizes(preload.source->SizeBeforeReading());
  Held held = preload.held;
  held.unused = std::min(held.unused, levels.size() - 1);
  const auto [first, count] = HeldLevels(levels, held);
  preload.texture = NewTexture();
  preload.room = {levels[first].width, levels[first].height, int(count)};
  preload.elsewhere = true;
  // Its rows follow once it is decoded, in turn after the room on the same thread.
  std::ignore = roomMaker->Make(RoomFor(preload.texture, {levels[first].width, levels[first].height}, count));
}

void TextureStore::Collect(Preload& preload) {
  std::optional<Decoding> decoded = Decoded(preload.decoding);
  preload.failed = !decoded;
  if (!decoded) decoded = Nothing();
  preload.levels = std::make_shared<Levels>(std::move(decoded->levels));
  preload.opacity = std::move(decoded->opacity);
  preload.decoded = decoded->held;
  preload.inRoom = decoded->inRoom;
  // One that turned out another size came back decoded whole, and holds its levels as any other decoding does.
  preload.readIntoRoom = preload.readIntoRoom && preload.inRoom;
  // Its levels are in the room alone, so other levels are read again.
  preload.consumed = preload.consumed || preload.inRoom;
}

bool TextureStore::ReadAsDrawn(Preload& preload) {
  // Only pictures with levels have steps; one without is read on this thread as it is collected.
  const auto steps = unloadedSteps.find(&*preload.source);
  if (steps == unloadedSteps.end()) return false;
  if (preload.decoding.Valid() && IsReady(preload.decoding)) Collect(preload);
  const bool begun = preload.decoding.Valid() || !preload.levels->empty();
  if (!begun || preload.failed) return false;
  const int unused = UnusedLevels(steps->second.finest, kAnyLevels);
  return Held{std::size_t(unused), NeedsSmallerLevels(steps->second.coarsest, unused)}.Within(preload.decoded);
}

void TextureStore::FitToCovered(std::span<const Batch> hidden) {
  for (const Batch& batch : hidden) {
    const Texture* texture = batch.state.texture;
    const auto steps = texture ? unloadedSteps.find(texture) : unloadedSteps.end();
    if (steps == unloadedSteps.end()) continue;
    const auto preload = FindPreload(texture);
    const bool begun = preload == preloading.end() || preload->decoding.Valid() || !preload->levels->empty();
    if (begun) continue;
    const int unused = UnusedLevels(steps->second.finest, kAnyLevels);
    Hold(*preload, {std::size_t(unused), NeedsSmallerLevels(steps->second.coarsest, unused)});
  }
}

void TextureStore::ContinuePreloads(std::vector<Ref<const Texture>>& loaded) {
  std::size_t budget = kPreloadBytesPerFrame;
  // Those filled elsewhere take none of the frame's bytes, so each goes on however much the others took.
  for (auto preload = preloading.begin(); preload != preloading.end();) {
    const bool decoded = !preload->levels->empty() || (preload->decoding.Valid() && IsReady(preload->decoding));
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
  const glm::ivec3 room(levels[first].width, levels[first].height, int(count));
  // Made ahead for levels that the decoding does not have, as when the picture's size was not what it said.
  if (preload.texture && preload.room != room && !preload.filled.valid()) {
    preload.texture.reset();
    preload.elsewhere = false;
  }
  if (!preload.texture) {
    // The driver clears the room that it makes, which costs about as much as filling it, so a large texture made here
    // waits for a frame in which nothing else has been taken in yet. One made elsewhere that is not large counts the
    // same, so that the thread there is handed no more in a frame than this one would take.
    const std::size_t bytes = BytesOfLevels(levels, first, count);
    preload.elsewhere = roomMaker && !now && bytes >= kFilledElsewhereFrom;
    if (bytes < kRoomElsewhereFrom) {
      if (bytes > budget && budget < kPreloadBytesPerFrame) return false;
      budget -= std::min(budget, bytes);
    }
    preload.texture = NewTexture();
    preload.room = room;
    Upload allocate = RoomFor(preload.texture, {room.x, room.y}, count);
    if (preload.elsewhere) {
      std::ignore = roomMaker->Make(std::move(allocate));
    } else {
      uploads.emplace_back(std::move(allocate));
    }
    preload.level = first;
  }
  if (preload.inRoom) preload.level = first + count;
  if (preload.elsewhere && !preload.inRoom) {
    // Filled on the thread that made the room, after it, so that no frame copies it; each level's pixels are let go
    // of once they are in.
    if (!preload.filled.valid()) {
      auto pixels = std::make_shared<std::vector<Pixels>>();
      for (std::size_t level = first; level < first + count; ++level) {
        pixels->push_back({levels[level].width, levels[level].height, std::move(levels[level].colors)});
        levels[level].colors = {};
      }
      preload.consumed = true;
      preload.filled = roomMaker->Make([texture = preload.texture, pixels] {
        texture->Bind();
        for (int level = 0; Pixels & each : *pixels) {
          UploadRows(level++, each, 0, each.height);
          std::vector<Color>().swap(each.colors);
        }
      });
    }
    if (!now && !IsReady(preload.filled)) return false;
    preload.filled.get();
    preload.level = first + count;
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
  // How finely it is drawn is measured again from now on, by the new entry's fit, so that one preloaded whole stays
  // whole for a while.
  Entry& entry =
      entries
          .insert_or_assign(&*preload.source, Entry{*preload.source, preload.revision, std::move(preload.texture), size,
                                                    int(levels.size()), preload.held,
                                                    std::make_shared<const Opacity>(std::move(preload.opacity))})
          .first->second;
  entry.whole = entry.opacity->Whole();
  // One read from an older revision is asked whether it is current with the next change, as if it had been there then.
  if (preload.revision != preload.source->Revision()) toAsk.push_back(&*preload.source);
  return true;
}

std::deque<TextureStore::Preload>::iterator TextureStore::FindPreload(const Texture* texture) {
  return std::ranges::find(preloading, texture, [](const Preload& each) { return &*each.source; });
}

void TextureStore::Hold(Preload& preload, Held held) {
  if (preload.held == held) return;
  // One read into its room has no pixels to keep other levels of.
  const bool intoRoom = preload.readIntoRoom;
  preload.held = held;
  preload.texture.reset();
  preload.room = glm::ivec3(0);
  preload.elsewhere = false;
  preload.readIntoRoom = false;
  preload.inRoom = false;
  preload.filled = {};
  preload.taking.reset();
  preload.level = 0;
  preload.row = 0;
  const bool begun = preload.decoding.Valid() || !preload.levels->empty();
  if (!begun) return;
  // Levels already taken in have been let go of, so it is decoded again.
  if (held.Within(preload.decoded) && !preload.consumed && !intoRoom) {
    for (std::size_t level = 0; level < preload.levels->size(); ++level) {
      const bool kept = level == held.unused || (level > held.unused && held.smaller);
      if (!kept) std::vector<Color>().swap((*preload.levels)[level].colors);
    }
    return;
  }
  if (preload.decoding.Valid() && !preload.decoding.Drop())
    abandoned.push_back({preload.source, std::move(preload.decoding)});
  preload.decoding = {};
  preload.levels = std::make_shared<Levels>();
  preload.consumed = false;
  preload.failed = false;
}

}  // namespace host
