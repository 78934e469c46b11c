// Fits an overlay canvas to the screen's shape.
#pragma once

#include "host/scene/behaviour.h"
#include "host/ui/canvas.h"

class SettingsResolution final : public host::Behaviour {
 public:
  /// Give it before the behaviour starts.
  void SetOverlayCanvas(host::Canvas& canvas) { overlayCanvas = canvas; }

  /// The reference width that was chosen.
  float OVERLAY_CANVAS_X = host::screen::kDesignSize.x;

 private:
  void Start() override;

  host::Handle<host::Canvas> overlayCanvas;
};
