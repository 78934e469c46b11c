// A skin that is put together at run time from parts of other skins.
#pragma once

#include <string>
#include <vector>

#include "host/scene/component.h"
#include "host/skeleton/skeleton_data.h"

namespace host {

class CustomSkin final : public Component {
 public:
  struct Pair {
    /// "skin/slot/attachment" in the source data.
    std::string sourcePath;
    std::string targetSlot;
    std::string targetAttachment;
  };

  /// A new skin of all the pairs, a later one replacing an earlier one with the same target. Pairs without a source
  /// path are passed over; one that names what is not there throws.
  Ref<SkeletonSkin> Compose(std::string skinName) const;

  Ref<const SkeletonData> source;
  std::vector<Pair> pairs;
};

}  // namespace host
