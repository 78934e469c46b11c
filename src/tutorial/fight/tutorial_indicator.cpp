/*
 * Builds a text hint and a tapping hand once, and afterwards only fills, moves, plays or hides
 * them. Both are made in `RenderPipeline`, so the view has to be rendered before a message or a
 * hand can be set. Message and hand are independent: hiding one leaves the other as it was.
 */
#include "tutorial/fight/tutorial_indicator.h"

#include "framework/view_kit.h"
#include "host/ui/rect_transform.h"

void PTutorialIndicator::RenderPipeline() {
  message = MFactory::CreateMText(root, "", "tutorialMessage", 0, 0, 55)->SetAlignment(Anchor::UpperCenter);
  // The words hang from the top of this box, between the fighters' feet and the controls.
  message->SetSize(800, 660);
  message->EnableAnimations().Animations().AddPreMadeAnimation("tutorial/tutorialText");
  message->Animations().AddPreMadeAnimation("tutorial/textFadeOut");

  // The place given here is never seen, because the hand is disabled below and `ShowHandAt` moves
  // it before enabling it.
  hand = MFactory::CreateMImage(root, MSpriteCache::Get("HandTutorial"), "handTutorial", 145, -785, 0.6f);
  // It is placed by its fingertip, so that the control under it can still be seen.
  hand->GetRectTransform().SetPivot({0.94f, 0.86f});
  hand->SetRotation(78).EnableAnimations().Animations().AddPreMadeAnimation("fight/handTap");
  hand->Animations().Play("handTap", WrapMode::Loop);
  hand->Disable();
}

PTutorialIndicator& PTutorialIndicator::SetMessageText(std::string text) {
  return After(message->SetColor(255, 255, 255, 255).SetText(std::move(text)));
}

PTutorialIndicator& PTutorialIndicator::SetPosition(float posX) { return After(message->SetPosition(posX, -867)); }

PTutorialIndicator& PTutorialIndicator::Show() { return AMPrefab::Show().ShowQuick(); }

PTutorialIndicator& PTutorialIndicator::ShowQuick() {
  message->SetScale(1).Animations().Play("tutorialText", WrapMode::Loop);
  return SetLayer(7);
}

// Fades only the words. A caller who wants the hand gone too has to call `HideHand` as well.
PTutorialIndicator& PTutorialIndicator::HideText() {
  return After(message->Animations().Play("textFadeOut", WrapMode::Once));
}

PTutorialIndicator& PTutorialIndicator::ShowHandAt(float posX) {
  hand->SetPosition(posX, -673).Enable();
  return *this;
}

PTutorialIndicator& PTutorialIndicator::HideHand() {
  hand->Disable();
  return *this;
}
