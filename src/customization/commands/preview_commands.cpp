/*
 * Undoes a try-on by binding the dojo's fighter to the player again and reloading it, with SetNext
 * supplying the command that closes the screen.
 */
#include "customization/commands/preview_commands.h"

#include "customization/customization_scene.h"
#include "customization/views/gui_player.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/widgets/popups/middle_screen_commands.h"

void EVENT_GUIFIGHTER_REVERT::ScriptedEvent() {
  SCustomization::Instance().GUI_FIGHTER->SetSharedData(MDomainCache::player).ReloadFighter();
}

Ref<AMScriptableEvent> EVENT_GUIFIGHTER_REVERT::SetNext() { return New<EVENT_MIDDLESCREEN_CLOSE>(middleScreen); }
