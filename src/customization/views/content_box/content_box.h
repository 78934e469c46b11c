// The popup list of the dojo that shows a catalogue, or the cards that may replace an equipped one.
#pragma once

#include <string_view>
#include <vector>

#include "framework/events/coroutine.h"
#include "framework/views/interfaces.h"
#include "framework/views/prefab.h"
#include "host/core/math.h"

class AMScriptableEvent;
class Character;
class IMCollectable;
class Item;
class MButton;
class MImage;
class MScrollView;
class PCBDummySectionFix;
class PEquipBackground;
template <class T>
class PCBSection;
template <class T>
class PCBSetSection;
template <class T>
class PCBSetSectionBar;
template <class T>
class PCBSetSectionCustom;
template <class T>
class PCBSetSectionSwap;
template <class T>
class Set;
template <class T>
class SetBar;
template <class T>
class SetSection;
template <class T>
class SetSectionBar;
template <class T>
class SetSections;
template <class T>
class SetSectionsBar;
template <class T>
class SimpleSection;
template <class T>
class SimpleSections;

/// The colour of a section's splitter, by its title: a belt's colour, and white for anything else.
Color GetSectionColor(std::string_view title);

/// Sections of cards in a scroll list, of five kinds: plain lists, the sets of a catalogue, the sets of moves with
/// their cards bars, single cards with side panels, and the owned cards that may take an equipped one's place.
/// Sections, sets and rows are addressed by their positions in this box's lists, which skip empty sections.
/// Bad positions throw. Made for `Ability`, `Character`, `Elixir` and `Skin`.
template <class T>
class PContentBox final : public AMPrefab<PContentBox<T>>, public IMScrollable, public IMUpdatable, public IMStackable {
 public:
  using AMPrefab<PContentBox<T>>::AMPrefab;

  /// Shows three set tiles, and one more for each `treshold` scrolled.
  PContentBox& EnableHider(float treshold);
  /// The tab that is toggled on while the box is open.
  PContentBox& SetHighlighBtn(Ref<MButton> highlighBtn);
  /// Room after the last section.
  PContentBox& AddDummySectionFix();

  // An absent or empty model changes nothing. The switches are passed on to every card.
  PContentBox& AddSection(const Ref<SimpleSection<T>>& section, bool renderAdditionalData, bool renderLocked,
                          bool renderNew, bool renderBackground);
  PContentBox& AddSection(const Ref<SetSection<T>>& section, bool renderAdditionalData, bool renderLocked,
                          bool renderNew, bool renderBackground);
  PContentBox& AddSection(const Ref<SetSectionBar<T>>& section, bool renderAdditionalData, bool renderLocked,
                          bool renderNew, bool renderBackground);
  PContentBox& AddSectionCustom(const Ref<SetSection<T>>& section, bool renderAdditionalData, bool renderLocked,
                                bool renderNew, bool renderBackground);
  PContentBox& AddSectionSwap(const Ref<SetSection<T>>& section, bool renderAdditionalData, bool renderLocked,
                              bool renderNew, bool renderBackground);
  /// Takes that place in the list; on screen it still comes last.
  PContentBox& AddSectionSwap(const Ref<SetSection<T>>& section, int index, bool renderAdditionalData,
                              bool renderLocked, bool renderNew, bool renderBackground);
  PContentBox& AddSections(const Ref<SimpleSections<T>>& catalogue, bool renderAdditionalData, bool renderLocked,
                           bool renderNew, bool renderBackground);
  PContentBox& AddSectionsSwap(const Ref<SetSections<T>>& catalogue, bool renderAdditionalData, bool renderLocked,
                               bool renderNew, bool renderBackground);
  PContentBox& AddSections(const Ref<SetSectionsBar<T>>& catalogue, bool renderAdditionalData, bool renderLocked,
                           bool renderNew, bool renderBackground);
  PContentBox& AddSections(const Ref<SetSections<T>>& catalogue, bool renderAdditionalData, bool renderLocked,
                           bool renderNew, bool renderBackground);
  PContentBox& AddSectionsCustom(const Ref<SetSections<T>>& catalogue, bool renderAdditionalData, bool renderLocked,
                                 bool renderNew, bool renderBackground);
  /// `count` sets of the catalogue's section at `index`, from its `firstSet` on, so that a catalogue can be added a few
  /// sets a frame: the section's holder is made with its first set. A section without sets adds nothing.
  PContentBox& AddSets(const Ref<SetSectionsBar<T>>& catalogue, bool renderAdditionalData, bool renderLocked,
                       bool renderNew, bool renderBackground, int index, int firstSet, int count);
  PContentBox& AddSets(const Ref<SetSections<T>>& catalogue, bool renderAdditionalData, bool renderLocked,
                       bool renderNew, bool renderBackground, int index, int firstSet, int count);
  PContentBox& AddSetsCustom(const Ref<SetSections<T>>& catalogue, bool renderAdditionalData, bool renderLocked,
                             bool renderNew, bool renderBackground, int index, int firstSet, int count);
  /// A card at the end of a plain section.
  PContentBox& AddElement(int sectionRow, const Ref<T>& item, const Ref<AMScriptableEvent>& scriptableEvent);

