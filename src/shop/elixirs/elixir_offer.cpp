/*
 * Runs the single popup that offers an elixir from the stock, for an advert or for diamonds. An
 * offer sets its sources, renders or updates the popup, binds the buttons to the asking view and
 * starts the countdown. The first source present supplies the title, description, time and clips
 * for the whole offer. Two routines then run side by side, one counting down and one watching the
 * asking view, and stopping the timer ends both. The outcome is left in two static flags of the
 * elixir class, which tell a drink from an offer that was not taken.
 */
#include "shop/elixirs/elixir_offer.h"

#include <fmt/core.h>

#include "app/reconnect/reconnect.h"
#include "framework/effects/particle.h"
#include "framework/widgets/buttons/button_bloop.h"
#include "framework/widgets/timers/clock.h"
#include "host/scene/node.h"
#include "host/ui/canvas.h"
#include "shop/elixirs/elixir_use.h"
#include "shop/model/elixir.h"

namespace {

constexpr int kSortingOrder = 2;

constexpr std::array kClips{
    "elixirOffer/elixirOfferShowNoDesc", "elixirOffer/elixirOfferShow", "elixirOffer/elixirOfferShowUnlock",
    "elixirOffer/elixirOfferHideNoDesc", "elixirOffer/elixirOfferHide", "elixirOffer/elixirOfferHideUnlock",
    "elixirOffer/elixirOfferbloop",
};

// Greys the button as well as disabling it, whereas LockActions only disables and leaves the look
// alone.
void SetAvailable(PButtonTextIconNew& button, bool available) {
  if (available) {
    button.SetGrayescaleOff().EnableBtn();
  } else {
    button.SetGrayescaleOn().DisableBtn();
  }
}

}  // namespace

PElixirOffer& PElixirOffer::Instance() {
  if (!instance) {
    const Ref<MCanvas> canvas = MFactory::NULL_OVERLAY(nullptr)->OverrideSorting(kSortingOrder).AddRaycaster();
    // The popup is only constructed here. Rendering reads the first source, so it has to wait
    // until SetSharedData has been called.
    instance = New<PElixirOffer>(canvas);
  }
  return *instance;
}

PElixirOffer& PElixirOffer::SetSharedData(Ref<Elixir> newElixir, Ref<Elixir> newAd, Ref<Elixir> newDiamond) {
  // All three are replaced on each call, so a null clears the source that an earlier offer had.
  elixir = std::move(newElixir);
  ad = std::move(newAd);
  diamond = std::move(newDiamond);
  return *this;
}

// The order is stock, advert, diamonds. With no stock and no advert, the diamond source speaks for
// the offer. With none at all the result is null, which the callers here dereference without a
// check.
Ref<Elixir> PElixirOffer::GetFirstNotNull() const {
  if (elixir) return elixir;
  return ad ? ad : diamond;
}

void PElixirOffer::RenderPipeline() {
  const Ref<Elixir> first = GetFirstNotNull();
  frame = MFactory::CreateMImage(root, MSpriteCache::Get("Popup_Stone_Small_2"), "bg", 0, 0, 1)->BlockInput();
  title = MFactory::CreateMText(frame, first->getName(), "title", 0, 252, 50);
  desc = MFactory::CreateMImage(frame, MSpriteCache::Get(first->getElixirDescImg()), "desc", 0, -39, 1);

  drinkElixir = RenderButton("DrinkElixir", "Drink", first->getIconFromType(), 285)->SetBlue();
  watchAd = RenderButton("WatchAd", "Watch", "Icon_Ad_New", 0);
  useDiamonds = RenderButton("UseDiamonds", UseText(), "Reward_Diamond", -285)->SetBlue();
  clock = New<PClock>(MFactory::NULL_WORLD(frame))->Render().SetName("Clock").SetPosition(441, 246).SetScale(0.74f);
  // The stock has no currency bar to count down, so the bottle shows that it was drunk.
  drink = MParticle::Create(frame, kDrinkEffect, true, false, 285, 144);

  MAnimations& animations = root->EnableAnimations().Animations();
  for (const char* clip : kClips) animations.AddPreMadeAnimation(clip);
  // The clips wait for AnimateShow and AnimateHide, which take the clip's name from the elixir.
  animations.PlayAutomatically(false);
}

