// The cards of one set tile, in the four ways that the kinds of content box lay them out.
#pragma once

#include <vector>

#include "domain/model/item_collection.h"
#include "framework/views/collectable.h"
#include "framework/views/interfaces.h"

class AMScriptableEvent;
class PCBSwapableItemStats;
class PEquipBackground;

/// What the four rows share. The row's root is its tile's card layer. It holds the set itself and so its live list
/// of items: card i shows item i.
template <class Self, class T>
class ACBCardRow : public AmCollectableHolderPrefab<Self> {
 public:
  using AmCollectableHolderPrefab<Self>::AmCollectableHolderPrefab;

  /// The set whose own list of items the row shows.
  Self& SetSharedData(Ref<ItemCollection<T>> set);
  Self& SetContentBox(const Ref<IMStackable>& box);

  /// A card for each item, in order.
  void Populate();
  /// Builds, places and returns the card of an item, with the command of a catalogue's card.
  virtual Ref<IMCollectable> Create(const Ref<T>& item);
  virtual void Update();

  Self& SetUseScriptedEvent();
  void SetAbilitiesScriptedEvent(int row, const Ref<PEquipBackground>& equipBackground);
  void SetAbilitiesInfoScriptedEvent();
  void OverrideScriptedEvent(const Ref<AMScriptableEvent>& eventToCall);
  /// Nothing for a row at or past the number of cards; throws for a negative one.
  virtual Ref<IMCollectable> GetElement(int row) const;
  int Size() const { return int(elements.size()); }

 protected:
  void RenderPipeline() override;
  /// A card with the row's switches, on a parent of its own under the row's root.
  Ref<IMCollectable> Build(const Ref<MEntity>& parent, const Ref<T>& item);
  Ref<IMStackable> Box() const { return contentBox.Lock(); }
  const std::vector<Ref<T>>& Items() const { return collection->getCollection(); }

  WeakRef<IMStackable> contentBox;
  std::vector<Ref<IMCollectable>> elements;
  Ref<ItemCollection<T>> collection;
};

/// Three cards side by side, in the tile's grid.
template <class T>
class PCBSetElementContainer final : public ACBCardRow<PCBSetElementContainer<T>, T> {
 public:
  using ACBCardRow<PCBSetElementContainer<T>, T>::ACBCardRow;

  /// Also logs the number of cards.
  Ref<IMCollectable> GetElement(int row) const override;
  /// Lock or unlock the first three items and cards. Throws for a set of fewer.
  void LockAll();
  void UnlockAll();

 private:
  void SetLockedFirstThree(bool locked);
};

/// The same, for the moves, whose cards have bars.
template <class T>
class PCBSetElementContainerBar final : public ACBCardRow<PCBSetElementContainerBar<T>, T> {
 public:
  using ACBCardRow<PCBSetElementContainerBar<T>, T>::ACBCardRow;
};

/// One card on the left, and a panel about a character or an elixir beside it.
template <class T>
class PCBSetElementContainerCustom final : public ACBCardRow<PCBSetElementContainerCustom<T>, T> {
 public:
  using ACBCardRow<PCBSetElementContainerCustom<T>, T>::ACBCardRow;

  Ref<IMCollectable> Create(const Ref<T>& item) override;
  /// Also redraws the panels that follow their item.
  void Update() override;
  void SetCharacterScriptedEvent();

 private:
  std::vector<Ref<IMUpdatable>> updatables;
};

/// One owned card, and a panel of what it would change against the equipped item.
template <class T>
class PCBSetElementContainerSwap final : public ACBCardRow<PCBSetElementContainerSwap<T>, T> {
 public:
  using ACBCardRow<PCBSetElementContainerSwap<T>, T>::ACBCardRow;

  Ref<IMCollectable> Create(const Ref<T>& item) override;
  /// Also redraws the panels, and compares every item again.
  void Update() override;
  void SetCharacterScriptedEvent();
  /// The equipped item to compare with.
  void SetSwapableItem(const Ref<Item>& item);
  void PopulateStats(const Ref<Item>& item);
  /// Builds the comparison panel, switched off, before an equipped item is named, so that the first one only binds and
  /// shows it. Gives whether it built one.
  bool BuildStatsAhead();
  /// Writes into the set's own list; a row past its end is ignored.
  void SetItemModel(int row, const Ref<T>& item);

  const Ref<PCBSwapableItemStats>& ItemStats() const { return itemStats; }

 private:
  std::vector<Ref<IMUpdatable>> updatables;
  Ref<PCBSwapableItemStats> itemStats;
  Ref<Item> itemToSwap;
  /// The panel was built ahead and has not been bound yet.
  bool statsAhead = false;
};
