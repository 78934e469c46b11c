// A sound source on an entity of the caller's choice.
#pragma once

#include "host/scene/handle.h"

namespace host {
class AudioClip;
class AudioSource;
}  // namespace host
class MEntity;

/// Before `AddAudioComponent`, `Enable` and `Disable` do nothing and the rest throws.
class MAudioSourceBackground final : public Shared {
 public:
  explicit MAudioSourceBackground(Ref<MEntity> mEntity) : mEntity(std::move(mEntity)) {}

  MAudioSourceBackground& AddAudioComponent();
  MAudioSourceBackground& SetAudioClip(Ref<host::AudioClip> clip);
  MAudioSourceBackground& PlayOnAwake(bool playOnAwake);
  MAudioSourceBackground& Loop(bool loop);
  /// Throws outside 0..1.
  MAudioSourceBackground& SetVolume(float volume);
  MAudioSourceBackground& Mute(bool value);
  MAudioSourceBackground& Play() { return PlayDelayed(0); }
  MAudioSourceBackground& PlayDelayed(float seconds);
  MAudioSourceBackground& Enable();
  MAudioSourceBackground& Disable();

 private:
  Ref<MEntity> mEntity;
  host::Handle<host::AudioSource> audioSource;
};