  // What a tap on each card does from then on.
  PContentBox& SetUseScriptedEvent();
  PContentBox& SetCharacterEquipScriptedEvent();
  PContentBox& SetAbilitiesCBScriptedEvent(int row, const Ref<PEquipBackground>& equipBackground);
  PContentBox& SetAbilitiesInfoCBScriptedEvent();
  /// The swap cards compare themselves with the equipped item, and the ones that are equipped are passed over.
  PContentBox& SetSwapableItem(const Ref<Item>& item);
  /// Builds the comparison panel of the next swap card that has none, switched off until the card is first compared;
  /// gives whether there was one. Soon after the menus come up the box does this itself, one panel a frame.
  bool BuildStatsAhead();

  /// Of the skins catalogue: the default set that the character wears is locked, the other one unlocked. Does
  /// nothing when the box has no such two sets of three.
  PContentBox& SetActiveSkins(const Ref<Character>& character);

  // These show a changed card or set at once.
  PContentBox& UpdateItem(int sectionIndex, int rowIndex, const Ref<T>& item);
  PContentBox& UpdateItemInSet(int beltIndex, int poolIndex, int row, const Ref<T>& newItem);
  PContentBox& UpdateItemInSetBar(int beltIndex, int poolIndex, int row, const Ref<T>& newItem);
  PContentBox& UpdateItemInSetCustom(int beltIndex, int poolIndex, int row, const Ref<T>& newItem);
  /// The set becomes a set of this one item.
  PContentBox& UpdateItemInSetSwapable(int beltIndex, int poolIndex, int row, const Ref<T>& newItem);
  /// Re-binds one card in each of several swap sections; the i-th item goes to the i-th section.
  PContentBox& UpdateItemInSetSwapable(const std::vector<int>& beltIndexes, int poolIndex, int row,
                                       const std::vector<Ref<T>>& newItems);
  PContentBox& UpdateSet(int beltIndex, int poolIndex, const Ref<Set<T>>& set);
  PContentBox& UpdateSet(int beltIndex, int poolIndex, const Ref<SetBar<T>>& set);
  PContentBox& UpdateSetCustom(int beltIndex, int poolIndex, const Ref<Set<T>>& set);
  PContentBox& UpdateSection(int row, const Ref<SimpleSection<T>>& simpleSection, bool showAdditionalData, bool showNew,
                             bool showLocked, bool showBackground);
  PContentBox& DisableSingleElement(int section, int element);

  void Update() override;
  /// Destroys every section and the spacer; the box itself stays.
  PContentBox& ClearSections();

