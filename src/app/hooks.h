// Connects the lower layers to the screens.
#pragma once

/// Fills in `FrameworkHooks` and `NetHooks`. They find their scenes when they are called.
void InstallHooks();
