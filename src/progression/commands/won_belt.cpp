/*
 * Fetches the records of the next belt, equips the won belt and then moves from the win screen to
 * the progress screen. The records come either in a single REST answer, which Store puts into the
 * cache, or through four socket loaders that are awaited in a coroutine. On both ways the player's
 * final values are recalculated once the new player is there. EVENT_NEW_BELT does the visible
 * part, so it has to run after the records have been replaced.
 */
#include "progression/commands/won_belt.h"

#include "app/analytics/analytics_events.h"
#include "app/scenes/ui_updater.h"
#include "chests/model/reward_daily.h"
#include "customization/customization_scene.h"
#include "domain/constants/constants_sounds.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "fight/end_screens/winning_screen.h"
#include "fight/flow/menu_return.h"
#include "framework/audio/audio_player.h"
#include "framework/entities/asset_caches.h"
#include "framework/entities/camera.h"
#include "framework/events/coroutine.h"
#include "items/commands/skin_commands.h"
#include "items/model/skins.h"
#include "net/call_kit.h"
#include "net/loaders/cache_update.h"
#include "net/loaders/collection_loaders.h"
#include "progression/all_progress/progress_commands.h"
#include "progression/model/belt_tournaments.h"
#include "progression/model/player_won_belt.h"
#include "shop/model/shop.h"
#include "shop/shop_scene.h"

namespace {

// The result tells CallRest whether to finish or to refuse the answer. The final values are
// calculated last because they belong to the player set just above.
bool Store(const PlayerWonBelt& answer) {
  return CacheUpdate::Apply([&](CacheUpdate& update) {
    update.SetRequired(MDomainCache::myDailyRewards, answer.getMyDailyRewads());
    update.SetRequired(MDomainCache::player, answer.getMyPlayer());
    update.SetRequired(MDomainCache::shop, answer.getMyShop());
    update.SetRequired(MDomainCache::myTournaments, answer.getMyTournaments());
    MDomainCache::player->calculateFinalValues();
  });
}

}  // namespace

void SERVER_EVENT_WON_BELT::PrepareRequest() { request = ApiRest::getWonBeltCollections(); }

void SERVER_EVENT_WON_BELT::CallRest() {
  // Moving the request out leaves the member null, so each PrepareRequest serves one CallRest. The
  // callback captures `this`, so the command has to live until the answer comes.
  Send(std::exchange(request, nullptr), [this](MRequest<PlayerWonBelt>& answered) {
    const Ref<PlayerWonBelt> answer = answered.getParram();
    if (!answer || !Store(*answer)) return Refused(answered.getMessage());
    ThreadDone();
  });
}

void SERVER_EVENT_WON_BELT::CallSockets() { MCoroutine::Instance().Init(iCallSockets()); }

Routine SERVER_EVENT_WON_BELT::iCallSockets() {
  const std::vector<Ref<CacheLoader>> loaders = {New<SERVER_EVENT_GET_MY_DAILY_REWARDS>(),
                                                 New<SERVER_EVENT_GET_MY_PLAYER>(), New<SERVER_EVENT_GET_SHOP>(),
                                                 New<SERVER_EVENT_GET_MY_TOURNAMENTS>()};
  // All four are started before the first one is awaited.
  for (const auto& loader : loaders) loader->Execute();
  bool loaded = true;
  for (const auto& loader : loaders) {
    // Awaited on a line of its own: inside the && it would be skipped after a failure, and
    // CallBack could run while a loader is still busy.
    const bool succeeded = co_await loader->Finished();
    loaded = loaded && succeeded;
  }
  if (loaded) {
    MDomainCache::player->calculateFinalValues();
  } else {
    Fail();
  }
  // Runs after a failure too, because CallBack is what reports the call as done.
  CallBack();
}

void SERVER_EVENT_WON_BELT::CallBack() {
  // The win screen waits for this call, whatever becomes of the belt.
  const ScopeExit finish([this] { CallDone(); });
  if (!CallFailed()) New<EVENT_SKIN_EQUIP_BELT_SCREEN>(MDomainCache::allBelts->find(beltId))->Execute();
}

void EVENT_NEW_BELT::ScriptedEvent() {
  MAnalyticsEvents::Instance().A_BeltUpdate(belt);
  LeaveStage(winningScreen);
  MCamera::Main()->ToOrthographicFULL();
  SCustomization::Instance().Show();
  SShop::Instance().Show();
  MCamera::Main()->EnableSwipe().EnableShopSwipe();

  // The full redraw comes after the scenes are shown, since storing the new records has drawn
  // nothing.
  MUIUpdater::UPDATE_FULL();
  MSpriteCache::Dispose();
  MAudioCache::Dispose();

  // Played only after the audio cache is emptied, so that the disposal cannot take this sound with
  // it.
  MAudioPlayer::Play(CONSTANTS_SOUNDS::BELTSCREEN);
  New<PIPELINE_SHOW_ALL_PROGRESS>(/*afterTutorial=*/false, /*animateScroll=*/true)->Execute();
  MPlayerPrefs::Instance().SetTutorialStep("");
}
