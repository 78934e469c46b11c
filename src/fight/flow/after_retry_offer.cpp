/*
 * Builds the popup with its two buttons, which have no command until SetButtonEvents supplies the
 * fight's objects. Animate then plays the opening clip. Building, binding and showing are separate
 * steps, so the popup can be made long before it is needed.
 */
#include "fight/flow/after_retry_offer.h"

#include "fight/flow/retry_commands.h"
#include "framework/view_kit.h"
#include "framework/widgets/buttons/button_bloop.h"
#include "framework/widgets/popups/blocker.h"

void PAfterRetryOffer::RenderPipeline() {
  blocker = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("blocker");
  // Built behind the versus screen: the stone is decoded there, not on the frame it first shows.
  bg = MFactory::CreateMImage(root, MSpriteCache::GetPreloaded("Popup_Stone_Small_2"), "bg", 0, 0, 1)->BlockInput();
  title = MFactory::CreateMText(bg, "Retry", "title", 0, 252, 56);
  content = MFactory::CreateMText(
      bg, "Continue fight? If you choose WORLD <color=#ff0>your progress will be saved!</color>", "content", 0, 0, 55);
  mainMenu = CreateButton("World", -145);
  fight = CreateButton("Fight", 146.5f);
  // Automatic play is off so that the clip waits for Animate. It is added by its path but played
  // by the last part of it, itemInfoShow.
  root->EnableAnimations().Animations().AddPreMadeAnimation("itemInfo/itemInfoShow").PlayAutomatically(false);
}

// Each button sits under the stone, so it moves with it. The label serves as both the caption and
// the object's name.
Ref<PButtonBloop> PAfterRetryOffer::CreateButton(const char* label, float x) {
  const Ref<PButtonBloop> button = New<PButtonBloop>(MFactory::NULL_WORLD(bg))->Render();
  return button->SetTextProperties(label, 0, 20, 120).SetName(label).SetPosition(x, -235);
}

PAfterRetryOffer& PAfterRetryOffer::Animate() { return After(root->Animations().Play("itemInfoShow")); }

PAfterRetryOffer& PAfterRetryOffer::SetButtonEvents(host::Handle<FightResolver> fightResolver,
                                                    const Ref<PPlayer>& playerL, const Ref<PPlayer>& playerR,
                                                    const Ref<Tournament>& tournament, const Ref<PFightUI>& fightUI) {
  // Both commands receive this popup as well, so they can act on it when their button is pressed.
  mainMenu->SetScriptedEvent(New<EVENT_MAIN_MENU_AFTER_RETRY>(*this, tournament));
  fight->SetScriptedEvent(New<EVENT_LOSE_RETRY>(fightResolver, playerL, playerR, tournament, fightUI, *this));
  return *this;
}
