/*
 * Builds the code entry of the shop as a drawn board with the input view on top. The input box
 * runs EVENT_REDEEM_VALIDATE, which calls back into the view to copy the typed text, to lock or
 * clear the input and to change the mark. View and event share one PromoCode, so SetSharedData has
 * to come before Render.
 */
#include "shop/redeem/redeem_section.h"

#include "framework/entities/input_box.h"
#include "framework/entities/scroll_content.h"
#include "shop/model/promo_code.h"
#include "shop/redeem/redeem_commands.h"

namespace {

constexpr const char* kUnchecked = "X_Mark";
constexpr float kBoardHeight = 640;

}  // namespace

void PShopRedeemCode::RenderPipeline() {
  msvContent = MFactory::CreateMSVContent(root, "End", Layout::VERTICAL, /*destroyFitter=*/true, 0, 0);
  msvContent->OverrideSorting(3);
  backgroundCont = MFactory::CreateMImage(msvContent, nullptr, "contBig", 0, 0, 1);
  // The board is drawn at twice its size, and the room it takes must hold all of it, or it covers the bundles above.
  backgroundCont->RemoveMaterial().AddLayoutElement(false).SetLayoutElementMinSize(540, kBoardHeight);
  // Only the picture is switched off: the entity stays as the parent of the drawn board and
  // carries the minimum size of 540 by 640.
  backgroundCont->DisableImage();
  codeBg = MFactory::CreateMImage(backgroundCont, MSpriteCache::Get("Shop_Section_Code"), "codeBg", 0, 0, 2);
  codeBg->RemoveMaterial().AddLayoutElement(true);
  const Ref<MCanvas> holder = MFactory::NULL_WORLD(backgroundCont)->ToCenter().AddRaycaster();
  redeem = New<PRedeem>(holder)->SetSharedData(New<PromoCode>("0")).Render().SetName("Redeem").SetPosition(0, -8);
}

PRedeem& PRedeem::SetSharedData(Ref<PromoCode> promoCode) {
  code = std::move(promoCode);
  return *this;
}

void PRedeem::RenderPipeline() {
  inputBox = MFactory::CreateMInputBox(root, MSpriteCache::Get("Text_Box"), "Enter your code", "input", 0, 0, 1);
  inputBox->SetTextAlignment(Anchor::MiddleCenter).SetHintAlignment(Anchor::MiddleCenter);
  inputBox->SetCharacterLimit(PromoCode::kLength).SetContentType(host::ContentType::Alphanumeric);
  // The event holds this view weakly, so the input box that the view owns does not keep the view
  // alive in turn.
  inputBox->AddScriptedEvent(New<EVENT_REDEEM_VALIDATE>(Ref(*this), code));
  inputBox->SetSize(920, 76).SetColorBoth(255, 255, 255, 255).SetFontSizeBoth(44);
  inputBox->MImage()->SetAlpha(0);
  validCode = MFactory::CreateMImage(root, MSpriteCache::Get(kUnchecked), "validate", 420, 0, 0.67f);
  validCode->Disable();
}

PRedeem& PRedeem::BindCode() {
  // Writes into the PromoCode that the event already holds. A new object here would leave the
  // event checking the old one.
  code->setCode(inputBox->GetLastInput());
  return *this;
}

PRedeem& PRedeem::GreenCheck() { return After(validCode->SetSprite(MSpriteCache::Get("Check_Mark"))); }

// The code keeps its text, which SERVER_EVENT_REDEEM::Reject relies on: it resets the view first
// and saves the code as tried afterwards.
PRedeem& PRedeem::Reset() {
  validCode->SetSprite(MSpriteCache::Get(kUnchecked));
  return After(inputBox->Clear());
}

PRedeem& PRedeem::Lock() { return After(inputBox->Lock()); }
