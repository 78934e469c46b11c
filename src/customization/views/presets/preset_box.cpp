/*
 * Shows a preset's character card and a row of ability cards over a darkened blocker. The preset
 * must be set before rendering, which looks up the player's own copies of the character and
 * abilities and makes one card for each ability id. Update looks them up again and refreshes the
 * existing cards. The blocker and the X button both raise a close event for this popup.
 */
#include "customization/views/presets/preset_box.h"

#include "customization/model/presets.h"
#include "domain/domain_cache.h"
#include "framework/widgets/popups/blocker.h"
#include "framework/widgets/popups/popup_commands.h"
#include "items/model/characters.h"
#include "items/model/my_abilities.h"
#include "items/views/ability_view.h"
#include "items/views/item_card_view.h"

namespace {

constexpr int kDarkness = 180;
// Cards run from left to right, 214 apart: four of them stand at x -319, -105, 109 and 323, with y
// -118, -94, -94 and -118.
constexpr float kFirstAbilityX = -319;
constexpr float kAbilitySpacing = 214;

/// The middle two cards stand a little higher.
float AbilityY(int i) { return i == 1 || i == 2 ? -94 : -118; }

}  // namespace

PPresetBox& PPresetBox::SetSharedData(Ref<Preset> sharedData) { return After(preset = std::move(sharedData)); }

void PPresetBox::RenderPipeline() {
  blocker = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetDarkness(kDarkness);
  blocker->SetScriptedEvent(New<EVENT_POPUP_CLOSE>(*this));
  background = MFactory::CreateMImage(root, MSpriteCache::Get("Default_Sprite"), "container", 0, 0, 0, 1);

  const Ref<Character> owned = MDomainCache::myCharacters->find(preset->getCharacter());
  character = New<PItemCard>(MFactory::NULL_WORLD(background))->SetSharedData(owned).Render().SetName("Character");
  character->SetPosition(0, 140).SetScale(0.85f);

  const std::vector<std::string>& ids = preset->getAbilities();
  for (int i = 0; i < int(ids.size()); ++i) {
    const Ref<Ability> copy = MDomainCache::myAbilities->findAbility(ids[i]);
    const Ref<PAbility> card = New<PAbility>(MFactory::NULL_WORLD(background))->SetSharedData(copy).Render();
    card->SetPosition(kFirstAbilityX + kAbilitySpacing * float(i), AbilityY(i)).SetScale(0.8f);
    abilities.push_back(card);
  }

  // The button gets a canvas with its own raycaster, through which it receives taps.
  const Ref<MCanvas> closeCanvas = MFactory::NULL_WORLD(background)->AddRaycaster();
  closeCanvas->SetName("close");
  close = MFactory::CreateMButton(closeCanvas, MSpriteCache::Get("Close"), "X", New<EVENT_POPUP_CLOSE>(*this), 394, 247,
                                  -0.4f);
}

void PPresetBox::Update() {
  // The preset's character must be an owned one, as its icon is read from the result.
  const Ref<Character> owned = MDomainCache::myCharacters->find(preset->getCharacter());
  character->SetIcon(owned->getIcon());
  const std::vector<std::string>& ids = preset->getAbilities();
  // Cards are made only while rendering, so the loop stops at the shorter list: with four ids and
  // three cards, the fourth id is passed over.
  for (int i = 0; i < int(ids.size()) && i < int(abilities.size()); ++i) {
    abilities[i]->SetSharedData(MDomainCache::myAbilities->findAbility(ids[i])).Update();
  }
}

PPresetBox& PPresetBox::Close() {
  // Only hides the popup; its views and its preset are kept.
  root->Disable();
  return *this;
}
