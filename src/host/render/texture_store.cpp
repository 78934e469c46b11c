#include "host/render/texture_store.h"

#include <GLES3/gl3.h>

#include <malloc.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <thread>
#include <tuple>
#include <unordered_set>

#include "host/render/gl_context.h"
#include "host/render/mipmaps.h"
#include "host/render/texture_reading.h"

namespace host {
namespace {

using namespace texture_reading;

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
/// The cores, asked once: each asking opens and reads one of the system's files, which a frame that takes in new
/// pictures did for each of them.
unsigned Cores() {
  static const unsigned cores = std::thread::hardware_concurrency();
  return cores;
}
/// Preloads that are being decoded, with all their levels, or that wait to be taken in may hold so many bytes before no
/// more are decoded, though one always may be: a new screen asks for more than a few frames take in, and its pictures
/// would otherwise all be in memory twice. A large one read straight into its room does not count, as it holds only a
/// few bands of its rows meanwhile. Enough for two of a stage's large layers to be decoded side by side where the room
/// cannot be made elsewhere or the reading was started ahead, as each takes a tenth of a second and the first picture
/// that shows them comes half a second after they are asked for, and no more, as such a layer is held twice, decoded
/// and in the room made for it.
constexpr std::size_t kMostWaitingBytes = 64 << 20;
/// A texture whose largest level held is drawn larger than this, in pixels to a texel, is loaded whole in that very
/// picture; drawn less large than that, it is shown so for the few frames that reading it again takes.
constexpr float kMostMagnified = 1.4f;
/// A decoding that takes less than this many bytes starts however much is waiting.
constexpr std::size_t kSmallDecoding = 2 << 20;
/// A texture that a preload asked for in so many pictures is not set aside, as a screen that is coming asked for it.
constexpr int kAskedLatelyPictures = 600;

bool AllOpaque(const Pixels& pixels) {
  return std::ranges::all_of(pixels.colors, [](Color color) { return color.a == 255; });
}

std::size_t BytesOfLevels(const std::vector<Pixels>& levels, std::size_t first, std::size_t count) {
  std::size_t bytes = 0;
  for (std::size_t level = first; level < first + count; ++level) {
    bytes += std::size_t(levels[level].width) * std::size_t(levels[level].height) * sizeof(Color);
  }
  return bytes;
}

/// What a picture of `size` takes with the levels that `held` keeps.
std::size_t HeldBytes(Vec2 size, TextureStore::Held held) {
  const std::vector<Pixels> levels = LevelSizes(size);
  held.unused = std::min(held.unused, levels.size() - 1);
  const auto [first, count] = HeldLevels(levels, held);
  return BytesOfLevels(levels, first, count);
}

/// What makes the room in the texture for `count` levels, the largest `size` large.
TextureStore::Upload RoomFor(std::shared_ptr<GlTexture> texture, glm::ivec2 size, std::size_t count) {
  return [texture = std::move(texture), size, count] {
    texture->Bind();
    Allocate(size.x, size.y, count);
  };
}

}  // namespace

bool TextureStore::TakeChangedRows(const Texture& texture, Entry& entry) {
  if (texture.NeedsMipmaps()) return false;
  std::optional<Texture::Rows> read = texture.ReadRowsChangedSince(entry.revision);
  if (!read) return false;
  // Read here, as the sheet may change again before the picture is drawn.
  const auto rows = std::make_shared<const Texture::Rows>(std::move(*read));
  uploads.emplace_back([texture = entry.texture, rows] {
    texture->Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, rows->left, rows->top, rows->pixels.width, rows->pixels.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, rows->pixels.colors.data());
  });
  entry.revision = texture.Revision();
  // What the new rows hide is not worth finding out for a picture that changes.
  if (!entry.whole || !AllOpaque(rows->pixels)) {
    entry.opacity = std::make_shared<const Opacity>();
    entry.whole = false;
  }
  return true;
}

TextureStore::TextureStore() {
  // Pictures are large and live from one screen to the next. Left to itself the allocator soon keeps such blocks
  // among its own once they are freed, where they stay, partly reused, long after the pictures are gone.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
}

