// The part of `PFightUI` that keeps the narrator's boxes.
#include "fight/engine/bout/fight_camera.h"
#include "fight/presentation/hud/fight_ui.h"
#include "fight/presentation/info_boxes/fight_info_box.h"
#include "framework/entities/canvas.h"

namespace {

// Given to a box only at the moment when `PrepareInfoBox` or `MoveInNarator` makes it.
constexpr Vec2 kLessonBoxPosition{-14, 39};

}  // namespace

// The result lets a caller set up a new box once and leave an existing one alone. The first call
// makes the box and returns true, a second returns false, and after `DestroyInfoBox` it is true
// again.
bool PFightUI::EnsureInfoBox() {
  if (infoBox) return false;
  infoBox = New<PInfoBox>(PInfoBox::CreateRoot(root))->Render().SetInfoTitle("GOOD JOB!").PrepareBlock();
  return true;
}

bool PFightUI::EnsureDistanceBox() {
  if (infoBoxDistance) return false;
  infoBoxDistance = New<PInfoBoxDistance>(PInfoBox::CreateRoot(root, "ditanceBox"))->Render().SetPosition(0, 70);
  return true;
}

PFightUI& PFightUI::ShowInfoBox() {
  EnsureInfoBox();
  return After(infoBox->PlayScaleAnimation());
}

PFightUI& PFightUI::PrepareInfoBox(std::string titleText, std::string infoText, int fontSize, float posX, float posY,
                                   int titleFontSize, float lineSpacing) {
  // A box that is already there keeps its place, so only its texts and their layout change.
  if (EnsureInfoBox()) infoBox->SetPosition(kLessonBoxPosition);
  infoBox->SetInfoTitle(std::move(titleText)).SetTitleFontSize(titleFontSize);
  infoBox->SetInfoText(std::move(infoText)).SetTextFont(fontSize).SetTextLineSpacing(lineSpacing);
  return After(infoBox->SetTextPosition(posX, posY));
}

PFightUI& PFightUI::MoveInNarator() {
  // Binding to the camera is part of setting up a new box, so `InitializeCamera` must have been
  // called by then.
  if (EnsureInfoBox()) infoBox->SetPosition(kLessonBoxPosition).BindSenseiToCamera(*fightCamera);
  return After(infoBox->MoveInNarator());
}

PFightUI& PFightUI::SetBrenwick() {
  EnsureInfoBox();
  return After(infoBox->SetBrenwick());
}

PFightUI& PFightUI::CreateDistanceBox() {
  EnsureDistanceBox();
  return After(infoBoxDistance->PlayScaleAnimation());
}

PFightUI& PFightUI::MoveInNaratorDistance() {
  // The new box already has its position from `EnsureDistanceBox`, so only the camera is left to
  // bind.
  if (EnsureDistanceBox()) infoBoxDistance->BindSenseiToCamera(*fightCamera);
  return After(infoBoxDistance->MoveInNaratorLeft());
}

// This and the four below do nothing while there is no box, which it may well not have yet.
PFightUI& PFightUI::ChangeInfoBoxParent(const Ref<MEntity>& parent) {
  if (infoBox) infoBox->OverrideRoot(parent);
  return *this;
}

PFightUI& PFightUI::SetSensei() {
  if (infoBox) infoBox->SetNormal();
  return *this;
}

PFightUI& PFightUI::HideInfoBox() {
  if (infoBox) infoBox->Clear();
  return *this;
}

PFightUI& PFightUI::RemoveInfoBox() {
  if (infoBox) infoBox->RemoveTextAndNarator();
  return *this;
}

PFightUI& PFightUI::DestroyInfoBox() {
  if (infoBox) infoBox->Destroy();
  // Without this, `EnsureInfoBox` would take the destroyed box for a usable one and never make
  // another.
  infoBox = nullptr;
  return *this;
}

void PFightUI::DestroyDistanceBox() {
  if (infoBoxDistance) infoBoxDistance->Destroy();
}
