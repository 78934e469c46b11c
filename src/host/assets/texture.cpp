#include "host/assets/texture.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <unordered_set>
#include <utility>

namespace host {
namespace {

std::vector<WeakRef<const Texture>> preloads;
/// Of `preloads`, how many were left when it was last cleared of repeats.
std::size_t preloadsCleared = 0;
constexpr std::size_t kFewPreloads = 64;

/// Each that is still there once, where it was asked for last, in the order of those last asks.
std::vector<Ref<const Texture>> Latest(const std::vector<WeakRef<const Texture>>& asked) {
  std::vector<Ref<const Texture>> alive;
  std::unordered_set<const Texture*> seen;
  for (auto each = asked.rbegin(); each != asked.rend(); ++each) {
    if (Ref<const Texture> texture = each->Lock(); texture && seen.insert(&*texture).second) {
      alive.push_back(std::move(texture));
    }
  }
  std::ranges::reverse(alive);
  return alive;
}
std::vector<Texture::ShelfRequest> shelfRequests;

/// Of a shelf, the last request since the renderer's last picture stands, so that they do not pile up where no renderer
/// takes them, as in a game without a window.
void Request(std::string shelf, bool setAside, std::span<const Ref<const Texture>> only = {}) {
  std::erase_if(shelfRequests, [&](const Texture::ShelfRequest& request) { return request.shelf == shelf; });
  shelfRequests.push_back({std::move(shelf), setAside, {only.begin(), only.end()}});
}

std::atomic<std::uint64_t> partsFound = 0;
std::uint64_t partsTaken = 0;
std::atomic<std::uint64_t> changes = 0;
/// The last changes' textures, the count of changes modulo their number telling where each goes, as many more come
/// between two pictures only as a screen is let go of.
constexpr std::size_t kChangesKept = 4096;
std::mutex changedMutex;
std::array<const Texture*, kChangesKept> changedTextures{};

}  // namespace

std::uint64_t Texture::PaintedPartsFound() { return partsFound.load(std::memory_order_acquire); }

std::uint64_t Texture::PaintedPartsTaken() { return partsTaken; }

Texture::~Texture() { NoteChange(this); }

std::uint64_t Texture::Changes() { return changes.load(std::memory_order_acquire); }

// Before the texture's memory may be taken by another, so that a holder that finds no change since it last asked
// holds none that is gone.
void Texture::NoteChange(const Texture* texture) {
  const std::scoped_lock lock(changedMutex);
  changedTextures[changes.load(std::memory_order_relaxed) % kChangesKept] = texture;
  changes.fetch_add(1, std::memory_order_release);
}

std::optional<std::uint64_t> Texture::ChangedSince(std::uint64_t since, std::vector<const Texture*>& changed) {
  const std::scoped_lock lock(changedMutex);
  const std::uint64_t reached = changes.load(std::memory_order_relaxed);
  if (reached - since > kChangesKept) return std::nullopt;
  for (std::uint64_t change = since; change < reached; ++change)
    changed.push_back(changedTextures[change % kChangesKept]);
  return reached;
}

void Texture::NotePaintedPartsFound() { partsFound.fetch_add(1, std::memory_order_release); }

std::uint64_t Texture::NotePaintedPartsTaken() { return ++partsTaken; }

void Texture::ReadBands(Bands& bands) const {
  const Pixels pixels = ReadPixels();
  bands.Begin(pixels.width, pixels.height);
  bands.Take(0, pixels.colors);
}

void Texture::Preload(std::optional<Vec2> drawnAtMost) const {
  preloadedDrawnAtMost = drawnAtMost;
  // Repeats and those gone are left out when the list is taken: leaving them out at each call went through the whole
  // list each time, as a screen's pictures are asked for all at once. Where nobody takes the list, it is cleared of
  // them once it has doubled.
  preloads.emplace_back(*this);
  if (preloads.size() < 2 * preloadsCleared + kFewPreloads) return;
  const std::vector<Ref<const Texture>> latest = Latest(preloads);
  preloads.assign(latest.begin(), latest.end());
  preloadsCleared = preloads.size();
}

std::vector<Ref<const Texture>> Texture::TakePreloads() {
  preloadsCleared = 0;
  return Latest(std::exchange(preloads, {}));
}

void Texture::SetAside(std::string shelf, std::span<const Ref<const Texture>> only) {
  Request(std::move(shelf), true, only);
}

void Texture::TakeBack(std::string shelf, std::span<const Ref<const Texture>> only) {
  Request(std::move(shelf), false, only);
}

std::vector<Texture::ShelfRequest> Texture::TakeShelfRequests() { return std::exchange(shelfRequests, {}); }

}  // namespace host