// The readings on their way, which read the pictures that the preloads hold and some the room maker, end or are
// dropped as the preloads go, before either.
TextureStore::~TextureStore() = default;

void TextureStore::MakeRoomWith(std::unique_ptr<GlContext> context) {
  roomMaker = std::make_unique<RoomMaker>(std::move(context));
}

TextureStore::Found& TextureStore::SlotOf(const Texture* texture) const {
  const auto bits = std::uint64_t(std::bit_cast<std::uintptr_t>(texture) >> 4) * 0x9E3779B97F4A7C15ull;
  return found[bits >> (64 - std::countr_zero(kFoundSlots))];
}

const TextureStore::Entry* TextureStore::FindEntry(const Texture* texture) const {
  Found& slot = SlotOf(texture);
  if (slot.texture == texture && slot.entry) return slot.entry;
  const auto entry = entries.find(texture);
  if (entry == entries.end()) return nullptr;
  if (slot.texture != texture) slot = {texture};
  slot.entry = &entry->second;
  return slot.entry;
}

std::unordered_map<const Texture*, TextureStore::Entry>::iterator TextureStore::EraseEntry(
    std::unordered_map<const Texture*, Entry>::iterator entry) {
  if (Found& slot = SlotOf(entry->first); slot.texture == entry->first) slot.entry = nullptr;
  return entries.erase(entry);
}

void TextureStore::EraseEntry(const Texture* texture) {
  if (const auto entry = entries.find(texture); entry != entries.end()) EraseEntry(entry);
}

bool TextureStore::KeepIfCurrent(std::unordered_map<const Texture*, Entry>::iterator entry) {
  const Ref<const Texture> source = entry->second.source.Lock();
  const bool current =
      source && (source->Revision() == entry->second.revision || TakeChangedRows(*source, entry->second));
  if (!current) EraseEntry(entry);
  return current;
}

void TextureStore::ForgetChanged() {
  // Asking each of hundreds of textures whether it lives reads memory all over, so only once one changed or went, and
  // then only those that did, where they are known.
  const std::uint64_t changes = Texture::Changes();
  if (changes == changesSeen) return;
  changed.clear();
  const std::optional<std::uint64_t> reached = Texture::ChangedSince(changesSeen, changed);
  if (!reached) {
    changesSeen = changes;
    toAsk.clear();
    for (auto entry = entries.begin(); entry != entries.end();) {
      const auto next = std::next(entry);
      KeepIfCurrent(entry);
      entry = next;
    }
    return;
  }
  changesSeen = *reached;
  changed.insert(changed.end(), toAsk.begin(), toAsk.end());
  toAsk.clear();
  std::ranges::sort(changed);
  const auto [last, end] = std::ranges::unique(changed);
  changed.erase(last, end);
  for (const Texture* texture : changed) {
    if (const auto entry = entries.find(texture); entry != entries.end()) KeepIfCurrent(entry);
  }
}

