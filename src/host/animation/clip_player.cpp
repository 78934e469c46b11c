/*
 * Starts, advances and stops one clip: `Play` sets the position and wakes `Animate`, which moves
 * it by game time, applies the clip and rests when `Advance` reports the end.
 */
#include "host/animation/clip_player.h"

#include <cmath>

#include "host/scene/frame_time.h"
#include "host/scene/node.h"

namespace host {

void ClipPlayer::Play(Ref<Clip> clip, float newSpeed) {
  // Read before the move below, which empties `clip`.
  const float length = clip->Length();
  defaultClip = std::move(clip);
  speed = newSpeed;
  time = speed < 0 ? length : 0;
  playing = GetNode().IsActiveInHierarchy();
  if (playing) Wake(kAnimate);
}

void ClipPlayer::Stop() {
  playing = false;
  Rest(kAnimate);
}

void ClipPlayer::OnActivate() {
  // A clip last played at speed -2 starts again forwards, from 0 at speed 2.
  if (playAutomatically && defaultClip) Play(defaultClip, std::abs(speed));
}

void ClipPlayer::OnDeactivate() { Stop(); }

void ClipPlayer::Animate() {
  if (!playing) return Rest(kAnimate);
  const Ref<Clip> clip = defaultClip;
  const bool loops = wrapMode == WrapMode::Loop || (wrapMode == WrapMode::Default && clip->Loops());
  playing = clip->Advance(time, double(time::Delta()) * speed, loops);
  clip->Apply(GetNode(), Time());
  if (!playing) Rest(kAnimate);
}

}  // namespace host
