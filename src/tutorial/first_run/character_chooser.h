// The page on which a newcomer picks one of the three starters.
#pragma once

#include <vector>

#include "framework/view_kit.h"

class Character;
class PComicPreFight;
class PLoadingCircles;

/// One starter's column. The page's own picture shows it dimmed, and this lays the lit one over that.
class PCharacterToChoose final : public AMPrefab<PCharacterToChoose> {
 public:
  using AMPrefab::AMPrefab;

  /// The character's name is that of the lit picture.
  PCharacterToChoose& SetSharedData(Ref<Character> starter) { return After(character = std::move(starter)); }
  PCharacterToChoose& SetScriptedEvent(Ref<AMScriptableEvent> scriptedEvent);
  PCharacterToChoose& OnSelect();
  PCharacterToChoose& OnDeselect();
  PCharacterToChoose& DisablePicking() { return After(action->Disable()); }
  PCharacterToChoose& EnablePicking() { return After(action->Enable()); }

 private:
  void RenderPipeline() override;

  Ref<Character> character;
  Ref<MImage> characterIcon;
  Ref<MButton> action;
};

/// The middle starter is selected at first. The root must be a canvas with a raycaster.
class PCharacterChooserNew final : public AMPrefab<PCharacterChooserNew> {
 public:
  using AMPrefab::AMPrefab;

  /// It is handed on to the comic that follows.
  PCharacterChooserNew& SetSharedData(Ref<PComicPreFight> nameLine);

  /// While the player is created, nothing on the page takes a tap. When that fails, it all does again.
  PCharacterChooserNew& Lock();
  PCharacterChooserNew& Unlock();
  PCharacterChooserNew& StartLoading();
  PCharacterChooserNew& StopLoading();
  PCharacterChooserNew& DisableButtons();

 private:
  friend class EVENT_CHARACTER_CHOOSE_NEW;

  void RenderPipeline() override;
  void RenderStarters();

  Ref<MImage> BG;
  std::vector<Ref<PCharacterToChoose>> charactersToChoose;
  std::vector<Ref<Character>> characters;
  Ref<MButton> choose;
  Ref<MText> next;
  Ref<PLoadingCircles> loading;
  Ref<PComicPreFight> comicPreFight;
};

/// Lights a starter, and moves the confirm button to it.
class EVENT_CHARACTER_CHOOSE_NEW final : public AMScriptableEvent {
 public:
  /// The index of the lit starter; -1 before the first.
  static inline int LAST_CHOSEN = -1;

  EVENT_CHARACTER_CHOOSE_NEW(Ref<PCharacterChooserNew> characterChoose, int chosen)
      : characterChoose(std::move(characterChoose)), chosen(chosen) {}

 private:
  void ScriptedEvent() override;

  Ref<PCharacterChooserNew> characterChoose;
  int chosen;
};
