// The wrapper of a canvas: a layer that draws, stacks and lays out its children.
#pragma once

#include "framework/entities/entity.h"
#include "host/scene/routine.h"
#include "host/ui/canvas.h"
#include "host/ui/layout.h"

using host::Axis;
using host::RenderMode;

/// What works on a raycaster, a layout or a group fader throws unless that has been added.
class MCanvas final : public MEntityOf<MCanvas> {
 public:
  MCanvas(bool isWorld, const Ref<MEntity>& parent);

  /// Draws with an order of its own instead of in its parent's place; higher is in front.
  MCanvas& OverrideSorting(int order);
  MCanvas& DisableOverride();
  MCanvas& ChangeRenderMode(RenderMode renderMode);
  /// Nothing is drawn while it is hidden, but its nodes stay active.
  MCanvas& Hide();
  MCanvas& Show();
  /// Has its position count from its parent's middle, which is the only way that the host places a canvas.
  MCanvas& ToCenter() { return *this; }

  /// Lets its children be touched, except those on canvases of their own.
  MCanvas& AddRaycaster();
  MCanvas& RemoveRaycaster();
  MCanvas& DisableRaycaster();
  MCanvas& EnableRaycaster();

  /// A centred grid that fills column by column, or row by row.
  MCanvas& AddGridLayout();
  MCanvas& AddGridLayoutHorizontal();
  MCanvas& AddVerticalLayout();
  MCanvas& SetGridLayoutParams(float cellSizeX, float cellSizeY, float spacingX, int columnCount);
  MCanvas& SetGridLayoutParams(float cellSizeX, float cellSizeY, float spacingX, float spacingY, int columnCount);
  MCanvas& SetCellSize(float x, float y);
  MCanvas& SetSpacing(float x, float y = 0);
  MCanvas& SetColumnCount(int count);
  MCanvas& SetGridStartAxis(Axis axis);
  /// These change the grid's spacing across, and clear the one down.
  MCanvas& Increment(float value);
  MCanvas& Decrement(float value);

  /// One opacity, from 0 to 1, for all under it.
  MCanvas& AddCanvasGroup(float alpha);
  MCanvas& SetCavnasGroupAlpha(float alpha);
  /// Raises that opacity by a fiftieth a frame. Without a group it does nothing.
  MCanvas& FadeInCanvas();

  host::Canvas& GetCanvas() const { return *canvas; }
  host::RectTransform& GetRectTransform() const { return *rectTransform; }
  host::Raycaster& GetRaycaster() const { return *graphicRaycaster; }
  host::GridLayout& GetGridLayout() const { return *gridLayout; }
  host::VerticalLayout& GetVerticalLayout() const { return *verticalLayoutGroup; }
  host::CanvasGroup& GetCanvasGroup() const { return *canvasGroup; }

 private:
  Routine iFadeIn();

  host::Handle<host::Canvas> canvas;
  host::Handle<host::RectTransform> rectTransform;
  host::Handle<host::Raycaster> graphicRaycaster;
  host::Handle<host::GridLayout> gridLayout;
  host::Handle<host::VerticalLayout> verticalLayoutGroup;
  host::Handle<host::CanvasGroup> canvasGroup;
};
