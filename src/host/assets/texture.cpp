#include "host/assets/texture.h"

#include <atomic>
#include <utility>

namespace host {
namespace {

std::vector<WeakRef<const Texture>> preloads;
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

}  // namespace

std::uint64_t Texture::PaintedPartsFound() { return partsFound.load(std::memory_order_acquire); }

std::uint64_t Texture::PaintedPartsTaken() { return partsTaken; }

Texture::~Texture() { NoteChange(); }

std::uint64_t Texture::Changes() { return changes.load(std::memory_order_acquire); }

// Before the texture's memory may be taken by another, so that a holder that finds no change since it last asked
// holds none that is gone.
void Texture::NoteChange() { changes.fetch_add(1, std::memory_order_release); }

void Texture::NotePaintedPartsFound() { partsFound.fetch_add(1, std::memory_order_release); }

std::uint64_t Texture::NotePaintedPartsTaken() { return ++partsTaken; }

void Texture::ReadBands(Bands& bands) const {
  const Pixels pixels = ReadPixels();
  bands.Begin(pixels.width, pixels.height);
  bands.Take(0, pixels.colors);
}

void Texture::Preload(std::optional<Vec2> drawnAtMost) const {
  preloadedDrawnAtMost = drawnAtMost;
  std::erase_if(preloads, [this](const auto& each) { return !each.Lock() || &*each.Lock() == this; });
  preloads.emplace_back(*this);
}

std::vector<Ref<const Texture>> Texture::TakePreloads() {
  std::vector<Ref<const Texture>> alive;
  for (const auto& each : std::exchange(preloads, {})) {
    if (const Ref<const Texture> texture = each.Lock()) alive.push_back(texture);
  }
  return alive;
}

void Texture::SetAside(std::string shelf, std::span<const Ref<const Texture>> only) {
  Request(std::move(shelf), true, only);
}

void Texture::TakeBack(std::string shelf, std::span<const Ref<const Texture>> only) {
  Request(std::move(shelf), false, only);
}

std::vector<Texture::ShelfRequest> Texture::TakeShelfRequests() { return std::exchange(shelfRequests, {}); }

}  // namespace host
