/*
 * Keeps loaded assets by name, with a separate map and unload list for each kind of asset. `Get`
 * answers from the map or loads from the kind's own folder, and `ReleaseNoted` later drops the
 * names that were noted for unloading. The sprite functions at the end add preloading on top of
 * `Get`, and an atlas whose sprites bypass the map.
 */
#include "framework/entities/asset_caches.h"

#include <type_traits>

#include "host/assets/assets.h"
#include "host/assets/material.h"
#include "host/assets/sprite.h"
#include "host/audio/audio.h"
#include "host/render/screen.h"
#include "host/skeleton/skeleton_data.h"
#include "host/text/font.h"

namespace {

/// Where the assets of a kind lie.
struct Shelf {
  const char* folder;
  const char* extension;
};

// The empty default has null pointers, so a new kind of asset needs its own specialization before
// it can be cached.
template <class Asset>
constexpr Shelf kShelf{};
template <>
constexpr Shelf kShelf<host::Sprite>{"textures", ".png"};
template <>
constexpr Shelf kShelf<host::SkeletonData>{"spine", ".json"};
template <>
constexpr Shelf kShelf<host::Font>{"fonts", ".json"};
template <>
constexpr Shelf kShelf<host::Material>{"materials", ".json"};
template <>
constexpr Shelf kShelf<host::AudioClip>{"audio", ".wav"};

template <class Asset>
constexpr bool kIsSprite = std::is_same_v<Asset, host::Sprite>;

template <class Asset>
Ref<Asset> Read(const std::string& name, const std::string& path) {
  Ref<Asset> asset = Asset::Load(path + "/" + name);
  // A missing sprite comes back as null and is cached like that by the callers; for the other
  // kinds a missing asset throws.
  if (asset || kIsSprite<Asset>) return asset;
  if (std::is_same_v<Asset, host::AudioClip>) throw std::runtime_error("File doesn't exist");
  throw std::runtime_error(name + " at path: " + path + " doesn't exist");
}

}  // namespace

template <class Asset>
std::map<std::string, Ref<Asset>> MAssetCache<Asset>::assets;
template <class Asset>
std::vector<std::string> MAssetCache<Asset>::toilet;

template <class Asset>
Ref<Asset> MAssetCache<Asset>::Get(const std::string& name, bool queForUnload) {
  // A hit returns before the flag is looked at, so only the call that loads an asset can note it.
  // After a plain `Get`, asking again with `queForUnload` does not mark it.
  if (const auto entry = assets.find(name); entry != assets.end()) return entry->second;
  Ref<Asset> asset = Load(name, kShelf<Asset>.folder);
  if (queForUnload) toilet.push_back(name);
  return asset;
}

template <class Asset>
Ref<Asset> MAssetCache<Asset>::Load(const std::string& name, const std::string& path) {
  // Reads even when the name is already held, and replaces the entry. If the read throws, the map
  // is left as it was.
  return assets.insert_or_assign(name, Read<Asset>(name, path)).first->second;
}

template <class Asset>
void MAssetCache<Asset>::LoadAll(const std::string& path, bool queForUnload) {
  const std::vector<std::string> files = host::assets::List(path, kShelf<Asset>.extension);
  if (files.empty()) throw std::runtime_error("Folder doesn't exist");
  for (const std::string& file : files) {
    const std::string name = host::assets::NameOf(file);
    // Keyed by the bare name without the folder, so a file of the same name from another folder
    // takes the place of the earlier one. If a read throws midway, the files before it stay
    // cached.
    assets.insert_or_assign(name, Read<Asset>(file, path));
    if (queForUnload) toilet.push_back(name);
  }
}

template <class Asset>
void MAssetCache<Asset>::Remove(const std::string& name) {
  // The entry of a missing sprite stays, so that it is never looked for again.
  const auto entry = assets.find(name);
  if (entry == assets.end() || !entry->second) return;
  // Decided at compile time, so the other kinds need no `Release`. It acts on the shared sprite
  // itself, which others may still hold.
  if constexpr (kIsSprite<Asset>) entry->second->Release();
  assets.erase(entry);
}

template <class Asset>
bool MAssetCache<Asset>::Holds(const std::string& name) {
  return assets.contains(name);
}

template <class Asset>
void MAssetCache<Asset>::ReleaseNoted() {
  // The list is emptied before the removals. A name noted twice does no harm, as the second
  // `Remove` finds no entry.
  for (const std::string& name : std::exchange(toilet, {})) Remove(name);
}

// The member templates are defined in this source file, so other sources can link only against the
// kinds instantiated here.
template class MAssetCache<host::Sprite>;
template class MAssetCache<host::SkeletonData>;
template class MAssetCache<host::Font>;
template class MAssetCache<host::Material>;
template class MAssetCache<host::AudioClip>;

bool MSpriteCache::Exists(const std::string& name) { return host::Sprite::Exists("textures/" + name); }

Ref<host::Sprite> MSpriteCache::GetPreloaded(const std::string& name, bool queForUnload) {
  Ref<host::Sprite> sprite = Get(name, queForUnload);
  if (sprite) sprite->Preload();
  return sprite;
}

Ref<host::Sprite> MSpriteCache::GetPreloadedAtMost(const std::string& name, Vec2 scale) {
  Ref<host::Sprite> sprite = Get(name);
  const float pixelsPerUnit = host::screen::MatchScale(host::screen::kDesignSize, host::screen::Size());
  // A sprite of 200 by 100 at scale (0.5, 0.5), on a screen that matches the design size at 1.5,
  // asks for 150 by 75.
  if (sprite) sprite->Preload(sprite->Size() * scale * pixelsPerUnit);
  return sprite;
}

void MSpriteCache::LoadAtlas(const std::string& name) {
  const std::string path = "atlases/" + name;
  // Assigned before the check, so a failed load also lets go of the atlas held until then.
  // `GetFromAtlas` relies on a load that succeeded.
  atlas = host::Atlas::Load(path);
  if (!atlas) throw std::runtime_error("Atlas not found at path: " + path);
}

Ref<host::Sprite> MSpriteCache::GetFromAtlas(const std::string& name) {
  Ref<host::Sprite> sprite = atlas->GetSprite(name);
  if (!sprite) throw std::runtime_error("sprite " + name + " not found!");
  return sprite;
}
