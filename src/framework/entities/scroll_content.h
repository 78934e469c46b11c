// The wrapper of a container that lays its children out.
#pragma once

#include "framework/entities/entity.h"
#include "host/ui/layout.h"

namespace host {
class Canvas;
class Image;
class Sprite;
}  // namespace host

using host::Anchor;
using host::GridCorner;
using host::Padding;

enum class Layout { GRID, HORIZONTAL, VERTICAL };

/// The content of a scroll view, or a container on its own; only the latter has a canvas. What works on a layout or
/// the canvas throws when that is not there.
class MSVContent final : public MEntityOf<MSVContent> {
 public:
  /// A container on its own.
  explicit MSVContent(const Ref<MEntity>& parent);
  /// Wraps the content node of a scroll view.
  explicit MSVContent(host::Node& existing);

  /// Gives any entity a centred grid of three columns.
  static void ConvertToMSVContent(const Ref<MEntity>& mEntity, Padding padding, float cellSizeX, float cellSizeY,
                                  float spacingX, float spacingY);

  MSVContent& SetLayout(Layout layout);
  MSVContent& SetGridLayoutParams(float cellSizeX, float cellSizeY, float spacingX, float spacingY, Anchor alignment);
  MSVContent& SetGridColumnCount(int columnSize);
  MSVContent& SetGridLayoutStartCorner(GridCorner corner);
  MSVContent& SetGridPadding(float left, float right, float top, float bottom);
  MSVContent& SetGridAlignment(Anchor alignment);
  MSVContent& SetVerticalLayoutParams(Anchor alignment, float spacing);
  MSVContent& SetVerticalLayoutConstraints(bool forceExpandWidth, bool forceExpandHeight);
  MSVContent& SetVerticalPadding(float left, float right, float top, float bottom);
  MSVContent& DisableVLayoutGroup();
  MSVContent& EnableVLayoutGroup();
  /// It keeps the size it has from then on.
  MSVContent& RemoveSizeFitter();

  /// Its elements can no longer be touched.
  MSVContent& RemoveRaycaster();
  MSVContent& OverrideSorting(int order);
  MSVContent& OverrideSortingChild(int child, int order);
  MSVContent& DisableCanvas();
  MSVContent& EnableCanvas();
  MSVContent& AddCanvasGroup(float alpha);
  MSVContent& AddImageComponent(const Ref<host::Sprite>& sprite);

  /// Scrolls to a place, 0 being the top, or on by a distance.
  MSVContent& SetScroll(float value);
  MSVContent& ForceScroll(float value);

  host::RectTransform& GetRectTransform() const { return *contentRectTransform; }
  host::SizeFitter& GetSizeFitter() const { return *contentSizeFitter; }
  host::GridLayout& GetGridLayout() const { return *gridLayout; }
  host::HorizontalLayout& GetHorizontalLayout() const { return *horizontalLayout; }
  host::VerticalLayout& GetVerticalLayout() const { return *verticalLayout; }
  host::Image& GetImage() const { return *image; }

 private:
  void FindParts();

  host::Handle<host::RectTransform> contentRectTransform;
  host::Handle<host::SizeFitter> contentSizeFitter;
  host::Handle<host::GridLayout> gridLayout;
  host::Handle<host::HorizontalLayout> horizontalLayout;
  host::Handle<host::VerticalLayout> verticalLayout;
  host::Handle<host::Canvas> canvas;
  host::Handle<host::Image> image;
};
