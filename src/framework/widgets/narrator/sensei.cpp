/*
 * Combines the narrator's figure, his speech box and a dark sheet, and sends each call to the part
 * it concerns. There are two ways to move on. With the sheet shown, a tap on it hides the whole
 * view; once a resolver is set, the sheet runs nothing and a tap on the box reports to the
 * resolver.
 */
#include "framework/widgets/narrator/sensei.h"

#include <fmt/format.h>

#include "framework/widgets/narrator/info_box.h"
#include "framework/widgets/popups/blocker.h"

void PSenseiNew::RenderPipeline() {
  blocker = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("Blocker");
  // `PBlocker` sets its own darkness of 200 while rendering, so the lighter 55 has to come after
  // `Render`. The sheet stays hidden until `EnableBlocker`.
  blocker->SetDarkness(55).SetScriptedEvent(New<EVENT_CLOSE_SENSEI_BOX>(*this)).Hide();
  mSpineSkeleton =
      MFactory::CreateMSpineSk(root, MSpineCache::Get("sensei/sensei"), "1", "default", true, "Sensei", 128, -80, 10);
  // The box adds no raycaster of its own, unlike the blocker, so its canvas gets one here for the
  // frame to be tapped.
  infoBox =
      New<PInfoBoxNew>(MFactory::NULL_WORLD(root)->AddRaycaster())->Render().SetName("InfoBox").SetPosition(0, 23);
}

PSenseiNew& PSenseiNew::Present(std::string title, std::string content, int titleFontSize, int contentFontSize) {
  return After(infoBox->SetTitle(std::move(title), titleFontSize).SetContent(std::move(content), contentFontSize));
}

PSenseiNew& PSenseiNew::PlayInfoAnimation(const std::string& animationName) {
  return After(infoBox->PlayAnimation(animationName));
}

PSenseiNew& PSenseiNew::PlayReverseInfoAnimation(const std::string& animationName) {
  return After(infoBox->ReverseAnimation(animationName));
}

PSenseiNew& PSenseiNew::AnimateOk() { return After(infoBox->AnimateOk()); }

// This shows the sheet but does not undo the `Disable` in `SetTutorialEvent`; after that call it
// dims and catches touches without hiding him.
PSenseiNew& PSenseiNew::EnableBlocker() { return After(blocker->Show()); }

PSenseiNew& PSenseiNew::SetTutorialEvent(Ref<IMTutorialResolver> resolver) {
  blocker->Disable();
  infoBox->SetTutorialEvent(std::move(resolver));
  return *this;
}

// After `SetTutorialEvent` the blocker runs nothing either, so no tap moves the lesson on until
// `UnlockInfoBox`.
PSenseiNew& PSenseiNew::LockInfoBox() { return After(infoBox->Lock()); }

PSenseiNew& PSenseiNew::UnlockInfoBox() { return After(infoBox->Unlock()); }

PSenseiNew& PSenseiNew::SetTextPosition(float posX, float posY) { return After(infoBox->SetTextPosition(posX, posY)); }

PSenseiNew& PSenseiNew::SetInfoBoxScale(float value) { return After(infoBox->SetScale(value)); }

PSenseiNew& PSenseiNew::SetInfoBoxPosition(float x, float y) { return After(infoBox->SetPosition(x, y)); }

PSenseiNew& PSenseiNew::SetSenseiScale(float scale) { return After(mSpineSkeleton->SetScale(scale)); }

PSenseiNew& PSenseiNew::SetSenseiPosition(float posX, float posY) {
  return After(mSpineSkeleton->SetPosition(posX, posY));
}

PSenseiNew& PSenseiNew::SetOrderInLayer(int order) { return After(mSpineSkeleton->SetMeshLayer(order)); }

PSenseiNew& PSenseiNew::Move(float x) {
  // The target is part of the name, so moves to different places get different clips: -250.5 gives
  // "senseiMove-250.5". The start is the root's x at the moment of the call.
  const std::string clip = fmt::format("senseiMove{}", x);
  root->EnableAnimations().Animations().AddAnimationMoveX(0.3f, root->GetPosition().x, x, clip).Play(clip);
  return *this;
}
