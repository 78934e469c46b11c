// The fixture of tests that need a running engine.
#pragma once

#include <gmock/gmock.h>

#include <cmath>

#include "host/engine.h"
#include "host/scene/frame_time.h"
#include "support/pointer.h"

// Holds one engine for the life of a test; time passes by running whole frames.
class EngineTest : public testing::Test {
 protected:
  explicit EngineTest(std::unique_ptr<host::HttpTransport> transport = nullptr) : engine({}, std::move(transport)) {}

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) engine.RunFrame();
  }

  // Rounds to the nearest frame, so less than half a frame runs none.
  void Seconds(float seconds) { Frames(int(std::lround(seconds * host::time::kFramesPerSecond))); }

  host::Engine engine;
  Pointer pointer{engine};
};
