// The way between the menus and the stage, also when a reload cuts a fight short.
#pragma once

#include <functional>

#include "host/core/ref.h"
#include "host/core/scope_exit.h"

class APEndScreen;
class Tournament;

/// Hides the three pages, their overlay and the info popups.
void HideMenus();
/// Hides the fight scene, and destroys the end screen if there is one.
void LeaveStage(const Ref<APEndScreen>& endScreen);
/// Gives back the menus' camera, scenes and page swiping.
void ShowMenus();
/// Both of the above. It also rewinds the shop, runs that set of `MUIUpdater` and releases the fight's assets.
void ReturnToMenus(const Ref<APEndScreen>& endScreen, void (*refreshSet)());
/// Has the renderer let go of the menus' pictures that it does not show now, as those of the pages beside the one
/// left: as a fight begins to load, before the stage is taken in.
void SetUnseenMenusAside();
/// Has the renderer let go of the pictures that the bout does not show, as those of the menus, the dojo, the shop and
/// the chests, and take back those of the bout before that its end screen let go of: once the versus screen hides the
/// menus.
void SetMenusAside();
/// Has the renderer let go of the versus screen's pictures, which the bout does not show: as the screen hides. They
/// come back with the end screen, or with `ReturnToMenus` where the fight is cut short.
void SetVersusAside();
/// Has the renderer let go of the bout's pictures that the end screen does not show, and take back those of the menus'
/// pages and of the versus screen, so that they are in again when the player leaves it: as it opens. Those of the
/// menus' closed pop-ups come back with `ReturnToMenus`.
void TakeMenusBack();
/// Returns to the menus from any moment of a fight or of its loading. Nothing is reported.
void AbortFight(const Ref<APEndScreen>& endScreen);

/// For a routine during which the player has no button to press. If a reload stops it, the menus come back:
///
///     const ScopeExit rescue = ReturnToMenusIfStopped(winningScreen);
[[nodiscard]] ScopeExit ReturnToMenusIfStopped(Ref<APEndScreen> endScreen);

/// A reload stops the routines that a bout runs on. This says what follows one, from FIGHT until an end screen is due.
class FightRescue {
 public:
  FightRescue() = delete;

  /// The fight will be aborted. Each call replaces the one before.
  static void Arm(Ref<APEndScreen> endScreen = nullptr);
  static void ArmWith(std::function<void()> action);
  static void Disarm();
};

/// The cache's tournament of that id, which is another object once a reload has come between. Else the one given.
Ref<Tournament> CurrentCopyOf(const Ref<Tournament>& tournament);
