// The framed tile that shows one set of a content box, in the four kinds of list.
#pragma once

#include <string>

#include "customization/views/content_box/card_rows.h"
#include "framework/entities/scroll_hiders.h"

class MCanvas;
class MImage;
class MText;
template <class T>
class Set;
template <class T>
class SetBar;

/// What the four tiles share. The tile builds its frame on its root, its section's stack; the frame is what shows,
/// hides and takes room. The card row is built once, on the set it is first given.
template <class Self, class T, class SetType, class Row>
class ACBSetTile : public AmCollectableHolderPrefab<Self>,
                   public IMUpdatable,
                   public IMToggable,
                   public IMScrollHideable {
 public:
  using AmCollectableHolderPrefab<Self>::AmCollectableHolderPrefab;

  /// A later set changes only what the texts say.
  Self& SetSharedData(Ref<SetType> set);
  /// Needed before `Render`, as the row takes it then.
  Self& SetContentBox(const Ref<IMStackable>& box);
  void Update() override;

  Self& SetUseScriptedEvent();
  void SetAbilitiesScriptedEvent(int row, const Ref<PEquipBackground>& equipBackground);
  void SetAbilitiesInfoScriptedEvent();
  void OverrideScriptedEvent(const Ref<AMScriptableEvent>& eventToCall);
  /// Nothing at or past the number of cards.
  Ref<IMCollectable> GetItem(int row) const;
  /// The set's colour is not drawn.
  Self& SetSetColor(Color /*color32*/) { return this->mPrefab(); }

  bool IsOn() const override;
  void OnToggleOff() override;
  void OnToggleOn() override;
  void ShowSection() override { OnToggleOn(); }
  void HideSection() override { OnToggleOff(); }
  bool ShouldSkip() const override { return false; }
  // Whether the frame is off: its on flag as such, which no caller reads yet, would answer the opposite of the name.
  bool IsHidden() const override { return !IsOn(); }

  const Ref<SetType>& GetSharedData() const { return collection; }
  /// Everything of the tile lies under its frame.
  const Ref<MImage>& Frame() const { return background; }
  const Ref<Row>& Elements() const { return elements; }

 protected:
  struct Layer {
    bool grid;
    float scale, x, y;
  };
  struct Count {
    float x, y;
    int fontSize;
    bool alignRight, removeMaterial;
  };

  /// The parts that differ by kind.
  virtual Layer CardLayer() const = 0;
  virtual Count CountPlace() const = 0;
  virtual std::string CountText() const { return collection->getCountOf(); }
  virtual bool ShowsCount() const { return false; }
  virtual void BuildExtras() {}
  virtual void UpdateExtras() {}

  void RenderPipeline() override;
  void WriteCount();

  Ref<MImage> background;
  Ref<MCanvas> content;
  Ref<MText> countOf;
  Ref<MText> name;
  Ref<SetType> collection;
  WeakRef<IMStackable> contentBox;
  Ref<Row> elements;
};

/// A set of the skins catalogue: three cards in a grid.
template <class T>
class PCBSetElement final : public ACBSetTile<PCBSetElement<T>, T, Set<T>, PCBSetElementContainer<T>> {
 public:
  using ACBSetTile<PCBSetElement<T>, T, Set<T>, PCBSetElementContainer<T>>::ACBSetTile;

  /// "0/3" or "3/3", and the first three cards locked or unlocked. Throws for a set of fewer.
  void LockAll();
  void UnlockAll();

 private:
  typename PCBSetElement::Layer CardLayer() const override;
  typename PCBSetElement::Count CountPlace() const override;
};

/// A move's set, with the count of its cards.
template <class T>
class PCBSetElementBar final : public ACBSetTile<PCBSetElementBar<T>, T, SetBar<T>, PCBSetElementContainerBar<T>> {
 public:
  using ACBSetTile<PCBSetElementBar<T>, T, SetBar<T>, PCBSetElementContainerBar<T>>::ACBSetTile;

 private:
  typename PCBSetElementBar::Layer CardLayer() const override;
  typename PCBSetElementBar::Count CountPlace() const override;
  void BuildExtras() override;
  void UpdateExtras() override;

  Ref<MText> cards;
};

/// A single character or elixir with its side panel.
template <class T>
class PCBSetElementCustom final
    : public ACBSetTile<PCBSetElementCustom<T>, T, Set<T>, PCBSetElementContainerCustom<T>> {
 public:
  using ACBSetTile<PCBSetElementCustom<T>, T, Set<T>, PCBSetElementContainerCustom<T>>::ACBSetTile;

  void SetCharacterScriptedEvent();

 private:
  typename PCBSetElementCustom::Layer CardLayer() const override;
  typename PCBSetElementCustom::Count CountPlace() const override;
  /// Only an elixir's stack count, or no count at all, is shown.
  bool ShowsCount() const override;
};

/// One owned item that may replace the equipped one. The revealer passes over a marked tile.
template <class T>
class PCBSetElementSwap final : public ACBSetTile<PCBSetElementSwap<T>, T, Set<T>, PCBSetElementContainerSwap<T>> {
 public:
  using ACBSetTile<PCBSetElementSwap<T>, T, Set<T>, PCBSetElementContainerSwap<T>>::ACBSetTile;

  void SetCharacterScriptedEvent();
  void SetItemModel(int row, const Ref<T>& item);
  void SetSwapableItem(const Ref<Item>& item);
  bool BuildStatsAhead();
  void SetShouldSkip(bool value) { shouldSkip = value; }
  bool ShouldSkip() const override { return shouldSkip; }

 private:
  typename PCBSetElementSwap::Layer CardLayer() const override;
  typename PCBSetElementSwap::Count CountPlace() const override;
  std::string CountText() const override { return ""; }
  bool ShowsCount() const override { return true; }

  bool shouldSkip = false;
};
