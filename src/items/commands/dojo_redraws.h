// What the Dojo redraws once a move's copy or the block has changed. Nothing before the page is built.
#pragma once

#include "host/core/ref.h"

class Ability;

namespace dojo_redraws {

/// The equipped moves and the copy's card in the box; with `withRow` also the move's row and the box's count of
/// moves that can be upgraded.
void AfterAbilityChange(const Ref<Ability>& copy, bool withRow);
/// The block's card and the element stats.
void AfterBlockChange();

}  // namespace dojo_redraws
