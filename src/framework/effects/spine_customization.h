// Puts a fighter's look together from five items, each a skin of the fighter's skeleton.
#pragma once

#include <string>

#include "host/scene/handle.h"

namespace host {
class CustomSkin;
class SkeletonPlayer;
}  // namespace host

/// Items go by their equip names. Nothing shows until `Reload`, which throws for an item that the skeleton lacks.
class MSpineCustomization final : public Shared {
 public:
  enum class SlotID {
    HEADFRONT,
    HEADBACK,
    NECK,
    RUPARM,
    RLOWARM,
    RFISTBACK,
    RGLOVEFRONT,
    RGLOVEBACK,
    LUPARM,
    LLOWARM,
    LFISTFRONT,
    LFISTBACK,
    LGLOVEFRONT,
    LGLOVEBACK,
    TORSOFRONT,
    TORSOBACK,
    BELT,
    BELTFRONT,
    BELTBACK,
    RUPLEG,
    RLOWLEGFRONT,
    RLOWLEGBACK,
    RLOWLEGL,
    RFOOTFRONT,
    RFOOTBACK,
    RFOOTL,
    RFOOTR,
    LUPLEG,
    LLOWLEGFRONT,
    LLOWLEGBACK,
    LFOOTFRONT,
    LFOOTBACK,
    LFOOTL,
    LFOOTR
  };

  /// Gives the player's node a custom skin, with as many pairs as its present skin has attachments, in the default
  /// look.
  static Ref<MSpineCustomization> AddTo(host::SkeletonPlayer& player);
  /// Throws without a custom skin.
  MSpineCustomization(host::Handle<host::CustomSkin> customSkin, host::SkeletonPlayer& player);

  MSpineCustomization& SetCharacter(const std::string& equipName);
  MSpineCustomization& SetKimono(const std::string& equipName);
  MSpineCustomization& SetGloves(const std::string& equipName);
  MSpineCustomization& SetFeet(const std::string& equipName);
  MSpineCustomization& SetBelt(const std::string& equipName);
  MSpineCustomization& SetDefault();
  MSpineCustomization& Reload();

  /// Has one body part show the attachment at "skin/slot/attachment".
  void ChangeItem(SlotID slotId, std::string sourceItem, std::string targetItemSlot, std::string targetItem);

 private:
  void CharacterTemplate(const std::string& charName);
  void EquipmentKimonoTemplate(const std::string& equipmentKimonoName);
  void EquipmentGlovesTemplate(const std::string& equipmentGearName);
  void EquipmentFeetTemplate(const std::string& equipmentGearName);
  void EquipmentBeltTemplate(const std::string& beltName);
  void Wear(const std::string& equipName, SlotID slotId, const std::string& slot, const std::string& attachment);

  host::Handle<host::CustomSkin> customSkin;
  host::Handle<host::SkeletonPlayer> player;
};
