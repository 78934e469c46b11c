/*
 * Builds the bout's display, hands each fighter its share of it, and passes the fight's orders on
 * to the parts. `SetSharedData` has to come before the render, which reads the player's abilities
 * and the tournament's time. `InitializeCamera` has to come before either fighter is bound, as
 * both bindings dereference the camera handle. One clip on the root slides the display in, and its
 * reverse slides it out. Most methods return the display itself, so calls can be chained.
 */
#include "fight/presentation/hud/fight_ui.h"

#include "app/settings/app_settings.h"
#include "domain/player/player.h"
#include "fight/engine/bout/fight_camera.h"
#include "fight/engine/bout/fight_resolver.h"
#include "fight/engine/fighter/fighter_controller.h"
#include "fight/engine/fighter/range_indicator.h"
#include "fight/flow/after_retry_offer.h"
#include "fight/model/ai.h"
#include "fight/presentation/hud/ability_que.h"
#include "fight/presentation/hud/controls.h"
#include "fight/presentation/hud/fight_timer.h"
#include "fight/presentation/hud/minimap.h"
#include "fight/presentation/hud/next_ability.h"
#include "fight/presentation/hud/score.h"
#include "framework/audio/vibration.h"
#include "framework/view_kit.h"
#include "host/assets/sprite.h"
#include "host/scene/node.h"
#include "host/ui/canvas.h"
#include "host/ui/image.h"
#include "progression/model/tournament.h"

namespace {

// Has to match the last part of the path that `RenderPipeline` adds, "fight/fightUIShow", as the
// clip is played and reversed by this name.
constexpr const char* kShowClip = "fightUIShow";
constexpr int kMatchTimeWithoutTournament = 15;

/// Has the pictures under a node decoded and taken in ahead, of its switched off parts too.
void PreloadPicturesUnder(const host::Node& node) {
  // A node without an image, or with an image that has no sprite yet, is passed over, but its
  // children are still visited.
  if (const auto* image = node.Get<host::Image>(); image && image->GetSprite()) image->GetSprite()->Preload();
  for (const Ref<host::Node>& child : node.Children()) PreloadPicturesUnder(*child);
}

// A template, so that one helper serves views of unrelated types. It asks of them only a `Show`
// and a `Hide`.
template <class View>
void SetShown(const Ref<View>& view, bool shown) {
  if (shown) {
    view->Show();
  } else {
    view->Hide();
  }
}

}  // namespace

// The player must not be null, since the render dereferences it at once. The tournament may be,
// and `MatchTime` then falls back on its constant.
PFightUI& PFightUI::SetSharedData(Ref<Player> newPlayer, Ref<Tournament> newTournament) {
  player = std::move(newPlayer);
  tournament = std::move(newTournament);
  return *this;
}

// The order matters: `UpdateControls` needs the controls made, and `AnchorToEdges` comes last
// because it touches elements from both the top bar and the black bars.
void PFightUI::RenderPipeline() {
  RenderTopBar();
  RenderFighterMarks();
  RenderBlackBars();
  controls = New<PControls>(MFactory::NULL_WORLD(root))->Render().SetName("Controls");
  root->EnableAnimations().Animations().AddPreMadeAnimation("fight/fightUIShow");
  retryOffer = New<PAfterRetryOffer>(MFactory::NULL_WORLD(root))->Render().SetName("AfterRetryOffer").Hide();
  UpdateControls();
  AnchorToEdges();
}

/// On a taller screen the clock with its ring and the scores stay at the top, the minimap at the bottom, and the stage
/// has the room between them.
void PFightUI::AnchorToEdges() {
  // An edge of 1 stands for the top and -1 for the bottom. The clock is not listed because it is a
  // child of `header` and moves along with it.
  const auto anchor = [](const Ref<MEntity>& element, float edge) {
    element->GetNode().GetOrAdd<host::EdgeAnchor>().SetEdge({0, edge});
  };
  const Ref<MEntity> atTheTop[] = {abQue->Root(), header, scoreL->Root(), scoreR->Root(), blackBarTop};
  for (const Ref<MEntity>& element : atTheTop) anchor(element, 1);
  anchor(minimap->Root(), -1);
  anchor(blackBarBot, -1);
}