std::vector<Ref<const Texture>> TextureStore::Prepare(std::span<const Batch> batches, std::span<const Batch> hidden,
                                                      bool takePreloads) {
  std::vector<Ref<const Texture>> loaded;
  std::erase_if(abandoned, [](const Abandoned& each) { return IsReady(each.decoding); });
  ForgetChanged();
  const auto findPreload = [&](const Texture* texture) { return FindPreload(texture); };
  ++pictures;
  // Only once the oldest may have been asked for too long ago, as going through hundreds of them reads memory all over.
  if (pictures - oldestAsked > kAskedLatelyPictures) {
    std::erase_if(askedAt, [&](const auto& asked) { return pictures - asked.second > kAskedLatelyPictures; });
    oldestAsked = pictures;
    for (const auto& [texture, asked] : askedAt) oldestAsked = std::min(oldestAsked, asked);
  }
  for (Ref<const Texture>& texture : Texture::TakePreloads()) {
    if (askedAt.empty()) oldestAsked = pictures;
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
    request.setAside ? SetAside(request.shelf, batches, hidden, request.only) : TakeBack(request.shelf, request.only);
  }
  // What is covered now is likely to be seen soon, as the menus are once the splash over them fades.
  // A texture's batches mostly follow each other, so one found loaded or on its way is not looked up again at once.
  const Texture* lastKnown = nullptr;
  for (const Batch& batch : hidden) {
    const Texture* texture = batch.state.texture;
    if (!texture || texture == lastKnown) continue;
    lastKnown = texture;
    if (FindEntry(texture) || findPreload(texture) != preloading.end()) continue;
    preloading.push_back({*texture, texture->Revision()});
  }
  FitToCovered(hidden);
  StartPreloads();

  // A new screen brings many pictures at once, so they are decoded side by side.
  std::deque<std::pair<const Texture*, Reading>> decoding;
  const auto uploadOldest = [&] {
    Entry& entry = entries.at(decoding.front().first);
    std::tie(entry.size, entry.levels, entry.opacity) =
        UploadWhole(std::move(decoding.front().second), entry.texture, uploads);
    entry.whole = entry.opacity->Whole();
    decoding.pop_front();
  };
  lastKnown = nullptr;
  for (const Batch& batch : batches) {
    const Texture* texture = batch.state.texture;
    if (!texture || texture == lastKnown) continue;
    lastKnown = texture;
    if (FindEntry(texture)) continue;
    if (const auto preload = findPreload(texture); preload != preloading.end()) {
      // Shown before its turn came, so it is taken whole in this frame: with all its levels too, as one on its way
      // without the largest was fitted to how its former loading was drawn. One read with the levels that this picture
      // draws, as the splash's picture read ahead at its size is, is taken as it is: reading it again whole held the
      // frame up for the whole decoding of a large picture.
      if (!ReadAsDrawn(*preload)) LoadWhole(*preload);
      if (!preload->decoding.Valid() && preload->levels->empty()) {
        preload->decoding = StartDecoding(*texture, {}, /*waited=*/true);
        preload->decoded = {};
      }
      preload->needed = true;
      continue;
    }
    const auto added = entries.emplace(texture, Entry{*texture, texture->Revision(), NewTexture()});
    if (Ref<const Texture> held = added.first->second.source.Lock()) loaded.push_back(std::move(held));
    decoding.emplace_back(texture, StartReading(*texture, {}, /*waited=*/true));
    if (decoding.size() > Cores()) uploadOldest();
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

void TextureStore::SetAside(const std::string& shelf, std::span<const Batch> batches, std::span<const Batch> hidden,
                            std::span<const WeakRef<const Texture>> only) {
  std::unordered_set<const Texture*> seen;
  for (const std::span<const Batch> each : {batches, hidden}) {
    for (const Batch& batch : each) seen.insert(batch.state.texture);
  }
  std::unordered_set<const Texture*> named;
  for (const WeakRef<const Texture>& each : only) {
    if (const Ref<const Texture> texture = each.Lock()) named.insert(&*texture);
  }
  std::vector<Shelved>& shelved = shelves[shelf];
  for (auto entry = entries.begin(); entry != entries.end();) {
    const Texture* texture = entry->first;
    const Ref<const Texture> source = entry->second.source.Lock();
    const bool asked = only.empty() ? askedAt.contains(texture) : !named.contains(texture);
    // A picture that changes, as a sheet of letters does, is shared by every screen.
    const bool kept = !source || !source->NeedsMipmaps() || seen.contains(texture) || asked ||
                      FindPreload(texture) != preloading.end();
    if (kept) {
      ++entry;
      continue;
    }
    shelved.push_back({entry->second.source, entry->second.held});
    entry = EraseEntry(entry);
  }
}

void TextureStore::TakeBack(const std::string& shelf, std::span<const WeakRef<const Texture>> only) {
  const auto found = shelves.find(shelf);
  if (found == shelves.end()) return;
  std::unordered_set<const Texture*> named;
  for (const WeakRef<const Texture>& each : only) {
    if (const Ref<const Texture> texture = each.Lock()) named.insert(&*texture);
  }
  std::erase_if(found->second, [&](const Shelved& shelved) {
    Ref<const Texture> source = shelved.source.Lock();
    if (!source) return true;
    if (!only.empty() && !named.contains(&*source)) return false;
    if (!entries.contains(&*source) && FindPreload(&*source) == preloading.end()) {
      const int revision = source->Revision();
      preloading.push_back({std::move(source), revision});
      preloading.back().held = shelved.held;
    }
    return true;
  });
  if (found->second.empty()) shelves.erase(found);
}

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
    // waits for a frame in which nothing else has been taken in yet.
    const std::size_t bytes = BytesOfLevels(levels, first, count);
    preload.elsewhere = roomMaker && !now && bytes >= kRoomElsewhereFrom;
    if (!preload.elsewhere) {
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

void TextureStore::FitLevels(const DrawList& list, Vec2 pixels) {
  constexpr float kInfinite = std::numeric_limits<float>::infinity();
  unloadedSteps.clear();
  // Those of a batch copied from the list fitted last are those it had there.
  const bool stepsKept = stepsSerial != 0 && stepsSerial == list.SerialBefore() && stepsPixels == pixels;
  std::swap(stepsBefore, stepsNow);
  stepsNow.assign(list.batches.size(), {});
  const auto stepsOf = [&](std::size_t at, Vec2 texels) {
    const std::uint32_t from = stepsKept ? list.CopiedFrom(at) : DrawList::kNotCopied;
    if (from < stepsBefore.size() && stepsBefore[from].texels == texels) return stepsNow[at] = stepsBefore[from];
    return stepsNow[at] = {texels, StepsOf(list, list.batches[at], texels, pixels)};
  };
  stepsSerial = list.Serial();
  stepsPixels = pixels;
  shownFits.clear();
  // Most of the time goes in waiting for the memory of each texture's entry, so all of them are asked for first, side
  // by side, rather than one after another as each batch comes.
  for (const Texture* last = nullptr; const Batch& batch : list.batches) {
    if (batch.state.texture == last || !batch.state.texture) continue;
    last = batch.state.texture;
    if (const Entry* const entry = FindEntry(last)) __builtin_prefetch(&entry->levels);
  }
  // A texture's batches mostly follow each other, so what was found of the last batch's texture serves the next.
  const Texture* lastTexture = nullptr;
  Entry* lastEntry = nullptr;
  Fit* lastFit = nullptr;
  for (std::size_t at = 0; at < list.batches.size(); ++at) {
    const Batch& batch = list.batches[at];
    const Texture* texture = batch.state.texture;
    if (!texture) continue;
    if (texture != lastTexture) {
      // One without mipmaps is loaded with a level alone, so only one that is not loaded is asked whether it has them:
      // asking reads the texture's own memory.
      Entry* const entry = FindEntry(texture);
      if (!entry && !texture->NeedsMipmaps()) continue;
      lastEntry = entry;
      lastFit = nullptr;
      lastTexture = texture;
    }
    if (!lastEntry) {
      const Vec2 size = texture->SizeBeforeReading();
      if (size.x <= 0 || size.y <= 0) continue;
      const Steps these = stepsOf(at, size).steps;
      Steps& steps = unloadedSteps.try_emplace(texture, Steps{kInfinite, 0}).first->second;
      steps = {std::min(steps.finest, these.finest), std::max(steps.coarsest, these.coarsest)};
      continue;
    }
    Entry& entry = *lastEntry;
    if (entry.levels < 2) continue;
    const Steps steps = stepsOf(at, entry.size).steps;
    if (std::isinf(steps.finest)) continue;
    if (!lastFit) {
      lastFit = &entry.fit;
      shownFits.push_back(texture);
    }
    Fit& fit = *lastFit;
    fit.finestStep = std::min(fit.finestStep, steps.finest);
    fit.coarsestStep = std::max(fit.coarsestStep, steps.coarsest);
    const Held held = entry.held;
    const int unused = UnusedLevels(steps.finest, entry.levels);
    if (std::size_t(unused) < held.unused) {
      if (steps.finest / float(1 << held.unused) * kMostMagnified >= 1) {
        Refit(texture, fit, {std::size_t(unused), held.smaller || NeedsSmallerLevels(steps.coarsest, unused)});
        continue;
      }
      // Drawn much finer than its levels allow, so it is loaded whole for this very picture.
      // Its fit goes with it, and it is measured again once it is in.
      EraseEntry(texture);
      lastEntry = nullptr;
      lastFit = nullptr;
      if (const auto trim = FindPreload(texture); trim != preloading.end()) LoadWhole(*trim);
    } else if (!held.smaller && NeedsSmallerLevels(steps.coarsest, int(held.unused))) {
      Refit(texture, fit, {held.unused, true});
    }
  }
  // A texture shown apart in several places is counted once.
  std::ranges::sort(shownFits);
  const auto [last, end] = std::ranges::unique(shownFits);
  shownFits.erase(last, end);
  for (const Texture* texture : shownFits) {
    Entry* const entry = FindEntry(texture);
    if (!entry) continue;
    Fit& fit = entry->fit;
    if (fit.trimming || fit.settled || ++fit.framesShown < kFramesBeforeFitting) continue;
    // One already on its way, as a preload, is fitted once it is in.
    if (FindPreload(texture) != preloading.end()) continue;
    const int unused = UnusedLevels(fit.finestStep, entry->levels);
    const Held held{std::size_t(unused), NeedsSmallerLevels(fit.coarsestStep, unused)};
    if (held == entry->held || !held.Within(entry->held)) continue;
    // The levels it keeps are made anew while the old ones are still held, so a large texture that would save less
    // than that, as one that lets go only of its smaller levels saves a third of what it keeps, stays as it is: the
    // moment both are held would cost more than is saved, and may come as the bout begins, when most is held. Its
    // steps only widen from now on, so it is left so until it is loaded again.
    const std::size_t now = HeldBytes(entry->size, entry->held);
    const std::size_t kept = HeldBytes(entry->size, held);
    if (kept >= kRoomElsewhereFrom && kept > now - kept) {
      fit.settled = true;
      continue;
    }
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
  const Entry& entry = entries.at(texture);
  preloading.push_back({entry.source.Lock(), entry.revision});
  preloading.back().held = held;
}

std::optional<TextureStore::Shape> TextureStore::ShapeOf(const Texture& texture) const {
  const Entry* const entry = FindEntry(&texture);
  if (!entry) return std::nullopt;
  return ShapeOf(*entry);
}

TextureStore::Shape TextureStore::ShapeOf(const Entry& entry) {
  return {entry.size, entry.held.smaller && std::size_t(entry.levels) > entry.held.unused + 1};
}

bool TextureStore::Refresh(const Texture& texture, Loaded& loaded) const {
  const Entry* const entry = FindEntry(&texture);
  if (!entry) return false;
  const int levels = entry->held.smaller ? entry->levels : int(entry->held.unused) + 1;
  const Shape shape = ShapeOf(*entry);
  // What it holds is the same while it is the same texture, room and opacity at the same levels: then nothing of the
  // entry is copied, which would count on the shared objects' counts, each a read of memory of its own.
  const bool same = loaded.source && loaded.texture == entry->texture && loaded.opacity == entry->opacity &&
                    loaded.finestLevel == int(entry->held.unused) && loaded.levels == levels &&
                    loaded.shape.size == shape.size && loaded.shape.levels == shape.levels;
  if (!same) loaded = *LoadedOf(texture);
  return true;
}

bool TextureStore::IsOpaque(const Texture& texture) const {
  const Entry* const entry = FindEntry(&texture);
  return entry && entry->whole;
}

bool TextureStore::IsOpaque(const Texture& texture, const Rect& uv, Vec2 uvPerPixel) const {
  const Entry* const entry = FindEntry(&texture);
  if (!entry) return false;
  const Held& held = entry->held;
  return entry->opacity->Covers(uv, uvPerPixel, int(held.unused), held.smaller ? entry->levels : int(held.unused) + 1);
}

std::optional<TextureStore::Loaded> TextureStore::LoadedOf(const Texture& texture) const {
  const Entry* const found = FindEntry(&texture);
  if (!found) return std::nullopt;
  const Entry& entry = *found;
  return Loaded{entry.source.Lock(),    entry.texture,
                ShapeOf(entry),         entry.opacity,
                int(entry.held.unused), entry.held.smaller ? entry.levels : int(entry.held.unused) + 1};
}

}  // namespace host
