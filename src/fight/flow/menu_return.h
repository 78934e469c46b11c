// The way from the stage back to the menus.
#pragma once

#include "host/core/ref.h"
#include "host/core/scope_exit.h"

class APEndScreen;

/// Hides the fight scene, and destroys the end screen if there is one.
void LeaveStage(const Ref<APEndScreen>& endScreen);
/// Gives back the menus' camera, scenes and page swiping.
void ShowMenus();
/// All of the above. It also rewinds the shop, runs that set of `MUIUpdater` and releases the fight's assets.
void ReturnToMenus(const Ref<APEndScreen>& endScreen, void (*refreshSet)());

/// For a routine during which the player has no button to press. If a reload stops it, the menus come back:
///
///     const ScopeExit rescue = ReturnToMenusIfStopped(winningScreen);
[[nodiscard]] ScopeExit ReturnToMenusIfStopped(Ref<APEndScreen> endScreen);
