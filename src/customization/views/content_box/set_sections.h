// A belt's section of a content box: its set tiles one under the other.
#pragma once

#include <string>
#include <vector>

#include "customization/views/content_box/set_tiles.h"

class MScrollView;
class MSVContent;
template <class T>
class SetSection;
template <class T>
class SetSectionBar;

/// What the four section holders share. The holder's root is the box's list; it builds its stack there, and a tile
/// for each set of its model, which the list's revealer shows and hides.
template <class Self, class T, class Model, class Tile>
class ACBSetSectionHolder : public AmCollectableHolderPrefab<Self>, public IMUpdatable {
 public:
  using AmCollectableHolderPrefab<Self>::AmCollectableHolderPrefab;
  using SetType = typename Model::List::value_type::Element;

  Self& SetSharedData(Ref<Model> model);
  Self& SetContentBox(const Ref<IMStackable>& box);

  /// A tile for each set, each handed to the list's revealer.
  void Populate(const Ref<MScrollView>& scrollView);
  /// Only `count` of them, from the `first` on, as a section may be filled over several frames.
  void Populate(const Ref<MScrollView>& scrollView, int first, int count);
  Ref<Tile> CreateSetElement(const Ref<SetType>& set);

  void Update() override;
  Self& SetUseScriptedEvent();
  Self& SetAbilitiesCBScriptedEvent(int row, const Ref<PEquipBackground>& equipBackground);
  Self& SetAbilitiesInfoCBScriptedEvent();
  void OverrideScriptedEvent(const Ref<AMScriptableEvent>& eventToCall);
  /// Throws for a position outside the tiles.
  const Ref<Tile>& GetSet(int poolIndex) const;
  int Size() const { return int(setElements.size()); }
  void DestroySection();

  /// These sections have neither a title nor a splitter.
  Self& SetTitle(const std::string& /*title*/) { return this->mPrefab(); }
  Self& ColorizeSplitter(Color /*color*/) { return this->mPrefab(); }

  const Ref<Model>& GetSharedData() const { return collection; }
  const std::vector<Ref<Tile>>& SetElements() const { return setElements; }

 protected:
  void RenderPipeline() override;
  Ref<IMStackable> Box() const { return contentBox.Lock(); }

  Ref<MSVContent> section;
  std::vector<Ref<Tile>> setElements;
  Ref<Model> collection;
  WeakRef<IMStackable> contentBox;
};

/// A belt's sets of the skins catalogue.
template <class T>
class PCBSetSection final : public ACBSetSectionHolder<PCBSetSection<T>, T, SetSection<T>, PCBSetElement<T>> {
 public:
  using ACBSetSectionHolder<PCBSetSection<T>, T, SetSection<T>, PCBSetElement<T>>::ACBSetSectionHolder;
};

/// A belt's moves.
template <class T>
class PCBSetSectionBar final
    : public ACBSetSectionHolder<PCBSetSectionBar<T>, T, SetSectionBar<T>, PCBSetElementBar<T>> {
 public:
  using ACBSetSectionHolder<PCBSetSectionBar<T>, T, SetSectionBar<T>, PCBSetElementBar<T>>::ACBSetSectionHolder;

  /// These switch the whole stack.
  PCBSetSectionBar& Hide();
  PCBSetSectionBar& Show();
};

/// A belt's characters or elixirs.
template <class T>
class PCBSetSectionCustom final
    : public ACBSetSectionHolder<PCBSetSectionCustom<T>, T, SetSection<T>, PCBSetElementCustom<T>> {
 public:
  using ACBSetSectionHolder<PCBSetSectionCustom<T>, T, SetSection<T>, PCBSetElementCustom<T>>::ACBSetSectionHolder;

  void SetCharacterScriptedEvent();
};

/// The owned items that may replace an equipped one, one item to a section.
template <class T>
class PCBSetSectionSwap final
    : public ACBSetSectionHolder<PCBSetSectionSwap<T>, T, SetSection<T>, PCBSetElementSwap<T>> {
 public:
  using ACBSetSectionHolder<PCBSetSectionSwap<T>, T, SetSection<T>, PCBSetElementSwap<T>>::ACBSetSectionHolder;

  void SetCharacterScriptedEvent();
  /// Every tile compares itself with the item; those of the item itself, or for a move of every equipped move, are
  /// marked to be passed over.
  void SetSwapableItem(const Ref<Item>& item);
  /// Builds the comparison panel of the next tile that has none; gives whether there was one.
  bool BuildStatsAhead();
};
