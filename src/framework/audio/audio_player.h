// Sounds and music by name.
#pragma once

#include <initializer_list>
#include <string>

namespace host {
class AudioSource;
}

/// Each name has one source, under the main camera, so playing a sound again restarts it. An unknown name throws.
/// Volumes run from 0 to 1.
class MAudioPlayer {
 public:
  static void Play(const std::string& name, bool loop = false, float volume = 1);
  static void Play(const std::string& name, float delay, bool loop, float volume);
  static void Stop(const std::string& name);
  static void SetVolume(const std::string& name, float volume);
  /// Has the sounds decoded on a thread, so that the frame that first plays one does not decode it. For the sounds that
  /// a screen plays at once, without a delay, called as it is built.
  static void DecodeAhead(std::initializer_list<const char*> names);
  /// The name's source, made on first use.
  static host::AudioSource& Load(const std::string& name);
};
