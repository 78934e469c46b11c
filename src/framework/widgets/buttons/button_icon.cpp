/*
 * Builds the yellow action buttons in layers: the base makes the button, the next layer adds a
 * label, and each final class puts in its own picture. Button, icon and label are siblings under
 * the root, so a change to the button's scale or alpha doesn't reach the others, while the scale
 * clip on the root takes them all along. The parts exist only once `RenderPipeline` has run, so
 * setters come after rendering. `EnableAnimation` must come before `ScaleUp`.
 */
#include "framework/widgets/buttons/button_icon.h"

#include "framework/effects/spine_animator.h"
#include "framework/effects/spine_skeleton.h"

namespace {

// One value for button, icon and label, so that they fade evenly.
constexpr int kTurnedOffAlpha = 120;

// Hangs on the root and not on the button, which is what lets `ScaleAllButIcon` leave it alone.
Ref<MImage> CreateIcon(const Ref<MEntity>& root) {
  return MFactory::CreateMImage(root, MSpriteCache::Get("Button_Main_Menu"), "icon", 0, 17, 1);
}

}  // namespace

template <class T>
void APActionButton<T>::RenderPipeline() {
  button = MFactory::CreateMButton(this->root, MSpriteCache::Get("Choose_Yellow_Button"), "button", nullptr, 0, 0, 1);
}

template <class T>
T& APActionButton<T>::SetScriptedEvent(Ref<AMScriptableEvent> scriptedEvent) {
  return this->After(button->AddScriptedEvent(std::move(scriptedEvent)));
}

template <class T>
T& APActionButton<T>::EnableAnimation() {
  return this->After(this->root->EnableAnimations().Animations().AddPreMadeAnimation("button/commonButtonScale"));
}

template <class T>
T& APActionButton<T>::ScaleUp() {
  return this->After(this->root->Animations().Play("commonButtonScale"));
}

template <class T>
T& APActionButton<T>::ScaleDown() {
  // Sets the scale directly, without a clip, so it works without `EnableAnimation` too.
  return this->SetScale(0);
}

// Kept out of `RenderPipeline` so that each final class picks its moment: after the icon in
// `PButtonIconText`, before the hourglass in `PButtonSpineText`.
template <class T>
void APLabelledButton<T>::RenderLabel() {
  text = MFactory::CreateMText(this->root, "100", "text", 0, 0, 70);
}

template <class T>
T& APLabelledButton<T>::SetText(std::string value) {
  return this->After(text->SetText(std::move(value)));
}

template <class T>
T& APLabelledButton<T>::SetFont(FontID font, int size) {
  return this->After(text->SetFont(font).SetFontSize(size));
}

template <class T>
T& APLabelledButton<T>::SetTextAlignment(Anchor alignment) {
  return this->After(text->SetAlignment(alignment));
}

template <class T>
T& APLabelledButton<T>::SetTextPos(float x, float y) {
  return this->After(text->SetPosition(x, y));
}

template <class T>
T& APLabelledButton<T>::SetGrayButton() {
  // Swaps the picture and nothing else; taps are stopped by `Disable`.
  return this->After(this->button->MImage()->SetSprite(MSpriteCache::Get("Choose_Gray_Button")));
}

template <class T>
T& APLabelledButton<T>::SetButtonColor(int r, int g, int b, int a) {
  return this->After(this->button->MImage()->SetColor(r, g, b, a));
}

template <class T>
T& APLabelledButton<T>::Disable() {
  return this->After(this->button->Disable());
}

// A labelled button needs a line for both layers, since instantiating the derived template doesn't
// instantiate the members of its base. Without them, calls from other files won't link.
template class APActionButton<PButtonIcon>;
template class APActionButton<PButtonIconText>;
template class APActionButton<PButtonSpineText>;
template class APLabelledButton<PButtonIconText>;
template class APLabelledButton<PButtonSpineText>;

void PButtonIcon::RenderPipeline() {
  APActionButton::RenderPipeline();
  icon = CreateIcon(root);
}

