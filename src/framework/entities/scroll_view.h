// The wrapper of a list that scrolls up and down.
#pragma once

#include <vector>

#include "framework/entities/image.h"
#include "framework/entities/scroll_content.h"
#include "framework/entities/scroll_hiders.h"
#include "host/ui/scroll_rect.h"

/// Elements go under `Content()`. The base image gives the view its size; the container is the frame behind the list.
class MScrollView final : public MEntityOf<MScrollView> {
 public:
  explicit MScrollView(const Ref<MEntity>& parent);

  /// The view takes the sprite's size. An empty sprite changes nothing.
  MScrollView& SetBaseImage(const Ref<host::Sprite>& sprite);
  MScrollView& SetSize(float width, float height);
  MScrollView& SetWidth(float width);
  MScrollView& SetOrder(int order);

  /// Gives the frame the base's sprite, wider by the fraction given and always a fifth higher.
  MScrollView& CreateContainer(float pctOfBaseScale);
  /// These all work on the frame.
  MScrollView& MakeBaseTransparent();
  MScrollView& SetContainerAlpha(int value);
  MScrollView& SetImageColor(Color color);
  MScrollView& SetContainerTransform(float x, float y, float scale);
  MScrollView& SetContianerSize(float width, float height);
  MScrollView& SetContainerInFront();

  /// Scrolls to a place, 0 being the top, or on by a distance.
  MScrollView& SetScroll(float value);
  MScrollView& ForceScroll(float value);
  MScrollView& DisableScroll();
  MScrollView& EnableScroll();
  /// From then on only code moves the list.
  MScrollView& SetManualScroll();

  /// Has a drag close the options of a card.
  MScrollView& EnableScrollPCBHider();
  /// Shows three sections, and one more for each `treshold` scrolled. The two below throw without it.
  MScrollView& EnableScrollHider(float treshold);
  MScrollView& AddScrollElement(Ref<IMScrollHideable> element);
  MScrollView& ResetScrollHider();
  /// Has the revealer forget its sections, as when they are destroyed.
  MScrollView& ClearScrollHider();

  /// Destroys the element below `Top` in `MSVElements`, or all of them.
  MScrollView& Pop();
  MScrollView& PopAll();
  /// Binds nothing: owners fill `MSVElements` themselves.
  Ref<MScrollView> BindElement(const Ref<MEntity>& /*element*/) { return nullptr; }

  const Ref<MSVContent>& Content() const { return content; }
  const Ref<MImage>& MBaseImage() const { return baseImage; }
  const Ref<MImage>& Container() const { return container; }
  host::Image& ContainerImage() const { return container->GetImage(); }
  host::ScrollRect& MScrollRect() const { return *scrollRect; }
  host::Canvas& GetCanvas() const;
  host::RectTransform& GetRectTransform() const { return baseImage->GetRectTransform(); }
  /// These two are empty until they are enabled.
  host::Handle<::MScrollViewPCBHider> MScrollViewPCBHider() const { return mScrollPCBHider; }
  host::Handle<::MScrollViewHider> MScrollViewHider() const { return mScrollViewHider; }

  std::vector<Ref<MEntity>> MSVElements;
  int Top = 0;

 private:
  host::Handle<host::ScrollRect> scrollRect;
  Ref<MImage> baseImage;
  Ref<MImage> container;
  Ref<MSVContent> content;
  host::Handle<::MScrollViewPCBHider> mScrollPCBHider;
  host::Handle<::MScrollViewHider> mScrollViewHider;
};
