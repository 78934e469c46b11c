// Sound. Without a device everything here works, silently.
#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/one_at_a_time.h"
#include "host/scene/behaviour.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace host {

/// A sound file, decoded when it is first heard unless it was decoded ahead on a thread. A long one, such as music, is
/// decoded bit by bit as it plays instead.
class AudioClip final : public Shared {
 public:
  /// From an asset path such as "audio/menuButton"; empty when there is no such asset.
  static Ref<AudioClip> Load(std::string_view path);
  AudioClip(std::string name, std::string file) : name(std::move(name)), file(std::move(file)) {}

  const std::string& Name() const { return name; }
  /// Whether it was asked to be decoded ahead and is not yet heard, however far its decoding has come.
  bool IsDecodedAhead() const { return bool(ahead); }

 private:
  friend class Mixer;

  std::string name;
  std::string file;
  struct Decoding;

  /// Whether it is long enough to be streamed, while no other clip is.
  bool streams = false;
  std::shared_ptr<Mix_Chunk> samples;
  /// Its decoding ahead, until it is first heard.
  std::shared_ptr<Decoding> ahead;
};

/// Plays one clip at a time, the same in both ears wherever its node is. Switching it off stops it.
class AudioSource final : public Behaviour {
 public:
  /// Starts the clip from its beginning, after a delay in real seconds.
  void Play(float delay = 0);
  void Stop();
  /// Whether it was started and has not been stopped since; a clip that ran out still counts.
  bool IsStarted() const { return started; }

  Ref<AudioClip> clip;
  float volume = 1;
  bool loop = false;
  bool mute = false;
  bool playOnActivate = true;

 private:
  void OnActivate() override;
  void OnDeactivate() override { Stop(); }
  void LateUpdate() override;

  bool started = false;
  std::optional<double> startTime;
};

/// The sound device and its channels.
class Mixer final : public OneAtATime<Mixer> {
 public:
  ~Mixer();

  /// Until this is called, and when it finds no device, nothing is heard. Called again, it tries again.
  void OpenDevice();
  bool HasDevice() const { return hasDevice; }

  /// While paused all is silent: loops hold their place, and other sounds are dropped rather than saved up.
  bool IsPaused() const { return paused; }
  void SetPaused(bool value);

  /// How many sounds are being heard.
  int AudibleCount() const;

  /// Decodes the clips that are not yet, in turn on a thread, so that the frame that first plays one does not. One
  /// played before its turn is decoded then, as it would have been; one played while it is decoded waits for it.
  /// Nothing is decoded without a device, nor a clip that is streamed.
  void DecodeAhead(const std::vector<Ref<AudioClip>>& clips);
  /// Whether every clip asked to be decoded ahead is, or was heard first.
  bool DecodedAhead();

 private:
  friend class AudioSource;

  struct Voice {
    const AudioSource* source;
    Ref<AudioClip> clip;
    bool loops;
  };

  void Start(const AudioSource& source);
  /// Streams the source's clip, if no other is streaming. Returns whether it does.
  bool StartStreaming(const AudioSource& source);
  void Stop(const AudioSource& source);
  void ApplyVolume(const AudioSource& source);

  /// By channel, or `kStreamed` for the one clip that is streamed.
  std::map<int, Voice> voices;
  /// Open while it is streamed.
  std::shared_ptr<_Mix_Music> stream;
  /// The threads that decode ahead, each a list of clips, which the device outlives.
  std::vector<std::future<void>> decoders;
  bool hasDevice = false;
  bool paused = false;
};

}  // namespace host
