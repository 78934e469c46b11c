// Connects the lower layers to the screens.
#pragma once

/// Fills in `FrameworkHooks`, `DomainHooks` and `NetHooks`. They find their scenes when they are called.
void InstallHooks();
/// The part of `DomainHooks` that shows rewards on the dojo and the main menu.
void InstallRewardRedraws();
