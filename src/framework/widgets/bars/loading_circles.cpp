/*
 * Places eight dots in a ring and turns them with a looping clip. Opacity belongs to a canvas
 * group on the root, so idle and busy states dim or brighten all the dots together and leave their
 * colours alone. `Render` must run before the other calls, which use the dots, the group and the
 * clip it sets up.
 */
#include "framework/widgets/bars/loading_circles.h"

#include <array>

namespace {

/// Clockwise from the top.
constexpr std::array<Vec2, 8> kCirclePlaces{{{0, 1.36f},
                                             {21.18f, -7.71f},
                                             {30.26f, -29},
                                             {21.18f, -50},
                                             {0, -59.16f},
                                             {-21.18f, -50},
                                             {-30.26f, -29},
                                             {-21.18f, -7.71f}}};
constexpr float kIdleOpacity = 0.6f;
constexpr const char* kTurnClip = "loadingCircles";

}  // namespace

void PLoadingCircles::RenderPipeline() {
  // `Render` may be called again, and the names below are numbered from the list's size, so it has
  // to start empty for them to run from "circle1" to "circle8".
  circles.clear();
  for (const Vec2 place : kCirclePlaces) {
    const std::string name = "circle" + std::to_string(circles.size() + 1);
    circles.push_back(MFactory::CreateMImage(root, MSpriteCache::Get("Loading_Circle"), name, place.x, place.y, 0.25f));
  }
  SetColor(255, 255, 0);
  root->EnableAnimations().Animations().AddPreMadeAnimation("loading/loadingCircles");
  rootCanvas = RootCanvas()->AddCanvasGroup(kIdleOpacity);
}

PLoadingCircles& PLoadingCircles::SetColor(int r, int g, int b) {
  for (const Ref<MImage>& circle : circles) circle->SetColor(r, g, b, 255);
  return *this;
}

PLoadingCircles& PLoadingCircles::Animate() {
  rootCanvas->SetCavnasGroupAlpha(1);
  root->Animations().Play(kTurnClip, WrapMode::Loop);
  return *this;
}

PLoadingCircles& PLoadingCircles::Stop() {
  rootCanvas->SetCavnasGroupAlpha(kIdleOpacity);
  root->Animations().Stop();
  return *this;
}

PLoadingCircles& PLoadingCircles::SetDefaultState() {
  // Dims the dots and ends a running loop before the clip is started for its single turn.
  Stop();
  root->Animations().Play(kTurnClip, WrapMode::Once);
  return *this;
}
