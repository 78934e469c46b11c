/*
 * Builds the tappable card buttons and passes each setter on to the button, label or icon it
 * concerns. Those parts are made in `RenderPipeline`, so setters can be called only after
 * rendering. Setters return the concrete button type, which lets calls of the base and of the
 * final class be chained. The grey look is the one state kept here: `SetGray` repaints only on a
 * change, through the virtual `PaintGray`, so that a button with more parts can paint those too.
 */
#include "framework/widgets/buttons/button_bloop.h"

#include <fmt/format.h>

#include "domain/constants/constants_valute.h"
#include "host/core/string_utils.h"

namespace {

constexpr int kGrayPictureAlpha = 202;
constexpr int kGrayLabelAlpha = 192;

// Serves pictures and labels alike. The way back sets full alpha, not the earlier one, so a part
// that was translucent before turns opaque.
template <class Graphic>
void PaintPart(Graphic& part, bool gray, int grayAlpha) {
  if (gray) {
    part.SetGrayscale().SetAlpha(grayAlpha);
  } else {
    part.SetGrayscaleOff().SetAlpha(255);
  }
}

/// Empty for a currency that has none.
std::string GlyphOf(std::string_view valute) {
  // The key has a glyph constant of its own, so it is settled before the list of currencies whose
  // glyph is looked up by name.
  if (valute == CONSTANTS_VALUTE::KEY) return CONSTANTS_VALUTE::ICON_KEY;
  const bool hasGlyph =
      strings::IsOneOf(valute, {"fire", "spark", "water", "drop", "wind", "leaf", "earth", "rock", "diamond"});
  return hasGlyph ? CONSTANTS_VALUTE::VALUTE_ICON(valute) : "";
}

// The colour tag closes before the glyphs: with a cost of 50 and no money, the 50 turns red and
// the glyphs stay outside the tag.
std::string CostText(int cost, std::string_view glyphs, bool hasMoney) {
  return hasMoney ? fmt::format("{}{}", cost, glyphs) : fmt::format("<color=#FF1E1EFF>{}</color>{}", cost, glyphs);
}

}  // namespace

template <class T>
void APBloopButton<T>::RenderPipeline() {
  // Everything below hangs under this scale, so the sizes and positions of the parts are in units
  // of 0.48.
  middleRoot = MFactory::NULL_WORLD(this->root)->AddRaycaster().SetName("middleRoot").SetScale(0.48f);
  button = MFactory::CreateMButton(middleRoot, MSpriteCache::Get("Cards_Button"), "button", nullptr, 0, 0, 1);
  // A child of the button, so it moves and scales along with it.
  text = MFactory::CreateMText(button, "", "text", 0, 0, 70);
  button->EnableBloopAndTrackHolding("cardOnSelect");
  // The pulse sits on the root above the button, apart from the press motion set up on the button
  // itself. It waits for `StartShouldClick`.
  middleRoot->EnableAnimations()
      .Animations()
      .AddPreMadeAnimation("buttonBloop/btnShouldClick")
      .PlayAutomatically(false);
}

template <class T>
T& APBloopButton<T>::SetScriptedEvent(Ref<AMScriptableEvent> scriptedEvent) {
  return this->After(button->AddScriptedEvent(std::move(scriptedEvent)));
}

template <class T>
T& APBloopButton<T>::ForceExecute() {
  return this->After(button->ForceExecute());
}

template <class T>
T& APBloopButton<T>::DisableBtn() {
  return this->After(button->Disable());
}

template <class T>
T& APBloopButton<T>::EnableBtn() {
  return this->After(button->Enable());
}

template <class T>
T& APBloopButton<T>::SetTextProperties(std::string value, float posX, float posY, int fontSize) {
  return this->After(text->SetText(std::move(value)).SetPosition(posX, posY).SetFontSize(fontSize));
}

template <class T>
T& APBloopButton<T>::SetTextProperties(int value, float posX, float posY, int fontSize) {
  return SetTextProperties(std::to_string(value), posX, posY, fontSize);
}

template <class T>
T& APBloopButton<T>::SetText(std::string value) {
  return this->After(text->SetText(std::move(value)));
}

template <class T>
T& APBloopButton<T>::SetTextPos(float x, float y) {
  return this->After(text->SetPosition(x, y));
}

template <class T>
T& APBloopButton<T>::SetFontSize(int size) {
  return this->After(text->SetFontSize(size));
}