Ref<PButtonTextIconNew> PElixirOffer::RenderButton(std::string name, std::string text, const std::string& icon,
                                                   float posX) {
  const auto button = New<PButtonTextIconNew>(MFactory::NULL_WORLD(frame));
  button->Render().SetName(std::move(name)).SetPosition(posX, 144);
  return button->SetTextProperties(std::move(text), -71, 17, 100).SetIcon(MSpriteCache::Get(icon));
}

// For a diamond source the count is the price, so a count of 30 gives "Use 30".
std::string PElixirOffer::UseText() const { return diamond ? fmt::format("Use {}", diamond->getCount()) : "Use"; }

// Brings the reused popup in line with the sources just set. With no stock, an advert and a
// diamond price of 30, Drink turns grey, Watch and Use are enabled, and the last one reads "Use
// 30".
PElixirOffer& PElixirOffer::Update() {
  const Ref<Elixir> first = GetFirstNotNull();
  SetAvailable(*drinkElixir, bool(elixir));
  SetAvailable(*watchAd, bool(ad));
  SetAvailable(*useDiamonds, bool(diamond));
  // Without stock it would keep the bottle of an earlier offer's kind.
  drinkElixir->SetIcon(MSpriteCache::Get(elixir ? elixir->getIcon() : first->getIconFromType()));
  useDiamonds->SetText(UseText());
  desc->SetSprite(MSpriteCache::Get(first->getElixirDescImg()));
  return After(title->SetText(first->getName()));
}

PElixirOffer& PElixirOffer::SetElixirEvents(Ref<IMElixirUpdatable> elixirUpdatable,
                                            Ref<AMServerCallBoolEvent> serverCall,
                                            Ref<AmServerDependantCall> serverDependantCall) {
  return Bind(*drinkElixir, elixir, std::move(elixirUpdatable), std::move(serverCall), std::move(serverDependantCall));
}

PElixirOffer& PElixirOffer::SetAdEvents(Ref<IMElixirUpdatable> elixirUpdatable, Ref<AMServerCallBoolEvent> serverCall,
                                        Ref<AmServerDependantCall> serverDependantCall) {
  return Bind(*watchAd, ad, std::move(elixirUpdatable), std::move(serverCall), std::move(serverDependantCall));
}

PElixirOffer& PElixirOffer::SetDiamondEvents(Ref<IMElixirUpdatable> elixirUpdatable,
                                             Ref<AMServerCallBoolEvent> serverCall,
                                             Ref<AmServerDependantCall> serverDependantCall) {
  return Bind(*useDiamonds, diamond, std::move(elixirUpdatable), std::move(serverCall), std::move(serverDependantCall));
}

// The command keeps the source it is given here, so SetSharedData has to come before the binding,
// and a new offer has to bind again.
PElixirOffer& PElixirOffer::Bind(PButtonTextIconNew& button, const Ref<Elixir>& source,
                                 Ref<IMElixirUpdatable> elixirUpdatable, Ref<AMServerCallBoolEvent> serverCall,
                                 Ref<AmServerDependantCall> serverDependantCall) {
  // Taken before the parameter is moved into the command below. The three buttons share this one
  // field, so the view bound last is the one being watched.
  asker = elixirUpdatable;
  return After(button.SetScriptedEvent(New<EVENT_ELIXIR_USE>(std::move(elixirUpdatable), *this, source,
                                                             std::move(serverCall), std::move(serverDependantCall))));
}

// Bind the buttons first: an empty asker counts as a destroyed view, and the watching routine
// would withdraw the offer.
PElixirOffer& PElixirOffer::StartTimer() {
  askerWatch = MCoroutine::Instance().iStart(iWatchAsker());
  return After(timer = New<PIPELINE_ELIXIR_OFFER_TIMER>(*this, clock, GetFirstNotNull()->getTimer())->iExecute());
}