void PFightUI::RenderTopBar() {
  abQue = New<PAbilityQue>(MFactory::NULL_WORLD(root))->SetSharedData(player->getAbilities()).Render();
  abQue->SetAbilities().SetScale(1.3f).SetPosition(-2, 824).SetName("AbQue");
  header = MFactory::CreateMImage(root, MSpriteCache::Get("FightUI_Timer_BG"), "header", 0, 833, 2.12f);
  scoreL = New<PScore>(MFactory::NULL_WORLD(root))->Render().SetPosition(-445, 524).SetName("ScoreL");
  scoreR = New<PScore>(MFactory::NULL_WORLD(root))->Render().SetPosition(445, 524).FlipX().FlipText().SetName("ScoreR");
  minimap = New<PMinimap>(MFactory::NULL_WORLD(root))->Render().SetPosition(0, -929);
  // The clock hangs from `header`, so the header has to be made first, and the position (0, 31) is
  // relative to it.
  timer = New<PFightTimer>(MFactory::NULL_WORLD(header))->Render().SetTime(MatchTime()).SetPosition(0, 31);
}

/// These have no parent until their fighters take them.
void PFightUI::RenderFighterMarks() {
  rangeKnob = New<PRangeKnob>(MFactory::NULL_WORLD(nullptr))->Render();
  rangeIndicatorL = New<PRangeIndicator>(MFactory::NULL_WORLD(nullptr))->Render();
  rangeIndicatorR = New<PRangeIndicator>(MFactory::NULL_WORLD(nullptr))->Render().SetColor({255, 0, 0, 255});
  // The loop goes over pointers to the two members, so that each new icon is stored in the member
  // itself and not in a copy. Taking the ability at index 0 requires that the player has at least
  // one. It also stands in on the right icon until `UpdateNextAbility` brings the opponent's.
  for (Ref<PFightNextAbility>* icon : {&nextAbilityL, &nextAbilityR}) {
    *icon = New<PFightNextAbility>(MFactory::NULL_WORLD(nullptr))->SetSharedData(player->getAbilities().at(0));
    (*icon)->Render().SetName("NextAbility");
  }
  // The picture inside is already flipped by the icon's own render. This flip comes on top of it
  // for the left icon only, so the two differ in direction.
  nextAbilityL->FlipX();
}

/// They reach past the ends of the tallest screens, where the ring of abilities would show again.
void PFightUI::RenderBlackBars() {
  // With a centred pivot, a bar 600 high at 1260 covers 960 to 1560, and its twin covers the same
  // stretch below the middle.
  const auto blackBar = [this](const char* name, float y) -> Ref<MImage> {
    return MFactory::CreateMImage(root, nullptr, name, 0, y, 1)->SetColor(0, 0, 0, 255).SetSize(1183, 600);
  };
  blackBarTop = blackBar("blacBarTop", 1260);
  blackBarBot = blackBar("blacBarBot", -1260);
}

PFightUI& PFightUI::InitializeCamera(FightCamera& camera) { return After(fightCamera = camera); }

// The left fighter gets the clock, the ring of abilities and the controls. The null stands for the
// range knob, which goes to the right fighter.
PFightUI& PFightUI::BindToPlayerL(const Ref<PPlayer>& fighter) {
  fighter->BindUIElements(timer, scoreL, minimap, rangeIndicatorL, abQue, nullptr, *fightCamera, controls,
                          nextAbilityL);
  return *this;
}

// The nulls stand for the clock, the ring and the controls. The minimap and the camera are shared
// by both fighters.
PFightUI& PFightUI::BindToPlayerR(const Ref<PPlayer>& fighter) {
  fighter->BindUIElements(nullptr, scoreR, minimap, rangeIndicatorR, nullptr, rangeKnob, *fightCamera, nullptr,
                          nextAbilityR);
  return *this;
}

