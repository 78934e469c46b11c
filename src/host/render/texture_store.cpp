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
/// A texture is drawn in so many frames before its levels are fitted, so that a picture that grows into its place, as
/// a pop-up does, is fitted to where it stays.
constexpr int kFramesBeforeFitting = 60;
/// The cores, asked once: each asking opens and reads one of the system's files, which a frame that takes in new
/// pictures did for each of them.
unsigned Cores() {
  static const unsigned cores = std::thread::hardware_concurrency();
  return cores;
}
/// A texture whose largest level held is drawn larger than this, in pixels to a texel, is loaded whole in that very
/// picture; drawn less large than that, it is shown so for the few frames that reading it again takes.
constexpr float kMostMagnified = 1.4f;
/// A texture that a preload asked for in so many pictures is not set aside, as a screen that is coming asked for it.
constexpr int kAskedLatelyPictures = 600;

bool AllOpaque(std::span<const Color> colors) {
  return std::ranges::all_of(colors, [](Color color) { return color.a == 255; });
}

/// What a picture of `size` takes with the levels that `held` keeps.
std::size_t HeldBytes(Vec2 size, TextureStore::Held held) {
  const std::vector<Pixels> levels = LevelSizes(size);
  held.unused = std::min(held.unused, levels.size() - 1);
  const auto [first, count] = HeldLevels(levels, held);
  return BytesOfLevels(levels, first, count);
}

}  // namespace

bool TextureStore::TakeChangedRows(const Texture& texture, Entry& entry) {
  if (texture.NeedsMipmaps()) return false;
  std::vector<Texture::Rows> bands = texture.ReadRowsChangedSince(entry.revision);
  if (bands.empty()) return false;
  // What the new rows hide is not worth finding out for a picture that changes.
  const auto opaque = [](const Texture::Rows& band) {
    for (int row = 0; row < band.height; ++row) {
      if (!AllOpaque(band.Row(row))) return false;
    }
    return true;
  };
  if (!entry.whole || !std::ranges::all_of(bands, opaque)) {
    entry.opacity = std::make_shared<const Opacity>();
    entry.whole = false;
  }
  // The bands are read where the texture keeps them, which they hold, as they never change again.
  uploads.emplace_back([texture = entry.texture, bands = std::move(bands)] {
    texture->Bind();
    for (const Texture::Rows& band : bands) {
      glPixelStorei(GL_UNPACK_ROW_LENGTH, band.stride);
      glTexSubImage2D(GL_TEXTURE_2D, 0, band.left, band.top, band.width, band.height, GL_RGBA, GL_UNSIGNED_BYTE,
                      band.first);
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  });
  entry.revision = texture.Revision();
  return true;
}

TextureStore::TextureStore() {
  // Pictures are large and live from one screen to the next. Left to itself the allocator soon keeps such blocks
  // among its own once they are freed, where they stay, partly reused, long after the pictures are gone.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
  // Each asks the system how many cores it has, which reads one of its files: here, as the renderer is made ahead of
  // the first frame, rather than in the first picture, which starts the first preloads.
  Cores();
  Readers();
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
    // whole. One that holds the largest of them but not its smaller levels is left as it is: fitting gives it those
    // once it is drawn smaller, and reading it again for them, as the menus' sheets were while the splash faded, only
    // had fitting read it once more without them a few seconds later. One that holds only a larger level lacks the
    // very one that the caller draws it from, and is read again.
    const Held wanted = HeldWhenDrawnAtMost(*texture);
    const auto holdsLargest = [&](const Held& held) {
      return held.unused == wanted.unused || (held.unused < wanted.unused && held.smaller);
    };
    if (const auto preload = findPreload(&*texture); preload != preloading.end()) {
      if (!holdsLargest(preload->held)) Hold(*preload, Joined(wanted, preload->held));
      continue;
    }
    const auto entry = entries.find(&*texture);
    if (entry != entries.end() && holdsLargest(entry->second.held)) continue;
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

void TextureStore::FitLevels(const DrawList& list, Vec2 pixels) {
  constexpr float kInfinite = std::numeric_limits<float>::infinity();
  unloadedSteps.clear();
  // Those of a batch copied from the list fitted last are those it had there.
  const bool stepsKept = stepsSerial != 0 && stepsSerial == list.SerialBefore() && stepsPixels == pixels;
  std::swap(stepsBefore, stepsNow);
  stepsNow.assign(list.batches.size(), {});
  const auto stepsOf = [&](std::size_t at, Vec2 texels) {
    std::uint32_t from = stepsKept ? list.CopiedFrom(at) : DrawList::kNotCopied;
    // One painted anew where the one in its place was, as a fade colours it anew, takes as many texels to a pixel: it
    // is compared rather than measured again, which costs several times as much.
    if (stepsKept && from == DrawList::kNotCopied && at < stepsBefore.size() && stepsBefore[at].texels == texels &&
        list.ShapedAsBefore(at, at)) {
      from = std::uint32_t(at);
    }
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
  // entry is copied, which would count on the shared objects' counts, each a read of memory of its own. A picture is
  // never a destroyed wrapper, so only whether one is held is asked, which reads nothing of the picture itself.
  const bool same = !loaded.source.IsEmpty() && loaded.texture == entry->texture && loaded.opacity == entry->opacity &&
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
