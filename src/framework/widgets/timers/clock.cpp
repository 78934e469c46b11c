/*
 * Puts a number on a clock picture and plays a looping tick with each number it is given.
 */
#include "framework/widgets/timers/clock.h"

void PClock::RenderPipeline() {
  clockBase = MFactory::CreateMImage(root, MSpriteCache::Get("Icon_Clock_Circle"), "clockBase", 0, 0, 1);
  time = MFactory::CreateMText(clockBase, "", "timer", -2, 9, 65);
  // Not played on its own: UpdateTime starts it.
  root->EnableAnimations().Animations().AddPreMadeAnimation("clock/clockTick").PlayAutomatically(false);
}

PClock& PClock::UpdateTime(int value) {
  time->SetText(value);
  root->Animations().Play("clockTick", WrapMode::Loop);
  return *this;
}
