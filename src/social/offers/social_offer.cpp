/*
 * Builds the popup that the offers share and shows a list of them one at a time. RenderPipeline
 * sets default text and leaves the button without a command, for derived offers to complete. A tap
 * on the blocker destroys the offer, and DestroyNew also gives back the swipe and the navigation
 * bar that DisableSwipe takes away. StartLoading and StopLoading swap the button's state and the
 * loading circles while an action runs.
 */
#include "social/offers/social_offer.h"

#include "app/navigation/nav_bar.h"
#include "app/scenes/main_overlay.h"
#include "app/startup/load_app.h"
#include "app/startup/splash_screen.h"
#include "domain/constants/translation_defaults.h"
#include "framework/entities/camera.h"
#include "framework/widgets/bars/loading_circles.h"
#include "framework/widgets/buttons/button_bloop.h"
#include "framework/widgets/narrator/sensei.h"
#include "framework/widgets/popups/blocker.h"
#include "framework/widgets/popups/popup_commands.h"

void PSocialOffer::RenderPipeline() {
  blocker = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("Blocker");
  blocker->SetScriptedEvent(New<EVENT_SOCIAL_OFFER_CLOSE>(*this));
  frame = MFactory::CreateMImage(root, MSpriteCache::Get("Popup_Stone_Small_1"), "frame", 0, 0, 1);

  sensei = New<PSenseiNew>(MFactory::NULL_WORLD(frame))->Render().SetName("sensei").SetPosition(-125, 280);
  // He hangs from his position, so he is raised to sit on the frame and not over its text.
  sensei->SetSenseiScale(23).SetSenseiPosition(128, 350).SetOrderInLayer(11);
  content = MFactory::CreateMText(frame, TranslationDefaults::lblRateUs, "content", 0, -26, 55);

  action = New<PButtonTextIconNew>(MFactory::NULL_WORLD(frame)->AddRaycaster())->Render().SetName("Action");
  action->SetPosition(2, -236).SetTextPos(-56, 18).SetFontSize(120).SetIconTransform(186, -3, 1);
  loading = New<PLoadingCircles>(MFactory::NULL_WORLD(root))->Render().SetName("Loading");
  loading->SetPosition(-367, -135).Hide();

  // Must precede Animate: the animation is added by its path but played by the last part of it,
  // "socialOfferAppear". It does not play by itself, so Animate decides when it starts.
  root->EnableAnimations().Animations().AddPreMadeAnimation("social/socialOfferAppear").PlayAutomatically(false);
  Animate();
}

PSocialOffer& PSocialOffer::StartLoading() {
  loading->Animate().Show();
  return After(action->DisableBtn().SetGrayescaleOn());
}

PSocialOffer& PSocialOffer::StopLoading() {
  loading->SetDefaultState().Hide();
  return After(action->EnableBtn().SetGrayescaleOff());
}

PSocialOffer& PSocialOffer::DisableSwipe() {
  MCamera::Main()->DisableSwipe(true);
  if (const Ref<PNavBar> navBar = SMainOverlay::Instance().NavBar) navBar->DisableBar();
  return *this;
}

// Does not ask whether DisableSwipe was called: destroying an offer turns the swipe and the bar on
// in either case.
PSocialOffer& PSocialOffer::DestroyNew() {
  AMPrefab::DestroyNew();
  MCamera::Main()->EnableSwipe();
  if (const Ref<PNavBar> navBar = SMainOverlay::Instance().NavBar) navBar->EnableBar();
  return *this;
}

PSocialOffer& PSocialOffer::Animate() { return After(root->Animations().Play("socialOfferAppear")); }

Routine EVENT_SOCIAL_OFFER_CANCEL::iCancel() {
  // The splash goes up before the popup closes, so that it covers the scene during the pause and
  // the load that follow.
  Splash().Show().StartLoading();
  New<EVENT_POPUP_CLOSE>(popup)->Execute();
  co_await WaitSeconds(0.1f);
  New<EVENT_LOAD_APP>()->Execute();
}

Routine PIPELINE_OFFER_SOCIAL_AFTER_BELT::iPipeline() {
  for (const Ref<PSocialOffer>& offer : socialOffers) {
    // Each offer is rendered only when its turn comes, so offers are handed in unrendered. An
    // empty list ends the pipeline at once.
    offer->Render().SetName("SocialOffer");
    // The reference is tested first, for an offer that was destroyed; IsActive covers one that was
    // only hidden, as PRateUs::Close does. An offer left open holds back those behind it.
    co_await WaitUntil([&] { return !offer || !offer->IsActive(); });
  }
}
