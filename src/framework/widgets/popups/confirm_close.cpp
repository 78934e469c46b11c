/*
 * Asks whether a popup should really close, using one question view that is built on the first
 * request and shown again later. Each request points "Yes" at the popup that is asking now. Until
 * an answer is given another command, it only closes the question, as a tap on the blocker does.
 */
#include "framework/widgets/popups/confirm_close.h"

#include "framework/widgets/buttons/button_bloop.h"
#include "framework/widgets/popups/blocker.h"
#include "framework/widgets/popups/popup_commands.h"

void PPopupConfirmClose::RenderPipeline() {
  blocker = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("blocker");
  // At darkness 0 the sheet is invisible but still catches taps, so one beside the panel closes
  // the question.
  blocker->SetDarkness(0).SetScriptedEvent(New<EVENT_POPUP_CLOSE>(*this));

  // `BlockInput` makes the panel catch taps itself, so one between the answers does not reach the
  // blocker.
  bg = MFactory::CreateMImage(root, MSpriteCache::Get("Popup_Stone_Small_2"), "bg", 0, -60, 1)->BlockInput();
  title = MFactory::CreateMText(bg, "Warning!", "title", 0, 252, 56)->SetColor(255, 0, 0, 255);
  content = MFactory::CreateMText(bg, "Are you sure you want to close?", "content", 0, 0, 45);
  yes = RenderAnswer("Yes", -145);
  no = RenderAnswer("No", 146.5f);

  root->EnableAnimations().Animations().AddPreMadeAnimation("itemInfo/itemInfoShow").PlayAutomatically(true);
}

Ref<PButtonBloop> PPopupConfirmClose::RenderAnswer(const std::string& answer, float posX) {
  const Ref<PButtonBloop> button =
      New<PButtonBloop>(MFactory::NULL_WORLD(bg))->Render().SetName(answer).SetPosition(posX, -235);
  return button->SetTextProperties(answer, 0, 20, 120).SetScriptedEvent(New<EVENT_POPUP_CLOSE>(*this));
}

PPopupConfirmClose& PPopupConfirmClose::SetYesEvent(Ref<IMPopup> popup) {
  return After(yes->SetScriptedEvent(New<EVENT_POPUP_CONFIRM_CLOSE>(std::move(popup), *this)));
}

PPopupConfirmClose& PPopupConfirmClose::SetNoEvent(Ref<AMScriptableEvent> command) {
  return After(no->SetScriptedEvent(std::move(command)));
}

PPopupConfirmClose& PPopupConfirmClose::Animate() { return After(root->Animations().Play("itemInfoShow")); }

void EVENT_POPUP_CONFIRM_CLOSE_SHOW::ScriptedEvent() {
  // `Close` only hides the question, so a kept one just needs showing.
  if (confirmClose) {
    confirmClose->Show();
  } else {
    // The raycaster lets the panel catch the taps that would otherwise close it through the blocker.
    confirmClose =
        New<PPopupConfirmClose>(MFactory::NULL_WORLD(root)->AddRaycaster())->Render().SetName("ConfirmClose");
  }
  // The shared view may still point at an earlier popup. If one popup asked before and another
  // asks now, "Yes" would close the wrong one without this call.
  confirmClose->Animate().SetYesEvent(popup);
}