PButtonIcon& PButtonIcon::SetIcon(const Ref<host::Sprite>& image) { return After(icon->SetSprite(image)); }

PButtonIcon& PButtonIcon::SetIconPos(float x, float y) { return After(icon->SetPosition(x, y)); }

// Hides the base method of the same name. Taps are switched on in the same call that starts the
// clip, not when it ends.
PButtonIcon& PButtonIcon::ScaleUp() { return APActionButton::ScaleUp().Unlock(); }

PButtonIcon& PButtonIcon::ScaleDown() { return APActionButton::ScaleDown().Lock(); }

PButtonIcon& PButtonIcon::Lock() { return After(button->Disable()); }

PButtonIcon& PButtonIcon::Unlock() { return After(button->Enable()); }

void PButtonIconText::RenderPipeline() {
  APActionButton::RenderPipeline();
  icon = CreateIcon(root);
  RenderLabel();
}

PButtonIconText& PButtonIconText::ForceExecute() { return After(button->ForceExecute()); }

// The button fades only itself, so its siblings have to be faded one by one.
PButtonIconText& PButtonIconText::TurnOff() {
  button->TurnOff(kTurnedOffAlpha);
  icon->SetAlpha(kTurnedOffAlpha);
  text->SetAlpha(kTurnedOffAlpha);
  return *this;
}

// Goes back to full alpha, whatever the parts had before `TurnOff`.
PButtonIconText& PButtonIconText::TurnOn() {
  button->TurnOn();
  icon->SetAlpha(255);
  text->SetAlpha(255);
  return *this;
}

PButtonIconText& PButtonIconText::SetIcon(const Ref<host::Sprite>& image) { return After(icon->SetSprite(image)); }

PButtonIconText& PButtonIconText::SetIconPos(float x, float y) { return After(icon->SetPosition(x, y)); }

PButtonIconText& PButtonIconText::SetIconScale(float value) { return After(icon->SetScale(value)); }

// Full alpha is part of this colour, as it is in `SetTextColor`. On a button that is turned off,
// the part would stand out unfaded until the next `TurnOff`.
PButtonIconText& PButtonIconText::SetIconColor(int r, int g, int b) { return After(icon->SetColor(r, g, b, 255)); }

PButtonIconText& PButtonIconText::SetTextColor(int r, int g, int b) { return After(text->SetColor(r, g, b, 255)); }

PButtonIconText& PButtonIconText::SetStrokeButton() {
  return After(button->MImage()->SetSprite(MSpriteCache::Get("Button_Stroke")));
}

PButtonIconText& PButtonIconText::SetBubbleButton() {
  return After(button->MImage()->SetSprite(MSpriteCache::Get("Tournament_Fight_Button")));
}

PButtonIconText& PButtonIconText::StrechButton(float scaleX, float scaleY) {
  // Only the button is stretched; icon and label keep their proportions.
  return After(button->SetScale(scaleX, scaleY));
}

PButtonIconText& PButtonIconText::EnableBloop() { return After(button->EnableBloopAndTrackHolding("cardOnSelect")); }

PButtonIconText& PButtonIconText::OnPressNoIcon() { return ScaleAllButIcon(0.85f); }

PButtonIconText& PButtonIconText::OnReleaseNoIcon() { return ScaleAllButIcon(1); }

// The scale is set outright, not multiplied. After `StrechButton(1.5, 1)`, a press gives 0.85 both
// ways and the release gives 1, so the stretch has to be set again.
PButtonIconText& PButtonIconText::ScaleAllButIcon(float scale) {
  button->SetScale(scale);
  text->SetScale(scale);
  return *this;
}

void PButtonSpineText::RenderPipeline() {
  APActionButton::RenderPipeline();
  RenderLabel();
  spineSkeleton = MFactory::CreateMSpineSk(root, MSpineCache::Get("hourglass/hourglass"), "Animation", "Black", true,
                                           "hourglass", 81, 8, 9);
  spineSkeleton->SetMeshLayer(12);
  // Takes the finished skeleton, so it comes after it.
  spineAnimatior = New<MSpineAnimator>(spineSkeleton);
}
