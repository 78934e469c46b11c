// What the player's character wears, and the character, under the equipped moves.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/view_kit.h"

class Character;
class PTextIcon;
class Skin;
template <class T>
class PContentBox;
template <class T>
class SetSection;
template <class T>
class SetSections;
class PItemCard;
using PSkin = PItemCard;
using PCharacter = PItemCard;

/// Kimono, gloves, feet, the character and the belt, each opening its options. Behind each piece of equipment lies a
/// swap box of its type: the worn piece first, then every owned one.
class PActiveSkins final : public AMPrefab<PActiveSkins> {
 public:
  using AMPrefab::AMPrefab;

  /// While it is set, the four swap boxes are rendered empty, for `FillNextBox` to fill: the menu builder fills them
  /// behind the splash, as they stay closed until the menus take input.
  static inline bool fillBoxesLater = false;
  /// What filling the boxes left empty is still to cost, in units of about as long each: one for each box, and for each
  /// section, each of its sets and each of its cards.
  int BoxWorkLeft() const;
  /// Fills the next of them, in the order in which they are filled at once.
  void FillNextBox();

  PActiveSkins& SetSharedData(Ref<Character> sharedData);
  void UpdateCharacter();
  /// Only for a skin that the player's character wears.
  void UpdateSkinSlot(const Ref<Skin>& skin, bool calcualte);
  /// The worn piece of a swap box.
  void UpdateSkinCB(const std::string& type, const Ref<Skin>& firstSkin, bool calculate);
  /// An owned piece of a swap box, by its place among them.
  void UpdateItemInCB(const Ref<Skin>& skin, int rowIndex);
  void AddElement(const std::string& type, const Ref<SetSection<Skin>>& section);
  /// The swap box of that type, armed and told what it swaps out; none for another type.
  Ref<PContentBox<Skin>> OpenContentBox(const std::string& type, const Ref<Skin>& skin);
  PActiveSkins& UpdateStats();
  bool IsSwapingKimono() const;
  bool IsSwapingGloves() const;
  bool IsSwapingFeet() const;
  void FullUpdateCB();
  PActiveSkins& UpdateSkinSets() { return *this; }
  PActiveSkins& UpdateBelt() { return *this; }
  bool IsSwapingCharacter() const { return true; }
  PActiveSkins& FocusKimono(bool focus);
  PActiveSkins& FocusGloves(bool focus);
  PActiveSkins& FocusFeet(bool focus);
  PActiveSkins& FocusCharacter(bool focus);
  PActiveSkins& FocusContentKimono();
  PActiveSkins& FocusContentGloves();
  PActiveSkins& FocusContentFeet();
  PActiveSkins& ForceCbKimonoScroll(float value);
  PActiveSkins& ForceCbGlovesScroll(float value);
  PActiveSkins& ForceCbFeetScroll(float value);

  /// Every card from the player's character, after a reload.
  PActiveSkins& Rebind();

  /// The box of a type; none for another type.
  Ref<PContentBox<Skin>> BoxOf(std::string_view type) const;
  const std::vector<Ref<PContentBox<Skin>>> Boxes() const;
  const Ref<PSkin>& Kimono() const { return kimono; }
  const Ref<PSkin>& Gloves() const { return gloves; }
  const Ref<PSkin>& Feet() const { return feet; }
  const Ref<PSkin>& Belt() const { return belt; }
  const Ref<PCharacter>& CharacterCard() const { return pCharacter; }

 private:
  void RenderPipeline() override;
  Ref<PContentBox<Skin>> MakeBox(const char* name);
  Ref<PSkin> MakeCard(const char* name, float x, const Ref<Skin>& skin, const Ref<PContentBox<Skin>>& box);
  // The fill routines of the four swap boxes: the worn piece first, then the owned ones; belts only owned.
  void FillKimons();
  void FillGloves();
  void FillFeets();
  void FillBelts();
  void Fill(const std::string& type);
  /// What the box of a type swaps in: the worn piece first, then the owned ones; belts only owned.
  static Ref<SetSections<Skin>> SwapableOf(const std::string& type);
  void Fill(const std::string& type, const Ref<SetSections<Skin>>& sections);
  // The slot updates; the belt has no cards bar.
  void UpdateKimonoSlot(const Ref<Skin>& skin);
  void UpdateGlovesSlot(const Ref<Skin>& skin);
  void UpdateFeetSlot(const Ref<Skin>& skin);
  void UpdateBeltSlot(const Ref<Skin>& skin);
  void UpdateSlot(const Ref<PSkin>& card, const Ref<Skin>& skin, bool withBar);

  Ref<PSkin> kimono;
  Ref<PSkin> gloves;
  Ref<PSkin> feet;
  Ref<PSkin> belt;
  Ref<PCharacter> pCharacter;
  Ref<PContentBox<Skin>> pSwapableKimono;
  Ref<PContentBox<Skin>> pSwapableGloves;
  Ref<PContentBox<Skin>> pSwapableFeets;
  Ref<PContentBox<Skin>> pSwapableBelts;
  Ref<Character> character;
  std::vector<Ref<MImage>> setBorders;
  Ref<MText> setCount;
  std::vector<Ref<PTextIcon>> setBonus;
  /// The boxes left empty, with what each is to hold, in their order.
  std::vector<std::pair<std::string, Ref<SetSections<Skin>>>> boxesLeft;
};
