// The sensei, who steps into a fight to explain a move.
#pragma once

#include <string>

#include "framework/entities/font_id.h"
#include "framework/events/scriptable_event.h"
#include "framework/views/prefab.h"
#include "host/scene/routine.h"

namespace host {
class Sprite;
}
class FightCamera;
class MButton;
class MImage;
class MSpineAnimator;
class MSpineSkeleton;
class MText;

/// A speech bubble, its speaker and two tap targets. It starts out of sight. Its root must be a canvas.
class PInfoBox : public AMPrefab<PInfoBox> {
 public:
  explicit PInfoBox(Ref<MEntity> root) : AMPrefab(std::move(root)) {}

  /// The root for a box, in front of the display. Without a parent it lies over the screen by itself.
  static Ref<MCanvas> CreateRoot(const Ref<MEntity>& parent, std::string name = "infoBox");

  PInfoBox& SetInfoTitle(std::string text);
  PInfoBox& SetTitleFontSize(int fontSize);
  PInfoBox& SetTitleFont(FontID font);
  PInfoBox& SetTitlePosition(float posX, float posY);
  PInfoBox& SetInfoText(std::string text);
  PInfoBox& SetTextFont(int fontSize);
  PInfoBox& SetTextLineSpacing(float lineSpacing);
  PInfoBox& SetTextPosition(float posX, float posY);
  PInfoBox& SetFrameImage(const Ref<host::Sprite>& sprite);
  PInfoBox& SetFramePosition(float posX, float posY);
  PInfoBox& SetNaratorPosition(float posX, float posY, float posZ);
  PInfoBox& OverrideSorting(int sortingLayer) { return SetLayer(sortingLayer); }
  /// The bubble's places for the opponent's speech, and for the sensei's.
  PInfoBox& SetBrenwick();
  PInfoBox& SetNormal();
  const Ref<MImage>& Frame() const { return frame; }

  /// Makes the whole screen an invisible tap target.
  PInfoBox& PrepareBlock();
  /// Opens the bubble, to its full size or to the one that fits beside the ring of abilities.
  PInfoBox& PlayScaleAnimation();
  PInfoBox& PlayScaleAnimationAbQue();
  virtual PInfoBox& MoveInNarator();
  virtual PInfoBox& MoveInNaratorLeft();
  PInfoBox& BindSenseiToCamera(FightCamera& camera);

  PInfoBox& DisableExit();
  /// From now on a tap destroys the box.
  PInfoBox& EnableExit();
  /// From now on a tap does nothing. As the box is built, that is also all that a tap does.
  PInfoBox& Clear();
  void DestroyWithAnimation() { Clear(); }
  PInfoBox& RemoveTextAndNarator();
  virtual PInfoBox& Destroy();
  Routine iWaitToDestroy();

 protected:
  void RenderPipeline() override;
  PInfoBox& CloseBubble();

  Ref<MImage> frame;
  Ref<MSpineSkeleton> senseiSpine;
  Ref<MSpineAnimator> mSpineAnimator;
  Ref<MText> infoTitle;
  Ref<MText> infoText;
  Ref<MButton> xIcon;
  Ref<MButton> block;

 private:
  PInfoBox& OpenBubble(const char* clip);
  PInfoBox& WalkIn(const char* clip);
};

/// Explains reach, with a picture of a strike that falls short and one of a strike that lands.
class PInfoBoxDistance final : public PInfoBox {
 public:
  using PInfoBox::PInfoBox;

  /// Only puts it out of sight.
  PInfoBox& Destroy() override;

 private:
  void RenderPipeline() override;

  Ref<MText> titleOne;
  Ref<MText> titleTwo;
  Ref<MImage> rangeOne;
  Ref<MImage> knobOne;
  Ref<MImage> rangeTwo;
  Ref<MImage> knobTwo;
};

/// What a tap on a box does.
class EVENT_INFOBOX_CLEAR final : public AMScriptableEvent {
 public:
  EVENT_INFOBOX_CLEAR(Ref<PInfoBox> pInfoBox, bool destroy) : pInfoBox(std::move(pInfoBox)), destroy(destroy) {}

 private:
  void ScriptedEvent() override;

  Ref<PInfoBox> pInfoBox;
  bool destroy;
};
