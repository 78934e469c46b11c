// Pulses and fades of one image or label.
#pragma once

#include <functional>

#include "host/core/math.h"
#include "host/scene/handle.h"
#include "host/scene/routine.h"

namespace host {
class Graphic;
}
class MImage;
class MText;

/// Levels run from 0 to 255, and speeds are levels a second of real time. A pulse or fade ends when its element is
/// destroyed, and one for the other kind of element does nothing.
class MFader final : public Shared {
 public:
  explicit MFader(const Ref<MImage>& image);
  explicit MFader(const Ref<MText>& text);

  /// Pulses of a white element's alpha. `StopLoop` leaves it invisible.
  MFader& FadeInOutImage(float min, float max, float speed);
  MFader& FadeInOutText(float min, float max, float speed);
  /// Keeps the image's colour. `StopLoop` leaves it at `min`.
  MFader& FadeInOutImageWithColor(float min, float max, float speed);
  /// Pulses green and blue. `StopLoop` leaves it white.
  MFader& RedInOutImage(float min, float max, float speed);
  MFader& StartLoop();
  MFader& StopLoop();

  /// These wait for a pulse to be stopped, and make the element white.
  MFader& FadeInImage(float speed, float limit);
  MFader& FadeInText(float speed, float limit);
  MFader& FadeOutImage(float speed);
  MFader& FadeOutText(float speed);

 private:
  using Element = host::Handle<host::Graphic>;

  struct Pulse {
    float min;
    float max;
    float speed;
    /// What a level looks like.
    std::function<Color(float level)> colorAt;
    float startLevel;
    float restLevel;
  };

  /// A level's way up or down to an end.
  struct Ramp {
    bool IsUnderWay(float level) const;
    /// The level one frame on.
    float Step(float level) const;

    float direction;
    float speed;
    float end;
  };

  MFader& StartPulse(Element element, Pulse pulse);
  MFader& StartFade(Element element, Ramp ramp, float finalLevel);
  Routine iPulse(Element element, Pulse pulse);
  Routine iFade(Element element, Ramp ramp, float finalLevel);

  Element image;
  Element text;
  bool loopFadeInOut = false;
};
