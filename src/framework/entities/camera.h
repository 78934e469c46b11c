// The wrapper of the one camera: flat for the menus, in perspective for fights.
#pragma once

#include "framework/entities/entity.h"

namespace host {
class Camera;
}

/// What slides the camera between the pages of the main menu. `FrameworkHooks::attachPageSwiper` supplies it.
class IMPageSwiper {
 public:
  virtual ~IMPageSwiper() = default;

  virtual void EnableSwipe() = 0;
  virtual void DisableSwipe(bool toZero) = 0;
  virtual void DisableSwipeLeftMain() = 0;
  virtual void DisableSwipeRightMain() = 0;
  virtual void EnableSwipesMain() = 0;
  virtual void DisableSwipeCust() = 0;
  virtual void EnableSwipeCust() = 0;
  virtual void DisableShop() = 0;
  virtual void EnableShop() = 0;
  virtual void ForceSwipe(float position) = 0;
};

class MCamera final : public MEntityOf<MCamera> {
 public:
  static constexpr Vec3 ORTHO_DEFAULT_POS{0, -0.48f, -10};
  static constexpr Vec3 PERSP_DEFAULT_POS{0, -0.48f, -3342};
  static constexpr float ORTHO_FAR_CLIP = 1000;
  static constexpr float PERSP_FAR_CLIP = 10000;
  /// The height of the view in perspective, in degrees. The reward screens are laid out for it, and the flat menus
  /// show at that angle what they show, from where the first fight's comic hands over to the perspective.
  static constexpr float VIEW_ANGLE = 20;
  /// The fight's is wider: at the start of a bout the fighters step back from each other to a distance at which the
  /// camera stands close, and their backs would be cut off by the edges of the screen.
  static constexpr float FIGHT_VIEW_ANGLE = 26;
  /// The night that the menus' backdrop fades to at its sides and ends. Where a screen of another shape than the
  /// design's has room that nothing covers, it shows this; every screen's own backdrop is dark enough at its edges to
  /// stand on it.
  static constexpr Color NIGHT{0x1a, 0x17, 0x40, 255};

  explicit MCamera(host::Node& existing);

  /// Wraps the first scene's camera as `Main`, unless that is set already.
  static void Create();
  /// Empty before `Create`.
  static const Ref<MCamera>& Main() { return main; }
  host::Camera& GetCamera() const { return *camera; }

  /// The whole set-up for the menus, at the main page or where it is; and that for fights.
  MCamera& ToOrthographicFULL();
  MCamera& ToOrthographicFULLStay();
  MCamera& ToOrthographicFULLComic() { return ToOrthographicFULL(); }
  /// The fight's angle of view.
  MCamera& ToPerspectiveFULL();
  /// Only the projection, at the usual angle of view.
  MCamera& ToOrthographic();
  MCamera& ToPerspective();
  /// What hangs on the camera is enlarged with the view, so that it keeps its size and place on the screen.
  MCamera& SetViewAngle(float degrees);
  bool IsOrtographic() const;
  /// The layers for immediate drawing and lens flares. Nothing in the game draws on them.
  MCamera& TurnGuiLayerOn();
  MCamera& TurnGuiLayerOff();
  bool IsGuiLayerOn() const { return guiLayerOn; }

  MCamera& SetFarClip(float value);
  /// Half the height of the orthographic view.
  void SetSize(float value);
  /// Sets z, at the main page or where it is.
  MCamera& SetZoom(float z);
  MCamera& SetZoomStay(float z);
  using MEntityOf::SetPosition;
  MCamera& SetPosition(Vec3 position);
  MCamera& SetPosition(float x);
  MCamera& LerpCamPosition(float end, float time);
  Vec3 GetCameraPosition() const;
  /// How far the bottom edge of a screen taller than the design's lies below the design's own bottom, in world units
  /// of the main camera's flat view: a bar laid out at the design's bottom edge moves down by as much to keep to the
  /// screen's. Nothing before `Create`.
  static float BelowTheDesign();

  /// The pointer, from 0 to 1 across the screen.
  Vec2 GetViewportPoint() const;
  /// The pointer, from -100 to 100 across the screen. Writes it to the log.
  Vec2 GetMousePos() const;

  MCamera& InitSwipe();
  /// These two also switch the back key, and are safe before `InitSwipe`; the ones below them throw.
  MCamera& EnableSwipe();
  MCamera& DisableSwipe(bool toZero);
  MCamera& DisableSwipeLeftMain();
  MCamera& DisableSwipeRightMain();
  MCamera& EnableSwipesMain();
  MCamera& DisableSwipeCust();
  MCamera& EnableSwipeCust();
  MCamera& DisableShopSwipe();
  MCamera& EnableShopSwipe();
  /// Slides to the page at that x.
  void SwipeTo(float position);

  /// How many times longer a drag must be to start a swipe; at least 1.
  int GetSwipeResistance() const { return swipeResistance; }
  void SetSwipeResistance(int value);

 private:
  static inline Ref<MCamera> main;

  int swipeResistance = 1;
  bool guiLayerOn = true;
  Ref<IMPageSwiper> swipeController;
  host::Handle<host::Camera> camera;
};
