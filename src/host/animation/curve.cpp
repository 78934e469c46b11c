/*
 * Evaluates keyed curves. `At` finds the keys on either side of a time, turns the way between them
 * into a fraction from 0 to 1, and lets `Progress` shape it by the earlier key's ease. The search
 * relies on the order that the constructor checks.
 */
#include "host/animation/curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace host {
namespace {

/// Overshoots by a tenth before it settles.
float Back(float t) {
  // Sets the overshoot: the peak is about 1.1, near t = 0.58.
  constexpr float kPull = 1.70158f;
  const float left = t - 1;
  return 1 + left * left * ((kPull + 1) * left + kPull);
}

float Elastic(float t) {
  constexpr float kSwings = 3;
  constexpr float kDecay = 4.5f;
  // The factor 1 - t brings the swing to rest at exactly 1; the decay alone would leave about
  // 0.011 of it.
  return 1 - (1 - t) * std::exp(-kDecay * t) * std::cos(2 * std::numbers::pi_v<float> * kSwings * t);
}

/// A fall and two rebounds, each half as long as the flight before it.
float Bounce(float t) {
  // Time in lengths of the first fall: that takes 1, the rebounds 1 and 0.5, together 2.5. The
  // rebounds dip to 0.75 and 0.9375.
  const float falls = t * 2.5f;
  if (falls < 1) return falls * falls;
  const float apex = falls < 2 ? 1.5f : 2.25f;
  const float halfFlight = falls < 2 ? 0.5f : 0.25f;
  return 1 + (falls - apex) * (falls - apex) - halfFlight * halfFlight;
}

float Progress(Ease ease, float t) {
  switch (ease) {
    case Ease::Hermite:
    case Ease::Smooth:
      return t * t * (3 - 2 * t);
    case Ease::In:
      return t * t;
    case Ease::Out:
      return t * (2 - t);
    case Ease::Back:
      return Back(t);
    case Ease::Windup:
      return 1 - Back(1 - t);
    case Ease::Elastic:
      return Elastic(t);
    case Ease::Bounce:
      return Bounce(t);
    case Ease::Step:
      return 0;
    case Ease::Linear:
      break;
  }
  return t;
}

}  // namespace

Curve::Curve(std::vector<Key> orderedKeys) : keys(std::move(orderedKeys)) {
  if (!std::ranges::is_sorted(keys, {}, &Key::time)) throw std::invalid_argument("A curve's keys are out of order");
}

Curve Curve::Eased(float seconds, float from, float to) { return Curve({{0, from}, {seconds, to}}); }

Curve Curve::Even(float seconds, float from, float to) {
  const float slope = seconds > 0 ? (to - from) / seconds : 0;
  return Curve({{0, from, slope, slope}, {seconds, to, slope, slope}});
}

float Curve::At(float time) const {
  if (keys.empty()) return 0;
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& key = *std::prev(next);
  // Of several keys at one time the last wins. Past this line `next` is strictly later than `key`,
  // so `seconds` is not zero.
  if (next == keys.end() || time == key.time) return key.value;

  const float seconds = next->time - key.time;
  const float t = (time - key.time) / seconds;
  const float value = key.value + (next->value - key.value) * Progress(key.ease, t);
  if (key.ease != Ease::Hermite) return value;
  // Vanishes at both keys. Where both tangents equal the slope between the keys, it cancels the
  // easing and leaves a straight line.
  return value + seconds * t * (1 - t) * (key.outTangent * (1 - t) - next->inTangent * t);
}

}  // namespace host
