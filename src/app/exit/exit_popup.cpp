/*
 * Builds the quit question as a tree: the animated root holds the blocker and the frame, and the
 * frame holds the texts and both answers. Yes issues the quit command; No and the blocker share
 * one close command, so declining and tapping outside take the same path.
 */
#include "app/exit/exit_popup.h"

#include "app/exit/exit_commands.h"
#include "framework/widgets/buttons/button_bloop.h"
#include "framework/widgets/popups/blocker.h"
#include "framework/widgets/popups/popup_commands.h"

namespace {

// Both answers sit at the same height, and the caller sets only the side: -145 for Yes, 146.5 for
// No.
Ref<PButtonBloop> MakeAnswer(const Ref<MEntity>& frame, const char* label, float x, Ref<AMScriptableEvent> command) {
  const Ref<PButtonBloop> button = New<PButtonBloop>(MFactory::NULL_WORLD(frame))->Render().SetName(label);
  return button->SetTextProperties(label, 0, 20, 120).SetScriptedEvent(std::move(command)).SetPosition(x, -235);
}

}  // namespace

void PExitNew::RenderPipeline() {
  const auto close = New<EVENT_POPUP_CLOSE>(*this);
  // Without a raycaster of its own, a tap on the frame would fall through to the blocker.
  rootAnimation = MFactory::NULL_WORLD(root)->AddRaycaster().SetName("RootAnimation");
  blocker = New<PBlocker>(MFactory::NULL_WORLD(rootAnimation))->Render().SetName("blocker").SetScriptedEvent(close);

  frame = MFactory::CreateMImage(rootAnimation, MSpriteCache::Get("Popup_Stone_Small_2"), "frame", 0, -120, 1.1f);
  frame->BlockInput().EnableAnimations().Animations().AddPreMadeAnimation("shop/cardsFlyToBar").PlayAutomatically(true);
  title = MFactory::CreateMText(frame, "Warning!", "title", 0, 258, 50)->SetColor(255, 255, 0, 255);
  content = MFactory::CreateMText(frame, "Are you sure you want to <color=#ff0000>quit?</color>", "content", 0, 0, 60);
  yes = MakeAnswer(frame, "Yes", -145, New<EVENT_APPLICATION_QUIT>());
  no = MakeAnswer(frame, "No", 146.5f, close);

  // Animate plays this animation by the last part of its path, so the two must change together.
  rootAnimation->EnableAnimations().Animations().AddPreMadeAnimation("itemInfo/itemInfoShow").PlayAutomatically(true);
}
