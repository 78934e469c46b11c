/*
 * Animates the colour of an image or a label with coroutines that move a level a little each frame
 * and draw it through a colour function. A pulse swings between two ramps for as long as the
 * shared loop flag is set, and a fade runs one ramp to its end and then sets an exact final level.
 * Starting a pulse sets the flag; a fade waits until it is cleared, so the two do not write to the
 * element in turns.
 */
#include "framework/effects/fader.h"

#include <array>

#include "framework/entities/image.h"
#include "framework/entities/text.h"
#include "framework/events/coroutine.h"
#include "host/scene/frame_time.h"

namespace {

/// A pulse turns, and a fade out ends, this far before its level.
constexpr float kMargin = 2;
constexpr float kOpaque = 255;
constexpr float kUp = 1;
constexpr float kDown = -1;

Color White(float level) { return {.a = ToByte(level)}; }

// Red and alpha keep their defaults, so the lower the level, the redder the element.
Color Reddened(float level) { return {.g = ToByte(level), .b = ToByte(level)}; }

// An empty handle gives the default colour, so a fade for the kind of element that this fader
// lacks can still be set up and then end by itself.
Color ColorOf(const host::Handle<host::Graphic>& element) { return element ? element->GetColor() : Color(); }

}  // namespace

// Multiplying by the direction lets one comparison serve both ways. Going down to 2, level 10
// compares -10 < -2 and is under way, while level 2 compares -2 < -2 and is done.
bool MFader::Ramp::IsUnderWay(float level) const { return direction * level < direction * end; }

// The result may pass the end, so callers test it again before drawing it. At speed 100, a frame
// of 0.02 seconds moves the level by 2.
float MFader::Ramp::Step(float level) const { return level + direction * speed * host::time::RealDelta(); }

MFader::MFader(const Ref<MImage>& image) : image(image->GetGraphic()) {}

MFader::MFader(const Ref<MText>& text) : text(text->GetGraphic()) {}

MFader& MFader::FadeInOutImage(float min, float max, float speed) {
  return StartPulse(image, {min, max, speed, White, float(ColorOf(image).a), 0});
}

MFader& MFader::FadeInOutText(float min, float max, float speed) {
  return StartPulse(text, {min, max, speed, White, float(ColorOf(text).a), 0});
}

MFader& MFader::FadeInOutImageWithColor(float min, float max, float speed) {
  const Color color = ColorOf(image);
  // The colour is captured once, at the start, so a red, green or blue set during the pulse is
  // overwritten by the next step.
  const auto tinted = [color](float level) { return Color{color.r, color.g, color.b, ToByte(level)}; };
  return StartPulse(image, {min, max, speed, tinted, float(color.a), min});
}

MFader& MFader::RedInOutImage(float min, float max, float speed) {
  // Green is the channel that this pulse varies, so it tells where the level stands now.
  return StartPulse(image, {min, max, speed, Reddened, float(ColorOf(image).g), kOpaque});
}

MFader& MFader::StartLoop() {
  loopFadeInOut = true;
  return *this;
}

MFader& MFader::StopLoop() {
  loopFadeInOut = false;
  return *this;
}

MFader& MFader::FadeInImage(float speed, float limit) { return StartFade(image, {kUp, speed, limit}, limit); }

MFader& MFader::FadeInText(float speed, float limit) { return StartFade(text, {kUp, speed, limit}, limit); }

MFader& MFader::FadeOutImage(float speed) { return StartFade(image, {kDown, speed, kMargin}, 0); }

MFader& MFader::FadeOutText(float speed) { return StartFade(text, {kDown, speed, kMargin}, 0); }

MFader& MFader::StartPulse(Element element, Pulse pulse) {
  // The flag must be set before the routine first runs, or its loop would end at once. All pulses
  // of this fader read the same flag, so StopLoop ends them together.
  StartLoop();
  MCoroutine::Instance().Init(iPulse(element, std::move(pulse)));
  return *this;
}

MFader& MFader::StartFade(Element element, Ramp ramp, float finalLevel) {
  MCoroutine::Instance().Init(iFade(element, ramp, finalLevel));
  return *this;
}

Routine MFader::iPulse(Element element, Pulse pulse) {
  // With min 0 and max 255 the level turns at 2 and at 253. The way down comes first, and is
  // skipped when the level already lies at or below its end.
  const Ramp down{kDown, pulse.speed, pulse.min + kMargin};
  const Ramp up{kUp, pulse.speed, pulse.max - kMargin};
  const std::array ramps{down, up};
  float level = pulse.startLevel;
  while (element && loopFadeInOut) {
    // With the turning points this close, neither ramp has a step to wait after.
    if (!down.IsUnderWay(level) && !up.IsUnderWay(level)) co_await NextFrame();
    for (const Ramp& ramp : ramps) {
      while (element && ramp.IsUnderWay(level)) {
        // A stop in the middle of a ramp shows the resting colour and ends the routine without
        // another frame.
        if (!loopFadeInOut) {
          element->SetColor(pulse.colorAt(pulse.restLevel));
          co_return;
        }
        level = ramp.Step(level);
        // A step that reaches the end is not drawn, but the level keeps it. Going down to 2 from 3
        // by 2 gives 1: the colour of 3 stays for that frame, and the way up starts from 1.
        if (ramp.IsUnderWay(level)) element->SetColor(pulse.colorAt(level));
        co_await NextFrame();
      }
    }
  }
  // A pulse that finds itself stopped between two ramps leaves its last colour, and goes a frame later.
  if (element) co_await NextFrame();
}

Routine MFader::iFade(Element element, Ramp ramp, float finalLevel) {
  while (element && loopFadeInOut) co_await NextFrame();
  // Read only after the wait, so the fade starts from the alpha that a stopped pulse has left.
  float level = ColorOf(element).a;
  while (element && ramp.IsUnderWay(level)) {
    level = ramp.Step(level);
    if (ramp.IsUnderWay(level)) element->SetColor(White(level));
    co_await NextFrame();
  }
  // This also runs when the ramp had no step to take: a fade in with limit 200 on an element at
  // 220 sets it to 200 at once.
  if (element) element->SetColor(White(finalLevel));
}
