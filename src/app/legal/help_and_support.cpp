/*
 * Builds the support popup on the first request and shows the same one again on later requests.
 * The command keeps it in a static reference, and closing only hides it, which is what makes the
 * reuse possible. The opening clip is played by the command on both paths.
 */
#include "app/legal/help_and_support.h"

#include "domain/config.h"
#include "framework/widgets/buttons/button_bloop.h"
#include "framework/widgets/popups/blocker.h"
#include "framework/widgets/popups/popup_commands.h"

namespace {

std::string HelpText() {
  // The text is put together once, while the popup renders, so a support address that changes
  // later does not appear in a popup already built.
  const std::string address = "<color=#ffff00>" + Config::Current().supportMail + "</color>";
  return "If you have any problems, questions or/and suggestions please send us an email on:\n" + address +
         "\n\nPlease, be sure to include your <color=#ffff00>PlayerID</color> or <color=#ffff00>Username</color>.";
}

}  // namespace

void PHelpAndSupport::RenderPipeline() {
  // The blocker and the Close button share this one command, so a tap beside the panel closes the
  // popup just as the button does. `BlockInput` on the background keeps taps on the panel itself
  // from counting as such.
  const auto closePopup = New<EVENT_POPUP_CLOSE>(*this);
  blocker = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("blocker").SetScriptedEvent(closePopup);
  bg = MFactory::CreateMImage(root, MSpriteCache::Get("Popup_Stone_Small_1"), "bg", 0, 0, 1)->BlockInput();
  title = MFactory::CreateMText(root, "Support", "title", 0, 252, 56)->SetColor(255, 255, 0, 255);
  content = MFactory::CreateMText(root, HelpText(), "content", 0, 27, 45);

  close = New<PButtonBloop>(MFactory::NULL_WORLD(root))->Render().SetName("Close").SetPosition(0, -235);
  close->SetTextProperties("Close", 0, 20, 120).SetScriptedEvent(closePopup);

  root->EnableAnimations().Animations().AddPreMadeAnimation("itemInfo/itemInfoShow").PlayAutomatically(true);
}

PHelpAndSupport& PHelpAndSupport::Animate() { return After(root->Animations().Play("itemInfoShow")); }

void EVENT_HELP_AND_SUPPORT_SHOW::ScriptedEvent() {
  if (helpAndSupport) {
    helpAndSupport->Show();
  } else {
    // Without a raycaster of its own, a tap on the panel would fall through to the blocker.
    const Ref<MCanvas> canvas = MFactory::NULL_WORLD(settingsPopup->Root())->AddRaycaster();
    helpAndSupport = New<PHelpAndSupport>(canvas)->Render().SetName("HelpAndSupportPopup");
  }
  helpAndSupport->Animate();
}
