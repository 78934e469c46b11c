/*
 * Edits one line of text from keystrokes and shows it through two child labels. Focus selects the
 * node and starts editing; Update then feeds each keystroke to Type or PressKey, which change
 * `text` and `caret`, and ShowText brings the labels up to date. Editing ends by key, by lost
 * selection or by deactivation, and the last leaves the listeners untold. `caret` stays between 0
 * and the text's length, as inserting and erasing rely on it.
 */
#include "host/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "host/core/string_utils.h"
#include "host/input/input.h"
#include "host/scene/frame_time.h"
#include "host/scene/node.h"
#include "host/ui/event_system.h"
#include "host/ui/image.h"
#include "host/ui/label.h"

namespace host {
namespace {

constexpr int kHintChild = 0;
constexpr int kTextChild = 1;
constexpr std::string_view kCaretName = "caret";
constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1;

bool IsDigit(char32_t character) { return character >= '0' && character <= '9'; }

bool IsLetterOrDigit(char32_t character) {
  return IsDigit(character) || (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

Image& CaretOf(Node& label) {
  if (const Node* caret = label.Find(kCaretName)) return caret->Require<Image>();
  Image& caret = Node::Create(std::string(kCaretName), &label).Add<Image>();
  // A touch on the caret must reach what lies beneath it.
  caret.SetRaycastTarget(false);
  return caret;
}

}  // namespace

std::string InputField::Text() const { return strings::Encode(text); }

void InputField::SetText(std::string_view value) {
  text = strings::Decode(value);
  // The old place could lie past the end of a shorter text.
  caret = text.size();
  ShowText();
}

void InputField::SetContentType(ContentType type) {
  contentType = type;
  ShowText();
}

void InputField::Focus() {
  if (!IsActiveAndEnabled()) return;
  // Selecting comes first: another field that loses the selection switches typing off, which would
  // otherwise undo the SetTyping below.
  EventSystem::Current().Select(&GetNode());
  if (std::exchange(editing, true)) return;
  input::SetTyping(true);
  caret = text.size();
  ShowText();
}

void InputField::OnPointerClick(const PointerEvent&) { Focus(); }

void InputField::OnDeselect() { EndEditing(); }

void InputField::OnDeactivate() {
  // Listeners are not told: a field that is locked, hidden or destroyed has not been answered.
  if (!std::exchange(editing, false)) return;
  input::SetTyping(false);
  // ShowText needs both children, and they may be gone by now.
  if (GetNode().ChildCount() > kTextChild) ShowText();
}

void InputField::Update() {
  if (!EventSystem::Current().IsEnabled()) return;
  for (const input::Keystroke& stroke : input::Keystrokes()) {
    // Return or escape may have ended editing earlier in the same batch; the strokes after it are
    // dropped.
    if (!editing) return;
    stroke.key.empty() ? Type(stroke.text) : PressKey(stroke.key);
    ShowText();
  }
}

void InputField::LateUpdate() {
  if (editing) ShowCaret();
}

void InputField::Type(std::string_view typed) {
  for (const char32_t character : strings::Decode(typed)) {
    const bool full = characterLimit > 0 && std::ssize(text) >= characterLimit;
    if (!full && Accepts(character)) text.insert(caret++, 1, character);
  }
}

void InputField::PressKey(std::string_view key) {
  if (key == "backspace" && caret > 0) text.erase(--caret, 1);
  if (key == "delete") text.erase(caret, 1);
  if (key == "left" && caret > 0) --caret;
  if (key == "right" && caret < text.size()) ++caret;
  if (key == "home") caret = 0;
  if (key == "end") caret = text.size();
  if (key == "escape" || key == "return") EndEditing();
}

bool InputField::Accepts(char32_t character) const {
  const auto lacks = [&](char32_t sign) { return text.find(sign) == text.npos; };
  // Nothing may go in front of a minus: with "-5" and the caret at 0, a 3 would make "3-5".
  const bool beforeSign = caret == 0 && text.starts_with(U'-');
  const bool fitsNumber = IsDigit(character) || (character == '-' && caret == 0);
  switch (contentType) {
    case ContentType::Integer:
      return !beforeSign && fitsNumber;
    case ContentType::Decimal:
      return !beforeSign && (fitsNumber || (character == '.' && lacks('.')));
    case ContentType::Alphanumeric:
      return IsLetterOrDigit(character);
    case ContentType::EmailAddress:
      return character == '@' ? lacks('@') : character > ' ' && character <= '~';
    case ContentType::Standard:
    case ContentType::Password:
      break;
  }
  return character >= ' ' && character != U'\x7f';
}

void InputField::EndEditing() {
  // Cleared before the listeners are told, so that a deselection they cause does not notify them a
  // second time.
  if (!std::exchange(editing, false)) return;
  input::SetTyping(false);
  ShowText();
  onEndEdit.Notify(Text());
}

void InputField::ShowText() {
  Label& label = GetNode().Child(kTextChild).Require<Label>();
  label.SetRichText(false);
  label.SetWraps(false);
  // The caret of an empty field stands where the text begins, which for a centred one is the middle of the hint.
  GetNode().Child(kHintChild).Require<Label>().SetEnabled(text.empty() && !editing);

  std::u32string shown = contentType == ContentType::Password ? std::u32string(text.size(), '*') : text;
  label.SetText(strings::Encode(shown));
  // While editing, a text too long for the box shows only the part around the caret.
  const float width = GetNode().Require<RectTransform>().Size().x;
  shownCaret = caret;
  // Characters after the caret go first, then those at the front, with shownCaret moving along.
  // With 10 characters, room for 3 and the caret at 4, the end is cut until 4 are left, then the
  // first one goes, and shownCaret is 3.
  while (editing && shown.size() > 1 && label.PreferredSize().x > width) {
    if (shown.size() > shownCaret) {
      shown.pop_back();
    } else {
      shown.erase(0, 1);
      --shownCaret;
    }
    label.SetText(strings::Encode(shown));
  }
  // Restarts the blink, so that the caret is visible right after each keystroke.
  caretMovedAt = time::RealNow();
  ShowCaret();
}

void InputField::ShowCaret() {
  Node& labelNode = GetNode().Child(kTextChild);
  // A field that has not been edited yet gets no caret node.
  if (!editing && !labelNode.Find(kCaretName)) return;
  const Label& label = labelNode.Require<Label>();
  const Rect line = label.Caret(int(shownCaret));
  Image& image = CaretOf(labelNode);
  // On for the first half of each second: 1.3 s after the last change leaves 0.3 and shows it, 1.7
  // s leaves 0.7 and hides it.
  image.SetEnabled(editing && std::fmod(time::RealNow() - caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2);
  image.SetColor(label.GetColor());
  image.GetNode().Require<RectTransform>().SetSize({kCaretWidth, line.Size().y});
  image.GetNode().SetPosition(Vec3(line.Center(), 0));
}

}  // namespace host
