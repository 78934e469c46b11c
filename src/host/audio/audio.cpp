#include "host/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>

#include "host/assets/assets.h"
#include "host/core/log.h"
#include "host/core/math.h"
#include "host/scene/frame_time.h"

namespace host {
namespace {

constexpr int kSampleRate = 44100;
/// Every sound is heard the same in both ears, so the device is asked for one channel, which the system spreads over
/// its speakers: a clip decoded for two would hold twice the memory.
constexpr int kOutputChannels = 1;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr int kAnyChannel = -1;
constexpr int kForEver = -1;
/// The voice of the clip that is streamed, which has no channel.
constexpr int kStreamed = -2;
/// A clip from this size on, some twelve seconds of mono sound, is music, which is streamed: decoded whole, each would
/// hold as much memory as its file.
constexpr std::uintmax_t kStreamedFrom = 1 << 20;

bool IsStreamed(int channel) { return channel == kStreamed; }

/// The clip's samples, or none with the reason, which is read on the thread that decoded.
std::pair<std::shared_ptr<Mix_Chunk>, std::string> Decode(const std::string& file) {
  std::shared_ptr<Mix_Chunk> samples(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
  return {samples, samples ? "" : SDL_GetError()};
}

}  // namespace

/// A clip's turn on a decoding thread. Whichever thread takes it first decodes it: the thread in its turn, or the first
/// frame that plays the clip.
struct AudioClip::Decoding {
  explicit Decoding(std::string file) : file(std::move(file)) {}

  const std::string file;
  std::atomic<bool> taken = false;
  std::promise<std::pair<std::shared_ptr<Mix_Chunk>, std::string>> decoded;
};

Ref<AudioClip> AudioClip::Load(std::string_view path) {
  const std::optional<std::string> file = assets::Find(std::string(path) + ".wav");
  if (!file) return nullptr;
  const Ref<AudioClip> clip = New<AudioClip>(assets::NameOf(*file), *file);
  std::error_code failed;
  clip->streams = std::filesystem::file_size(*file, failed) >= kStreamedFrom && !failed;
  return clip;
}

void AudioSource::Play(float delay) {
  Stop();
  if (!clip || !IsActiveAndEnabled()) return;
  started = true;
  if (delay > 0) {
    Mixer::Current().DecodeAhead({clip});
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
  for (std::future<void>& decoder : decoders) decoder.wait();
  Mix_HaltChannel(kAnyChannel);
  Mix_HaltMusic();
  stream.reset();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::OpenDevice() {
  if (hasDevice) return;
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  hasDevice =
      hasDriver && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kOutputChannels, kBufferSamples, nullptr, 0) == 0;
  if (hasDevice) {
    Mix_AllocateChannels(kChannels);
    return;
  }
  Log(std::string("Playing without sound: ") + SDL_GetError());
  if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::SetPaused(bool value) {
  paused = value;
  for (auto voice = voices.begin(); voice != voices.end();) {
    const int channel = voice->first;
    if (!paused) {
      IsStreamed(channel) ? Mix_ResumeMusic() : Mix_Resume(channel);
    } else if (voice->second.loops) {
      IsStreamed(channel) ? Mix_PauseMusic() : Mix_Pause(channel);
    } else if (IsStreamed(channel)) {
      // A stream's voice goes with its stream, which no other clip may take while the voice is there.
      Mix_HaltMusic();
      stream.reset();
      voice = voices.erase(voice);
      continue;
    } else {
      Mix_HaltChannel(channel);
    }
    ++voice;
  }
}

int Mixer::AudibleCount() const {
  return int(std::ranges::count_if(voices, [](const auto& entry) {
    if (IsStreamed(entry.first)) return Mix_PlayingMusic() && !Mix_PausedMusic() && Mix_VolumeMusic(-1) > 0;
    return Mix_Playing(entry.first) && !Mix_Paused(entry.first) && Mix_Volume(entry.first, -1) > 0;
  }));
}

void Mixer::DecodeAhead(const std::vector<Ref<AudioClip>>& clips) {
  if (!hasDevice) return;
  std::vector<std::shared_ptr<AudioClip::Decoding>> turns;
  for (const Ref<AudioClip>& clip : clips) {
    if (!clip || clip->streams || clip->samples || clip->ahead) continue;
    clip->ahead = std::make_shared<AudioClip::Decoding>(clip->file);
    turns.push_back(clip->ahead);
  }
  if (turns.empty()) return;
  DecodedAhead();
  decoders.push_back(std::async(std::launch::async, [turns = std::move(turns)] {
    for (const std::shared_ptr<AudioClip::Decoding>& turn : turns) {
      if (!turn->taken.exchange(true)) turn->decoded.set_value(Decode(turn->file));
    }
  }));
}

bool Mixer::DecodedAhead() {
  std::erase_if(decoders, [](const std::future<void>& decoder) {
    return decoder.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  return decoders.empty();
}

void Mixer::Start(const AudioSource& source) {
  if (!hasDevice || (paused && !source.loop)) return;

  AudioClip& clip = *source.clip;
  // Two long clips at once, which the game does not play, are the second one decoded whole.
  if (clip.streams && StartStreaming(source)) return;
  if (!clip.samples) {
    const std::shared_ptr<AudioClip::Decoding> ahead = std::exchange(clip.ahead, nullptr);
    const auto [samples, error] =
        ahead && ahead->taken.exchange(true) ? ahead->decoded.get_future().get() : Decode(clip.file);
    clip.samples = samples;
    if (!samples) return LogError("Cannot decode " + clip.file + ": " + error);
  }

  const int channel = Mix_GroupAvailable(kAnyChannel);
  if (channel < 0) return;
  voices[channel] = {&source, source.clip, source.loop};
  ApplyVolume(source);
  Mix_PlayChannel(channel, clip.samples.get(), source.loop ? kForEver : 0);
  if (paused) Mix_Pause(channel);
}

bool Mixer::StartStreaming(const AudioSource& source) {
  // One that ran out gives the stream up.
  if (voices.contains(kStreamed) && Mix_PlayingMusic()) return false;
  voices.erase(kStreamed);
  stream = {Mix_LoadMUS(source.clip->file.c_str()), Mix_FreeMusic};
  if (!stream) {
    LogError("Cannot stream " + source.clip->file + ": " + SDL_GetError());
    return true;
  }
  voices[kStreamed] = {&source, source.clip, source.loop};
  ApplyVolume(source);
  Mix_PlayMusic(stream.get(), source.loop ? kForEver : 0);
  if (paused) Mix_PauseMusic();
  return true;
}

void Mixer::Stop(const AudioSource& source) {
  const auto found = std::ranges::find_if(voices, [&](const auto& entry) { return entry.second.source == &source; });
  if (found == voices.end()) return;
  if (IsStreamed(found->first)) {
    Mix_HaltMusic();
    stream.reset();
  } else {
    Mix_HaltChannel(found->first);
  }
  voices.erase(found);
}

void Mixer::ApplyVolume(const AudioSource& source) {
  const int volume = source.mute ? 0 : RoundToInt(Clamp01(source.volume) * MIX_MAX_VOLUME);
  for (const auto& [channel, voice] : voices) {
    if (voice.source != &source) continue;
    IsStreamed(channel) ? Mix_VolumeMusic(volume) : Mix_Volume(channel, volume);
  }
}

}  // namespace host
