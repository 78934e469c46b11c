/*
 * Swaps the main menu's pages for a middle screen and back, handling the pages first, then the
 * screen, then the camera's swiping.
 */
#include "framework/widgets/popups/middle_screen_commands.h"

#include "framework/entities/camera.h"
#include "framework/hooks.h"

void EVENT_MIDDLESCREEN_OPEN::ScriptedEvent() {
  FrameworkHooks::hideMainScenes();
  middleScreen->Push(sharedData);
  MCamera::Main()->DisableSwipe(isChestPMS);
}

void EVENT_MIDDLESCREEN_CLOSE::ScriptedEvent() {
  FrameworkHooks::showMainScenes();
  if (middleScreen) middleScreen->Pop();
  MCamera::Main()->EnableSwipe();
}
