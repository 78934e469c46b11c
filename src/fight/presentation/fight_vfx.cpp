#include "fight/presentation/fight_vfx.h"

#include "domain/constants/constants_sounds.h"
#include "fight/engine/bout/fight_camera.h"
#include "framework/audio/audio_player.h"
#include "framework/effects/particle.h"
#include "progression/model/tournament.h"

namespace {

constexpr int kGoldenRound = -1;
/// A banner's place in front of the camera.
constexpr float kBannerDepth = 3250;
constexpr float kBannerY = 100;
constexpr float kRoundBannerY = 160;

void ShowBanner(const Ref<MParticle>& banner, float y = kBannerY) {
  banner->Stop().SetPosition(0, y, kBannerDepth).Play();
}

void CallAfter(float delay, const char* sound) { MAudioPlayer::Play(sound, delay, false, 1); }

void AnnounceRound(const Ref<MParticle>& banner, const char* sound) {
  ShowBanner(banner, kRoundBannerY);
  MAudioPlayer::Play(sound);
  CallAfter(2.1f, CONSTANTS_SOUNDS::FIGHT);
}

}  // namespace

void PFightVFX::RenderPipeline() {
  // Their pictures are preloaded for each bout, with those that it may show (`PreloadFor`).
  const auto banner = [this](const char* name) { return MParticle::Create(root, name, true, false, 0, 0); };
  startCountdown = banner("321");
  // The sounds that a bout plays at once, on its first hit, block or dash, as the countdown's three.
  MAudioPlayer::DecodeAhead({CONSTANTS_SOUNDS::THREE, CONSTANTS_SOUNDS::ROUND_ONE, CONSTANTS_SOUNDS::ROUND_TWO,
                             CONSTANTS_SOUNDS::ROUND_THREE, CONSTANTS_SOUNDS::GOTHITONE, CONSTANTS_SOUNDS::GOTHITTWO,
                             CONSTANTS_SOUNDS::GOTHITHEAD, CONSTANTS_SOUNDS::GOTHITBODY,
                             CONSTANTS_SOUNDS::GOTHITSHAKEONE, CONSTANTS_SOUNDS::GOTHITSHAKETWO,
                             CONSTANTS_SOUNDS::GOTHITBANG, CONSTANTS_SOUNDS::DASHFORWARD,
                             CONSTANTS_SOUNDS::DASHBACKWARD, CONSTANTS_SOUNDS::PERFECTBLOCK, CONSTANTS_SOUNDS::HALO});
  goldenPoint = banner("GoldenPoint");
  roundOne = banner("1stRound");
  roundTwo = banner("2ndRound");
  roundThree = banner("3rdRound");
  domination = banner("Domination");
  timesUp = banner("TimesUp");
  challengeFailed = banner("ChallengeFailed");
}

void PFightVFX::ReadEffectsAhead() {
  MParticle::ReadAhead(
      {"321", "GoldenPoint", "1stRound", "2ndRound", "3rdRound", "Domination", "TimesUp", "ChallengeFailed"});
}

PFightVFX& PFightVFX::PreloadFor(const Tournament& tournament) {
  // Behind the versus screen, whose pause hides their decoding; the bout's opening banner shows as soon as it parts.
  // A boss's rounds follow one another in the same scene, so all three are held for them; a bout of one round holds
  // only its own, as each of them is as large as the stage's smaller layers.
  const int round = tournament.getParticleRound();
  // The tutorial counts down in a bout of a golden point too.
  if (round <= 0) startCountdown->Preload();
  if (round > 0) {
    for (const Ref<MParticle>& banner : {roundOne, roundTwo, roundThree}) banner->Preload();
  }
  // Any bout may end in a golden point, a domination or its time running out, and these show at once.
  for (const Ref<MParticle>& banner : {goldenPoint, domination, timesUp}) banner->Preload();
  if (tournament.isChallenge()) challengeFailed->Preload();
  return *this;
}

std::vector<Ref<const host::Texture>> PFightVFX::Pictures() const {
  std::vector<Ref<const host::Texture>> pictures;
  for (const Ref<MParticle>& banner :
       {goldenPoint, startCountdown, roundOne, roundTwo, roundThree, domination, timesUp, challengeFailed}) {
    const std::vector<Ref<const host::Texture>> each = banner->Pictures();
    pictures.insert(pictures.end(), each.begin(), each.end());
  }
  return pictures;
}

PFightVFX& PFightVFX::BindParticlesToCamera(FightCamera& camera) {
  for (const Ref<MParticle>& banner :
       {goldenPoint, startCountdown, roundOne, roundTwo, roundThree, domination, timesUp, challengeFailed}) {
    camera.BindPrefab(banner);
  }
  return *this;
}

PFightVFX& PFightVFX::PlayStartCountdown(int round) {
  switch (round) {
    case kGoldenRound:
      ShowBanner(goldenPoint);
      CallAfter(0.9f, CONSTANTS_SOUNDS::FIGHT);
      break;
    case 1:
      AnnounceRound(roundOne, CONSTANTS_SOUNDS::ROUND_ONE);
      break;
    case 2:
      AnnounceRound(roundTwo, CONSTANTS_SOUNDS::ROUND_TWO);
      break;
    case 3:
      AnnounceRound(roundThree, CONSTANTS_SOUNDS::ROUND_THREE);
      break;
    default:
      ShowBanner(startCountdown);
      MAudioPlayer::Play(CONSTANTS_SOUNDS::THREE);
      CallAfter(0.9f, CONSTANTS_SOUNDS::TWO);
      CallAfter(1.6f, CONSTANTS_SOUNDS::ONE);
      CallAfter(2.33f, CONSTANTS_SOUNDS::FIGHT);
  }
  return *this;
}

PFightVFX& PFightVFX::PlayGoldenPoint() {
  ShowBanner(goldenPoint);
  return *this;
}

PFightVFX& PFightVFX::PlayDomination() {
  ShowBanner(domination);
  return *this;
}

PFightVFX& PFightVFX::PlayTimesUp() {
  ShowBanner(timesUp);
  return *this;
}

PFightVFX& PFightVFX::PlayChallengeFailed() {
  timesUp->Stop();
  domination->Stop();
  ShowBanner(challengeFailed);
  return *this;
}
