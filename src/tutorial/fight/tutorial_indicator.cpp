#include "tutorial/fight/tutorial_indicator.h"

#include "framework/view_kit.h"

void PTutorialIndicator::RenderPipeline() {
  message = MFactory::CreateMText(root, "", "tutorialMessage", 0, 0, 55)->SetAlignment(Anchor::UpperCenter);
  message->EnableAnimations().Animations().AddPreMadeAnimation("tutorial/tutorialText");
  message->Animations().AddPreMadeAnimation("tutorial/textFadeOut");

  hand = MFactory::CreateMImage(root, MSpriteCache::Get("HandTutorial"), "handTutorial", 145, -785, 0.6f);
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
