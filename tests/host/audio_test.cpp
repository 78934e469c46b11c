#include <cstdlib>
#include <vector>

#include "support/engine_test.h"

namespace {

using namespace host;

class Audio : public EngineTest {
 protected:
  static void OpenDevice(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    Mixer::Current().OpenDevice();
  }

  static AudioSource& Source(bool loop, std::string_view clip = "audio/menuButton") {
    AudioSource& source = Node::Create("sound").Add<AudioSource>();
    source.clip = AudioClip::Load(clip);
    source.loop = loop;
    return source;
  }

  static int Audible() { return Mixer::Current().AudibleCount(); }
};

TEST_F(Audio, ObeysDelayMutePauseAndDestruction) {
  OpenDevice("dummy");
  AudioSource& music = Source(true);
  music.Play(0.5f);
  Seconds(0.4f);
  EXPECT_EQ(Audible(), 0);
  Seconds(0.2f);
  music.Play();
  EXPECT_EQ(Audible(), 1);

  music.mute = true;
  Frames();
  EXPECT_EQ(Audible(), 0);
  music.mute = false;
  Frames();

  Mixer::Current().SetPaused(true);
  Source(false).Play();
  EXPECT_EQ(Audible(), 0);
  Mixer::Current().SetPaused(false);
  EXPECT_EQ(Audible(), 1);

  music.GetNode().Destroy();
  Frames();
  EXPECT_EQ(Audible(), 0);
}

// Music is streamed, and only one clip can be: a second long one is heard all the same.
TEST_F(Audio, StreamsMusicAndPlaysASecondLongClipWhole) {
  OpenDevice("dummy");
  AudioSource& menu = Source(true, "audio/mainMenu2");
  AudioSource& lake = Source(false, "audio/lake");
  menu.Play();
  lake.Play();
  EXPECT_EQ(Audible(), 2);

  menu.mute = true;
  Frames();
  EXPECT_EQ(Audible(), 1);
  menu.mute = false;
  Frames();

  // The loop holds its place and the other is dropped, so the stream is free for the next.
  Mixer::Current().SetPaused(true);
  EXPECT_EQ(Audible(), 0);
  Mixer::Current().SetPaused(false);
  EXPECT_EQ(Audible(), 1);

  menu.Stop();
  EXPECT_EQ(Audible(), 0);
  lake.Play();
  menu.Play();
  EXPECT_EQ(Audible(), 2);
  lake.GetNode().Destroy();
  menu.GetNode().Destroy();
  Frames();
  EXPECT_EQ(Audible(), 0);
}

// A clip asked to be decoded ahead plays however far its decoding has come: not begun, under way or done.
TEST_F(Audio, PlaysClipsDecodedAheadBeforeDuringAndAfterTheirDecoding) {
  OpenDevice("dummy");
  std::vector<AudioSource*> sources;
  std::vector<Ref<AudioClip>> clips;
  for (const char* clip : {"audio/winScreen", "audio/loseScreen", "audio/beltScreen", "audio/countdown",
                           "audio/roundOne", "audio/menuButton"}) {
    sources.push_back(&Source(false, clip));
    clips.push_back(sources.back()->clip);
  }
  Mixer::Current().DecodeAhead(clips);
  sources.front()->Play();
  sources.back()->Play();
  EXPECT_EQ(Audible(), 2);

  while (!Mixer::Current().DecodedAhead()) Frames();
  for (AudioSource* source : sources) source->Play();
  EXPECT_EQ(Audible(), int(sources.size()));

  // Asked again, and still being decoded as the device closes.
  Mixer::Current().DecodeAhead(clips);
  Mixer::Current().DecodeAhead({AudioClip::Load("audio/lvlUp"), AudioClip::Load("audio/fireAbility")});
}

// One played after a delay is decoded meanwhile.
TEST_F(Audio, DecodesAClipPlayedLaterAhead) {
  OpenDevice("dummy");
  AudioSource& source = Source(false, "audio/winScreen");
  source.Play(0.3f);
  // Its decoding may already be done on a loaded machine, so it is asked of the clip rather than of the mixer.
  EXPECT_TRUE(source.clip->IsDecodedAhead());
  Seconds(0.4f);
  EXPECT_EQ(Audible(), 1);
}

TEST_F(Audio, WorksSilentlyWithoutADevice) {
  OpenDevice("no such driver");
  AudioSource& music = Source(true);
  Mixer::Current().DecodeAhead({music.clip});
  EXPECT_TRUE(Mixer::Current().DecodedAhead());
  music.Play();
  Mixer::Current().SetPaused(true);
  Frames();
  EXPECT_TRUE(music.IsStarted());
  EXPECT_EQ(Audible(), 0);
}

}  // namespace