template <class T>
T& APBloopButton<T>::SetTextSpacing(float value) {
  return this->After(text->SetLineSpacing(value));
}

template <class T>
T& APBloopButton<T>::SetTextColor(Color color) {
  return this->After(text->SetColor(color, 255));
}

template <class T>
T& APBloopButton<T>::SetTextAlignment(Anchor alignment) {
  return this->After(text->SetAlignment(alignment));
}

template <class T>
T& APBloopButton<T>::SetYellow() {
  return this->After(button->MImage()->SetSprite(MSpriteCache::Get("Cards_Button")));
}

template <class T>
T& APBloopButton<T>::SetGreen() {
  return this->After(button->MImage()->SetSprite(MSpriteCache::Get("Cards_Button_Green")));
}

template <class T>
T& APBloopButton<T>::SetBlue() {
  return this->After(button->MImage()->SetSprite(MSpriteCache::Get("Cards_Button_Blue")));
}

template <class T>
T& APBloopButton<T>::SetGrayescaleOn() {
  return SetGray(true);
}

template <class T>
T& APBloopButton<T>::SetGrayescaleOff() {
  return SetGray(false);
}

template <class T>
T& APBloopButton<T>::SetGray(bool gray) {
  // Asking for the look it already has paints nothing, so tints set since the last change survive.
  // A new button counts as not grey, so `SetGrayescaleOff` on it does nothing.
  if (gray != isAlreadyGrayscaled) PaintGray(gray);
  isAlreadyGrayscaled = gray;
  return this->mPrefab();
}

// An override has to call this one as well, or the button and label keep their old look.
template <class T>
void APBloopButton<T>::PaintGray(bool gray) {
  PaintPart(*button->MImage(), gray, kGrayPictureAlpha);
  PaintPart(*text, gray, kGrayLabelAlpha);
}

template <class T>
T& APBloopButton<T>::StartShouldClick() {
  // Loops until `StopShouldClick`; nothing here ends it on a tap.
  return this->After(middleRoot->Animations().Play("btnShouldClick", WrapMode::Loop));
}

template <class T>
T& APBloopButton<T>::StopShouldClick() {
  return this->After(middleRoot->Animations().Stop());
}

// The template bodies live in this file, so a further button type built on the base needs its own
// line here, or its calls won't link.
template class APBloopButton<PButtonBloop>;
template class APBloopButton<PButtonTextIconNew>;

PButtonBloop& PButtonBloop::SetRed() {
  // Red is a tint on the yellow picture, which is set first so that the result doesn't depend on
  // the colour chosen before. A change to or from grey takes the tint away, and it must then be
  // set again.
  SetYellow();
  button->MImage()->SetColor(255, 2, 14, 255);
  return *this;
}

PButtonBloop& PButtonBloop::SetCost(int cost, std::string_view valute, bool hasMoney) {
  const std::string glyph = GlyphOf(valute);
  return glyph.empty() ? *this : SetText(CostText(cost, glyph, hasMoney));
}

PButtonBloop& PButtonBloop::SetUpgradeCost(int cost, std::string_view type, bool hasMoney) {
  const std::string glyph = GlyphOf(type);
  return glyph.empty() ? *this : SetUpgradeCostFull(cost, glyph, hasMoney);
}

PButtonBloop& PButtonBloop::SetUpgradeCostFull(int cost, std::string_view icons, bool hasMoney) {
  // The price goes on a second line, set off by one space when the money is lacking. A cost of 120
  // reads "Upgrade", then 120 and the glyphs below it.
  return SetText((hasMoney ? "Upgrade\n" : "Upgrade\n ") + CostText(cost, icons, hasMoney));
}

void PButtonTextIconNew::RenderPipeline() {
  // The base comes first because the icon hangs on the button it makes. As a child of that button,
  // the icon follows the press motion too.
  APBloopButton::RenderPipeline();
  icon = MFactory::CreateMImage(button, nullptr, "btn", 166, 4, 0.55f);
}

PButtonTextIconNew& PButtonTextIconNew::SetIcon(const Ref<host::Sprite>& sprite) {
  return After(icon->SetSprite(sprite));
}

PButtonTextIconNew& PButtonTextIconNew::SetIconTransform(float posX, float posY, float scale) {
  return After(icon->SetPosition(posX, posY).SetScale(scale));
}

void PButtonTextIconNew::PaintGray(bool gray) {
  APBloopButton::PaintGray(gray);
  PaintPart(*icon, gray, kGrayPictureAlpha);
}
