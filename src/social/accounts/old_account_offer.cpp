#include "social/accounts/old_account_offer.h"

#include "domain/constants/translation_defaults.h"
#include "domain/player/player.h"
#include "framework/widgets/bars/loading_circles.h"
#include "framework/widgets/buttons/common_button.h"
#include "framework/widgets/popups/blocker.h"
#include "social/accounts/connect_in_game.h"
#include "social/profiles/player_info.h"

POfferOldAcount& POfferOldAcount::SetSharedData(Ref<Player> newPlayer) { return After(player = std::move(newPlayer)); }

void POfferOldAcount::RenderPipeline() {
  blocker = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("blocker");
  background = MFactory::CreateMImage(root, MSpriteCache::Get("bg_2_blur"), "background", 0, 0, 2);
  // It is meant to show only once the frame is gone.
  loading = MFactory::CreateMText(root, TranslationDefaults::lblLoadingThreeDot, "loading", 0, 0, 70);
  loading->Disable();
  // A panel of our own behind the question and the card, where a clear picture left them over the scenery.
  frame = MFactory::CreateMImage(root, MSpriteCache::Get("Offer_Old_Account"), "frame", 0, 0, 1);
  sensei = MFactory::CreateMImage(frame, MSpriteCache::Get("Sensei"), "sensei", 0, 355, 1);
  content = MFactory::CreateMText(frame, TranslationDefaults::lblConnectToOld, "content", 0, 146, 70);
  content->SetFont(FontID::YELLOW);

  invite = New<PCommonButton>(MFactory::NULL_WORLD(frame))->Render().SetName("connect").SetPosition(0, -350);
  invite->SetText(TranslationDefaults::lblConnect).SetFontSize(70).SetBubbleButton();
  invite->SetScriptedEvent(New<EVENT_SOCIAL_CHOOSE_OLD>(currentId, *this, loadedApp));

  playerInfo = New<PPlayerInfo>(MFactory::NULL_WORLD(root))->SetSharedData(player).Render();
  playerInfo->SetName("playerInfo").SetScale(1.74f).SetPosition(0, -80);

  close = MFactory::CreateMButton(frame, MSpriteCache::Get("Close"), "X",
                                  New<EVENT_SOCIAL_CHOOSE_NEW_YES_NO>(currentId, *this, loadedApp), 394, 254, -0.4f);
}

POfferOldAcount& POfferOldAcount::Close() { return Destroy(); }

POfferOldAcount& POfferOldAcount::Destroy() {
  DestroyNew();
  return *this;
}

POfferOldAcount& POfferOldAcount::DestroyFrame() {
  New<PLoadingCircles>(MFactory::NULL_WORLD(root))->Render().SetName("Loading").SetPosition(470, -866).Animate();
  playerInfo->Hide();
  frame->Destroy();
  loading->Enable();
  return *this;
}

void PYesNoDeleteAccount::RenderPipeline() {
  PYesNo::RenderPipeline();
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(container)->SetName("warning");
  // The sign fills the two empty lines under the title, and the panel's width keeps the warning to few lines.
  warning = MFactory::CreateMImage(canvas, MSpriteCache::Get("FightUI_Limit_Alert"), "warning", 11, 118, 1.3f);
  warning->SetColor(255, 255, 0, 255);
  contentText->SetSize(880, 640);
}
