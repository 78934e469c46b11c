// The wrapper of a line that the player types in.
#pragma once

#include <functional>
#include <string>

#include "framework/entities/image.h"
#include "framework/entities/text.h"
#include "host/ui/input_field.h"

namespace host {
class Canvas;
}
class AMScriptableEvent;
class BoundCommand;

using host::ContentType;

/// When editing ends it saves the text, runs the bound command, and then tells the listeners.
class MInputBox final : public MEntityOf<MInputBox> {
 public:
  explicit MInputBox(const Ref<MEntity>& parent);

  /// Makes it react to the end of editing; the factory does this.
  MInputBox& AddDefaultListeners();
  /// Replaces the bound command, which reads the text through `GetLastInput`.
  MInputBox& AddScriptedEvent(Ref<AMScriptableEvent> scriptedEvent);
  MInputBox& SetListener(std::function<void(const std::string&)> postMethod);
  MInputBox& OnInputEnd();
  /// Empties the hint.
  MInputBox& OnSelect();
  MInputBox& SaveInput(std::string input);
  const std::string& GetLastInput() const { return lastInput; }

  MInputBox& SetText(std::string_view value);
  MInputBox& Clear() { return SetText(""); }

  MInputBox& SetSize(float width, float height);
  MInputBox& HideImage();
  MInputBox& SetTextAlignment(Anchor anchor);
  MInputBox& SetHintAlignment(Anchor anchor);
  MInputBox& SetTextColor(int r, int g, int b, int a);
  MInputBox& SetColorBoth(int r, int g, int b, int a);
  MInputBox& SetFontSizeBoth(int size);

  MInputBox& SetCharacterLimit(int limit);
  MInputBox& SetLimit(int limit) { return SetCharacterLimit(limit); }
  MInputBox& SetContentType(ContentType type);
  MInputBox& SetInputType(ContentType contentType) { return SetContentType(contentType); }

  /// Refuses further edits, and says so.
  MInputBox& Lock();
  /// Starts editing, as a tap does.
  MInputBox& ForceFocus();

  const Ref<::MImage>& MImage() const { return mImage; }
  const Ref<MText>& Hint() const { return hint; }
  const Ref<MText>& Text() const { return text; }
  host::Canvas& GetCanvas() const;
  host::RectTransform& GetRectTransform() const { return mImage->GetRectTransform(); }
  host::InputField& GetInputField() const { return *inputField; }

 private:
  host::Handle<host::InputField> inputField;
  host::Handle<BoundCommand> bound;
  Ref<::MImage> mImage;
  Ref<MText> hint;
  Ref<MText> text;
  std::string lastInput;
};
