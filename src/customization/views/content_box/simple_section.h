// A plain list of a content box: a grid of cards without sets, counts or splitter.
#pragma once

#include <string>
#include <vector>

#include "domain/model/item_collection.h"
#include "framework/views/collectable.h"
#include "framework/views/interfaces.h"
#include "host/ui/layout.h"

class AMScriptableEvent;
class MSVContent;
class PEquipBackground;
template <class T>
class SimpleSection;

/// The grid of cards of a plain section. The box that it is given must also be scrollable.
template <class T>
class PCBElements final : public AmCollectableHolderPrefab<PCBElements<T>>, public IMUpdatable, public IMToggable {
 public:
  using AmCollectableHolderPrefab<PCBElements<T>>::AmCollectableHolderPrefab;

  /// Also starts an empty list of cards.
  PCBElements& SetSharedData(Ref<ItemCollection<T>> items);
  PCBElements& SetContentBox(const Ref<IMStackable>& box);

  void Populate();
  /// Cards for the first items only.
  void Populate(int limit);
  void Add(const Ref<IMCollectable>& card);
  /// A card with the command of a catalogue's card, or with the one given; an elixir's always opens its info.
  Ref<IMCollectable> Create(const Ref<T>& item);
  Ref<IMCollectable> Create(const Ref<T>& item, const Ref<AMScriptableEvent>& scriptableEvent);

  void OverrideScriptedEvent(const Ref<AMScriptableEvent>& eventToCall);
  PCBElements& SetUseScriptedEvent();
  void SetCharacterScriptedEvent();
  void SetAbilitiesScriptedEvent(int row, const Ref<PEquipBackground>& equipBackground);
  void SetAbilitiesInfoScriptedEvent();
  void Update() override;
  void ClearItems();
  /// Nothing at or past the number of cards.
  Ref<IMCollectable> GetElement(int row) const;
  int Size() const { return int(elements.size()); }

  PCBElements& SetGridLayoutParams(float cellSizeX, float cellSizeY, float spacingX, float spacingY,
                                   host::Anchor alignment);
  PCBElements& SetGridLayoutConstraint(int columnSize);
  PCBElements& SetGridLayoutStartCorner(host::GridCorner corner);
  PCBElements& SetGridPadding(float left, float right, float top, float bottom);
  /// No card takes taps any more.
  PCBElements& DisableAction();
  /// Greys one card. Throws for a bad position.
  PCBElements& DisableActionSingleElement(int i);

  bool IsOn() const override;
  void OnToggleOff() override;
  void OnToggleOn() override;

 private:
  void RenderPipeline() override;
  Ref<IMStackable> Box() const { return contentBox.Lock(); }

  Ref<MSVContent> content;
  std::vector<Ref<IMCollectable>> elements;
  Ref<ItemCollection<T>> collection;
  WeakRef<IMStackable> contentBox;
};

/// One plain section of a content box.
template <class T>
class PCBSection final : public AmCollectableHolderPrefab<PCBSection<T>>, public IMUpdatable {
 public:
  using AmCollectableHolderPrefab<PCBSection<T>>::AmCollectableHolderPrefab;

  PCBSection& SetSharedData(Ref<SimpleSection<T>> section);
  PCBSection& SetContentBox(const Ref<IMStackable>& box);

  void Update() override;
  PCBSection& SetUseScriptedEvent();
  PCBSection& SetAbilitiesCBScriptedEvent(int row, const Ref<PEquipBackground>& equipBackground);
  PCBSection& SetAbilitiesInfoCBScriptedEvent();
  void SetCharacterScriptedEvent();
  void OverrideScriptedEvent(const Ref<AMScriptableEvent>& eventToCall);
  void AddElement(const Ref<T>& item, const Ref<AMScriptableEvent>& scriptableEvent);
  /// Nothing at or past the number of cards.
  Ref<IMCollectable> GetElement(int row) const;
  PCBSection& DisableSingeElement(int i);
  void ClearItems();
  /// A new grid for a new model.
  void UpdateElements(const Ref<SimpleSection<T>>& simpleSection, bool showAdditionalData, bool showNew,
                      bool showLocked, bool showBackground);
  void DestroySection();

  /// A plain section has no title and no splitter.
  PCBSection& SetTitle(const std::string& /*title*/) { return this->mPrefab(); }
  PCBSection& ColorizeSplitter(Color /*color*/) { return this->mPrefab(); }

  const Ref<PCBElements<T>>& Elements() const { return elements; }

 private:
  void RenderPipeline() override;

  Ref<MSVContent> section;
  Ref<PCBElements<T>> elements;
  Ref<SimpleSection<T>> collection;
  WeakRef<IMStackable> contentBox;
};
