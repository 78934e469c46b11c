// The two ways of cutting off what lies under a node. Both also keep touches outside the node's rectangle from it.
#pragma once

#include <utility>

#include "host/scene/component.h"

namespace host {

/// Shows the node's descendants only where its own graphic has a shape, however faint that graphic's colour is.
class Mask final : public Component {
 public:
  /// Whether the shape itself is drawn too, as it is at first.
  bool ShowsGraphic() const { return showsGraphic; }
  void SetShowsGraphic(bool value) {
    if (std::exchange(showsGraphic, value) != value) Changed();
  }

 private:
  bool showsGraphic = true;
};

/// Shows the node's descendants only within the upright box around its rectangle. Much cheaper than a mask.
class RectClip final : public Component {};
template <>
inline constexpr bool kTellsOfEveryChange<RectClip> = true;

}  // namespace host
