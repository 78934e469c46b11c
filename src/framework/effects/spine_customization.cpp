#include "framework/effects/spine_customization.h"

#include "host/scene/node.h"
#include "host/skeleton/custom_skin.h"
#include "host/skeleton/skeleton_player.h"

using enum MSpineCustomization::SlotID;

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
  CharacterTemplate(equipName);
  return *this;
}

MSpineCustomization& MSpineCustomization::SetKimono(const std::string& equipName) {
  EquipmentKimonoTemplate(equipName);
  return *this;
}

MSpineCustomization& MSpineCustomization::SetGloves(const std::string& equipName) {
  EquipmentGlovesTemplate(equipName);
  return *this;
}

MSpineCustomization& MSpineCustomization::SetFeet(const std::string& equipName) {
  EquipmentFeetTemplate(equipName);
  return *this;
}

MSpineCustomization& MSpineCustomization::SetBelt(const std::string& equipName) {
  EquipmentBeltTemplate(equipName);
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

void MSpineCustomization::CharacterTemplate(const std::string& charName) {
  Wear(charName, HEADFRONT, "Head", "Head");
  Wear(charName, HEADBACK, "Head", "Head_Back");
  Wear(charName, NECK, "Neck", "Neck");
  Wear(charName, RFISTBACK, "R_Fist", "R_Fist_Rotated");
  Wear(charName, LFISTFRONT, "L_Fist", "Skin_Color");
  Wear(charName, LFISTBACK, "L_Fist", "Skin_Color_Rotated");
}

void MSpineCustomization::EquipmentKimonoTemplate(const std::string& equipmentKimonoName) {
  Wear(equipmentKimonoName, RUPARM, "R_Up_Arm", "R_Up_Arm");
  Wear(equipmentKimonoName, RLOWARM, "R_Low_Arm", "R_Low_Arm");
  Wear(equipmentKimonoName, LUPARM, "L_Up_Arm", "L_Up_Arm");
  Wear(equipmentKimonoName, LLOWARM, "L_Low_Arm", "L_Low_Arm");
  Wear(equipmentKimonoName, TORSOFRONT, "Torso", "Torso");
  Wear(equipmentKimonoName, TORSOBACK, "Torso", "Torso_Back");
  Wear(equipmentKimonoName, RUPLEG, "R_Up_Leg", "R_Up_Leg");
  Wear(equipmentKimonoName, RLOWLEGFRONT, "R_Low_Leg", "R_Low_Leg");
  Wear(equipmentKimonoName, RLOWLEGBACK, "R_Low_Leg", "Leg_Back");
  Wear(equipmentKimonoName, RLOWLEGL, "R_Low_Leg", "L_Low_Leg");
  Wear(equipmentKimonoName, LUPLEG, "L_Up_Leg", "L_Up_Leg");
  Wear(equipmentKimonoName, LLOWLEGFRONT, "L_Low_Leg", "L_Low_Leg");
  Wear(equipmentKimonoName, LLOWLEGBACK, "L_Low_Leg", "Leg_Back");
}

void MSpineCustomization::EquipmentGlovesTemplate(const std::string& equipmentGearName) {
  Wear(equipmentGearName, RGLOVEFRONT, "R_Glove", "R_Glove");
  Wear(equipmentGearName, RGLOVEBACK, "R_Glove", "R_Glove_Rotated");
  Wear(equipmentGearName, LGLOVEFRONT, "L_Glove", "L_Glove");
  Wear(equipmentGearName, LGLOVEBACK, "L_Glove", "L_Glove_Rotated");
}

void MSpineCustomization::EquipmentFeetTemplate(const std::string& equipmentGearName) {
  Wear(equipmentGearName, RFOOTFRONT, "R_Foot", "R_Foot");
  Wear(equipmentGearName, RFOOTBACK, "R_Foot", "Foot_Down");
  Wear(equipmentGearName, RFOOTL, "R_Foot", "L_Foot");
  Wear(equipmentGearName, RFOOTR, "R_Foot", "R_Foot");
  Wear(equipmentGearName, LFOOTFRONT, "L_Foot", "L_Foot");
  Wear(equipmentGearName, LFOOTBACK, "L_Foot", "Foot_Back");
  Wear(equipmentGearName, LFOOTL, "L_Foot", "Foot_Front");
  Wear(equipmentGearName, LFOOTR, "L_Foot", "R_Foot");
}

void MSpineCustomization::EquipmentBeltTemplate(const std::string& beltName) {
  Wear(beltName, BELT, "Belt", "Belt");
  Wear(beltName, BELTFRONT, "Belt_Front", "Belt_Front");
  Wear(beltName, BELTBACK, "Belt_Front", "Belt_Back");
}
