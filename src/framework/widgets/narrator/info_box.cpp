/*
 * Builds a speech box from a tappable frame that holds a title, a body and an "ok", and moves it
 * with named clips. The clip that opens and closes the box sits on the root, while the "ok" has
 * its own. The frame takes the taps, so locking it locks the whole box.
 */
#include "framework/widgets/narrator/info_box.h"

namespace {

constexpr Color kYellow{255, 255, 0, 255};

}  // namespace

void PInfoBoxNew::RenderPipeline() {
  frame = MFactory::CreateMButton(root, MSpriteCache::Get("Text_Box_Bubble"), "frame", nullptr, 0, -31, 0);
  title = MFactory::CreateMText(frame, "", "title", 0, 155, 68)->SetColor(kYellow);
  content = MFactory::CreateMText(frame, "", "text", 0, 20, 65);
  ok = MFactory::CreateMText(frame, "ok", "ok", 432, -75, 70)->SetColor(kYellow);

  root->EnableAnimations().Animations().AddPreMadeAnimation("infoBox/infoBoxAppear");
  // It must not play by itself, since `AnimateOk` decides when. A clip is loaded by its path but
  // played by the last part, "infoBoxOkShow".
  ok->EnableAnimations().Animations().AddPreMadeAnimation("tutorial/infoBoxOkShow").PlayAutomatically(false);
  ok->Disable();
}

PInfoBoxNew& PInfoBoxNew::SetTitle(std::string text, int fontSize) {
  return After(title->SetText(std::move(text)).SetFontSize(fontSize));
}

PInfoBoxNew& PInfoBoxNew::SetContent(std::string text, int fontSize) {
  return After(content->SetText(std::move(text)).SetFontSize(fontSize));
}

PInfoBoxNew& PInfoBoxNew::SetTextLineSpacing(float lineSpacing) { return After(content->SetLineSpacing(lineSpacing)); }

PInfoBoxNew& PInfoBoxNew::SetTextPosition(float posX, float posY) { return After(content->SetPosition(posX, posY)); }

PInfoBoxNew& PInfoBoxNew::PlayAnimation(const std::string& animationName) {
  // Only the root's clips are meant here, not the one on the "ok".
  return After(root->Animations().Play(animationName));
}

PInfoBoxNew& PInfoBoxNew::ReverseAnimation(const std::string& animationName) {
  return After(root->Animations().Reverse(animationName));
}

PInfoBoxNew& PInfoBoxNew::AnimateOk() {
  ok->Enable();
  ok->Animations().Play("infoBoxOkShow");
  return *this;
}

PInfoBoxNew& PInfoBoxNew::SetTutorialEvent(Ref<IMTutorialResolver> resolver) {
  // The command calls the resolver without a check, so it must not be null.
  return After(frame->AddScriptedEvent(New<EVENT_TUTORIAL_CAN_CONTINUE>(std::move(resolver))));
}

PInfoBoxNew& PInfoBoxNew::Lock() { return After(frame->Disable()); }

PInfoBoxNew& PInfoBoxNew::Unlock() { return After(frame->Enable()); }
