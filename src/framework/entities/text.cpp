/*
 * Puts text, style and colour on a label and shortens long texts and large numbers. The setters
 * return the wrapper for chaining, and the numeric ones turn their value into a string first. The
 * limiting and converting methods work on the text now shown, so they must follow the `SetText`
 * that they are meant for.
 */
#include "framework/entities/text.h"

#include <cmath>
#include <map>

#include "framework/entities/entity_cache.h"
#include "framework/utilities/string_tools.h"
#include "host/core/string_utils.h"
#include "host/scene/node.h"

namespace {

// An id missing here leaves the label's colour as it was, so a new id needs an entry to have an
// effect.
const std::map<FontID, Color> kPalette{
    {FontID::WHITE, {255, 255, 255}}, {FontID::YELLOW, {231, 231, 3}}, {FontID::RED, {233, 15, 15}},
    {FontID::GREEN, {0, 233, 3}},     {FontID::BLUE, {0, 255, 241}},   {FontID::ETCHED, {255, 255, 255}},
    {FontID::FIRE, {255, 165, 30}},   {FontID::WATER, {30, 190, 255}}, {FontID::WIND, {75, 255, 30}},
    {FontID::EARTH, {161, 161, 161}}, {FontID::GRAY, {173, 173, 173}}};

// Matched exactly, so "Fire" with a capital finds nothing.
const std::map<std::string_view, FontID> kElementFonts{
    {"fire", FontID::FIRE}, {"water", FontID::WATER}, {"wind", FontID::WIND}, {"earth", FontID::EARTH}};

constexpr double kThousand = 1000;
constexpr int kCutForDots = 2;

}  // namespace

MText::MText(const Ref<MEntity>& parent) : MGraphicOf(MKey::mText, parent), text(GetNode().Require<host::Label>()) {}

MText::MText(host::Node& existing) : MGraphicOf(existing), text(existing.Require<host::Label>()) {}

MText& MText::SetText(std::string value) {
  text->SetText(std::move(value));
  return *this;
}

MText& MText::SetText(int value) { return SetText(strings::FromNumber(value)); }

MText& MText::SetText(long value) { return SetText(strings::FromNumber(value)); }

MText& MText::SetText(float value) { return SetText(strings::FromNumber(value)); }

MText& MText::SetText(double value) { return SetText(strings::FromNumber(value)); }

MText& MText::SetFontSize(int size) {
  text->SetFontSize(size);
  return *this;
}

MText& MText::SetAlignment(Anchor anchor) {
  text->SetAlignment(anchor);
  return *this;
}

MText& MText::SetStyle(FontStyle style) {
  text->SetFontStyle(style);
  return *this;
}

MText& MText::SetLineSpacing(float value) {
  text->SetLineSpacing(value);
  return *this;
}

MText& MText::SetColor(Color color, float alpha) {
  // The given alpha replaces the one inside `color`, which is a copy, so the caller's value stays
  // as it was.
  color.a = ToByte(RoundToInt(alpha));
  return SetColor(color);
}

MText& MText::SetFont(FontID fontID) {
  const auto entry = kPalette.find(fontID);
  return entry == kPalette.end() ? *this : SetColor(entry->second);
}

MText& MText::SetFont(std::string_view element) {
  const auto entry = kElementFonts.find(element);
  return entry == kElementFonts.end() ? *this : SetFont(entry->second);
}

MText& MText::SetLimit(int limit) {
  if (limit < kCutForDots) throw std::invalid_argument("A label's limit must be at least 2");
  // With a limit of 10, a text of 11 characters keeps 8 and gains three dots, while one of 10
  // stays whole. A second call with the same limit gives the same text again.
  return GetLength() > limit ? SetText(strings::Left(GetText(), limit - kCutForDots) + "...") : *this;
}

std::string MText::Limited(std::string value, int limit) {
  if (limit < kCutForDots) throw std::invalid_argument("A label's limit must be at least 2");
  // Must keep the same cut as `SetLimit`, or the two would show different texts.
  return strings::Length(value) > limit ? strings::Left(value, limit - kCutForDots) + "..." : value;
}

int MText::GetLength() const { return strings::Length(GetText()); }

int MText::GetIntValue() const {
  const std::optional<int> value = strings::ToInt(GetText());
  if (!value) throw std::invalid_argument("The label is no whole number: " + GetText());
  return *value;
}

bool MText::StartsWith(std::string_view value) const { return MString::StartsWithFaster(GetText(), value); }

MText& MText::ConvertThousands() {
  // A text that is no number counts as 0 and so stays as it is.
  const double value = strings::ToDouble(GetText()).value_or(0);
  return value >= kThousand ? SetText(strings::FromNumber(value / kThousand) + "k") : *this;
}

MText& MText::ConvertThousands(std::string_view t) {
  const std::optional<double> value = strings::ToDouble(t);
  if (!value) return SetText(GetText() + std::string(t));
  // Small numbers are appended as parsed and printed again, not as they were written in `t`.
  if (*value < kThousand) return SetText(GetText() + strings::FromNumber(*value));
  // Rounding to tens first keeps a half exact, so that it goes to the even neighbour.
  const double tens = std::nearbyint(*value / 10);
  // 1225 makes 122.5 tens, which round to 122 and give "1.22k"; 1235 makes 123.5, which round to
  // 124 and give "1.24k".
  return SetText(GetText() + strings::FromNumber(tens * 10 / kThousand) + "k");
}

MText& MText::SetLabel(host::Label& replacement) {
  // Both handles must name the same label, or text would go to one and colour to the other.
  text = replacement;
  graphic = replacement;
  return *this;
}
