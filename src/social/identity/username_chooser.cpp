/*
 * Draws the line for typing a name, together with an error message and loading circles, and wraps
 * them in calls that can be chained. Rendering creates the error parts, the input box and the
 * circles, and leaves the circles hidden. The view limits a name's length and characters; the
 * other checks lie with the event given to `SetScriptedEvent`, which reads the text back and
 * drives the error and loading states.
 */
#include "social/identity/username_chooser.h"

#include "framework/entities/input_box.h"
#include "framework/widgets/bars/loading_circles.h"
#include "host/scene/node.h"

namespace {

// The box enforces this upper bound while typing; the lower bound of 4 is checked by
// `PIPELINE_USERNAME_CHOOSE` after the edit.
constexpr int kLongestName = 19;
// The last part of the path under which the clip is added below; the two must agree.
constexpr const char* kErrorClip = "usernameShowError";
constexpr float kErrorWidth = 700;
constexpr float kErrorHeight = 140;

}  // namespace

void PUsernameChooseNew::RenderPipeline() {
  const Ref<MCanvas> error = MFactory::NULL_WORLD(root)->SetName("ERROR");
  // The red line could not be read on the comic itself. Its board comes and goes by the same clip.
  errorBoard = MFactory::CreateMImage(error, MSpriteCache::Get("Username_Error"), "board", -250, -140, 1)->SetAlpha(0);
  errorBoard->EnableAnimations();
  // Starts empty, so there is no message until `SetErrorTitle` supplies one.
  errorTitle = MFactory::CreateMText(error, "", "errorMessage", -250, -140, 45);
  // Narrower than the board, and so kept inside it and inside the comic's frame; a long message takes two lines.
  errorTitle->SetAlignment(Anchor::MiddleRight).SetFont(FontID::RED).SetSize(kErrorWidth, kErrorHeight);
  errorTitle->EnableAnimations().Animations().AddPreMadeAnimation("username/usernameShowError");

  RenderInputBox();

  loading = New<PLoadingCircles>(MFactory::NULL_WORLD(root))->Render().SetName("Loading").SetPosition(-486, 29);
  loading->Animate().Hide();
}

void PUsernameChooseNew::RenderInputBox() {
  inputBox = MFactory::CreateMInputBox(root, MSpriteCache::Get("Text_Box"), "Enter username...", "inputBox", 0, 10, 1);
  inputBox->SetCharacterLimit(kLongestName).SetContentType(ContentType::Alphanumeric);
  // Hint and typed text get the same treatment, so that the text appears just where the hint
  // stood.
  for (const Ref<MText>& label : {inputBox->Hint(), inputBox->Text()}) {
    label->SetAlignment(Anchor::MiddleLeft).SetFont(FontID::WHITE).SetFontSize(55);
    // A box's labels would otherwise lie exactly on it.
    label->GetNode().Require<host::ParentFitter>().SetEnabled(false);
    // Set after the fitter is switched off, as it would otherwise hold the labels to the box's own
    // area.
    label->SetSize(800, 800).SetPosition(25, 2.5f);
  }
  MAnimations& hintClips = inputBox->Hint()->EnableAnimations().Animations();
  hintClips.AddPreMadeAnimation("username/enterUsernameFade").Play("enterUsernameFade");
}

PUsernameChooseNew& PUsernameChooseNew::SetText(const std::string& text) { return After(inputBox->SetText(text)); }

PUsernameChooseNew& PUsernameChooseNew::HideImage() { return After(inputBox->HideImage()); }

PUsernameChooseNew& PUsernameChooseNew::SetScriptedEvent(Ref<AMScriptableEvent> mScriptableEvent) {
  return After(inputBox->AddScriptedEvent(std::move(mScriptableEvent)));
}

// Hands on a reference, so a caller that waits before using the name should take a copy, as the
// username pipeline does.
const std::string& PUsernameChooseNew::GetEnteredText() const { return inputBox->GetLastInput(); }

PUsernameChooseNew& PUsernameChooseNew::ForceFocus() { return After(inputBox->ForceFocus()); }

PUsernameChooseNew& PUsernameChooseNew::SetErrorTitle(std::string errorText) {
  // Board and text animate separately; starting both in one call keeps them in step.
  errorBoard->Animations().Play(kErrorClip);
  return After(errorTitle->SetText(std::move(errorText)).Animations().Play(kErrorClip));
}

PUsernameChooseNew& PUsernameChooseNew::StartLoading() { return After(loading->Animate().Show()); }

// The circles return to their default state before hiding, so the next `StartLoading` does not
// begin from a half-finished turn.
PUsernameChooseNew& PUsernameChooseNew::StopLoading() { return After(loading->SetDefaultState().Hide()); }
