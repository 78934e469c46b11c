#include "host/render/texture_store.h"

#include <GLES3/gl3.h>

#include "host/core/log.h"

namespace host {
namespace {

void Upload(const Texture& texture) {
  Pixels pixels{1, 1, {Color{0, 0, 0, 0}}};
  Guarded("Loading a picture", [&] { pixels = texture.ReadPixels(); });
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.colors.data());
  if (texture.NeedsMipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.NeedsMipmaps() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

void TextureStore::DropStale() {
  std::erase_if(entries, [](const auto& entry) {
    const Ref<const Texture> source = entry.second.source.Lock();
    return !source || source->Revision() != entry.second.revision;
  });
}

void TextureStore::Bind(const Texture& texture) {
  if (const auto known = entries.find(&texture); known != entries.end()) {
    glBindTexture(GL_TEXTURE_2D, known->second.texture.Id());
    return;
  }
  Entry entry{texture, texture.Revision(), {glGenTextures, glDeleteTextures}};
  glBindTexture(GL_TEXTURE_2D, entry.texture.Id());
  Upload(texture);
  entries.emplace(&texture, std::move(entry));
}

}  // namespace host
