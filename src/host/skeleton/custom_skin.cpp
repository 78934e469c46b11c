#include "host/skeleton/custom_skin.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace host {

namespace {

/// The three parts of "skin/slot/attachment"; a part that is missing is empty, and the last ends at the next slash.
std::array<std::string_view, 3> PartsOf(std::string_view path) {
  std::array<std::string_view, 3> parts;
  for (std::size_t index = 0; index < parts.size() - 1; ++index) {
    const std::size_t slash = path.find('/');
    parts[index] = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  parts.back() = path.substr(0, path.find('/'));
  return parts;
}

}  // namespace

Ref<SkeletonSkin> CustomSkin::Compose(std::string skinName) const {
  const auto skin = New<SkeletonSkin>(std::move(skinName));
  // The pairs of one item come together, so the skin found for one mostly serves the next.
  Ref<const SkeletonSkin> from;
  for (const Pair& pair : pairs) {
    if (pair.sourcePath.empty()) continue;
    const auto [skinPart, slotPart, attachmentPart] = PartsOf(pair.sourcePath);
    if (!from || from->Name() != skinPart) from = source->Skin(skinPart);
    const Attachment* attachment = from->Find(source->SlotIndex(slotPart), attachmentPart);
    if (!attachment) throw std::invalid_argument("There is no attachment " + pair.sourcePath);
    skin->Add(source->SlotIndex(pair.targetSlot), pair.targetAttachment, *attachment);
  }
  return skin;
}

}  // namespace host
