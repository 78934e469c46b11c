// The tabs above the deck, each of which opens a catalogue of the dojo.
#pragma once

#include "framework/view_kit.h"

class Ability;
class Character;
class Elixir;
class Item;
class PCBNotification;
class Skin;
template <class T>
class PContentBox;
template <class T>
class SetSections;

/// Elixirs, characters, moves and equipment, each tab with its box and a badge of unseen items; and a fifth box,
/// without a tab, of the player's characters to change to.
class PCBChooser final : public AMPrefab<PCBChooser>, public IMUpdatable {
 public:
  using AMPrefab::AMPrefab;

  // Each redraws its box and sets its badge to the unseen items, in one order or the other.
  PCBChooser& UpdateAbilityCB();
  PCBChooser& UpdateCharacterCB();
  PCBChooser& UpdateSkinCB();
  PCBChooser& UpdateElixirCB();
  void UpdateAbilityNotification();
  void UpdateCharactersNotification();
  void UpdateEquipmentNotification();
  void UpdateElixirsNotification();
  /// The one of the four for the item's kind.
  void UpdateNotifications(const Ref<Item>& item);
  void Update() override;

  Ref<IMStackable> OpenSwapableCharacterContentBox();
  /// Builds the contents of all five boxes again from the cache.
  void FullUpdateCB();

  /// While it is set, a chooser is rendered with its four catalogues and its box of characters to change to empty,
  /// for `FillSets` to fill: the menu builder fills them over several frames behind the splash, as together they take
  /// longer than the rest of the dojo.
  static inline bool fillCataloguesLater = false;
  /// What adding them is still to cost, in units of about as long each: one for each section, each of its sets and
  /// each of its items, whose cards are most of it. Nothing once they are whole.
  int WorkLeft() const;
  /// Whether anything of them is still to be added: `WorkLeft` without going through all that is left.
  bool HasWorkLeft() const;
  /// Adds the next `count` sets of them, in the order in which they are added at once, a section without sets counted
  /// as one, and each catalogue's spacer after its last; then, as one, the characters to change to.
  void FillSets(int count);

  PCBChooser& UpdateEnchantableAbilities() { return *this; }
  PCBChooser& OpenEnchantableAbilities(int /*type*/) { return *this; }
  PCBChooser& FocusCharacterCB() { return *this; }
  PCBChooser& OutOfFocusCharacterCB() { return *this; }
  bool IsCBClicked() const;
  bool IsSwappingCharacter() const;
  PCBChooser& FocusCharacterContent(int child);
  PCBChooser& DisableSingleCharacter(int section, int character);

  const Ref<PContentBox<Ability>>& PCBAbility() const { return pcbAbility; }
  const Ref<PContentBox<Skin>>& PCBSkin() const { return pcbSkin; }
  const Ref<PContentBox<Elixir>>& PCBElixir() const { return pcbElixir; }
  const Ref<PContentBox<Character>>& PCBCharacter() const { return pcbCharacter; }
  const Ref<PContentBox<Character>>& SwapableCharacters() const { return pSwapableCharacters; }

 private:
  void RenderPipeline() override;
  Ref<MButton> MakeTab(const char* name, const char* sprite, float x, float y);
  template <class T>
  Ref<PContentBox<T>> MakeBox(const char* name, float treshold);
  /// The tab's badge, its first count and the tab's command.
  Ref<PCBNotification> Badge(const Ref<MButton>& tab, const Ref<IMStackable>& box, int count, Vec2 at,
                             const char* domain);
  void FillCatalogues();
  void FillSwapableCharacters(const Ref<SetSections<Character>>& sections);

  /// The catalogue that `FillSets` adds to next, its next section and that section's next set.
  int nextCatalogue = 0;
  int nextSection = 0;
  int nextSet = 0;
  /// The characters to change to, as they were when the chooser was rendered, while their box waits for `FillSets`.
  bool swapableLeft = false;
  Ref<SetSections<Character>> swapableToFill;

  Ref<MButton> abilityCB;
  Ref<MButton> equipmentCB;
  Ref<MButton> elixirCB;
  Ref<MButton> characterCB;
  Ref<MImage> presetsCB;
  Ref<PCBNotification> abilityCBNotification;
  Ref<PCBNotification> equipmentCBNotification;
  Ref<PCBNotification> elixirCBNotification;
  Ref<PCBNotification> characterCBNotification;
  Ref<PContentBox<Ability>> pcbAbility;
  Ref<PContentBox<Skin>> pcbSkin;
  Ref<PContentBox<Elixir>> pcbElixir;
  Ref<PContentBox<Character>> pcbCharacter;
  Ref<PContentBox<Character>> pSwapableCharacters;
};
