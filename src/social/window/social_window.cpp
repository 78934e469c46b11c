/*
 * Slides the social windows up and down, fills them, and keeps the row of buttons in step with
 * them. AddWindow renders, fills, titles and hides a window; AddTrigger then ties it to a button
 * through EVENT_SOCIAL_WINDOW_SHOW. A press runs that event, which moves the windows and tells the
 * panel through OnTrigger which button to light. The window that is up is kept in a static of the
 * event, while the panel remembers the last button and window pressed.
 */
#include "social/window/social_window.h"

#include "domain/constants/constants_sounds.h"
#include "domain/constants/sprite_names.h"
#include "domain/domain_cache.h"
#include "framework/audio/audio_player.h"
#include "framework/entities/camera.h"
#include "framework/entities/scroll_view.h"
#include "framework/widgets/bars/loading_circles.h"
#include "framework/widgets/texts/pictures.h"
#include "progression/model/achievement.h"
#include "social/achievements/achievement_views.h"
#include "social/model/rank.h"
#include "social/rankings/social_rank.h"
#include "social/window/social_friends.h"

namespace {

/// How hard the page resists a swipe while a window is up, and otherwise.
constexpr int kResistanceWhileUp = 15;
// MoveDown puts this value back on the main camera.
constexpr int kResistance = 1;
/// Below the row of buttons, which would otherwise cover the windows' titles.
constexpr float kWindowY = -780;

}  // namespace

// Kinds of window call this first in their own RenderPipeline, since they hang their content in
// the scroll view made here.
void APSocialWindow::RenderPipeline() {
  window = MFactory::CreateMImage(root, MSpriteCache::Get("Social_Window"), "window", 0, 0, 1.34f)->BlockInput();
  scrollView = MFactory::CreateMScrollView(window, MSpriteCache::Get(sprite_names::DEFAULT_SPRITE), "Content",
                                           Layout::VERTICAL, -1.5f, 62, 1);
  scrollView->SetSize(756, 610).MakeBaseTransparent();
  scrollView->Content()->SetVerticalLayoutParams(Anchor::MiddleCenter, 0);
  title = MFactory::CreateMText(window, "", "title", 0, 430, 70);
  title->SetColor(Color::FromBytes(130, 130, 130), 255);
  loading = New<PLoadingCircles>(MFactory::NULL_WORLD(root))->Render().SetName("Loading");
  loading->SetPosition(440, 572).SetScale(0.78f).Hide();
  // The slide must wait for MoveUp, so the animation is loaded but does not start by itself.
  root->EnableAnimations().Animations().AddPreMadeAnimation("social/windowShow").PlayAutomatically(false);
}

APSocialWindow& APSocialWindow::MoveUp() {
  // Called back before the slide down has ended, the window must not be hidden by it afterwards.
  MCoroutine::Instance().iStop(hiding);
  MCamera::Main()->SetSwipeResistance(kResistanceWhileUp);
  // Shown before the animation starts, as AddWindow and the end of a slide down both leave the
  // window hidden.
  Show();
  root->Animations().Play("windowShow");
  isVisible = true;
  return *this;
}

// Only starts the slide. The window stays shown, and isVisible stays true, until iHideAfterSlide
// has waited out hideTime.
APSocialWindow& APSocialWindow::MoveDown() {
  MCamera::Main()->SetSwipeResistance(kResistance);
  root->Animations().Reverse("windowShow");
  hiding = MCoroutine::Instance().iStart(iHideAfterSlide());
  return *this;
}

// Hiding at once would cut the slide off. If MoveUp stops the routine during the wait, neither
// line below it runs and the window stays up.
Routine APSocialWindow::iHideAfterSlide() {
  co_await WaitSeconds(hideTime);
  Hide();
  isVisible = false;
}

APSocialWindow& APSocialWindow::AutoMove() { return isVisible ? MoveDown() : MoveUp(); }

APSocialWindow& APSocialWindow::SetTitle(const std::string& text) { return After(title->SetText(text)); }

