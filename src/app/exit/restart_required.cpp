/*
 * Builds a prompt with a single button over a blocker. Unlike in the quit question, the blocker is
 * given no close command here.
 */
#include "app/exit/restart_required.h"

#include "app/exit/exit_commands.h"
#include "framework/widgets/buttons/button_bloop.h"
#include "framework/widgets/popups/blocker.h"

void PRestartRequired::RenderPipeline() {
  rootAnimtion = MFactory::NULL_WORLD(root)->AddRaycaster().SetName("RootAnimation");
  blocker = New<PBlocker>(MFactory::NULL_WORLD(rootAnimtion))->Render().SetName("blocker");
  bg = MFactory::CreateMImage(rootAnimtion, MSpriteCache::Get("Popup_Stone_Small_1"), "bg", 0, 0, 1)->BlockInput();
  title = MFactory::CreateMText(bg, "Warning!", "title", 0, 252, 56)->SetColor(255, 255, 0, 255);
  content = MFactory::CreateMText(bg, "Restart is required to load old profile.", "content", 0, 32, 55);
  restart = New<PButtonBloop>(MFactory::NULL_WORLD(bg))->Render().SetName("Restart").SetPosition(0, -235);
  // The button issues the quit command, so the player has to open the game again to finish the
  // restart.
  restart->SetTextProperties("Restart", 0, 20, 120).SetScriptedEvent(New<EVENT_APPLICATION_QUIT>());
  // Must match the name that Animate plays.
  rootAnimtion->EnableAnimations().Animations().AddPreMadeAnimation("itemInfo/itemInfoShow").PlayAutomatically(true);
}
