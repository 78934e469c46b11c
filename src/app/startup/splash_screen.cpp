#include "app/startup/splash_screen.h"

#include "app/scenes/static_objects.h"
#include "domain/config.h"
#include "framework/widgets/bars/fillable.h"
#include "framework/widgets/bars/loading_circles.h"
#include "host/animation/clip.h"
#include "host/render/screen.h"
#include "host/render/texture_store.h"
#include "host/scene/node.h"
#include "host/ui/canvas.h"

namespace {

constexpr const char* kShowClip = "splashScreenShow";
constexpr const char* kPicture = "Splash_Screen_1";

Ref<PFillable> MakeBar(const Ref<MEntity>& parent, const char* sprite, const char* name) {
  const Ref<PFillable> bar = New<PFillable>(MFactory::NULL_WORLD(parent))->Render();
  return bar->SetImage(MSpriteCache::Get(sprite)).SetName(name).SetPosition(-117, -860);
}

Ref<MImage> MakeBlackBar(const Ref<MEntity>& parent, const char* name, float y) {
  return MFactory::CreateMImage(parent, nullptr, name, 0, y, 1)->SetColor(0, 0, 0, 255).SetSize(1183, 200);
}

/// The picture, in the design's units.
constexpr float kPictureWidth = 1080;
constexpr float kPictureHeight = 1920;

/// What a taller or a wider screen shows beside the picture: its sky and its sides mirrored, without the title, and
/// its ground below.
void AddSurroundings(const Ref<MEntity>& parent) {
  const Ref<host::Sprite> bare = MSpriteCache::Get("Splash_Screen_Beside");
  for (const float side : {-1.f, 1.f}) {
    MFactory::CreateMImage(parent, bare, "beside", side * kPictureWidth, 0, 1)->SetScale(-1, 1);
  }
  MFactory::CreateMImage(parent, bare, "sky", 0, kPictureHeight, 1)->SetScale(1, -1);
  MFactory::CreateMImage(parent, nullptr, "ground", 0, -kPictureHeight, 1)
      ->SetColor(25, 18, 48, 255)
      .SetSize(3 * kPictureWidth, kPictureHeight);
}

}  // namespace

void PSplashScreenNew::RenderPipeline() {
  background = MFactory::CreateMImage(root, MSpriteCache::Get(kPicture), "background", 0, 0, 1);
  AddSurroundings(root);
  barBlack = MakeBar(root, "Loading_Empty", "BarBlack");
  barGold = MakeBar(root, "Loading_Fill", "BarGold")->SetFillMethod(FillMethod::Vertical).SetFillAmount(0);
  status = MFactory::CreateMText(root, "0%", "status", 322, -871, 90)->SetAlignment(Anchor::MiddleLeft);
  tip = MFactory::CreateMText(root, "", "tip", 0, -660, 50);
  SetTip("");
  blackBarTop = MakeBlackBar(root, "blacBarTop", 1060);
  blackBarBot = MakeBlackBar(root, "blacBarBot", -1060);
  // They stay beyond the edges of any screen, so that a taller one shows the picture's sky and ground around it.
  blackBarTop->GetNode().GetOrAdd<host::EdgeAnchor>().SetEdge({0, 1});
  blackBarBot->GetNode().GetOrAdd<host::EdgeAnchor>().SetEdge({0, -1});
  canvasGroup = RootCanvas()->AddCanvasGroup(1);
  loading = New<PLoadingCircles>(MFactory::NULL_WORLD(root))->Render().SetName("Loading").SetPosition(470, -866);
  loading->Animate();

  MAnimations& animations = root->EnableAnimations().Animations();
  animations.AddPreMadeAnimation("splashScreen/splashScreenShow");
  animations.AddPreMadeAnimation("splashScreen/splashScreenFadeOut");
  animations.Play(kShowClip).PlayAutomatically(false);
}

PSplashScreenNew& PSplashScreenNew::SetLoadingText(int value) {
  status->SetText(std::to_string(value) + "%");
  return After(barGold->SetFillAmount(float(value) / 100));
}

PSplashScreenNew& PSplashScreenNew::SetTip(std::string value) {
  return After(tip->SetText(std::move(value)).SetColor(82, 221, 55, 255));
}

PSplashScreenNew& PSplashScreenNew::SetServerDownTip() {
  return SetTip("<color=#ffff00>Server Maintenance!\n</color> Expected downtime: <color=#ffff00>30min</color>");
}

PSplashScreenNew& PSplashScreenNew::SetSupportTip() {
  return SetTip("Unexpected Error.Please contact us at <color=#ffff00>" + Config::Current().supportMail + "</color>");
}

PSplashScreenNew& PSplashScreenNew::Show() {
  AMPrefab::Show();
  return After(canvasGroup->SetCavnasGroupAlpha(1));
}

PSplashScreenNew& PSplashScreenNew::FadeIn() { return After(root->Animations().Stop().Play(kShowClip)); }

PSplashScreenNew& PSplashScreenNew::FadeOut() { return After(root->Animations().Stop().Play("splashScreenFadeOut")); }

PSplashScreenNew& PSplashScreenNew::StartLoading() { return After(loading->Show().Animate()); }

PSplashScreenNew& PSplashScreenNew::StopLoading() { return After(loading->SetDefaultState().Hide()); }

void PSplashScreenNew::ReadArtAhead() {
  // Its first visible frame comes a few frames after the start, far sooner than the picture could be read then.
  // As large as the design's whole picture is drawn on this screen, so that no larger one is read.
  const Vec2 drawn = host::screen::FitInside({kPictureWidth, kPictureHeight}, host::screen::Size()).Size();
  if (const Ref<host::Sprite> picture = MSpriteCache::Get(kPicture)) host::TextureStore::ReadAhead(picture, drawn);
  // Its clips and its spinner's, which reading in its first frame took most of that frame.
  host::Clip::ReadAhead("animations/splashScreen");
  host::Clip::ReadAhead("animations/loading");
}

PSplashScreenNew& Splash() { return *SStaticObjects::Instance().splashScreenNew; }
