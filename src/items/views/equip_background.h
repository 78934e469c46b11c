// The overlay that carries a move to the slot where it is being put.
#pragma once

#include "framework/views/prefab.h"
#include "host/scene/routine.h"

class Ability;
class PAbility;
class PBlocker;

/// The equipped strip keeps one, and shows it for each equip. While the player chooses the slot, a tap beside the
/// slots cancels.
class PEquipBackground final : public AMPrefab<PEquipBackground> {
 public:
  /// Between the start of a choice and the switching off of page swiping, so that a swipe can still cancel a slip.
  static constexpr float kSwipeOffDelay = 0.4f;

  using AMPrefab::AMPrefab;

  PEquipBackground& SetSharedData(Ref<Ability> value);
  /// The player is to choose the slot. Page swiping goes off a little later, unless the choice has ended by then.
  PEquipBackground& AnimateWithChoice();
  /// The slot is known: the card comes from the swap box.
  PEquipBackground& AnimateAutoEquip();
  PEquipBackground& SwapNormal(int row);
  PEquipBackground& SwapFromActive(int row);
  /// Ends the choice: a tap on the blocker no longer cancels.
  PEquipBackground& DisableBlock();
  PEquipBackground& Cancel();

  bool IsChoosing() const { return choosing; }
  const Ref<PBlocker>& Blocker() const { return blocker; }

 private:
  void RenderPipeline() override;
  void Begin(const char* clip);
  void EndChoice();
  Routine iSwipeOffWhileChoosing();

  Ref<PBlocker> blocker;
  Ref<Ability> ability;
  Ref<PAbility> pAbility;
  bool choosing = false;
  Routine pendingSwipeOff;
};