// The base comes first because the tab needs its window, loading circles and scroll view.
// SetSharedData precedes Render since the tab checks for its window while rendering. List() is
// virtual and is asked here, as a constructor could not reach the override.
void APSocialRankWindow::RenderPipeline() {
  APSocialWindow::RenderPipeline();
  playersTab = New<PSocialRankTab>(scrollView->Content());
  playersTab->SetSharedData(List(), isCountry, isWeekly, window, loading).Render();
}

APSocialRankWindow& APSocialRankWindow::Populate() {
  playersTab->Populate(lockRows);
  return *this;
}

// A list that is not there gives an empty title.
std::string APSocialRankWindow::ListName() const { return List() ? List()->getName() : ""; }

Ref<Ranks> PSocialRankCountry::List() const { return MDomainCache::countriesRanks; }
Ref<Ranks> PSocialRankPlayers::List() const { return MDomainCache::playersRanks; }
Ref<Ranks> PSocialRankPlayersInCountry::List() const { return MDomainCache::playersRankInCountry; }
Ref<Ranks> PSocialRankPlayersWeekly::List() const { return MDomainCache::playersWeeklyRanks; }
Ref<Ranks> PSocialPlayerRankInMyCountryWeekly::List() const { return MDomainCache::playersRankInCountryWeekly; }

void PSocialAchievements::RenderPipeline() {
  APSocialWindow::RenderPipeline();
  achievemenstInProgress = New<PAchievemenstInProgress>(scrollView->Content())->Render();
}

PSocialAchievements& PSocialAchievements::Populate() {
  // With no achievements loaded the window stays empty.
  if (!MDomainCache::myAchievements) return *this;
  for (const Ref<KAchievement>& achievement : MDomainCache::myAchievements->getCollection()) {
    // What goes into the view is what init() returns.
    achievemenstInProgress->Add(Ref<KAchievement>(achievement->init()));
  }
  return *this;
}

PSocialAchievements& PSocialAchievements::Update() {
  achievemenstInProgress->Update();
  return *this;
}

// The sections share one vertical layout and are created in the order pending, online, offline.
void PSocialFriends::RenderPipeline() {
  APSocialWindow::RenderPipeline();
  const Ref<MSVContent>& content = scrollView->Content();
  pendingFriends = New<PSocialFriendsPending>(content)->Render();
  onlineFriends = New<PSocialFriendsOnline>(content)->Render();
  offlineFriends = New<PSocialFriendsOffline>(content)->Render();
}

// Makes 6 + 4 + 5 = 15 sample rows. Each call adds as many again.
PSocialFriends& PSocialFriends::Populate() {
  for (int i = 0; i < kPendingSamples; ++i) pendingFriends->Add();
  for (int i = 0; i < kOnlineSamples; ++i) onlineFriends->Add();
  for (int i = 0; i < kOfflineSamples; ++i) offlineFriends->Add();
  return *this;
}

// Render must precede Populate, which fills parts that Render makes. The window ends hidden, ready
// for its first MoveUp.
Ref<APSocialWindow> PSocialTriggers::AddWindow(Ref<APSocialWindow> window, const std::string& name) {
  window->Render().SetName(name).SetPosition(0, kWindowY);
  window->Populate();
  // The pointer form of the cast gives null for a window that is not a rank list, and such a
  // window keeps its empty title.
  const auto* ranked = dynamic_cast<const APSocialRankWindow*>(&*window);
  if (ranked) window->SetTitle(ranked->ListName());
  window->Hide();
  return window;
}

namespace {

// Gives each window a canvas of its own, with a sorting order of 2 in place of its parent's.
Ref<MCanvas> WindowCanvas(const Ref<MEntity>& parent) {
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(parent)->AddRaycaster();
  canvas->OverrideSorting(2);
  return canvas;
}

}  // namespace

