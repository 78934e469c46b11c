// Paging between the three menu pages.
#pragma once

#include <vector>

#include "framework/entities/camera.h"
#include "host/scene/behaviour.h"

class MSwipeNode;

/// The behaviour on the main camera that follows a horizontal drag and glides to a page when it ends. Others reach it
/// through `MCamera`. Its routines are its own, so a reload does not stop them.
///
/// Drags are measured on a screen that spans -100 to 100, from the pointer back to the press: to the left is positive.
/// A page's thresholds only decide whether the camera follows; a long enough drag always pages.
class SwipeController final : public host::Behaviour, public IMPageSwiper {
 public:
  void Initialize();

  /// Both take full effect a moment later. Enabling glides back to the page that the player was on.
  void EnableSwipe() override;
  void DisableSwipe(bool toZero) override;
  /// Does nothing while paging is off.
  void ForceSwipe(float position) override;
  /// For a screen that stands on one page, while paging is off: that page becomes the camera's, so that the camera
  /// settles there and paging later resumes there. Nothing happens where no page lies.
  static void KeepToPage(float position);

  void DisableShop() override;
  void EnableShop() override { EnableSwipesMain(); }
  void DisableSwipeLeftMain() override;
  void DisableSwipeRightMain() override;
  void EnableSwipesMain() override;
  void DisableSwipeCust() override;
  void EnableSwipeCust() override;

  /// 1 when the screen does not tell.
  static float GetDPI();
  /// How far the pointer has moved across in this frame, in pixels.
  float GetSpeed() const;
  /// Whether the pointer is above that percentage of the screen's height.
  static bool CheckYPos(float percent);

  /// The page that the camera belongs to.
  static inline Ref<MSwipeNode> current;
  /// The target of the one glide that may go on.
  static inline float expectedPosition = 0;

 private:
  void Update() override;
  void LateUpdate() override;
  void Drag();
  void Release();
  /// Whether the press has gone far enough to move the camera or to page, so that it is no longer a tap.
  bool IsSwiping() const;

  /// Named for the way the finger went.
  void GoLeft(float offset) { GlideBy(swipeDelta.x > offset ? 1 : 0); }
  void GoRight(float offset) { GlideBy(swipeDelta.x < -offset ? -1 : 0); }
  /// To the page so many places on; where there is none, back to the current one.
  void GlideBy(int pages);
  void GlideTo(float position);
  Routine iGlide(float position);

  Routine iEnableSwipe();
  Routine iDisableSwipe(bool toZero);
  Routine iForceSwipe(float position);
  void CameraAutoCorrectEnable();
  void CameraAutoCorrectDisable(bool toZero);
  void ForceScene(float position);
  /// Empty when no page lies there.
  Ref<MSwipeNode> PageAt(float position) const;

  /// From left to right.
  std::vector<Ref<MSwipeNode>> scenes;
  /// Whether the pointer is watched.
  bool isInitialized = false;
  /// Whether a popup, a middle screen or a fight has switched paging off.
  bool inPMS = false;
  /// Whether the last glide was cut short.
  bool interupted = false;
  /// The pointer and the camera when the press began.
  Vec2 currentPos{0};
  Vec2 currentCamerPos{0};
  /// The drag so far, and at its release.
  Vec2 movingDelta{0};
  Vec2 swipeDelta{0};
  float lastPointerX = 0;
};
