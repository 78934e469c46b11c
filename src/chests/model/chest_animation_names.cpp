// The chests' animation names, which depend on the chest's type.
#include "domain/constants/animation_names.h"

#include "chests/model/chest_base.h"
#include "host/core/string_utils.h"

namespace {

// The result is appended to an animation name, so it must be a type that has such an animation.
// Others borrow the gold one: a "final" chest reports "boss", which is not listed, and so moves
// like a gold chest.
std::string AnimatedType(const Ref<ChestBase>& chest) {
  const std::string type = chest->getType();
  const bool hasItsOwn =
      strings::IsOneOf(type, {"silver", "gold", "epic", "legendary", "samurai", "sakura", "dragon", "gift", "wood"});
  return hasItsOwn ? type : "gold";
}

}  // namespace

std::string AnimationNames::GET_CHEST_CLOSED_TO_OPEN(const Ref<ChestBase>& chest) {
  return CLOSED_TO_OPEN + AnimatedType(chest);
}

std::string AnimationNames::GET_OPEN_SHAKE(const Ref<ChestBase>& chest) { return OPEN_SHAKE + AnimatedType(chest); }

std::string AnimationNames::GET_OPEN_OPEN(const Ref<ChestBase>& chest) { return OPEN_OPEN + AnimatedType(chest); }
