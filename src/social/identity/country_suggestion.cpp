/*
 * Builds a popup that shows one country and offers to confirm it. The country must be set before
 * rendering, as the flag, the name and the confirm event are all made from it. The blocker does
 * not close the popup directly but starts a close confirmation. The entrance clip is prepared
 * while rendering and waits for `Animate`.
 */
#include "social/identity/country_suggestion.h"

#include "framework/widgets/buttons/button_bloop.h"
#include "framework/widgets/popups/blocker.h"
#include "framework/widgets/popups/confirm_close.h"
#include "social/identity/country_commands.h"
#include "social/model/country.h"

void PCountrySuggest::RenderPipeline() {
  blocker = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("blocker");
  blocker->SetScriptedEvent(New<EVENT_POPUP_CONFIRM_CLOSE_SHOW>(*this, root));

  bg = MFactory::CreateMImage(root, MSpriteCache::Get("Shop_Section_Code"), "bg", -3, -35, 2)->BlockInput();
  title = MFactory::CreateMText(bg, "Country found", "title", 0, 24, 42)->SetColor(255, 255, 0, 255);
  flag = MFactory::CreateMImage(bg, MSpriteCache::Get("flags/" + country->getIcon()), "flag", -86, -48, 1);
  name = MFactory::CreateMText(bg, country->getName(), "name", 353, -45, 25)->SetAlignment(Anchor::MiddleLeft);
  // The same left edge in a narrower box, so that a long name wraps inside the frame.
  name->SetSize(280, 800).SetPosition(93, -45);

  confirm =
      New<PButtonBloop>(MFactory::NULL_WORLD(bg))->Render().SetName("Confirm").SetPosition(0, -114).SetScale(0.5f);
  confirm->SetTextProperties("Confirm", -6, 20, 100);
  // The same event as the chooser list's button: whether the player moves or the choice is stored
  // depends on whether a player exists when it runs.
  confirm->SetScriptedEvent(New<PIPELINE_COUNTRY_CHOOSE_CONFIRM_NEW>(country));

  root->EnableAnimations().Animations().AddPreMadeAnimation("itemInfo/itemInfoShow").PlayAutomatically(false);
}

PCountrySuggest& PCountrySuggest::Animate() { return After(root->Animations().Play("itemInfoShow")); }
