// The wrapper of a label.
#pragma once

#include <string>
#include <string_view>

#include "framework/entities/font_id.h"
#include "framework/entities/graphic.h"
#include "host/ui/label.h"

using host::Anchor;
using host::FontStyle;

/// A label is white and centred in a box of 800 by 800, against whose sides an aligned one is set.
/// Colour, size, material and layout come from `MGraphicOf`.
class MText final : public MGraphicOf<MText> {
 public:
  explicit MText(const Ref<MEntity>& parent);
  /// Wraps a node that has a label, such as an input box's hint.
  explicit MText(host::Node& existing);

  MText& SetText(std::string value);
  MText& SetText(int value);
  MText& SetText(long value);
  MText& SetText(float value);
  MText& SetText(double value);
  const std::string& GetText() const { return text->Text(); }

  MText& SetFontSize(int size);
  MText& SetAlignment(Anchor anchor);
  MText& SetStyle(FontStyle style);
  MText& SetLineSpacing(float value);

  using MGraphicOf::SetColor;
  /// That colour with another alpha, from 0 to 255.
  MText& SetColor(Color color, float alpha);
  /// Only the colour changes.
  MText& SetFont(FontID fontID);
  /// The colour of "fire", "water", "wind" or "earth"; any other word changes nothing.
  MText& SetFont(std::string_view element);

  /// Cuts a longer text to `limit` - 2 characters and "...", which makes one more than the limit. Throws below 2.
  MText& SetLimit(int limit);
  /// The text that `SetText(value)` and then `SetLimit(limit)` would show, so that it can be set at once.
  static std::string Limited(std::string value, int limit);
  /// In characters.
  int GetLength() const;
  /// Throws for a text that is no whole number.
  int GetIntValue() const;
  /// Also true when it is the other way round.
  bool StartsWith(std::string_view value) const;

  /// Turns a shown 1500 into "1.5k".
  MText& ConvertThousands();
  /// Appends a text, a number from 1000 up as thousands with at most two decimals.
  MText& ConvertThousands(std::string_view t);

  host::Label& GetLabel() const { return *text; }
  MText& SetLabel(host::Label& replacement);

 private:
  host::Handle<host::Label> text;
};
