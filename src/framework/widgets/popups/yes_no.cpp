#include "framework/widgets/popups/yes_no.h"

#include "domain/constants/translation_defaults.h"
#include "framework/widgets/buttons/common_button.h"

namespace {

constexpr const char* kScaleUpClip = "yesNoScaleUp";

}  // namespace

void PYesNo::RenderPipeline() {
  container = MFactory::NULL_WORLD(root)->OverrideSorting(9).SetName("container");
  // Centred, the sheet covers the whole screen: lowered, it left a strip at the top through which taps reached the
  // screen below.
  blocker = MFactory::CreateMImage(root, nullptr, "blocker", 0, 0, 1);
  blocker->SetColor(0, 0, 0, 170).SetSize(1200, 2000).BlockInput().FillScreen();
  // The stone panel of the other popups, in place of a plain grey square.
  background = MFactory::CreateMImage(container, MSpriteCache::Get("Popup_Stone_Big_1"), "background", 0, 0, 1);

  yes = New<PCommonButton>(MFactory::NULL_WORLD(container))->Render().SetName("YES").SetPosition(-200, -471);
  yes->SetText(TranslationDefaults::lblYes);
  no = New<PCommonButton>(MFactory::NULL_WORLD(container))->Render().SetName("NO").SetPosition(200, -471);
  no->SetText(TranslationDefaults::lblNo).SetFontSize(100).SetIsGray();
  contentText = MFactory::CreateMText(container, "", "contentText", 0, -132, 70);

  boundPrefabs.clear();
  container->EnableAnimations().Animations().AddAnimationScale(0.2f, 0, 1, kScaleUpClip);
}

PYesNo& PYesNo::SetContentText(std::string text) { return After(contentText->SetText(std::move(text))); }

PYesNo& PYesNo::SetTextSize(int size) { return After(contentText->SetFontSize(size)); }

PYesNo& PYesNo::SetContentTextFont(FontID fontId) { return After(contentText->SetFont(fontId)); }

PYesNo& PYesNo::SetContentTextPosition(float x, float y) { return After(contentText->SetPosition(x, y)); }

PYesNo& PYesNo::SetContainerLayer(int order) { return After(container->OverrideSorting(order)); }

PYesNo& PYesNo::SetYesEvent(Ref<AMScriptableEvent> scriptedEvent) {
  return After(yes->SetScriptedEvent(New<EVENT_YESNO_EXECUTE>(*this, std::move(scriptedEvent))));
}

PYesNo& PYesNo::SetNoEvent(Ref<AMScriptableEvent> scriptedEvent) {
  return After(no->SetScriptedEvent(New<EVENT_YESNO_EXECUTE>(*this, std::move(scriptedEvent))));
}

PYesNo& PYesNo::SetDestroyNo() { return After(no->SetScriptedEvent(New<EVENT_YES_NO_DESTRY>(*this))); }

PYesNo& PYesNo::LockNo() { return After(no->Disable()); }

PYesNo& PYesNo::SetBlueNo() { return After(no->SetIsGray()); }

PYesNo& PYesNo::BindPrefab(Ref<IMBoundable> boundable) {
  boundPrefabs.push_back(std::move(boundable));
  return *this;
}

PYesNo& PYesNo::ClearBoundPrefabs() {
  // The list keeps its entries, so those of an earlier answer are gone by now.
  for (const Ref<IMBoundable>& bound : boundPrefabs) {
    if (bound) bound->Unbind();
  }
  return *this;
}

PYesNo& PYesNo::Show() {
  AMPrefab::Show();
  container->Animations().Play(kScaleUpClip);
  return *this;
}

PYesNo& PYesNo::Destroy() {
  root->Destroy();
  return *this;
}