// Windows come before buttons, because each button's event takes a reference to its window.
void PSocialTriggers::RenderPipeline() {
  countryRankWindow = AddWindow(New<PSocialRankCountry>(WindowCanvas(root)), "CountriesRank");
  countryRankWeeklyWindow = AddWindow(New<PSocialRankPlayersInCountry>(WindowCanvas(root)), "PlayerRankInCountry");
  playersRankWeeklyWindow = AddWindow(New<PSocialRankPlayersWeekly>(WindowCanvas(root)), "TopPlayersWeekly");
  myCountryRankWindow = AddWindow(New<PSocialPlayerRankInMyCountryWeekly>(WindowCanvas(root)), "TopPlayersInCountry");
  playersRankWindow = AddWindow(New<PSocialRankPlayers>(WindowCanvas(root)), "PlayersRank");

  countries = AddTrigger("countries", "Social_Button_Countries", -433, -67, 1, countryRankWindow);
  countriesWeekly =
      AddTrigger("countriesWeekly", "Social_Button_Countries_Weekly", -233, -41, 1, countryRankWeeklyWindow);
  playersWeekly = AddTrigger("playersWeekly", "Social_Button_Players_Weekly", 0, -34, 1.03f, playersRankWeeklyWindow);
  myCountry = AddTrigger("topInCountry", "Social_Button_InCountry", 233, -41, 1, myCountryRankWindow);
  players = AddTrigger("topPlayers", "Social_Button_Players", 433, -67, 1, playersRankWindow);
  buttonPressed = New<PImageOverlay>(MFactory::NULL_WORLD(root))->Render().SetName("Overlay");
}

Ref<MButton> PSocialTriggers::AddTrigger(const char* name, const char* sprite, float x, float y, float scale,
                                         const Ref<APSocialWindow>& window) {
  const auto button = MFactory::CreateMButton(root, MSpriteCache::Get(sprite), name, nullptr, x, y, scale);
  button->ActivateToggable().AddScriptedEvent(New<EVENT_SOCIAL_WINDOW_SHOW>(window, button, *this));
  return button;
}

// Pressing A, A, A, B lights A, puts it out, lights it again, then puts A out and lights B.
// currentButton stays set when its light goes out, so that a third press is still seen as the same
// button.
PSocialTriggers& PSocialTriggers::OnTrigger(const Ref<MButton>& pressed, const Ref<APSocialWindow>& window) {
  if (!currentButton) {
    pressed->ToggleOn();
  } else if (currentButton != pressed) {
    currentButton->ToggleOff();
    pressed->ToggleOn();
  } else if (pressed->IsToggledOn()) {
    pressed->ToggleOff();
  } else {
    pressed->ToggleOn();
  }
  currentButton = pressed;
  currentWindow = window;
  return *this;
}

// Acts as a second press of the same button, so the slide, the light and the event's record change
// together. The visibility check keeps a hidden window from being raised instead.
PSocialTriggers& PSocialTriggers::HideActive() {
  if (currentWindow && currentWindow->IsVisible()) {
    New<EVENT_SOCIAL_WINDOW_SHOW>(currentWindow, currentButton, *this)->Execute();
  }
  return *this;
}

// With no window up it raises this one, with this one up it lowers it, and with another up it
// swaps the two.
void EVENT_SOCIAL_WINDOW_SHOW::ScriptedEvent() {
  MAudioPlayer::Play(CONSTANTS_SOUNDS::QUEROTATE, false, 1);
  const Ref<PSocialTriggers> panel = triggers.Lock();
  if (!currentWindow) {
    currentWindow = window;
    panel->OnTrigger(button, window);
    window->MoveUp();
  } else if (currentWindow == window) {
    window->AutoMove();
    panel->OnTrigger(button, window);
    // Cleared so that the next press of this button takes the first branch and raises the window
    // again.
    currentWindow = nullptr;
  } else {
    panel->OnTrigger(button, window);
    // The old window goes down before the new one comes up. Both set the camera's swipe
    // resistance, and the last call wins: 1 and then 15. The other way round would leave 1 with a
    // window up.
    currentWindow->MoveDown();
    window->MoveUp();
    currentWindow = window;
  }
}

void EVENT_SOCIAL_RANK_CHOOSE::ScriptedEvent() {
  // Choosing the list already shown would only hide it and replay its highlight.
  if (rank == current) return;
  if (current) current->Hide();
  rank->Show();
  current = rank;
  window->SetTitle(ranks->getName());
}
