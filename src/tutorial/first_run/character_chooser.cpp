/*
 * Lays out a page of three tappable columns with one confirm button that they share. A tap on a
 * column runs `EVENT_CHARACTER_CHOOSE_NEW`, which swaps the lit picture, moves the button there
 * and gives it a command with that starter's id. That command locks the page while it works, and
 * unlocks it if the creation fails. `kStarters`, `characters` and `charactersToChoose` keep the
 * same order, so one index means the same starter in all three.
 */
#include "tutorial/first_run/character_chooser.h"

#include <array>

#include "framework/entities/camera.h"
#include "framework/widgets/bars/loading_circles.h"
#include "items/model/character.h"
#include "tutorial/first_run/create_player_commands.h"

namespace {

// `litPicture` becomes the character's name and through it the key of the column's sprite, while
// `name` only names the view object. The button has its own `confirmX`, as it does not stand
// exactly under the column: -305 against -333 on the left.
struct Starter {
  const char* id;
  const char* name;
  const char* litPicture;
  float x;
  float confirmX;
};

constexpr std::array kStarters{
    Starter{"ch_33", "Tarquell", "Comic_Tarquell_Selected", -333, -305},
    Starter{"ch_32", "Sevrin", "Comic_Sevrin_Selected", 4, 4},
    Starter{"ch_31", "Roskel", "Comic_Roskel_Selected", 325, 305},
};
constexpr int kMiddle = 1;

constexpr float kConfirmY = 123;
constexpr float kConfirmScale = 0.4f;
constexpr const char* kConfirmClip = "nextShoulClick";

}  // namespace

void PCharacterToChoose::RenderPipeline() {
  const std::string& picture = character->getName();
  characterIcon = MFactory::CreateMImage(root, MSpriteCache::Get(picture), picture, 0, 0, 1);
  characterIcon->Disable();
  // A button without a picture, made fully transparent, that takes the taps for the whole column.
  // At 290 wide it stays clear of its neighbours, as the closest columns, at 4 and 325, are 321
  // apart.
  action = MFactory::CreateMButton(root, nullptr, picture + "_Btn", nullptr, 0, 0, 1)->SetSize(290, 2000);
  action->MImage()->SetAlpha(0);
}

PCharacterToChoose& PCharacterToChoose::SetScriptedEvent(Ref<AMScriptableEvent> scriptedEvent) {
  return After(action->AddScriptedEvent(std::move(scriptedEvent)));
}

PCharacterToChoose& PCharacterToChoose::OnSelect() {
  characterIcon->Enable();
  return *this;
}

PCharacterToChoose& PCharacterToChoose::OnDeselect() {
  characterIcon->Disable();
  return *this;
}

PCharacterChooserNew& PCharacterChooserNew::SetSharedData(Ref<PComicPreFight> nameLine) {
  return After(comicPreFight = std::move(nameLine));
}

void PCharacterChooserNew::RenderPipeline() {
  // A taller screen shows more above and below the page: there the taller picture, the same in the middle, runs its
  // panel on below.
  const char* page = MCamera::BelowTheDesign() > 0 ? "Comic_Tutorial_3_Tall" : "Comic_Tutorial_3";
  BG = MFactory::CreateMImage(root, MSpriteCache::Get(page), "comic3", 0, 0, 1);
  RenderStarters();

  const auto button = MSpriteCache::Get("Cards_Button");
  choose = MFactory::CreateMButton(root, button, "choose", nullptr, 4, kConfirmY, kConfirmScale);
  choose->EnableAnimations().Animations().AddPreMadeAnimation("tutorial/nextShoulClick");
  next = MFactory::CreateMText(choose, "Choose", "next", -15, 23, 100);
  // Run directly, in place of a tap, so that a starter is lit and the button has its command from
  // the start. The columns and `choose` must exist by now, because the event uses both.
  New<EVENT_CHARACTER_CHOOSE_NEW>(*this, kMiddle)->Execute();
  choose->Animations().Play(kConfirmClip, WrapMode::Loop);

  // Hung on the confirm button, so the circles move along with it from starter to starter.
  loading = New<PLoadingCircles>(MFactory::NULL_WORLD(choose))->Render().SetName("Loading").Animate();
  loading->SetPosition(216, 17).SetScale(0.75f).Hide();
}

void PCharacterChooserNew::RenderStarters() {
  for (const Starter& starter : kStarters) {
    // Read before the character is added, so the events get 0, 1 and 2, matching `kStarters`.
    const int index = int(characters.size());
    characters.push_back(New<Character>(starter.id, starter.litPicture));
    const auto holder = New<PCharacterToChoose>(MFactory::NULL_WORLD(root)->AddRaycaster());
    holder->SetSharedData(characters.back()).Render().SetName(starter.name).SetPosition(starter.x, -250.6f);
    holder->SetScriptedEvent(New<EVENT_CHARACTER_CHOOSE_NEW>(*this, index));
    charactersToChoose.push_back(holder);
  }
}

PCharacterChooserNew& PCharacterChooserNew::Lock() {
  choose->Disable().MImage()->SetGrayscale();
  choose->Animations().Stop();
  // The clip may be stopped in the middle of a pulse, so the size is put back to 0.4.
  choose->SetScale(kConfirmScale);
  return DisableButtons().StartLoading();
}

// Leaves the selection and the button's command alone, so the same starter can be confirmed again
// at once.
PCharacterChooserNew& PCharacterChooserNew::Unlock() {
  choose->Enable().MImage()->SetGrayscaleOff();
  choose->Animations().Play(kConfirmClip, WrapMode::Loop);
  for (const Ref<PCharacterToChoose>& holder : charactersToChoose) holder->EnablePicking();
  return StopLoading();
}

PCharacterChooserNew& PCharacterChooserNew::StartLoading() { return After(loading->Animate().Show()); }

PCharacterChooserNew& PCharacterChooserNew::StopLoading() { return After(loading->SetDefaultState().Hide()); }

PCharacterChooserNew& PCharacterChooserNew::DisableButtons() {
  for (const Ref<PCharacterToChoose>& holder : charactersToChoose) holder->DisablePicking();
  return *this;
}

void EVENT_CHARACTER_CHOOSE_NEW::ScriptedEvent() {
  PCharacterChooserNew& page = *characterChoose;
  // There is no column at -1, and `at` would throw below. Index 0 stands in, and deselecting a
  // column that is not lit changes nothing.
  if (LAST_CHOSEN == -1) {
    page.choose->MImage()->SetAlpha(255);
    LAST_CHOSEN = 0;
  }
  page.choose->SetPosition(kStarters.at(chosen).confirmX, kConfirmY);
  // The old column goes dark before the new one is lit. The other way round, a tap on the starter
  // already lit would put it out.
  page.charactersToChoose.at(LAST_CHOSEN)->OnDeselect();
  LAST_CHOSEN = chosen;
  page.charactersToChoose.at(chosen)->OnSelect();

  const std::string id = page.characters.at(chosen)->getId();
  page.choose->AddScriptedEvent(New<PIPELINE_CHARACTER_CHOOSE_CONFIRM>(page, page.comicPreFight, id));
}
