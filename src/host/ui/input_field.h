// A single line of editable text.
#pragma once

#include <string>

#include "host/scene/behaviour.h"
#include "host/ui/listeners.h"
#include "host/ui/pointer_handlers.h"

namespace host {

/// Which characters a field takes from the keyboard, and how it shows them.
enum class ContentType { Standard, Integer, Decimal, Alphanumeric, EmailAddress, Password };

/// Child 0 of its node is the label of the hint, shown while the text is empty; child 1 is the label of the text.
class InputField final : public Behaviour, public PointerClickHandler, public SelectionHandler {
 public:
  /// Told the text when editing ends: on return or escape, which end it as a phone's keyboard closing does, with
  /// what was typed, or on losing the focus.
  Listeners<const std::string&> onEndEdit;

  std::string Text() const;
  /// Neither the limit nor the content type applies to a text set by code.
  void SetText(std::string_view value);

  /// In characters; 0 is no limit.
  int CharacterLimit() const { return characterLimit; }
  void SetCharacterLimit(int limit) { characterLimit = limit; }
  ContentType GetContentType() const { return contentType; }
  void SetContentType(ContentType type);

  bool IsEditing() const { return editing; }
  /// Selects the field and starts editing, as a tap does. A disabled field refuses.
  void Focus();

  void OnPointerClick(const PointerEvent& event) override;
  void OnSelect() override {}
  void OnDeselect() override;

 private:
  void OnDeactivate() override;
  void Update() override;
  void LateUpdate() override;

  void Type(std::string_view typed);
  void PressKey(std::string_view key);
  bool Accepts(char32_t character) const;
  void EndEditing();
  void ShowText();
  void ShowCaret();

  std::u32string text;
  std::size_t caret = 0;
  /// The caret's place in the part of the text that the label shows.
  std::size_t shownCaret = 0;
  double caretMovedAt = 0;
  int characterLimit = 0;
  ContentType contentType = ContentType::Standard;
  bool editing = false;
};

}  // namespace host
