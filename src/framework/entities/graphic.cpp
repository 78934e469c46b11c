/*
 * Gives images and labels their shared setters for colour, size, material and layout. Both
 * constructors look up the graphic and the rectangle on the node once, and the setters then work
 * through those handles. The layout element is different: its handle stays empty until
 * `AddLayoutElement` is called.
 */
#include "framework/entities/graphic.h"

#include "framework/entities/asset_caches.h"
#include "framework/entities/image.h"
#include "framework/entities/text.h"
#include "host/scene/node.h"
#include "host/ui/layout.h"

template <class Wrapper>
MGraphicOf<Wrapper>::MGraphicOf(int mKeyFromPool, const Ref<MEntity>& parent)
    : MEntityOf<Wrapper>(mKeyFromPool, parent) {
  FindParts(this->GetNode());
}

template <class Wrapper>
MGraphicOf<Wrapper>::MGraphicOf(host::Node& existing) : MEntityOf<Wrapper>(existing) {
  FindParts(existing);
}

template <class Wrapper>
Wrapper& MGraphicOf<Wrapper>::SetColor(Color color) {
  graphic->SetColor(color);
  return Own();
}

template <class Wrapper>
Wrapper& MGraphicOf<Wrapper>::SetColor(int r, int g, int b, int a) {
  // The handle is tested first because the overload for a `Color` uses it without a test.
  return graphic ? SetColor(Color::FromBytes(r, g, b, a)) : Own();
}

template <class Wrapper>
Wrapper& MGraphicOf<Wrapper>::SetAlpha(int alpha) {
  // Replaces the whole colour: a red label given alpha 128 turns white at 128.
  return SetColor(Color{.a = ToByte(alpha)});
}

template <class Wrapper>
Color MGraphicOf<Wrapper>::GetColor() const {
  return graphic->GetColor();
}

template <class Wrapper>
Wrapper& MGraphicOf<Wrapper>::SetSize(float width, float height) {
  rectTransform->SetSize({width, height});
  return Own();
}

template <class Wrapper>
Wrapper& MGraphicOf<Wrapper>::RemoveMaterial() {
  graphic->SetMaterial(nullptr);
  return Own();
}

template <class Wrapper>
Wrapper& MGraphicOf<Wrapper>::SetGrayscale() {
  graphic->SetMaterial(MMaterialCache::Get("grayScale", true));
  return Own();
}

// Puts the "fastUI" material on, whatever the graphic had before `SetGrayscale`.
template <class Wrapper>
Wrapper& MGraphicOf<Wrapper>::SetGrayscaleOff() {
  graphic->SetMaterial(MMaterialCache::Get("fastUI", true));
  return Own();
}

template <class Wrapper>
Wrapper& MGraphicOf<Wrapper>::AddLayoutElement(bool ignoreLayout) {
  host::Node& node = this->GetNode();
  // A second call reuses the same element, so its minimum sizes survive and only the ignore flag
  // changes.
  layoutElement = node.GetOrAdd<host::LayoutElement>();
  layoutElement->SetIgnored(ignoreLayout);
  return Own();
}

template <class Wrapper>
Wrapper& MGraphicOf<Wrapper>::SetLayoutElementMinSize(float width, float height) {
  layoutElement->SetMinSize({width, height});
  return Own();
}

template <class Wrapper>
Wrapper& MGraphicOf<Wrapper>::SetLayoutElementMinWidth(float width) {
  layoutElement->SetMinWidth(width);
  return Own();
}

template <class Wrapper>
Wrapper& MGraphicOf<Wrapper>::SetLayoutElementMinHeight(float height) {
  layoutElement->SetMinHeight(height);
  return Own();
}

// `SetNode` does not run this again, so after it the handles still refer to the parts of the
// earlier node.
template <class Wrapper>
void MGraphicOf<Wrapper>::FindParts(host::Node& node) {
  graphic = node.Require<host::Graphic>();
  rectTransform = node.Require<host::RectTransform>();
}

template <class Wrapper>
Wrapper& MGraphicOf<Wrapper>::Own() {
  // Valid only because the class given as `Wrapper` is itself derived from `MGraphicOf<Wrapper>`.
  return static_cast<Wrapper&>(*this);
}

// The member bodies are visible only here, so another wrapper built on this base needs its own
// line or it will not link.
template class MGraphicOf<MImage>;
template class MGraphicOf<MText>;
