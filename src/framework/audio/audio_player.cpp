/*
 * Plays sounds by name through a table that holds one source per name. Every call that touches a
 * source goes through `Load`, which makes it on first use, so even `Stop` on a sound that was
 * never played creates its source.
 */
#include "framework/audio/audio_player.h"

#include <map>
#include <vector>

#include "framework/entities/asset_caches.h"
#include "framework/entities/camera.h"
#include "framework/entities/factory.h"
#include "host/audio/audio.h"
#include "host/scene/node.h"

namespace {

std::map<std::string, host::Handle<host::AudioSource>> audioBook;

}  // namespace

// A delay needs all four arguments; with fewer, the second one is taken as `loop`.
void MAudioPlayer::Play(const std::string& name, bool loop, float volume) { Play(name, 0, loop, volume); }

void MAudioPlayer::Play(const std::string& name, float delay, bool loop, float volume) {
  host::AudioSource& source = Load(name);
  // `Stop` leaves the source disabled, so it is enabled again before it plays.
  source.SetEnabled(true);
  source.volume = volume;
  source.loop = loop;
  source.Play(delay);
}

void MAudioPlayer::Stop(const std::string& name) {
  host::AudioSource& source = Load(name);
  source.Stop();
  source.SetEnabled(false);
}

void MAudioPlayer::DecodeAhead(std::initializer_list<const char*> names) {
  std::vector<Ref<host::AudioClip>> clips;
  // Looks up every name first, so an unknown one throws before the mixer gets any clip. No sources
  // are made.
  for (const char* name : names) clips.push_back(MAudioCache::Get(name));
  host::Mixer::Current().DecodeAhead(clips);
}

// Lasts until the next `Play` of that name, which sets its own volume.
void MAudioPlayer::SetVolume(const std::string& name, float volume) { Load(name).volume = volume; }

host::AudioSource& MAudioPlayer::Load(const std::string& name) {
  // Fetched before the table is touched, so that an unknown name leaves no empty entry behind.
  const Ref<host::AudioClip> clip = MAudioCache::Get(name);
  host::Handle<host::AudioSource>& source = audioBook[name];
  if (!source) {
    source = MFactory::NULL_EMPTY(MCamera::Main())->SetName("sound_" + name).GetNode().Add<host::AudioSource>();
    source->playOnActivate = false;
    source->clip = clip;
  }
  return *source;
}
