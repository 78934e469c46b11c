/*
 * Keeps the process's clocks: `BeginFrame` advances them and banks game time, which
 * `BeginFixedStep` then pays out step by step until it returns false.
 */
#include "host/scene/frame_time.h"

#include <algorithm>
#include <stdexcept>

#include "host/core/math.h"

namespace host::time {
namespace {

/// After a stall, or at a great time scale, physics falls behind rather than making the frame longer still.
constexpr int kMaxStepsPerFrame = 16;

struct {
  std::int64_t frame = 0;
  double now = 0;
  double realNow = 0;
  double delta = 0;
  double realDelta = 0;
  double unstepped = 0;
  float scale = 1;
  bool inFixedStep = false;
} state;

}  // namespace

float Delta() { return state.inFixedStep ? kFixedDelta : float(state.delta); }
float RealDelta() { return float(state.realDelta); }
double Now() { return state.now; }
double RealNow() { return state.realNow; }
std::int64_t Frame() { return state.frame; }
float Scale() { return state.scale; }
float FixedStepFraction() { return Clamp01(float(state.unstepped / kFixedDelta)); }
bool InFixedStep() { return state.inFixedStep; }

void SetScale(float scale) {
  // Written as a negation so that NaN is refused too; 0 passes and halts game time.
  if (!(scale >= 0)) throw std::invalid_argument("The time scale cannot be negative");
  state.scale = scale;
}

void BeginFrame(double realSeconds) {
  ++state.frame;
  state.realDelta = realSeconds;
  state.delta = realSeconds * state.scale;
  state.realNow += state.realDelta;
  state.now += state.delta;
  // Caps the bank at 16 * 0.02 = 0.32 s: after a 1 s frame at scale 1, `now` gains the full second
  // but physics only 0.32.
  state.unstepped = std::min(state.unstepped + state.delta, kMaxStepsPerFrame * double(kFixedDelta));
}

bool BeginFixedStep() {
  // The call that returns false also clears the flag, which puts `Delta` back to the frame's own.
  state.inFixedStep = state.unstepped >= kFixedDelta;
  if (state.inFixedStep) state.unstepped -= kFixedDelta;
  return state.inFixedStep;
}

}  // namespace host::time
