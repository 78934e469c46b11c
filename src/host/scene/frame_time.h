// Frame time. Game time follows the time scale; real time does not.
#pragma once

#include <cstdint>

namespace host::time {

inline constexpr int kFramesPerSecond = 60;
/// The game seconds of one physics step.
inline constexpr float kFixedDelta = 0.02f;

/// The game seconds of this frame; within a physics step, those of the step.
float Delta();
float RealDelta();
/// Seconds since the start, as of this frame.
double Now();
double RealNow();
std::int64_t Frame();

float Scale();
/// Takes effect from the next frame. Throws for a negative scale.
void SetScale(float scale);

/// How far game time has got between the last physics step and the next, from 0 to 1.
float FixedStepFraction();

/// The engine's side: opens a frame, then takes physics steps for as long as `BeginFixedStep` says that one is due.
void BeginFrame(double realSeconds);
bool BeginFixedStep();
bool InFixedStep();

}  // namespace host::time
