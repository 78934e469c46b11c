/*
 * Draws the row of four chest queues, each a button with its chest, a count and a look that tells
 * whether anything waits there. The row looks each queue up by slot number, passes it to its slot
 * view and then renders or updates that view. Each redraw also binds the tap command anew and may
 * start the chest tutorial. A separate small view draws a greyed chest with a zero count.
 */
#include "chests/views/chest_slots.h"

#include "chests/commands/unlock_commands.h"
#include "chests/model/chest.h"
#include "chests/model/my_chests.h"
#include "framework/effects/spine_ui.h"
#include "tutorial/guide/chest_commands.h"

namespace {

constexpr int kSlotCount = 4;
constexpr int kEmptyAlpha = 100;

struct SlotPlace {
  const char* name;
  float x;
};
// The index is the slot number: it also picks the queue's id and the member in kSlots, so this
// order cannot change alone.
constexpr std::array<SlotPlace, kSlotCount> kSlotPlaces{
    {{"SilverSlot", -391}, {"GoldSlot", -131}, {"EpicSlot", 131}, {"LegendarySlot", 391}}};

// A missing queue and an empty one count alike, so callers need no null check of their own.
bool HoldsChests(const Ref<SlotChest>& queue) { return queue && queue->size() > 0; }

}  // namespace

// The render data is fetched once, for the first index given, so a view must stay with its slot.
// It lets the chest be drawn even while the queue is empty.
PChestSlot& PChestSlot::SetSharedData(Ref<SlotChest> value, int index) {
  slotChest = std::move(value);
  slot = index;
  if (!renderChest) renderChest = SlotChest::getRenderData(slot);
  return *this;
}

void PChestSlot::RenderPipeline() {
  bg = MFactory::CreateMButton(root, MSpriteCache::Get("Chest_Bg_Glass"), "bgGlass", nullptr, 0, 0, 1)
           ->EnableBloopAndTrackHolding("cardOnSelect");
  const Vec3 place = renderChest->getMainMenuTransform();
  const std::string type = renderChest->getType();
  chestSpine = MFactory::CreateMSpineUI(bg, MSpineCache::Get(renderChest->getSkData()), "01_entrance", type + "_chest",
                                        false, type, place.x, place.y, place.z);
  countOf = MFactory::CreateMText(bg, "x" + std::to_string(HoldsChests(slotChest) ? slotChest->size() : 0), "countOf",
                                  -306, -97, 50)
                ->SetAlignment(Anchor::MiddleRight);
  ShowState();
}

void PChestSlot::Update() {
  countOf->SetText("x" + std::to_string(HoldsChests(slotChest) ? slotChest->size() : 0));
  ShowState();
}

// Both branches set picture, alpha and count in full, so a slot can fill and empty again with
// nothing left over.
void PChestSlot::ShowState() {
  if (HoldsChests(slotChest)) {
    bg->MImage()->SetSprite(MSpriteCache::Get("Chest_Bg_Active"));
    chestSpine->SetAlpha(255);
    countOf->Enable();
  } else {
    bg->MImage()->SetSprite(MSpriteCache::Get("Chest_Bg_Glass"));
    chestSpine->SetAlpha(kEmptyAlpha);
    countOf->Disable();
  }
  // A fresh command on every redraw, so that a tap opens the queue's first chest as it is now.
  bg->AddScriptedEvent(New<EVENT_CHEST_BEGIN>(*this, FirstChest(), slot));
  // Starts without a tap, once the tap command is in place, and again on each redraw while the
  // queue reports a tutorial.
  if (HoldsChests(slotChest) && slotChest->hasTutorial()) New<EVENT_TUTORIAL_CHEST>(*this, FirstChest())->Execute();
}

// Null for an empty slot; its tap command is made all the same, with no chest.
Ref<Chest> PChestSlot::FirstChest() const { return HoldsChests(slotChest) ? slotChest->getFirst() : nullptr; }

PChestSlot& PChestSlot::AddScriptedEvent(Ref<AMScriptableEvent> scriptedEvent) {
  return After(bg->AddScriptedEvent(std::move(scriptedEvent)));
}

PChestSlot& PChestSlot::OverrideSlotLayer(int layer) { return After(RootCanvas()->OverrideSorting(layer)); }

PChestSlot& PChestSlot::DisableOverride() { return After(RootCanvas()->DisableOverride()); }

PActiveChests& PActiveChests::SetSharedData(Ref<MyChests> chests) {
  myChests = std::move(chests);
  return *this;
}

Ref<SlotChest> PActiveChests::QueueAt(int index) const {
  // Looked up by id rather than place: a queue that the server left out shows as empty and moves none of the others.
  return myChests ? myChests->find(std::to_string(index)) : nullptr;
}

void PActiveChests::RenderPipeline() {
  for (int i = 0; i < kSlotCount; ++i) {
    Ref<PChestSlot>& slot = this->*kSlots[i];
    slot = New<PChestSlot>(MFactory::NULL_WORLD(root)->AddRaycaster());
    slot->SetSharedData(QueueAt(i), i).Render().SetName(kSlotPlaces[i].name).SetPosition(kSlotPlaces[i].x, 0);
  }
}

// Call after RenderPipeline, which creates the slots. Each queue is looked up again, as
// SetSharedData may have brought a new set.
void PActiveChests::Update() {
  for (int i = 0; i < kSlotCount; ++i) Slot(i)->SetSharedData(QueueAt(i), i).Update();
}

PChestEmptySlot& PChestEmptySlot::SetSharedData(Ref<SlotChest> value) {
  chest = std::move(value);
  return *this;
}

void PChestEmptySlot::RenderPipeline() {
  chestImg = MFactory::CreateMImage(root, MSpriteCache::Get(chest->getImg()), "emptySlotImg", 0, 0, 0.73f)
                 ->SetColor(109, 109, 109, 109);
  zeroCount = MFactory::CreateMText(root, "x0", "emptySlotTxt", -297, -97, 50)
                  ->SetAlignment(Anchor::MiddleRight)
                  .SetColor(Color{109, 109, 109, 109}, 109);
}
