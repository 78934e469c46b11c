// Fits the overlays and the camera to the screen's shape.
#pragma once

#include "host/render/camera.h"
#include "host/scene/behaviour.h"
#include "host/ui/canvas.h"

/// On the main camera's object. When it starts, it chooses the reference width of the overlay canvas that it is given
/// from the screen's shape, and for the shapes that get a width of their own it copies in an `AspectCamera`.
class SettingsResolution final : public host::Behaviour {
 public:
  /// Puts one on the first scene's camera, given the template that every overlay canvas is copied from, so that all
  /// overlays made afterwards share the width.
  static void AddToFirstScene();

  /// Give it before the behaviour starts.
  SettingsResolution& SetOverlayCanvas(host::Canvas& canvas);

  /// The reference width that was chosen.
  float OVERLAY_CANVAS_X = host::screen::kDesignSize.x;

 private:
  void Start() override;

  host::Handle<host::Canvas> overlayCanvas;
  host::Handle<host::Camera> camera;
};

/// What "Aspect_Camera" holds: under a camera's object, it gives the camera's view the shape of the overlays'
/// reference, so that the world and what is laid out on the screen are drawn at one scale, and the bars that lie over
/// the pages are as wide as the pages. Removed, it gives the camera back the design's shape.
class AspectCamera final : public host::Component {
 public:
  /// A copy under the camera's object, for that reference width.
  static AspectCamera& Create(host::Camera& camera, float referenceWidth);

  float Width() const { return width; }

 private:
  void OnActivate() override;
  void OnDeactivate() override;

  host::Camera* Camera() const;

  float width = host::screen::kDesignSize.x;
};