  /// Opens it with its clip. What is pushed is not used.
  void Push(const Ref<BaseObject>& baseObject) override;
  void Pop() override;
  void ForceHide() override;
  /// Whether it is open.
  bool IsActive() const override;
  /// These switch the list itself, not the root.
  PContentBox& Show();
  PContentBox& Hide();
  PContentBox& SimpleHideOnly() { return Hide(); }

  void ScrollTo(float value) override;
  float GetCurrentPosition() const override;
  float GetScrollPos() const { return GetCurrentPosition(); }
  /// Draws a child of the list above its neighbours.
  PContentBox& FocusContent(int child);
  /// Stops scrolling for half a second.
  Routine iEnableScroll();

  const Ref<MScrollView>& ScrollView() const { return scrollView; }
  /// The sections of each kind, in the order of the positions that the update operations take.
  const std::vector<Ref<PCBSection<T>>>& SimpleHolders() const { return sections; }
  const std::vector<Ref<PCBSetSection<T>>>& SetHolders() const { return setSections; }
  const std::vector<Ref<PCBSetSectionBar<T>>>& BarHolders() const { return setSectionsBar; }
  const std::vector<Ref<PCBSetSectionCustom<T>>>& CustomHolders() const { return setSectionsCustom; }
  const std::vector<Ref<PCBSetSectionSwap<T>>>& SwapHolders() const { return setSectionsSwap; }

 private:
  void RenderPipeline() override;
  template <class Holder, class Catalogue>
  PContentBox& AddAll(const Ref<Catalogue>& catalogue, std::vector<Ref<Holder>>& list, bool renderAdditionalData,
                      bool renderLocked, bool renderNew, bool renderBackground);
  template <class Holder, class Catalogue>
  PContentBox& AddSetsTo(const Ref<Catalogue>& catalogue, std::vector<Ref<Holder>>& list, bool renderAdditionalData,
                         bool renderLocked, bool renderNew, bool renderBackground, int index, int firstSet, int count);
  /// Kind by kind: plain, set, bar, custom, swap.
  void ForEachHolder(const auto& action);
  template <class Holder, class Model>
  Ref<Holder> Build(const Ref<Model>& model, bool renderAdditionalData, bool renderLocked, bool renderNew,
                    bool renderBackground, bool colorize);
  /// What `Build` does before and after it fills the holder.
  template <class Holder, class Model>
  Ref<Holder> Begin(const Ref<Model>& model, bool renderAdditionalData, bool renderLocked, bool renderNew,
                    bool renderBackground);
  template <class Holder, class Model>
  void Finish(const Ref<Holder>& holder, const Ref<Model>& model, bool colorize);
  /// Re-binds a card and gives it the command of a catalogue's card.
  void Rebind(const Ref<IMCollectable>& card, const Ref<T>& newItem);
  void ResetHiderOnClose();
  /// Shows the first three tiles again; the swap mode passes over the marked ones.
  void ResetTiles(bool swapMode);
  void SetAllContentBoxes();
  /// Starts building the swap cards' panels ahead, unless that is under way.
  void BuildStatsLater();
  static Routine iBuildStatsAhead(Ref<PContentBox> self);

  Ref<MButton> backgroundClose;
  Ref<MImage> closeBG;
  Ref<MButton> close;
  Ref<MImage> moreBelow;
  Ref<MScrollView> scrollView;
  std::vector<Ref<PCBSection<T>>> sections;
  std::vector<Ref<PCBSetSection<T>>> setSections;
  std::vector<Ref<PCBSetSectionBar<T>>> setSectionsBar;
  std::vector<Ref<PCBSetSectionCustom<T>>> setSectionsCustom;
  std::vector<Ref<PCBSetSectionSwap<T>>> setSectionsSwap;
  Ref<MButton> highlighBtn;
  Ref<PCBDummySectionFix> dummy;
  bool buildingStatsAhead = false;
};
