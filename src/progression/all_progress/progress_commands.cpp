/*
 * Opens the all-progress screen, either as a timed tour or at the player's belt, and undoes on
 * closing what opening had changed. The screen and its popups sit in static fields: they are
 * rendered on first use, then shown again with new data. Opening hides the overlay and the mask
 * and stops swiping, and outside the tour it hides the main menu too, so each way out has to
 * restore the same set.
 */
#include "progression/all_progress/progress_commands.h"

#include "app/reconnect/reconnect.h"
#include "app/scenes/main_menu.h"
#include "app/scenes/main_overlay.h"
#include "app/scenes/static_objects.h"
#include "domain/constants/constants.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "framework/entities/camera.h"
#include "progression/all_progress/progress_cards.h"
#include "progression/all_progress/progress_preview.h"
#include "social/offers/rate_us.h"

namespace {

constexpr int kCardsOrder = 2;
constexpr int kRateUsOrder = 10;
constexpr int kShowOffOrder = 15;

// Without a player there is no belt to compare, so the answer is no.
bool ShouldAskForRating() {
  const Ref<Player> player = MDomainCache::player;
  if (MPlayerPrefs::Instance().IsRated() || !player) return false;
  return CONSTANTS::isOverBelt(CONSTANTS::BELT_ORANGE, player->getBelt());
}

}  // namespace

Routine PIPELINE_SHOW_ALL_PROGRESS::iPipeline() {
  // Both routines below use the static preview, so it has to be built and bound before either
  // starts.
  ShowScreen();
  SStaticObjects::Instance().HideMask();
  const Routine steps = afterTutorial ? iShowOff() : iShowPlayersBelt();
  co_await steps;
}

void PIPELINE_SHOW_ALL_PROGRESS::ShowScreen() {
  if (!progressPreview) progressPreview = New<PAllProgressPreview>(MFactory::NULL_WORLD(nullptr)->AddRaycaster());
  // The data is handed over on every opening and before drawing, since both Render and Update read
  // it.
  progressPreview->SetSharedData(MDomainCache::myTournamentsInfo, MDomainCache::allCharacters, MDomainCache::allSkins,
                                 MDomainCache::allAbilities);
  if (progressPreview->IsInitialized()) {
    progressPreview->Show().Update();
  } else {
    progressPreview->Render().SetName("AllProgress");
  }
}

// Runs for about 4.1 seconds: 0.8 of stillness, 2.5 for the tour's clip and 0.8 for the fade.
// Button events stay off throughout, until EndShowOff.
Routine PIPELINE_SHOW_ALL_PROGRESS::iShowOff() {
  MCamera::Main()->DisableSwipe(/*toZero=*/false);
  SMainOverlay::Instance().Hide();
  const ScopeExit run = ReportRunning();
  progressPreview->SetLayer(kShowOffOrder);
  MButton::DisableEvents();
  // Set up before the first wait, so a reload during any of the three waits still gives back the
  // close bar and scrolling, and then the input and the overlay.
  const ScopeExit rescue = PReconnect::IfStoppedByReload([] {
    progressPreview->EnableAllAfterTutorial();
    EndShowOff();
  });

  co_await WaitSeconds(0.8f);
  progressPreview->AnimateAfterTutorial();
  co_await WaitSeconds(2.5f);
  progressPreview->EnableAllAfterTutorial().FadeOut();
  co_await WaitSeconds(0.8f);
  EndShowOff();
}

void PIPELINE_SHOW_ALL_PROGRESS::EndShowOff() {
  progressPreview->Hide().RestoreToDefaultAfterTut();
  MButton::EnableEvents();
  MCamera::Main()->EnableSwipe();
  // Last, as the first run comes here even with an overlay that failed to build.
  SMainOverlay::Instance().Show();
  SMainOverlay::Instance().AutoCorrectAfterAllProgress();
}

Routine PIPELINE_SHOW_ALL_PROGRESS::iShowPlayersBelt() {
  SMainOverlay::Instance().Hide();
  SMainMenu::Instance().Hide();
  MCamera::Main()->DisableSwipe(/*toZero=*/true);

  const std::string belt = MDomainCache::player->getBelt();
  const float current = progressPreview->ScrollValueOf(belt);
  if (!animateScroll) {
    progressPreview->ScrollTo(current);
    co_return;
  }
  const float previous = progressPreview->ScrollValueBefore(belt);
  progressPreview->SetCloseEvent(New<EVENT_ALL_PROGRESS_HIDE_AFTER_BELT>(progressPreview)).ScrollTo(previous);
  co_await WaitSeconds(0.5f);
  // The player may have closed the screen during the half second above, and then there is nothing
  // to scroll.
  if (progressPreview->IsActive()) progressPreview->AnimateScrollTo(previous, current);
}

void EVENT_ALL_PROGRESS_SHOW_CARDS::ScriptedEvent() {
  // A first tap on a belt puts an empty entry in the map. As this is a reference to that entry,
  // the assignment below stores the new popup there.
  Ref<PAllProgressCards>& popup = progressCards[index];
  if (popup) {
    popup->SetSharedData(items).Update().Show();
  } else {
    const Ref<MCanvas> canvas = MFactory::NULL_WORLD(nullptr)->AddRaycaster().OverrideSorting(kCardsOrder);
    popup = New<PAllProgressCards>(canvas)->SetSharedData(items).Render().SetName("ProgressCards");
  }
  popup->Animate();
}

void EVENT_ALL_PROGRESS_HIDE::ScriptedEvent() {
  allProgress->Hide();
  SMainOverlay::Instance().Show();
  SMainMenu::Instance().Show();
  MCamera::Main()->EnableSwipe();
  SStaticObjects::Instance().ShowMask();
}

void EVENT_ALL_PROGRESS_HIDE_AFTER_BELT::ScriptedEvent() {
  if (ShouldAskForRating()) ShowRateUs();
  const auto hide = New<EVENT_ALL_PROGRESS_HIDE>(progressPreview);
  // Gives the close bar the plain hide command again, so the rating question belongs to this one
  // close.
  progressPreview->SetCloseEvent(hide);
  hide->Execute();
}

void EVENT_ALL_PROGRESS_HIDE_AFTER_BELT::ShowRateUs() {
  if (rateUs) {
    rateUs->Show().Animate();
    return;
  }
  rateUs = New<PRateUs>(MFactory::NULL_WORLD(nullptr)->OverrideSorting(kRateUsOrder).AddRaycaster());
  rateUs->Render().SetName("RateUs");
}
