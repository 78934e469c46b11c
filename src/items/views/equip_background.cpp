#include "items/views/equip_background.h"

#include <string>

#include "customization/customization_scene.h"
#include "customization/views/card_options.h"
#include "framework/effects/animations.h"
#include "framework/entities/camera.h"
#include "framework/events/coroutine.h"
#include "framework/view_kit.h"
#include "framework/widgets/popups/blocker.h"
#include "items/commands/ability_equip_commands.h"
#include "items/model/ability.h"
#include "items/views/ability_view.h"

namespace {

constexpr int kCardOrder = 6;
constexpr const char* kBegin = "abSwapBegin";
constexpr const char* kBeginFromActive = "abSwapBeginFromActive";
constexpr int kRows = 4;
/// Where the card waits to be placed: over the tab bar, so that it lies neither on an open list nor on the slots.
constexpr float kWaitY = -215;

}  // namespace

PEquipBackground& PEquipBackground::SetSharedData(Ref<Ability> value) { return After(ability = std::move(value)); }

void PEquipBackground::RenderPipeline() {
  const Ref<MCanvas> cardCanvas = MFactory::NULL_WORLD(root)->OverrideSorting(kCardOrder);
  cardCanvas->SetName("swapCard");
  // The clips move the card within its canvas.
  pAbility = New<PAbility>(MFactory::NULL_WORLD(cardCanvas))->SetSharedData(New<Ability>()).Render();
  pAbility->SetName("AbilityToSwap");
  Hide();

  MAnimations& clips = root->EnableAnimations().Animations();
  clips.AddPreMadeAnimation(std::string("ability/") + kBegin)
      .AddPreMadeAnimation(std::string("ability/") + kBeginFromActive);
  for (int row = 0; row < kRows; ++row) {
    clips.AddPreMadeAnimation(fmt::format("ability/abSwap{}", row));
    clips.AddPreMadeAnimation(fmt::format("ability/abSwap{}FromActive", row));
  }
  clips.PlayAutomatically(false);

  blocker = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("Blocker").SetDarkness(0);
  blocker->SetScriptedEvent(New<EVENT_ABILITY_EQUIP_CANCEL>(*this, blocker));
  blocker->Hide();
  if (SCustomization::HasInstance() && SCustomization::Instance().PCBOptions) {
    SCustomization::Instance().PCBOptions->TrackIfPressed(true);
  }
}

void PEquipBackground::Begin(const char* clip) {
  // The last flight left the card on a slot, and the opening clips key no place.
  pAbility->SetPosition(0, kWaitY);
  root->Animations().Play(clip);
  blocker->Show().Enable();
  pAbility->SetSharedData(ability).ShowAdditionalData(true);
  pAbility->RenderAdditionalData();
  pAbility->Update();
  Show();
}

PEquipBackground& PEquipBackground::AnimateWithChoice() {
  Begin(kBegin);
  choosing = true;
  // Held here rather than by the strip, so that a cancel can drop it.
  pendingSwipeOff.Stop();
  pendingSwipeOff = MCoroutine::Instance().iStart(iSwipeOffWhileChoosing());
  return *this;
}

PEquipBackground& PEquipBackground::AnimateAutoEquip() {
  EndChoice();
  Begin(kBeginFromActive);
  return *this;
}

Routine PEquipBackground::iSwipeOffWhileChoosing() {
  co_await WaitSeconds(kSwipeOffDelay);
  if (choosing && IsActive()) MCamera::Main()->DisableSwipe(/*toZero=*/false);
}

PEquipBackground& PEquipBackground::SwapNormal(int row) {
  return After(root->Animations().Play(fmt::format("abSwap{}", row)));
}

PEquipBackground& PEquipBackground::SwapFromActive(int row) {
  return After(root->Animations().Play(fmt::format("abSwap{}FromActive", row)));
}

void PEquipBackground::EndChoice() {
  choosing = false;
  pendingSwipeOff.Stop();
}

PEquipBackground& PEquipBackground::DisableBlock() {
  EndChoice();
  return After(blocker->Disable());
}

PEquipBackground& PEquipBackground::Cancel() {
  EndChoice();
  root->Animations().Reverse(kBegin);
  return After(blocker->Hide());
}
