// The block's info popup and its upgrade for rock particles.
#pragma once

#include "framework/events/scriptable_pipeline.h"

class Ability;
class PBlockInfo;
class Player;

/// The tap on the block card of the equipped moves.
class EVENT_BLOCK_INFO_SHOW final : public AMScriptableEvent {
 public:
  EVENT_BLOCK_INFO_SHOW(Ref<Ability> block, Ref<Player> player) : block(std::move(block)), player(std::move(player)) {}

 private:
  void ScriptedEvent() override;

  Ref<Ability> block;
  Ref<Player> player;
};

/// One level more, paid at once; the popup takes no taps until the upgrade has been shown, or a reload stopped it.
class EVENT_BLOCK_ENCHANT final : public AMScriptablePipeline {
 public:
  EVENT_BLOCK_ENCHANT(Ref<PBlockInfo> blockInfo, Ref<Ability> block)
      : blockInfo(std::move(blockInfo)), block(std::move(block)) {}

 private:
  Routine iPipeline() override;

  Ref<PBlockInfo> blockInfo;
  Ref<Ability> block;
};
