#include "host/render/texture_store.h"

#include <GLES3/gl3.h>

#include <malloc.h>

#include <deque>
#include <future>
#include <thread>

#include "host/core/log.h"
#include "host/render/mipmaps.h"

namespace host {
namespace {

using Levels = std::vector<Pixels>;

/// Blocks of this many bytes and more are mapped on their own, and given back when freed.
constexpr int kOwnMappingFrom = 256 * 1024;

Levels Decode(const Texture* texture) {
  if (texture->NeedsMipmaps()) return MakeMipmaps(texture->ReadPixels());
  Levels levels;
  levels.push_back(texture->ReadPixels());
  return levels;
}

/// Into the bound texture.
void Upload(std::future<Levels> decoding) {
  Levels levels{{1, 1, {Color{0, 0, 0, 0}}}};
  Guarded("Loading a picture", [&] { levels = decoding.get(); });
  glTexStorage2D(GL_TEXTURE_2D, levels.size(), GL_RGBA8, levels[0].width, levels[0].height);
  for (int level = 0; const Pixels& pixels : levels) {
    glTexSubImage2D(GL_TEXTURE_2D, level++, 0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.colors.data());
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels.size() > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

bool TextureStore::TakeChangedRows(const Texture& texture, Entry& entry) {
  if (texture.NeedsMipmaps()) return false;
  const std::optional<Texture::Rows> rows = texture.ReadRowsChangedSince(entry.revision);
  if (!rows) return false;
  glBindTexture(GL_TEXTURE_2D, entry.texture.Id());
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows->top, rows->pixels.width, rows->pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  rows->pixels.colors.data());
  entry.revision = texture.Revision();
  return true;
}

TextureStore::TextureStore() {
  // Pictures are large and live from one screen to the next. Left to itself the allocator soon keeps such blocks
  // among its own once they are freed, where they stay, partly reused, long after the pictures are gone.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
}

std::vector<Ref<const Texture>> TextureStore::Prepare(std::span<const Batch> batches) {
  std::vector<Ref<const Texture>> loaded;
  for (auto entry = entries.begin(); entry != entries.end();) {
    const Ref<const Texture> source = entry->second.source.Lock();
    const bool current =
        source && (source->Revision() == entry->second.revision || TakeChangedRows(*source, entry->second));
    entry = current ? std::next(entry) : entries.erase(entry);
  }

  // A new screen brings many pictures at once, so they are decoded side by side.
  std::deque<std::pair<const Texture*, std::future<Levels>>> decoding;
  const auto uploadOldest = [&] {
    Bind(*decoding.front().first);
    Upload(std::move(decoding.front().second));
    decoding.pop_front();
  };
  const auto load = [&](const Texture* texture) {
    if (!texture || entries.contains(texture)) return;
    const auto added =
        entries.emplace(texture, Entry{*texture, texture->Revision(), {glGenTextures, glDeleteTextures}});
    if (Ref<const Texture> held = added.first->second.source.Lock()) loaded.push_back(std::move(held));
    decoding.emplace_back(texture, std::async(std::launch::async, Decode, texture));
    if (decoding.size() > std::thread::hardware_concurrency()) uploadOldest();
  };
  for (const Batch& batch : batches) load(batch.state.texture);
  const std::vector<Ref<const Texture>> preloads = Texture::TakePreloads();
  for (const Ref<const Texture>& texture : preloads) load(&*texture);
  while (!decoding.empty()) uploadOldest();
  return loaded;
}

void TextureStore::Bind(const Texture& texture) const {
  glBindTexture(GL_TEXTURE_2D, entries.at(&texture).texture.Id());
}

}  // namespace host
