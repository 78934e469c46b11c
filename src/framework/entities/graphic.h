// What the wrappers of images and labels have in common.
#pragma once

#include "framework/entities/entity.h"

namespace host {
class Graphic;
class LayoutElement;
class RectTransform;
}  // namespace host

/// Levels of colour and alpha run from 0 to 255.
template <class Wrapper>
class MGraphicOf : public MEntityOf<Wrapper> {
 public:
  Wrapper& SetColor(Color color);
  /// Does nothing once the graphic is gone.
  Wrapper& SetColor(int r, int g, int b, int a);
  /// White at that alpha: any tint is lost.
  Wrapper& SetAlpha(int alpha);
  Color GetColor() const;

  Wrapper& SetSize(float width, float height);

  Wrapper& RemoveMaterial();
  Wrapper& SetGrayscale();
  Wrapper& SetGrayscaleOff();

  /// Tells a parent's layout how to treat it. The minimum sizes throw without one.
  Wrapper& AddLayoutElement(bool ignoreLayout);
  Wrapper& SetLayoutElementMinSize(float width, float height);
  Wrapper& SetLayoutElementMinWidth(float width);
  Wrapper& SetLayoutElementMinHeight(float height);

  host::Graphic& GetGraphic() const { return *graphic; }
  host::RectTransform& GetRectTransform() const { return *rectTransform; }
  host::LayoutElement& GetLayoutElement() const { return *layoutElement; }

 protected:
  MGraphicOf(int mKeyFromPool, const Ref<MEntity>& parent);
  explicit MGraphicOf(host::Node& existing);

  host::Handle<host::Graphic> graphic;

 private:
  void FindParts(host::Node& node);
  Wrapper& Own();

  host::Handle<host::RectTransform> rectTransform;
  host::Handle<host::LayoutElement> layoutElement;
};
