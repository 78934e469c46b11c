/*
 * Builds a button whose tap flips a set of sections and then changes its own picture to match.
 * `SetToggable` keeps weak references, and `RenderPipeline` locks them into strong ones for the
 * command.
 */
#include "framework/widgets/buttons/toggle_button.h"

void PToggleButton::RenderPipeline() {
  std::vector<Ref<IMToggable>> sections;
  for (const WeakRef<IMToggable>& toggable : toggables) sections.push_back(toggable.Lock());
  const auto toggle = New<EVENT_TOGGLE_PREFAB>(*this, std::move(sections));
  button = MFactory::CreateMButton(root, MSpriteCache::Get("Collapsed_Buttons"), "circle", toggle, 0, 0, 1);
}

PToggleButton& PToggleButton::SetToggable(const std::vector<Ref<IMToggable>>& sections) {
  toggables.assign(sections.begin(), sections.end());
  return *this;
}

// This is the sprite the button is created with, so a new button shows the "on" picture without
// asking its sections.
PToggleButton& PToggleButton::ToggleOn() {
  return After(button->MImage()->SetSprite(MSpriteCache::Get("Collapsed_Buttons")));
}

PToggleButton& PToggleButton::ToggleOff() {
  return After(button->MImage()->SetSprite(MSpriteCache::Get("Expanded_Buttons")));
}

PToggleButton& PToggleButton::RemoveMaterials() { return After(button->MImage()->RemoveMaterial()); }

void EVENT_TOGGLE_PREFAB::ScriptedEvent() {
  // With a first section on and a second off, the tap swaps them, and the picture ends as
  // "Collapsed_Buttons" because the second is handled last.
  for (const Ref<IMToggable>& section : toggableSection) {
    if (section->IsOn()) {
      section->OnToggleOff();
      if (toggleButton) toggleButton->ToggleOff();
    } else {
      section->OnToggleOn();
      if (toggleButton) toggleButton->ToggleOn();
    }
  }
}
