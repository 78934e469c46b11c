// The scene in which a newcomer becomes a player.
#pragma once

#include <string>

#include "framework/views/scene.h"

class PBlocker;
class PCharacterChooserNew;
class PComic;
class PComicPreFight;
class PCountryChooseNew;
class PUsernameChooseNew;

/// It holds all its panels at once, and the clips of its root lead from one to the next: they, not the code, show and
/// hide the panels. It lives until the first fight is won.
class SPlayerCreationNew final : public AMScene<SPlayerCreationNew> {
 public:
  using AMScene::AMScene;

  SPlayerCreationNew& SetupRoot() override;
  /// For a player who exists and is logged in, the scene goes straight to the last comic.
  SPlayerCreationNew& SetSharedData(bool exists, bool logged, std::string proposedName);

  /// From the name to the country, on to the starter, on to the last comic, and out to the fight.
  void PlayTransition1();
  void PlayTransition2();
  void PlayTransition3();
  void PlayTransition4();
  /// Darkens all that the scene shows.
  void PlayTransition5();
  void HideUsername();

  /// The opening comic, and later the last one before the fight.
  Ref<PComic> Comic;
  Ref<PBlocker> BlockerFade;
  Ref<PUsernameChooseNew> UsernameChosen;
  Ref<PCountryChooseNew> CountryChoose;
  Ref<PCharacterChooserNew> CharacterChooser;
  Ref<PComicPreFight> ComicPreFight;
  /// Set when the first fight is shown.
  bool PLAYER_CREATION_DONE = false;

 private:
  void Compose() override;
  void ComposePanels();
  void PlayTransition(int number);

  bool playerExists = false;
  bool playerLogged = false;
  std::string username;
};
