// What a player would see on a node.
#pragma once

#include <string>
#include <string_view>

#include "host/assets/sprite.h"
#include "host/scene/node.h"
#include "host/ui/image.h"
#include "host/ui/label.h"

/// The descendant at a path of names. Throws when there is none.
inline host::Node& NodeAt(host::Node& root, std::string_view path) {
  host::Node* const found = root.Find(path);
  if (!found) throw std::runtime_error("There is no " + std::string(path) + " under " + root.Path());
  return *found;
}

inline std::string TextOn(const host::Node& node) { return node.Require<host::Label>().Text(); }

inline std::string SpriteOn(const host::Node& node) { return node.Require<host::Image>().GetSprite()->Name(); }

inline auto AlphaOf(const host::Node& node) { return node.Require<host::Image>().GetColor().a; }
