#include "app/settings/settings_resolution.h"

namespace {

/// The screen's long side in tenths of its short one.
int Elongation() {
  const float aspect = host::screen::Aspect();
  const int tenths = int(aspect * 10);
  return tenths <= 9 ? int(1 / aspect * 10) : tenths;
}

float ReferenceWidth(int elongation) {
  switch (elongation) {
    case 13:
      return 1440;
    case 18:
      return 1120;
    case 16:
    case 19:
    case 20:
      return 1200;
    case 21:
    case 22:
      return 1280;
    default:
      return host::screen::kDesignSize.x;
  }
}

}  // namespace

void SettingsResolution::Start() {
  // The camera needs no help on these shapes: the host always boxes it to the design's.
  OVERLAY_CANVAS_X = ReferenceWidth(Elongation());
  overlayCanvas->SetReferenceResolution({OVERLAY_CANVAS_X, host::screen::kDesignSize.y});
}
