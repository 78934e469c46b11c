/*
 * Builds a popup around one item: a blocker, a stone panel, the item's card, its details and a
 * close button. The item must be set before `Render`, as the card and the details are built from
 * it. To show another item, set it, call `Update`, and then `Animate` for the entrance.
 */
#include "customization/views/battle_deck_card_info.h"

#include "customization/views/battle_deck.h"
#include "customization/views/card_stats.h"
#include "framework/view_kit.h"
#include "framework/widgets/buttons/button_bloop.h"
#include "framework/widgets/popups/blocker.h"
#include "framework/widgets/popups/popup_commands.h"

PBattleDeckCardInfo& PBattleDeckCardInfo::SetSharedData(Ref<Item> value) { return After(item = std::move(value)); }

void PBattleDeckCardInfo::RenderPipeline() {
  const auto closePopup = New<EVENT_POPUP_CLOSE>(*this);
  // The blocker and the close button share one event, so a tap beside the panel closes the popup
  // just as the button does.
  blocker = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("blocker").SetScriptedEvent(closePopup);
  // The panel takes input itself, so that a tap on it does not count as one on the blocker.
  bg = MFactory::CreateMImage(root, MSpriteCache::Get("Popup_Stone_Small_1"), "bg", 0, 0, 1)->BlockInput();
  close = New<PButtonBloop>(MFactory::NULL_WORLD(root))->Render().SetName("CloseBtn").SetPosition(0, -235);
  close->SetTextProperties("Close", 0, 20, 120).SetScriptedEvent(closePopup);
  deckCard = New<PBattleDeckCard>(MFactory::NULL_WORLD(root))->SetSharedData(item).Render().SetName("Card");
  deckCard->SetPosition(-274, 20).SetScale(1.16f);
  details.Render(root, item);
  // The clip waits for `Animate`, which plays it by the last part of this path.
  root->EnableAnimations().Animations().AddPreMadeAnimation("itemInfo/itemInfoShow").PlayAutomatically(false);
}

PBattleDeckCardInfo& PBattleDeckCardInfo::Update() {
  deckCard->SetSharedData(item).Update();
  details.Update(item);
  // The bars need a call of their own, because a stat row's `Update` sets its texts and leaves its
  // bar alone.
  return After(details.stats->AnimateFills());
}

PBattleDeckCardInfo& PBattleDeckCardInfo::Animate() { return After(root->Animations().Play("itemInfoShow")); }
