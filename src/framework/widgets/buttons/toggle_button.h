// The button that collapses and expands sections, and its command.
#pragma once

#include <vector>

#include "framework/view_kit.h"

class PToggleButton final : public AMPrefab<PToggleButton> {
 public:
  using AMPrefab::AMPrefab;

  /// The sections that a tap flips. It counts only before `Render`.
  PToggleButton& SetToggable(const std::vector<Ref<IMToggable>>& sections);
  /// These only change its picture.
  PToggleButton& ToggleOn();
  PToggleButton& ToggleOff();
  PToggleButton& RemoveMaterials();

 private:
  void RenderPipeline() override;

  Ref<MButton> button;
  /// Weak, as a section holds its button.
  std::vector<WeakRef<IMToggable>> toggables;
};

/// Flips each section on its own. The button, if there is one, shows the state of the last.
class EVENT_TOGGLE_PREFAB final : public AMScriptableEvent {
 public:
  EVENT_TOGGLE_PREFAB(Ref<PToggleButton> toggleButton, std::vector<Ref<IMToggable>> toggableSection)
      : toggleButton(std::move(toggleButton)), toggableSection(std::move(toggableSection)) {}

 private:
  void ScriptedEvent() override;

  Ref<PToggleButton> toggleButton;
  std::vector<Ref<IMToggable>> toggableSection;
};
