/*
 * Keeps entities in a table of slots, filled by the templates as they register and by `Add` for
 * later entities, with lookups and stores bounds-checked in `Slot`.
 */
#include "framework/entities/entity_cache.h"

#include <fmt/format.h>

#include "framework/entities/entity.h"
#include "framework/entities/factory.h"
#include "host/scene/node.h"

namespace {

constexpr int kSlotCount = 500;
constexpr int kFirstUnreservedKey = 35;

}  // namespace

std::vector<Ref<MEntity>> MEntityCache::_cache(kSlotCount);
int MEntityCache::_lastTaken = kFirstUnreservedKey;

void MEntityCache::Init(int cacheSize, int lastTaken) {
  _cache.assign(cacheSize, nullptr);
  _lastTaken = lastTaken;
}

void MEntityCache::AddPredefined(int mKey, Ref<MEntity> mEntity) {
  if (mKey > _lastTaken) {
    throw std::out_of_range(fmt::format("Only elements of the factory object can be added, not key {}", mKey));
  }
  Slot(mKey) = std::move(mEntity);
}

// With the counter at 35, a key of 0 stores into slot 35, becomes 35 and leaves 36 for the next
// call; if `Slot` throws, neither the key nor the counter changes.
void MEntityCache::Add(int& mKey, Ref<MEntity> mEntity) {
  Slot(mKey == 0 ? _lastTaken : mKey) = std::move(mEntity);
  if (mKey == 0) mKey = _lastTaken++;
}

Ref<MEntity> MEntityCache::Get(int mKey) { return Slot(mKey); }

Ref<MEntity>& MEntityCache::Slot(int mKey) {
  if (mKey < 0 || mKey >= std::ssize(_cache)) throw std::out_of_range("Cache is full");
  return _cache[mKey];
}

void ReservedReference::OnCreate() {
  MEntityCache::AddPredefined(objectID, New<MEntity>(GetNode()));
  Destroy();
  // Keys 0 to 18 add up to 171, so the order in which the templates register does not matter.
  sum += objectID;
  if (sum == DESIRED_SUM) MFactory::MFACTORY_LOADED = true;
}
