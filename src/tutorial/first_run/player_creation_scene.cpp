/*
 * Builds every panel of the creation scene at once and plays the numbered clips that lead from one
 * to the next. SetupRoot must come first, as all panels and clips hang from the root, and
 * SetSharedData before the scene is composed. Compose then makes the panels, loads the clips and
 * hands both comics' panels and the name panel to PIPELINE_PLAYER_CREATION_START, which drives the
 * scene from there.
 */
#include "tutorial/first_run/player_creation_scene.h"

#include <fmt/format.h>

#include "framework/widgets/popups/blocker.h"
#include "progression/model/comic.h"
#include "progression/views/comic_view.h"
#include "social/identity/country_chooser.h"
#include "social/identity/username_chooser.h"
#include "social/identity/username_commands.h"
#include "tutorial/first_run/character_chooser.h"
#include "tutorial/first_run/comic_pre_fight.h"
#include "tutorial/first_run/start_commands.h"

namespace {

// Clips count from 1, so 5 loads playerCreation1 to playerCreation5. A PlayTransition6 would need
// this raised, or its clip would never be added to the root.
constexpr int kTransitions = 5;

// Loading and playing share this name, so the two cannot drift apart: 4 gives "playerCreation4",
// with "tutorial/" put in front only to load it.
std::string TransitionClip(int number) { return fmt::format("playerCreation{}", number); }

}  // namespace

SPlayerCreationNew& SPlayerCreationNew::SetupRoot() {
  root = MFactory::NULL_EMPTY(nullptr)->SetName(name);
  return *this;
}

SPlayerCreationNew& SPlayerCreationNew::SetSharedData(bool exists, bool logged, std::string proposedName) {
  playerExists = exists;
  playerLogged = logged;
  username = std::move(proposedName);
  return *this;
}

void SPlayerCreationNew::Compose() {
  ComposePanels();
  MAnimations& clips = root->EnableAnimations().Animations();
  for (int number = 1; number <= kTransitions; ++number)
    clips.AddPreMadeAnimation("tutorial/" + TransitionClip(number));
  // No clip may start with the scene, as the first one already leads away from the name.
  clips.PlayAutomatically(false);

  // Last, because the panels are null before ComposePanels, and a returning player's pipeline
  // plays transition 3 straight away, which needs the clips.
  New<PIPELINE_PLAYER_CREATION_START>(Comic, UsernameChosen, ComicPreFight, playerExists, playerLogged, username)
      ->Execute();
}

// The order matters: the name's event takes the country panel and the fade, and the character
// chooser takes the pre-fight panel, so those must exist first.
void SPlayerCreationNew::ComposePanels() {
  Comic = New<PComic>(MFactory::NULL_WORLD(root))->SetSharedData(Comics::GetTutorialComic(1));
  Comic->Render().ManualNext().SetName("Comic");

  BlockerFade = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("BlockerFade");
  BlockerFade->SetDarkness(0).SetLayer(2).Hide();

  CountryChoose = New<PCountryChooseNew>(MFactory::NULL_WORLD(root))->Render().SetName("CountryChoose").Hide();

  // Above the comic's blockers.
  UsernameChosen = New<PUsernameChooseNew>(MFactory::NULL_WORLD(root)->OverrideSorting(26))->Render();
  UsernameChosen->SetName("UsernameChoose").HideImage().SetPosition(350, 254).Hide();
  UsernameChosen->SetScriptedEvent(New<PIPELINE_USERNAME_CHOOSE>(UsernameChosen, CountryChoose, BlockerFade));

  ComicPreFight = New<PComicPreFight>(MFactory::NULL_WORLD(root)->OverrideSorting(1));
  ComicPreFight->Render().SetName("ComicPreFight").Hide();

  CharacterChooser = New<PCharacterChooserNew>(MFactory::NULL_WORLD(root)->AddRaycaster());
  CharacterChooser->SetSharedData(ComicPreFight).Render().SetName("CharacterChoose").SetPosition(1081, 0).Hide();
}

void SPlayerCreationNew::PlayTransition1() { PlayTransition(1); }

void SPlayerCreationNew::PlayTransition2() { PlayTransition(2); }

void SPlayerCreationNew::PlayTransition3() { PlayTransition(3); }

void SPlayerCreationNew::PlayTransition4() { PlayTransition(4); }

void SPlayerCreationNew::PlayTransition5() {
  // Lifts the fade from layer 2, where ComposePanels put it, before the clip runs. Nothing here
  // lowers it again.
  BlockerFade->SetLayer(15);
  PlayTransition(5);
}

void SPlayerCreationNew::PlayTransition(int number) { root->Animations().Play(TransitionClip(number)); }

void SPlayerCreationNew::HideUsername() { UsernameChosen->Hide(); }
