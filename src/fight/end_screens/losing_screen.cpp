/*
 * Adds to the end screen what every lost match needs: the visible score, the main menu's command
 * and the losing sound.
 */
#include "fight/end_screens/losing_screen.h"

#include "domain/constants/constants_sounds.h"
#include "fight/flow/return_commands.h"
#include "fight/presentation/fight_scene.h"
#include "framework/audio/audio_player.h"
#include "framework/widgets/buttons/button_icon.h"

void PLosingScreen::RenderPipeline() {
  APEndScreen::RenderPipeline();
  additionalData->Show();
  mainMenu->SetScriptedEvent(New<EVENT_LOSE_MAINMENU>(*this, tournament));
  SFight::Instance().DisableAudio();
  MAudioPlayer::Play(CONSTANTS_SOUNDS::LOSESCREEN, 0.85f, false, 1);
}

// The button is made while rendering, so call this after `Render`.
PLosingScreen& PLosingScreen::Lost(Ref<AMScriptableEvent> scriptableEvent) {
  fightAgain->SetScriptedEvent(std::move(scriptableEvent));
  return *this;
}
