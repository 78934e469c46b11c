// What a tap on a card of the dojo does: it opens the card's options over it, scrolling its list first if need be.
#pragma once

#include "framework/command_kit.h"
#include "framework/views/interfaces.h"

class IMCollectable;
class Item;
class PCBOptions;

/// A card of the equipment panels: its options read "SWAP", and the use command opens the slot's swap box.
class EVENT_ELEMENT_BEGIN final : public AMScriptableEvent {
 public:
  /// `contentBox` may be absent; `row` is the ability slot 0 to 3, or -1.
  EVENT_ELEMENT_BEGIN(Ref<IMCollectable> collectable, Ref<Item> item, Ref<PCBOptions> pcbOptions,
                      Ref<IMStackable> contentBox, int row);

  /// The skins row, as the cards' world y tells it; its options are lifted to the second.
  static constexpr float kSkinsRowY = -720;
  static constexpr float kLiftedY = -584;

 private:
  void ScriptedEvent() override;

  Ref<IMCollectable> collectable;
  Ref<Item> item;
  Ref<PCBOptions> pcbOptions;
  Ref<IMStackable> contentBox;
  int row;
};

/// A card in a content box: locked, it says so; near an edge of the list, the list scrolls first.
class EVENT_CBELEMENT_BEGIN final : public AMScriptableEvent {
 public:
  EVENT_CBELEMENT_BEGIN(Ref<IMCollectable> collectable, Ref<Item> item, Ref<PCBOptions> pcbOptions,
                        Ref<IMScrollable> contentBox);

  /// Cards with a world y outside these are scrolled into view.
  static constexpr float kLowestShown = 70;
  static constexpr float kHighestShown = 700;

 private:
  void ScriptedEvent() override;

  Ref<IMCollectable> collectable;
  Ref<Item> item;
  Ref<PCBOptions> pcbOptions;
  Ref<IMScrollable> contentBox;
};

/// Scrolls a box by up to 360 in steps of 30, one a frame, so that a card near its edge comes into view, and then
/// opens the card's options.
class PIPELINE_SCROLL_TO final : public AMScriptablePipeline {
 public:
  PIPELINE_SCROLL_TO(Ref<IMScrollable> mScrollable, float pcbPos, Ref<Item> item, Ref<PCBOptions> pcbOptions,
                     Ref<IMCollectable> collectable);

  static constexpr float kStep = 30;
  static constexpr float kDistance = 360;

  /// How many steps the scroll takes from `start` when nothing holds the list back.
  static int StepsUnobstructed(float pcbPos, float start);

 private:
  Routine iPipeline() override;

  Ref<IMScrollable> mScrollable;
  float pcbPos;
  Ref<Item> item;
  Ref<PCBOptions> pcbOptions;
  Ref<IMCollectable> collectable;
};
