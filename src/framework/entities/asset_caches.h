// Assets by name, loaded on first use and kept.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/entities/font_id.h"
#include "host/core/math.h"
#include "host/core/ref.h"

namespace host {
class Atlas;
class AudioClip;
class Font;
class Material;
class SkeletonData;
class Sprite;
}  // namespace host

/// The cache of one kind of asset. A name may hold folders: "sensei/sensei". A missing asset throws, except a sprite.
template <class Asset>
class MAssetCache {
 public:
  /// With the flag, an asset that this very call loads is noted for the cache's next release.
  static Ref<Asset> Get(const std::string& name, bool queForUnload = false);
  /// Loads from the folder `path`, replacing an entry of that name.
  static Ref<Asset> Load(const std::string& name, const std::string& path);
  /// Takes one that was loaded elsewhere, as on a thread ahead of need, unless one of that name is held already.
  static void Keep(const std::string& name, Ref<Asset> asset) { assets.try_emplace(name, std::move(asset)); }
  /// Loads a whole folder, each asset under its own name.
  static void LoadAll(const std::string& path, bool queForUnload = false);
  /// Lets go of the asset, so that the next `Get` loads it again.
  static void Remove(const std::string& name);

 protected:
  static bool Holds(const std::string& name);
  static void ReleaseNoted();

 private:
  static std::map<std::string, Ref<Asset>> assets;
  /// The names noted for release.
  static std::vector<std::string> toilet;
};

/// A missing sprite is answered as an empty reference, then and ever after.
class MSpriteCache : public MAssetCache<host::Sprite> {
 public:
  static constexpr const char* DEFAULT_SPRITE = "Default_Sprite";

  /// Caches nothing.
  static bool Exists(const std::string& name);
  static void Dispose() { ReleaseNoted(); }
  /// As `Get`, and has the sprite decoded with the next frame, so that its first showing does not stall one.
  static Ref<host::Sprite> GetPreloaded(const std::string& name, bool queForUnload = false);
  /// As `GetPreloaded`, for a sprite that is drawn no larger than `scale` times its size on a page laid out at the
  /// design's size: it is decoded at that size on this screen, without the larger levels that it would never show.
  static Ref<host::Sprite> GetPreloadedAtMost(const std::string& name, Vec2 scale);

  static void LoadAtlas(const std::string& name);
  static Ref<host::Sprite> GetFromAtlas(const std::string& name);

 private:
  // Sprites are fetched one by one.
  using MAssetCache::LoadAll;

  static inline Ref<host::Atlas> atlas;
};

class MSpineCache : public MAssetCache<host::SkeletonData> {
 public:
  static void Flush() { ReleaseNoted(); }
};

class MFontCache : public MAssetCache<host::Font> {
 public:
  static constexpr const char* WHITE_NEW = "White_New";

  using MAssetCache::Get;
  /// The one font, whatever the colour.
  static Ref<host::Font> Get(FontID /*font*/, bool queForUnload = false) { return Get(WHITE_NEW, queForUnload); }
  static void Flush() { ReleaseNoted(); }
};

class MMaterialCache : public MAssetCache<host::Material> {
 public:
  static void Flush() { ReleaseNoted(); }
};

class MAudioCache : public MAssetCache<host::AudioClip> {
 public:
  static bool ContainsSound(const std::string& name) { return Holds(name); }
  static void Dispose() { ReleaseNoted(); }
};

/// The place for assets that are downloaded. All of the game's come with it.
template <class T>
class MAssetBundleCache {};
