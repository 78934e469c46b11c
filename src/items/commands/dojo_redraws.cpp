/*
 * Pushes a changed move or block into the dojo's views, and returns at once while the scene is not
 * built. Callers change the model first, since places and slots are read at the time of the call.
 */
#include "items/commands/dojo_redraws.h"

#include "customization/customization_scene.h"
#include "customization/views/active_abilities.h"
#include "customization/views/cb_chooser.h"
#include "customization/views/content_box/content_box.h"
#include "domain/domain_cache.h"
#include "items/model/ability.h"
#include "items/model/ability_slot.h"
#include "items/model/my_abilities.h"
#include "items/views/cust_stats.h"

void dojo_redraws::AfterAbilityChange(const Ref<Ability>& copy, bool withRow) {
  if (!SCustomization::IsBuilt()) return;
  SCustomization& dojo = SCustomization::Instance();
  dojo.ActiveAbilities->Update();
  const Ref<PContentBox<Ability>>& box = dojo.PCBChooser->PCBAbility();
  box->UpdateItemInSetBar(copy->getBeltIndex(), copy->getPoolIndex(), copy->getAbRow(), copy);
  if (!withRow) return;
  // The card above is placed by the copy's own belt, pool and row; the move's row is placed by the
  // slot found under its id, so the move must be in the player's collection.
  const Ref<AbilitySlot> slot = MDomainCache::myAbilities->find(copy->getIdAbility());
  box->UpdateSet(slot->getBeltIndex(), slot->getPoolIndex(), slot->getAsSet());
  dojo.PCBChooser->UpdateEnchantableAbilities();
}

void dojo_redraws::AfterBlockChange() {
  if (!SCustomization::IsBuilt()) return;
  SCustomization::Instance().ActiveAbilities->UpdateBlock();
  SCustomization::Instance().CustStats->Update();
}
