/*
 * Joins an input field, its picture and its two texts into one object with chained setters. When
 * editing ends, the listener from AddDefaultListeners stores the text and then runs the command
 * held by the BoundCommand component on the same node. Appearance calls go to the picture or the
 * texts, typing rules to the field itself.
 */
#include "framework/entities/input_box.h"

#include "framework/entities/bound_command.h"
#include "framework/entities/entity_cache.h"
#include "host/scene/node.h"
#include "host/ui/canvas.h"

// The order of the children matters: the first must be the hint and the second the typed text.
MInputBox::MInputBox(const Ref<MEntity>& parent)
    : MEntityOf(MKey::mInputBox, parent),
      inputField(GetNode().Require<host::InputField>()),
      bound(GetNode().Add<BoundCommand>()),
      mImage(New<::MImage>(GetNode())),
      hint(New<MText>(GetNode().Child(0))),
      text(New<MText>(GetNode().Child(1))) {}

// Saving comes first, so that the command already finds the new text in GetLastInput. The listener
// holds a Ref to the wrapper, which keeps it alive for the callback.
MInputBox& MInputBox::AddDefaultListeners() {
  return SetListener([self = Ref(*this)](const std::string& input) { self->SaveInput(input).OnInputEnd(); });
}

MInputBox& MInputBox::AddScriptedEvent(Ref<AMScriptableEvent> scriptedEvent) {
  bound->scriptedEvent = std::move(scriptedEvent);
  return *this;
}

// Adds to the listeners already there and replaces none, so calling it twice with the same
// function registers it twice.
MInputBox& MInputBox::SetListener(std::function<void(const std::string&)> postMethod) {
  inputField->onEndEdit.Add(std::move(postMethod));
  return *this;
}

MInputBox& MInputBox::OnInputEnd() {
  bound->ExecuteIfAny();
  return *this;
}

MInputBox& MInputBox::OnSelect() {
  hint->SetText("");
  return *this;
}

MInputBox& MInputBox::SaveInput(std::string input) {
  lastInput = std::move(input);
  return *this;
}

// Changes only the field. GetLastInput still returns the text saved last, even after Clear.
MInputBox& MInputBox::SetText(std::string_view value) {
  inputField->SetText(value);
  return *this;
}

MInputBox& MInputBox::SetSize(float width, float height) {
  mImage->SetSize(width, height);
  return *this;
}

MInputBox& MInputBox::HideImage() {
  mImage->SetAlpha(0);
  return *this;
}

MInputBox& MInputBox::SetTextAlignment(Anchor anchor) {
  text->SetAlignment(anchor);
  return *this;
}

MInputBox& MInputBox::SetHintAlignment(Anchor anchor) {
  hint->SetAlignment(anchor);
  return *this;
}

MInputBox& MInputBox::SetTextColor(int r, int g, int b, int a) {
  text->SetColor(r, g, b, a);
  return *this;
}

MInputBox& MInputBox::SetColorBoth(int r, int g, int b, int a) {
  hint->SetColor(r, g, b, a);
  return SetTextColor(r, g, b, a);
}

MInputBox& MInputBox::SetFontSizeBoth(int size) {
  hint->SetFontSize(size);
  text->SetFontSize(size);
  return *this;
}

MInputBox& MInputBox::SetCharacterLimit(int limit) {
  inputField->SetCharacterLimit(limit);
  return *this;
}

MInputBox& MInputBox::SetContentType(ContentType type) {
  inputField->SetContentType(type);
  return *this;
}

MInputBox& MInputBox::Lock() {
  inputField->SetEnabled(false);
  return SetText("Limit exceeded!");
}

MInputBox& MInputBox::ForceFocus() {
  inputField->Focus();
  return *this;
}

host::Canvas& MInputBox::GetCanvas() const { return GetNode().Require<host::Canvas>(); }