// Besides ending both routines, this makes IsTimerRunning false. The use command relies on that to
// recognise a newer offer, whose timer would be running again.
PElixirOffer& PElixirOffer::StopTimer() {
  MCoroutine::Instance().iStop(timer);
  MCoroutine::Instance().iStop(askerWatch);
  return *this;
}

Routine PElixirOffer::iWatchAsker() {
  const ScopeExit rescue = WithdrawIfStopped();
  co_await WaitUntil([&] { return !asker; });
  // This stops the very routine it is called from, by way of StopTimer, so it should stay the last
  // statement.
  Withdraw();
}

PElixirOffer& PElixirOffer::Withdraw() {
  // A tap sets this flag to true before the payment is known to succeed, so an offer that comes to
  // nothing has to take it back. It is reset before the other flag reports the end.
  Elixir::wasUsed = false;
  Elixir::UsedOrExpired = true;
  return StopTimer().LockAndHide();
}

ScopeExit PElixirOffer::WithdrawIfStopped() {
  return PReconnect::IfStoppedByReload([offer = Ref(*this)] {
    // The reload's redraw of the stories may have made a new offer.
    if (!offer->IsTimerRunning()) offer->Withdraw();
  });
}

PElixirOffer& PElixirOffer::LockActions() {
  for (const Ref<PButtonTextIconNew>& button : {drinkElixir, watchAd, useDiamonds}) button->DisableBtn();
  return *this;
}

PElixirOffer& PElixirOffer::UnlockActions() {
  for (const Ref<PButtonTextIconNew>& button : {drinkElixir, watchAd, useDiamonds}) button->EnableBtn();
  return *this;
}

PElixirOffer& PElixirOffer::FrameBlockInput() { return After(frame->BlockInput()); }

PElixirOffer& PElixirOffer::FrameAllowInput() { return After(frame->AllowInput()); }

PElixirOffer& PElixirOffer::AnimateShow() {
  isOnScreen = true;
  const Ref<Elixir> first = GetFirstNotNull();
  // The reroll rises only as far as its buttons, from the lower edge, which a taller screen moves down: it keeps to
  // that edge, where it would otherwise rise further and show its description cut off. The others stand whole by
  // what lies in the middle.
  frame->GetNode().GetOrAdd<host::EdgeAnchor>().SetEdge({0, first->isRerollItem() ? -1.f : 0.f});
  return After(root->Animations().Play(first->getOfferShowAnim()));
}

PElixirOffer& PElixirOffer::AnimateHide() {
  // The exchange tests and clears the flag in one step, so when several callers ask to hide the
  // popup, the clip plays once for each showing.
  if (!std::exchange(isOnScreen, false)) return *this;
  // The clip is chosen from the current sources, so changing them while the popup is on screen can
  // change how it leaves.
  return After(root->Animations().Play(GetFirstNotNull()->getOfferHideAnim()));
}

// Stopping first lets the burst start again from the beginning if an earlier one is still playing.
PElixirOffer& PElixirOffer::AnimateDrink() { return After(drink->Stop().Play()); }

PElixirOffer& PElixirOffer::AnimateBloop() { return After(root->Animations().Play("elixirOfferBloop")); }

// With a time of 3 the clock shows 3, 2, 1 and 0, one second apart, and the offer expires as soon
// as 0 is shown. A time of 0 or less skips the loop and expires at once.
Routine PIPELINE_ELIXIR_OFFER_TIMER::iPipeline() {
  clock->UpdateTime(time);
  while (time > 0) {
    co_await WaitRealSeconds(1);
    clock->UpdateTime(--time);
  }
  hider->Execute();
  // Only this flag is set on expiry. The use command stops the timer when a button is tapped, so a
  // countdown does not run out during a payment.
  Elixir::UsedOrExpired = true;
}
