#include "framework/effects/spine_customization.h"

#include <exception>

#include "host/assets/sprite.h"
#include "host/scene/node.h"
#include "host/skeleton/custom_skin.h"
#include "host/skeleton/skeleton_data.h"
#include "host/skeleton/skeleton_player.h"

using enum MSpineCustomization::SlotID;

namespace {

/// Which attachment of an item's skin each body part shows: `wear(part, slot, attachment)`.
template <class Wear>
void CharacterTemplate(const Wear& wear) {
  wear(HEADFRONT, "Head", "Head");
  wear(HEADBACK, "Head", "Head_Back");
  wear(NECK, "Neck", "Neck");
  wear(RFISTBACK, "R_Fist", "R_Fist_Rotated");
  wear(LFISTFRONT, "L_Fist", "Skin_Color");
  wear(LFISTBACK, "L_Fist", "Skin_Color_Rotated");
}

template <class Wear>
void EquipmentKimonoTemplate(const Wear& wear) {
  wear(RUPARM, "R_Up_Arm", "R_Up_Arm");
  wear(RLOWARM, "R_Low_Arm", "R_Low_Arm");
  wear(LUPARM, "L_Up_Arm", "L_Up_Arm");
  wear(LLOWARM, "L_Low_Arm", "L_Low_Arm");
  wear(TORSOFRONT, "Torso", "Torso");
  wear(TORSOBACK, "Torso", "Torso_Back");
  wear(RUPLEG, "R_Up_Leg", "R_Up_Leg");
  wear(RLOWLEGFRONT, "R_Low_Leg", "R_Low_Leg");
  wear(RLOWLEGBACK, "R_Low_Leg", "Leg_Back");
  wear(RLOWLEGL, "R_Low_Leg", "L_Low_Leg");
  wear(LUPLEG, "L_Up_Leg", "L_Up_Leg");
  wear(LLOWLEGFRONT, "L_Low_Leg", "L_Low_Leg");
  wear(LLOWLEGBACK, "L_Low_Leg", "Leg_Back");
}

template <class Wear>
void EquipmentGlovesTemplate(const Wear& wear) {
  wear(RGLOVEFRONT, "R_Glove", "R_Glove");
  wear(RGLOVEBACK, "R_Glove", "R_Glove_Rotated");
  wear(LGLOVEFRONT, "L_Glove", "L_Glove");
  wear(LGLOVEBACK, "L_Glove", "L_Glove_Rotated");
}

template <class Wear>
void EquipmentFeetTemplate(const Wear& wear) {
  wear(RFOOTFRONT, "R_Foot", "R_Foot");
  wear(RFOOTBACK, "R_Foot", "Foot_Down");
  wear(RFOOTL, "R_Foot", "L_Foot");
  wear(RFOOTR, "R_Foot", "R_Foot");
  wear(LFOOTFRONT, "L_Foot", "L_Foot");
  wear(LFOOTBACK, "L_Foot", "Foot_Back");
  wear(LFOOTL, "L_Foot", "Foot_Front");
  wear(LFOOTR, "L_Foot", "R_Foot");
}

template <class Wear>
void EquipmentBeltTemplate(const Wear& wear) {
  wear(BELT, "Belt", "Belt");
  wear(BELTFRONT, "Belt_Front", "Belt_Front");
  wear(BELTBACK, "Belt_Front", "Belt_Back");
}

}  // namespace

Ref<MSpineCustomization> MSpineCustomization::AddTo(host::SkeletonPlayer& player) {
  const host::Skeleton& skeleton = player.GetSkeleton();
  const host::SkeletonSkin& worn = skeleton.GetSkin() ? *skeleton.GetSkin() : skeleton.Data().DefaultSkin();
  auto& customSkin = player.GetNode().Add<host::CustomSkin>();
  customSkin.pairs.resize(worn.AttachmentCount());
  customSkin.source = player.setup.data;
  return New<MSpineCustomization>(customSkin, player)->SetDefault().Reload();
}

MSpineCustomization::MSpineCustomization(host::Handle<host::CustomSkin> customSkin, host::SkeletonPlayer& player)
    : customSkin(customSkin), player(player) {
  if (!customSkin) throw AbsentObjectError("The skeleton has no custom skin; AddCustomSkin must add one first");
}

MSpineCustomization& MSpineCustomization::SetCharacter(const std::string& equipName) {
  CharacterTemplate(
      [&](SlotID part, const char* slot, const char* attachment) { Wear(equipName, part, slot, attachment); });
  return *this;
}

MSpineCustomization& MSpineCustomization::SetKimono(const std::string& equipName) {
  EquipmentKimonoTemplate(
      [&](SlotID part, const char* slot, const char* attachment) { Wear(equipName, part, slot, attachment); });
  return *this;
}

MSpineCustomization& MSpineCustomization::SetGloves(const std::string& equipName) {
  EquipmentGlovesTemplate(
      [&](SlotID part, const char* slot, const char* attachment) { Wear(equipName, part, slot, attachment); });
  return *this;
}

MSpineCustomization& MSpineCustomization::SetFeet(const std::string& equipName) {
  EquipmentFeetTemplate(
      [&](SlotID part, const char* slot, const char* attachment) { Wear(equipName, part, slot, attachment); });
  return *this;
}

MSpineCustomization& MSpineCustomization::SetBelt(const std::string& equipName) {
  EquipmentBeltTemplate(
      [&](SlotID part, const char* slot, const char* attachment) { Wear(equipName, part, slot, attachment); });
  return *this;
}

MSpineCustomization& MSpineCustomization::SetDefault() {
  SetCharacter("char_wistrane").SetKimono("equip_kimono_classic");
  return SetGloves("equip_gear_red").SetFeet("equip_gear_red").SetBelt("belt_white");
}

MSpineCustomization& MSpineCustomization::Reload() {
  player->GetSkeleton().SetSkin(customSkin->Compose("CustomSkin"));
  return *this;
}

void MSpineCustomization::ChangeItem(SlotID slotId, std::string sourceItem, std::string targetItemSlot,
                                     std::string targetItem) {
  customSkin->pairs.at(int(slotId)) = {std::move(sourceItem), std::move(targetItemSlot), std::move(targetItem)};
}

void MSpineCustomization::Wear(const std::string& equipName, SlotID slotId, const std::string& slot,
                               const std::string& attachment) {
  ChangeItem(slotId, equipName + "/" + slot + "/" + attachment, slot, attachment);
}

void MSpineCustomization::Preload(const host::SkeletonData& skeleton, const Look& look) {
  const auto preload = [&](const std::string& equipName) {
    return [&skeleton, &equipName](SlotID /*part*/, const char* slot, const char* attachment) {
      const host::Attachment* found = nullptr;
      try {
        found = skeleton.Skin(equipName)->Find(skeleton.SlotIndex(slot), attachment);
      } catch (const std::exception&) {
        return;
      }
      if (found && !found->IsBox() && found->GetSprite()) found->GetSprite()->Preload();
    };
  };
  CharacterTemplate(preload(look.character));
  EquipmentKimonoTemplate(preload(look.kimono));
  EquipmentGlovesTemplate(preload(look.gloves));
  EquipmentFeetTemplate(preload(look.feet));
  EquipmentBeltTemplate(preload(look.belt));
}
