#include "host/skeleton/custom_skin.h"

#include "host/core/string_utils.h"

namespace host {

Ref<SkeletonSkin> CustomSkin::Compose(std::string skinName) const {
  const auto skin = New<SkeletonSkin>(std::move(skinName));
  for (const Pair& pair : pairs) {
    if (pair.sourcePath.empty()) continue;
    const auto piece = [&](int index) { return strings::Piece(pair.sourcePath, '/', index); };
    const Attachment* attachment = source->Skin(piece(0))->Find(source->SlotIndex(piece(1)), piece(2));
    if (!attachment) throw std::invalid_argument("There is no attachment " + pair.sourcePath);
    skin->Add(source->SlotIndex(pair.targetSlot), pair.targetAttachment, *attachment);
  }
  return skin;
}

}  // namespace host
