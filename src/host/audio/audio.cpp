#include "host/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "host/assets/assets.h"
#include "host/core/log.h"
#include "host/core/math.h"
#include "host/scene/frame_time.h"

namespace host {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr int kAnyChannel = -1;
constexpr int kForEver = -1;

}  // namespace

Ref<AudioClip> AudioClip::Load(std::string_view path) {
  const std::optional<std::string> file = assets::Find(std::string(path) + ".wav");
  return file ? New<AudioClip>(assets::NameOf(*file), *file) : nullptr;
}

void AudioSource::Play(float delay) {
  Stop();
  if (!clip || !IsActiveAndEnabled()) return;
  started = true;
  if (delay > 0) {
    startTime = time::RealNow() + delay;
  } else {
    Mixer::Current().Start(*this);
  }
}

void AudioSource::Stop() {
  startTime.reset();
  if (std::exchange(started, false)) Mixer::Current().Stop(*this);
}

void AudioSource::OnActivate() {
  if (playOnActivate) Play();
}

void AudioSource::LateUpdate() {
  if (startTime && *startTime <= time::RealNow()) Play();
  if (started) Mixer::Current().ApplyVolume(*this);
}

Mixer::~Mixer() {
  if (!hasDevice) return;
  Mix_HaltChannel(kAnyChannel);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::OpenDevice() {
  if (hasDevice) return;
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  hasDevice = hasDriver && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0;
  if (hasDevice) {
    Mix_AllocateChannels(kChannels);
    return;
  }
  Log(std::string("Playing without sound: ") + SDL_GetError());
  if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::SetPaused(bool value) {
  paused = value;
  for (const auto& [channel, voice] : voices) {
    if (!paused) {
      Mix_Resume(channel);
    } else if (voice.loops) {
      Mix_Pause(channel);
    } else {
      Mix_HaltChannel(channel);
    }
  }
}

int Mixer::AudibleCount() const {
  return int(std::ranges::count_if(voices, [](const auto& entry) {
    return Mix_Playing(entry.first) && !Mix_Paused(entry.first) && Mix_Volume(entry.first, -1) > 0;
  }));
}

void Mixer::Start(const AudioSource& source) {
  if (!hasDevice || (paused && !source.loop)) return;

  AudioClip& clip = *source.clip;
  if (!clip.samples) clip.samples = {Mix_LoadWAV(clip.file.c_str()), Mix_FreeChunk};
  if (!clip.samples) return LogError("Cannot decode " + clip.file + ": " + SDL_GetError());

  const int channel = Mix_GroupAvailable(kAnyChannel);
  if (channel < 0) return;
  voices[channel] = {&source, source.clip, source.loop};
  ApplyVolume(source);
  Mix_PlayChannel(channel, clip.samples.get(), source.loop ? kForEver : 0);
  if (paused) Mix_Pause(channel);
}

void Mixer::Stop(const AudioSource& source) {
  const auto found = std::ranges::find_if(voices, [&](const auto& entry) { return entry.second.source == &source; });
  if (found == voices.end()) return;
  Mix_HaltChannel(found->first);
  voices.erase(found);
}

void Mixer::ApplyVolume(const AudioSource& source) {
  const int volume = source.mute ? 0 : RoundToInt(Clamp01(source.volume) * MIX_MAX_VOLUME);
  for (const auto& [channel, voice] : voices) {
    if (voice.source == &source) Mix_Volume(channel, volume);
  }
}

}  // namespace host
