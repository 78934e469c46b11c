#include "customization/commands/card_tap_commands.h"

#include <algorithm>
#include <cmath>

#include "customization/customization_scene.h"
#include "customization/views/card_options.h"
#include "domain/constants/translation_defaults.h"
#include "domain/items/item.h"
#include "framework/entities/camera.h"
#include "framework/views/collectable.h"
#include "framework/widgets/popups/screen_message.h"
#include "items/commands/ability_equip_commands.h"
#include "items/commands/middle_screen_commands.h"

namespace {

constexpr float kScrolledWait = 0.3f;
/// Half the page that the camera shows, which every screen shape shows whole, and the room kept at its sides.
constexpr float kPageHalfWidth = 540;
constexpr float kSideRoom = 10;
/// Half the width of the options' icon at scale 1.
constexpr float kOptionsHalfWidth = 256;

/// Options centred on a card by a side of the page would reach past it: they are pushed in just far enough.
Vec2 OnThePage(Vec2 at, float scale) {
  const Ref<MCamera>& camera = MCamera::Main();
  if (!camera) return at;
  const float page = camera->GetPosition().x;
  const float half = kOptionsHalfWidth * scale + kSideRoom;
  return {std::clamp(at.x, page - kPageHalfWidth + half, page + kPageHalfWidth - half), at.y};
}

/// Binds the pop-up to the item and opens it on the card, with its caption and its two commands.
void OpenOptions(PCBOptions& options, const IMCollectable& card, const Ref<Item>& item, Vec2 at,
                 const std::string& caption, const Ref<IMStackable>& contentBox, bool fromCB, int abRow) {
  // Placed on the card, but kept inside the page where the card lies by its side.
  options.SetTopText(caption).SetSharedData(item).Show().SetPosition(OnThePage(at, card.GetWorldScale()));
  options.ClickedOnPCBable().TrackIfPressed(true);
  options.SetInfoEvent(New<EVENT_MIDDLESCREEN_CHOOSE>(item, contentBox));
  options.SetUseEvent(New<EVENT_ITEM_USE>(item, contentBox, fromCB, abRow));
  options.SetScale(card.GetWorldScale());
  options.Update();
}

/// Opens the options of a content box's card where the card now is.
void OpenInBox(PCBOptions& options, const IMCollectable& card, const Ref<Item>& item,
               const Ref<IMScrollable>& contentBox) {
  OpenOptions(options, card, item, card.GetWorldPosition(), TranslationDefaults::lblUse, contentBox.As<IMStackable>(),
              /*fromCB=*/true, /*abRow=*/-1);
}

}  // namespace

EVENT_ELEMENT_BEGIN::EVENT_ELEMENT_BEGIN(Ref<IMCollectable> collectable, Ref<Item> item, Ref<PCBOptions> pcbOptions,
                                         Ref<IMStackable> contentBox, int row)
    : collectable(std::move(collectable)),
      item(std::move(item)),
      pcbOptions(std::move(pcbOptions)),
      contentBox(std::move(contentBox)),
      row(row) {}

void EVENT_ELEMENT_BEGIN::ScriptedEvent() {
  Vec2 at = collectable->GetWorldPosition();
  // The skins row lies so low that the buttons would leave the screen.
  if (at.y == kSkinsRowY) at.y = kLiftedY;
  OpenOptions(*pcbOptions, *collectable, item, at, "SWAP", contentBox, /*fromCB=*/false, row);
}

EVENT_CBELEMENT_BEGIN::EVENT_CBELEMENT_BEGIN(Ref<IMCollectable> collectable, Ref<Item> item, Ref<PCBOptions> pcbOptions,
                                             Ref<IMScrollable> contentBox)
    : collectable(std::move(collectable)),
      item(std::move(item)),
      pcbOptions(std::move(pcbOptions)),
      contentBox(std::move(contentBox)) {}

void EVENT_CBELEMENT_BEGIN::ScriptedEvent() {
  if (item->isLocked()) {
    New<EVENT_SHOW_MESSAGE>(TranslationDefaults::lblItemLocked, 0, 0)->Execute();
    return;
  }
  if (!pcbOptions && SCustomization::HasInstance()) pcbOptions = SCustomization::Instance().PCBOptions;
  if (!pcbOptions) return;
  const float p = collectable->GetWorldPosition().y;
  if (p > kHighestShown || p < kLowestShown) {
    New<PIPELINE_SCROLL_TO>(contentBox, p, item, pcbOptions, collectable)->Execute();
    return;
  }
  OpenInBox(*pcbOptions, *collectable, item, contentBox);
}

PIPELINE_SCROLL_TO::PIPELINE_SCROLL_TO(Ref<IMScrollable> mScrollable, float pcbPos, Ref<Item> item,
                                       Ref<PCBOptions> pcbOptions, Ref<IMCollectable> collectable)
    : mScrollable(std::move(mScrollable)),
      pcbPos(pcbPos),
      item(std::move(item)),
      pcbOptions(std::move(pcbOptions)),
      collectable(std::move(collectable)) {}

int PIPELINE_SCROLL_TO::StepsUnobstructed(float pcbPos, float start) {
  const int full = int(kDistance / kStep);
  if (pcbPos < EVENT_CBELEMENT_BEGIN::kLowestShown) {
    // Upwards it also goes on until the position is above 0.
    const int toAboveZero = start > 0 ? 0 : int(std::floor(-start / kStep)) + 1;
    return std::max(full, toAboveZero);
  }
  if (pcbPos > EVENT_CBELEMENT_BEGIN::kHighestShown) {
    // Downwards it stops at the first position that is not above 0.
    const int toZero = start > 0 ? int(std::ceil(start / kStep)) : 0;
    return std::min(full, toZero);
  }
  return 0;
}

Routine PIPELINE_SCROLL_TO::iPipeline() {
  const ScopeExit run = ReportRunning();
  const float start = mScrollable->GetCurrentPosition();
  // A list that cannot move that far, or a scroll the other way started by another tap, would hold the loop for
  // ever: no more steps than the scroll would take unhindered.
  const int steps = StepsUnobstructed(pcbPos, start);
  for (int step = 0; step < steps; ++step) {
    const float now = mScrollable->GetCurrentPosition();
    const bool up = pcbPos < EVENT_CBELEMENT_BEGIN::kLowestShown;
    const bool more = up ? now < start + kDistance || now <= 0 : now > start - kDistance && now > 0;
    if (!more) break;
    mScrollable->ScrollTo(up ? kStep : -kStep);
    co_await WaitSeconds(0);
  }
  const float end = mScrollable->GetCurrentPosition();
  if (end < -1) co_await WaitSeconds(kScrolledWait);
  OpenInBox(*pcbOptions, *collectable, item, mScrollable);
  co_await NextFrame();
}
