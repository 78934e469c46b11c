#include "items/commands/block_commands.h"

#include "app/analytics/analytics_events.h"
#include "app/scenes/main_overlay.h"
#include "app/scenes/static_objects.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/command_kit.h"
#include "framework/hooks.h"
#include "framework/view_kit.h"
#include "framework/widgets/popups/screen_message.h"
#include "items/commands/dojo_redraws.h"
#include "items/model/ability.h"
#include "items/views/block_info.h"
#include "net/calls/ability_upgrade_calls.h"
#include "shop/views/currencies.h"

namespace {

constexpr const char* kRock = "rock";
constexpr int kPopupOrder = 5;
constexpr Vec2 kPagePlace{-1120, 0};

/// The popup shows the player's block as it is now.
PBlockInfo& BindToPlayer(PBlockInfo& blockInfo) {
  const Player& player = *MDomainCache::player;
  return blockInfo.SetSharedData(New<Ability>(player.getBlockLvl()), player.getBlockCost(), player.getBlockLvl());
}

}  // namespace

void EVENT_BLOCK_INFO_SHOW::ScriptedEvent() {
  Ref<PBlockInfo>& kept = SStaticObjects::Instance().BlockInfo;
  // Bound at every opening, to the player as the cache holds him now: a reload or a win may have changed the level
  // since the last opening, and replaced the player that the card was given.
  const Player& current =
      player->getPlayerId() == MDomainCache::player->getPlayerId() ? *MDomainCache::player : *player;
  if (kept) {
    kept->SetSharedData(block, current.getBlockCost(), current.getBlockLvl()).Show();
    kept->Animate().Update();
  } else {
    const Ref<MCanvas> canvas = MFactory::NULL_WORLD(nullptr)->OverrideSorting(kPopupOrder).AddRaycaster();
    kept = New<PBlockInfo>(canvas)->SetSharedData(block, current.getBlockCost(), current.getBlockLvl()).Render();
    kept->SetName("PBlockInfo").SetPosition(kPagePlace).Animate();
  }
  kept->UpdatePrice();
}

Routine EVENT_BLOCK_ENCHANT::iPipeline() {
  Player& player = *MDomainCache::player;
  if (player.isBlockMax()) {
    FrameworkHooks::screenMessage()->ShowMessage("block is on maximum lvl", 50, 0, -120);
    co_return;
  }
  const int cost = player.getBlockCost();
  if (!player.hasMoney(cost, kRock)) {
    FrameworkHooks::screenMessage()->ShowMessage("Not enough resources!", 50, 214, 688);
    if (SMainOverlay::IsBuilt()) SMainOverlay::Instance().Currencies->BlinkParticles(kRock);
    co_return;
  }
  blockInfo->Lock();
  // Also when a reload stops the show: the popup then shows the server's level, and takes taps again.
  const Ref<PBlockInfo> popup = blockInfo;
  const ScopeExit release([popup] {
    if (popup) BindToPlayer(*popup).Update().StopUpgradeParticle().Unlock().UpdatePrice();
  });
  player.takeMoney(cost, kRock);
  if (SMainOverlay::IsBuilt()) SMainOverlay::Instance().Currencies->Take(kRock, cost, true);
  player.enchantBlock();
  co_await WaitSeconds(0.3f);

  blockInfo->PlayUpgradeParticle();
  New<SERVER_EVENT_BLOCK_ENCHANT>()->Execute();
  co_await WaitSeconds(1.2f);

  BindToPlayer(*blockInfo).Update().StopUpgradeParticle().Unlock().UpdatePrice();
  dojo_redraws::AfterBlockChange();
  MAnalyticsEvents::Instance().A_BlockUpgrade(float(player.getBlockCost()), player.getBlockLvl());
}