// Returns at once. The wait and the slide run in a coroutine.
PFightUI& PFightUI::Show(float seconds) {
  MCoroutine::Instance().Init(iShow(seconds));
  return *this;
}

PFightUI& PFightUI::PreloadPictures() {
  const Ref<MEntity> comingIn[] = {abQue->Root(), header, scoreL->Root(), scoreR->Root(), minimap->Root()};
  for (const Ref<MEntity>& part : comingIn) PreloadPicturesUnder(part->GetNode());
  return *this;
}

Routine PFightUI::iShow(float seconds) {
  if (root->IsActiveManual()) co_return;
  co_await WaitSeconds(seconds);
  // The root is tested after the wait because it may have gone in the meantime. `Show()` without
  // an argument is the inherited one, and it switches the root on before the clip plays.
  if (root) Show().Root()->Animations().Play(kShowClip);
}

PFightUI& PFightUI::AnimateHide() {
  timer->HideBlood();
  return After(root->Animations().Reverse(kShowClip));
}

// With no tournament a bout lasts 15. Otherwise the tournament's own timer decides.
int PFightUI::MatchTime() const { return tournament ? tournament->getTimer() : kMatchTimeWithoutTournament; }

PFightUI& PFightUI::StartTimer(int time) { return After(timer->SetTime(time).InitializeController().Start()); }

PFightUI& PFightUI::ResumeTimer(int time) { return After(timer->SetAndResumeTime(time)); }

// On a clock that has never started, this sets the time, initializes the controller and starts it.
// On one that has, it sets the time and resumes, without initializing again.
PFightUI& PFightUI::RestartTimer(int time) { return timer->HasStarted() ? ResumeTimer(time) : StartTimer(time); }

PFightUI& PFightUI::SetTimer(int time) { return After(timer->SetTime(time)); }

PFightUI& PFightUI::PauseTimer() { return After(timer->Pause()); }

PFightUI& PFightUI::StopBlood() { return After(timer->StopBlood()); }

int PFightUI::GetTime() const { return timer->GetTime(); }

bool PFightUI::EndGame() const { return timer->EndGame; }

bool PFightUI::AgressiveAi() const { return timer->AgressiveAi; }

PFightUI& PFightUI::FinishingStrike() {
  fightCamera->CameraShake(25);
  fightCamera->SetFinishingStrike(true);
  // The scale belongs to the whole game and not to this display: at 0.5, one second of game time
  // takes two real ones.
  host::time::SetScale(0.5f);
  MVibration::Vibrate();
  return *this;
}

// True gives both scores the sorting order 1, false gives them 8.
PFightUI& PFightUI::EmphisizeScore(bool hide) {
  for (const Ref<PScore>& score : {scoreL, scoreR}) score->OverrideSorting(hide ? 1 : 8);
  return *this;
}

// Goes straight to `Update`, without the jump that `PlayerUIElements::UpdateScore` adds when
// points are scored.
PFightUI& PFightUI::ResetScores() {
  scoreL->Update(0);
  return After(scoreR->Update(0));
}

PFightUI& PFightUI::UpdateAbilityQue() { return After(abQue->SetSharedData(player->getAbilities()).Update()); }

// Each ability is handed over before `Update`, which reads the picture from it. Both lists must
// hold at least one ability. The icons change without any animation.
PFightUI& PFightUI::UpdateNextAbility(const Ref<Player>& left, const Ref<Ai>& right) {
  nextAbilityL->SetSharedData(left->getAbilities().at(0)).Update();
  return After(nextAbilityR->SetSharedData(right->getAbilities().at(0)).Update());
}

PFightUI& PFightUI::ShowRetryOffer(FightResolver& resolver, const Ref<PPlayer>& playerL, const Ref<PPlayer>& playerR,
                                   const Ref<Tournament>& retried) {
  // The offer was made hidden in the render. It receives this display along with the fighters, so
  // that its buttons can act on it. `retried` is passed on and does not replace the `tournament`
  // member.
  return After(retryOffer->Show().Animate().SetButtonEvents(resolver, playerL, playerR, retried, *this));
}

