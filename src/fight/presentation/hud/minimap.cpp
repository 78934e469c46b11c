/*
 * Draws the strip with a marker for each fighter and a warning at each end. Each update brings one
 * side's position and whether it is in danger: the position moves that side's triangle, the danger
 * starts or stops its warning. Each side has its own fader and flag, so the two pulse
 * independently.
 */
#include "fight/presentation/hud/minimap.h"

#include "framework/effects/fader.h"
#include "framework/effects/particle.h"
#include "framework/view_kit.h"

namespace {

constexpr float kMarkerY = 29;
// Both the alpha that a warning is made with and the low end of its pulse.
constexpr int kRestingAlpha = 50;

Ref<MImage> CreateWarning(const Ref<MEntity>& parent, float x) {
  return MFactory::CreateMImage(parent, MSpriteCache::Get("FightUI_Limit_Alert"), "warning", x, -0.5f, 0.85f)
      ->SetColor(255, 9, 9, kRestingAlpha);
}

}  // namespace

void PMinimap::RenderPipeline() {
  root->SetName("MiniMap");
  bar = MFactory::CreateMImage(root, MSpriteCache::Get("Bar_Minimap"), "bar", 0, -15, 1)->SetSize(1024, 30);
  staticCont = MFactory::NULL_WORLD(root)->SetName("staticElements");
  triangleBlue = MFactory::CreateMImage(root, MSpriteCache::Get("FightUI_Triangle_Blue"), "blue", -89, kMarkerY, 1);
  triangleRed = MFactory::CreateMImage(root, MSpriteCache::Get("FightUI_Triangle_Orange"), "orange", 89, kMarkerY, 1);
  flare = MFactory::CreateMImage(root, MSpriteCache::Get("FightUI_Flare"), "flare", -3, -10, 3);

  bgL = MFactory::CreateMImage(staticCont, MSpriteCache::Get("FightUI_Limit_L"), "bgL", -483, 2.2f, 0.45f);
  bgR = MFactory::CreateMImage(staticCont, MSpriteCache::Get("FightUI_Limit_R"), "bgR", 483, 2.2f, 0.45f);
  warningL = CreateWarning(staticCont, -497);
  warningR = CreateWarning(staticCont, 497);
  faderL = New<MFader>(warningL);
  faderR = New<MFader>(warningR);
}

PMinimap& PMinimap::UpdateBar(float /*position*/, bool dangerZone, bool left) {
  MFader& fader = left ? *faderL : *faderR;
  bool& canFade = left ? canFadeL : canFadeR;
  if (!dangerZone) {
    fader.StopLoop();
  } else if (canFade) {
    fader.StartLoop().FadeInOutImageWithColor(kRestingAlpha, 255, 290);
  }
  // Makes the pulse start only on entering the zone. For out, in, in, out the fader is told to
  // stop, start, nothing, stop. Without the flag, each update inside the zone would start the loop
  // afresh.
  canFade = !dangerZone;
  return *this;
}

PMinimap& PMinimap::UpdateTriangle(float position, bool left) {
  return After((left ? triangleBlue : triangleRed)->SetPosition(position, kMarkerY));
}

PMinimap& PMinimap::BindMovingParticle(const Ref<MParticle>& particle) { return After(particle->ChangeOwner(flare)); }
