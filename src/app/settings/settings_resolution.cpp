/*
 * Matches the overlay canvas and the camera to the screen's proportions. When the behaviour
 * starts, the screen's elongation selects a reference width; the canvas takes it together with the
 * design's height, and for every listed shape but 17 an extra node gives the camera the same size.
 * That node works through activation: turning it on sets the camera's size, and turning it off
 * restores the design's.
 */
#include "app/settings/settings_resolution.h"

#include "framework/entities/camera.h"
#include "framework/entities/entity.h"
#include "framework/entities/entity_cache.h"
#include "host/scene/node.h"

namespace {

constexpr const char* kAspectCamera = "Aspect_Camera";

/// The screen's long side in tenths of its short one.
int Elongation() {
  const float aspect = host::screen::Aspect();
  const int tenths = int(aspect * 10);
  // Both conversions truncate: an aspect of 0.5625 gives 5 tenths, so it is inverted to 17.78 and
  // returned as 17, while 1.78 gives 17 directly.
  return tenths <= 9 ? int(1 / aspect * 10) : tenths;
}

struct Choice {
  std::optional<float> width;
  bool aspectCamera = false;
};

Choice Choose(int elongation) {
  switch (elongation) {
    case 13:
      return {1440, true};
    case 16:
      return {1200, true};
    case 17:
      return {1080, false};
    case 18:
      return {1120, true};
    case 19:
    case 20:
      return {1200, true};
    case 21:
    case 22:
      return {1280, true};
    default:
      // No width, so Start keeps the one it has and adds no aspect camera.
      return {};
  }
}

}  // namespace

void SettingsResolution::AddToFirstScene() {
  host::Node& cameraNode = MEntity::GetCached(MKey::mCamera)->GetNode();
  host::Canvas& overlay = MEntity::GetCached(MKey::mCanvasOverlay)->GetNode().Require<host::Canvas>();
  cameraNode.Add<SettingsResolution>().SetOverlayCanvas(overlay);
}

SettingsResolution& SettingsResolution::SetOverlayCanvas(host::Canvas& canvas) {
  overlayCanvas = canvas;
  return *this;
}

void SettingsResolution::Start() {
  camera = GetNode().Require<host::Camera>();
  camera->SetBackground(MCamera::NIGHT);
  const Choice choice = Choose(Elongation());
  OVERLAY_CANVAS_X = choice.width.value_or(OVERLAY_CANVAS_X);
  if (choice.aspectCamera) AspectCamera::Create(*camera, OVERLAY_CANVAS_X);
  overlayCanvas->SetReferenceResolution({OVERLAY_CANVAS_X, host::screen::kDesignSize.y});
}

AspectCamera& AspectCamera::Create(host::Camera& camera, float referenceWidth) {
  host::Node& node = host::Node::Create(kAspectCamera, &camera.GetNode());
  // Kept inactive while the width is filled in: OnActivate reads it, and would otherwise apply the
  // default.
  node.SetActive(false);
  AspectCamera& aspect = node.Add<AspectCamera>();
  aspect.width = referenceWidth;
  node.SetActive(true);
  return aspect;
}

host::Camera* AspectCamera::Camera() const {
  // The node hangs under the camera's, so the camera is looked up on the parent; the result is
  // null when either is missing.
  host::Node* const parent = GetNode().Parent();
  return parent ? parent->Get<host::Camera>() : nullptr;
}

void AspectCamera::OnActivate() {
  if (host::Camera* const camera = Camera()) camera->SetReferenceSize({width, host::screen::kDesignSize.y});
}

// The camera may be going at the same time.
void AspectCamera::OnDeactivate() {
  if (host::Camera* const camera = Camera()) camera->SetReferenceSize(host::screen::kDesignSize);
}
