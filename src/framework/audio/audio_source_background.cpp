/*
 * Wraps one audio source on a given entity in chainable setters. `AddAudioComponent` comes first,
 * as the other calls act on the source that it adds.
 */
#include "framework/audio/audio_source_background.h"

#include "framework/entities/entity.h"
#include "host/audio/audio.h"
#include "host/scene/node.h"

MAudioSourceBackground& MAudioSourceBackground::AddAudioComponent() {
  // A second call keeps the existing source with its clip and settings.
  if (!audioSource) audioSource = mEntity->GetNode().Add<host::AudioSource>();
  return *this;
}

MAudioSourceBackground& MAudioSourceBackground::SetAudioClip(Ref<host::AudioClip> clip) {
  audioSource->clip = std::move(clip);
  return *this;
}

MAudioSourceBackground& MAudioSourceBackground::PlayOnAwake(bool playOnAwake) {
  audioSource->playOnActivate = playOnAwake;
  return *this;
}

MAudioSourceBackground& MAudioSourceBackground::Loop(bool loop) {
  audioSource->loop = loop;
  return *this;
}

MAudioSourceBackground& MAudioSourceBackground::SetVolume(float volume) {
  // A value that clamping would change is refused: 1.2 becomes 1 and throws, while 0.5 passes. NaN
  // throws too, since it equals nothing. The check runs before the source is used.
  if (volume != Clamp01(volume)) throw std::invalid_argument("A volume must be from 0 to 1");
  audioSource->volume = volume;
  return *this;
}

MAudioSourceBackground& MAudioSourceBackground::Mute(bool value) {
  audioSource->mute = value;
  return *this;
}

MAudioSourceBackground& MAudioSourceBackground::PlayDelayed(float seconds) {
  audioSource->Play(seconds);
  return *this;
}

MAudioSourceBackground& MAudioSourceBackground::Enable() {
  if (audioSource) audioSource->SetEnabled(true);
  return *this;
}

MAudioSourceBackground& MAudioSourceBackground::Disable() {
  if (audioSource) audioSource->SetEnabled(false);
  return *this;
}
