/*
 * Show and Hide play two clips that AddMoveAnimations has to add first. Both names are worked out
 * from the root's name at each call, so that name must not change in between.
 */
#include "framework/widgets/texts/text_with_anim.h"

void PTextWithAnim::RenderPipeline() { mText = MFactory::CreateMText(root, "", "text", -650, 370, 70); }

PTextWithAnim& PTextWithAnim::SetText(std::string text) { return After(mText->SetText(std::move(text))); }

PTextWithAnim& PTextWithAnim::SetFont(FontID font, int fontSize) {
  return After(mText->SetFont(font).SetFontSize(fontSize));
}

PTextWithAnim& PTextWithAnim::OverrideSorting(int sortingLayer) { return SetLayer(sortingLayer); }

PTextWithAnim& PTextWithAnim::AddMoveAnimations(float speed, float startPos, float endPos) {
  mText->EnableAnimations().Animations().AddAnimationMoveX(speed, startPos, endPos, ShowClip());
  // The same slide with its ends swapped: given -900 and 100, hiding runs from 100 to -900.
  mText->Animations().AddAnimationMoveX(speed, endPos, startPos, HideClip());
  return *this;
}

PTextWithAnim& PTextWithAnim::Show() { return After(mText->Animations().Play(ShowClip())); }

PTextWithAnim& PTextWithAnim::Hide() { return After(mText->Animations().Play(HideClip())); }

PTextWithAnim& PTextWithAnim::Destroy() {
  root->Destroy();
  return *this;
}