// The header is a plain image with `Enable` and `Disable`, so it can't go through `SetShown`. The
// left range indicator and the knob are made outside the root, which is why they are switched one
// by one. The right range indicator, the next ability icons and the black bars are left as they
// are.
PFightUI& PFightUI::SetElementsShown(bool shown) {
  if (shown) {
    header->Enable();
  } else {
    header->Disable();
  }
  SetShown(abQue, shown);
  SetShown(scoreL, shown);
  SetShown(scoreR, shown);
  SetShown(timer, shown);
  SetShown(minimap, shown);
  SetShown(controls, shown);
  SetShown(rangeIndicatorL, shown);
  SetShown(rangeKnob, shown);
  return *this;
}

PFightUI& PFightUI::HideAllElements() { return SetElementsShown(false); }

PFightUI& PFightUI::ShowAllElements() { return SetElementsShown(true); }

// The indicator is the left fighter's, while the knob is the one bound to the right fighter.
PFightUI& PFightUI::ShowIndicatorKnob() {
  rangeIndicatorL->Show();
  return After(rangeKnob->Show());
}

PFightUI& PFightUI::ShowQue() {
  header->Enable();
  abQue->Show();
  return After(root->Animations().Play(kShowClip));
}

// Only plays the clip backwards: the header and the ring stay switched on, and the clock's blood
// is not touched, unlike in `AnimateHide`.
PFightUI& PFightUI::HideQue() { return After(root->Animations().Reverse(kShowClip)); }

PFightUI& PFightUI::ShowScores() {
  scoreL->Show();
  scoreR->Show();
  // The clip is added here, on demand, and then played by the last part of its path.
  return After(root->Animations().AddPreMadeAnimation("fight/scoreOnlyShow").Play("scoreOnlyShow"));
}

PFightUI& PFightUI::ShowTimer() { return After(timer->Show()); }

// Reads the setting anew at each call, so call it again after the setting changes. `ShowControls`
// and `HideControls` don't ask the setting.
PFightUI& PFightUI::UpdateControls() { return AppSettings::controlsNew->enabled ? ShowControls() : HideControls(); }

PFightUI& PFightUI::ShowControls() { return After(controls->Show()); }

PFightUI& PFightUI::HideControls() { return After(controls->Hide()); }

// Takes a `PControls` method without parameters and calls it if the controls exist. Before the
// render they don't, and the call then does nothing.
PFightUI& PFightUI::WithControls(PControls& (PControls::*operation)()) {
  if (controls) ((*controls).*operation)();
  return *this;
}

PFightUI& PFightUI::ControlsScaleUp() { return WithControls(&PControls::ScaleUp); }

PFightUI& PFightUI::EnableLeftControl() { return WithControls(&PControls::EnableLeft); }

PFightUI& PFightUI::DisableLeftControl() { return WithControls(&PControls::DisableLeft); }

PFightUI& PFightUI::DisableLeftControlFull() { return WithControls(&PControls::DisableLeftFull); }

PFightUI& PFightUI::EnableRightControl() { return WithControls(&PControls::EnableRight); }

PFightUI& PFightUI::DisableRightControl() { return WithControls(&PControls::DisableRight); }

PFightUI& PFightUI::DisableRightControlFull() { return WithControls(&PControls::DisableRightFull); }

PFightUI& PFightUI::EnableBadInput() { return WithControls(&PControls::EnableBadInput); }

PFightUI& PFightUI::DisableBadInput() { return WithControls(&PControls::DisableBadInput); }

PFightUI& PFightUI::DisableCamera() {
  fightCamera->DisableCamera();
  return *this;
}

PFightUI& PFightUI::EnableCamera() {
  fightCamera->EnableCamera();
  return *this;
}
