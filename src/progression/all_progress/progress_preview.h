// The map of the player's way through all belts.
#pragma once

#include <vector>

#include "framework/view_kit.h"

class Ability;
class Character;
class PAllProgressPreviewLevel;
class Skin;
class TournamentsInfo;
template <class T>
class SetSections;
template <class T>
class SetSectionsBar;

/// A list with a level for each belt, the white one at the bottom. Its root must be a canvas.
class PAllProgressPreview final : public AMPrefab<PAllProgressPreview> {
 public:
  using AMPrefab::AMPrefab;

  PAllProgressPreview& SetSharedData(Ref<TournamentsInfo> newTournaments, Ref<SetSections<Character>> newCharacters,
                                     Ref<SetSections<Skin>> newSkins, Ref<SetSectionsBar<Ability>> newAbilities);
  /// Binds each level again and recounts its items.
  PAllProgressPreview& Update();
  PAllProgressPreview& SetCloseEvent(Ref<AMScriptableEvent> command);

  /// Where the list shows a belt in the middle of the screen, and where it shows the belt before that.
  float ScrollValueOf(const std::string& belt) const;
  float ScrollValueBefore(const std::string& belt) const;
  PAllProgressPreview& ScrollTo(float value);
  /// The move is kept under the name of the player's belt, so each belt has only the one.
  PAllProgressPreview& AnimateScrollTo(float from, float to);

  /// The steps of the tour after the first fight, in their order.
  PAllProgressPreview& AnimateAfterTutorial();
  PAllProgressPreview& EnableAllAfterTutorial();
  PAllProgressPreview& FadeOut();
  PAllProgressPreview& RestoreToDefaultAfterTut();

 private:
  void RenderPipeline() override;
  void RenderLevels();
  float HeightAboveTable() const;
  void Bind(PAllProgressPreviewLevel& level, int index, int medals) const;
  PAllProgressPreview& PlayOnRoot(const std::string& path, const std::string& clip);

  Ref<MImage> bg;
  Ref<MScrollView> scrollView;
  /// The highest belt comes first.
  std::vector<Ref<PAllProgressPreviewLevel>> levels;
  Ref<MButton> close;
  Ref<MText> closeTxt;

  Ref<TournamentsInfo> tournaments;
  Ref<SetSections<Character>> characters;
  Ref<SetSections<Skin>> skins;
  Ref<SetSectionsBar<Ability>> abilities;
};
