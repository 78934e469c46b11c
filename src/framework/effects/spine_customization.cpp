#include "framework/effects/spine_customization.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "host/assets/sprite.h"
#include "host/scene/node.h"
#include "host/skeleton/custom_skin.h"
#include "host/skeleton/skeleton_data.h"
#include "host/skeleton/skeleton_player.h"

using enum MSpineCustomization::SlotID;

namespace {

using Worn = MSpineCustomization::Worn;

/// The body parts that each kind of item dresses.
constexpr Worn kCharacter[] = {
    {HEADFRONT, "Head", "Head"},
    {HEADBACK, "Head", "Head_Back"},
    {NECK, "Neck", "Neck"},
    {RFISTBACK, "R_Fist", "R_Fist_Rotated"},
    {LFISTFRONT, "L_Fist", "Skin_Color"},
    {LFISTBACK, "L_Fist", "Skin_Color_Rotated"},
};

constexpr Worn kKimono[] = {
    {RUPARM, "R_Up_Arm", "R_Up_Arm"},       {RLOWARM, "R_Low_Arm", "R_Low_Arm"},
    {LUPARM, "L_Up_Arm", "L_Up_Arm"},       {LLOWARM, "L_Low_Arm", "L_Low_Arm"},
    {TORSOFRONT, "Torso", "Torso"},         {TORSOBACK, "Torso", "Torso_Back"},
    {RUPLEG, "R_Up_Leg", "R_Up_Leg"},       {RLOWLEGFRONT, "R_Low_Leg", "R_Low_Leg"},
    {RLOWLEGBACK, "R_Low_Leg", "Leg_Back"}, {RLOWLEGL, "R_Low_Leg", "L_Low_Leg"},
    {LUPLEG, "L_Up_Leg", "L_Up_Leg"},       {LLOWLEGFRONT, "L_Low_Leg", "L_Low_Leg"},
    {LLOWLEGBACK, "L_Low_Leg", "Leg_Back"},
};

constexpr Worn kGloves[] = {
    {RGLOVEFRONT, "R_Glove", "R_Glove"},
    {RGLOVEBACK, "R_Glove", "R_Glove_Rotated"},
    {LGLOVEFRONT, "L_Glove", "L_Glove"},
    {LGLOVEBACK, "L_Glove", "L_Glove_Rotated"},
};

constexpr Worn kFeet[] = {
    {RFOOTFRONT, "R_Foot", "R_Foot"}, {RFOOTBACK, "R_Foot", "Foot_Down"}, {RFOOTL, "R_Foot", "L_Foot"},
    {RFOOTR, "R_Foot", "R_Foot"},     {LFOOTFRONT, "L_Foot", "L_Foot"},   {LFOOTBACK, "L_Foot", "Foot_Back"},
    {LFOOTL, "L_Foot", "Foot_Front"}, {LFOOTR, "L_Foot", "R_Foot"},
};

constexpr Worn kBelt[] = {
    {BELT, "Belt", "Belt"},
    {BELTFRONT, "Belt_Front", "Belt_Front"},
    {BELTBACK, "Belt_Front", "Belt_Back"},
};

/// A skin composed of these pairs of this skeleton's. A composed skin is never changed, so fighters who wear one look
/// may share it.
struct Composed {
  Ref<const host::SkeletonData> source;
  std::vector<host::CustomSkin::Pair> pairs;
  Ref<const host::SkeletonSkin> skin;
};

/// The looks composed last, the latest first: the few fighters of the menus and of a bout mostly wear one or two.
std::deque<Composed>& RecentlyComposed() {
  // Never destroyed, as the skins and skeletons it holds may outlive the order in which statics go at the end.
  static auto* recent = new std::deque<Composed>;
  return *recent;
}

constexpr std::size_t kLooksKept = 4;

const MSpineCustomization::Look kDefault{"char_wistrane", "equip_kimono_classic", "equip_gear_red", "equip_gear_red",
                                         "belt_white"};

bool SamePairs(const std::vector<host::CustomSkin::Pair>& one, const std::vector<host::CustomSkin::Pair>& other) {
  return std::ranges::equal(one, other, [](const host::CustomSkin::Pair& a, const host::CustomSkin::Pair& b) {
    return a.sourcePath == b.sourcePath && a.targetSlot == b.targetSlot && a.targetAttachment == b.targetAttachment;
  });
}

/// The default look as composed for a skeleton with so many pairs, which every new fighter wears first.
struct DefaultLook {
  Ref<const host::SkeletonData> source;
  std::size_t pairs = 0;
  Ref<const host::SkeletonSkin> skin;
};

std::vector<DefaultLook>& DefaultLooks() {
  // Never destroyed, for the same reason as the looks composed last.
  static auto* looks = new std::vector<DefaultLook>;
  return *looks;
}

}  // namespace

Ref<MSpineCustomization> MSpineCustomization::AddTo(host::SkeletonPlayer& player) {
  const host::Skeleton& skeleton = player.GetSkeleton();
  const host::SkeletonSkin& worn = skeleton.GetSkin() ? *skeleton.GetSkin() : skeleton.Data().DefaultSkin();
  auto& customSkin = player.GetNode().Add<host::CustomSkin>();
  customSkin.pairs.resize(worn.AttachmentCount());
  customSkin.source = player.setup.data;
  const Ref<MSpineCustomization> look = New<MSpineCustomization>(customSkin, player);
  // Nearly every fighter is dressed in its own look at once, so the default's parts are written only for the kinds
  // still unset when the pairs are next read; meanwhile it wears the default as composed for the first fighter.
  std::vector<DefaultLook>& defaults = DefaultLooks();
  const auto known = std::ranges::find_if(defaults, [&](const DefaultLook& each) {
    return each.source == customSkin.source && each.pairs == customSkin.pairs.size();
  });
  if (known != defaults.end()) {
    look->defaultUnwritten = true;
    player.GetSkeleton().SetSkin(known->skin);
    return look;
  }
  look->SetDefault().Reload();
  defaults.push_back({customSkin.source, customSkin.pairs.size(), player.GetSkeleton().GetSkin()});
  return look;
}

MSpineCustomization::MSpineCustomization(host::Handle<host::CustomSkin> customSkin, host::SkeletonPlayer& player)
    : customSkin(customSkin), player(player) {
  if (!customSkin) throw AbsentObjectError("The skeleton has no custom skin; AddCustomSkin must add one first");
}

MSpineCustomization& MSpineCustomization::SetCharacter(const std::string& equipName) {
  return WearAll(Kind::CHARACTER, equipName, kCharacter);
}

MSpineCustomization& MSpineCustomization::SetKimono(const std::string& equipName) {
  return WearAll(Kind::KIMONO, equipName, kKimono);
}

MSpineCustomization& MSpineCustomization::SetGloves(const std::string& equipName) {
  return WearAll(Kind::GLOVES, equipName, kGloves);
}

MSpineCustomization& MSpineCustomization::SetFeet(const std::string& equipName) {
  return WearAll(Kind::FEET, equipName, kFeet);
}

MSpineCustomization& MSpineCustomization::SetBelt(const std::string& equipName) {
  return WearAll(Kind::BELT, equipName, kBelt);
}

MSpineCustomization& MSpineCustomization::SetDefault() {
  SetCharacter(kDefault.character).SetKimono(kDefault.kimono);
  return SetGloves(kDefault.gloves).SetFeet(kDefault.feet).SetBelt(kDefault.belt);
}

void MSpineCustomization::WriteDefaultLeft() {
  if (!std::exchange(defaultUnwritten, false)) return;
  // The kinds' parts are apart from each other, so writing these after the others gives what writing them first did.
  if (!wornByKind[int(Kind::CHARACTER)]) SetCharacter(kDefault.character);
  if (!wornByKind[int(Kind::KIMONO)]) SetKimono(kDefault.kimono);
  if (!wornByKind[int(Kind::GLOVES)]) SetGloves(kDefault.gloves);
  if (!wornByKind[int(Kind::FEET)]) SetFeet(kDefault.feet);
  if (!wornByKind[int(Kind::BELT)]) SetBelt(kDefault.belt);
}

MSpineCustomization& MSpineCustomization::Reload() {
  WriteDefaultLeft();
  const host::CustomSkin& custom = *customSkin;
  std::deque<Composed>& recent = RecentlyComposed();
  const auto found = std::ranges::find_if(recent, [&](const Composed& each) {
    return each.source == custom.source && SamePairs(each.pairs, custom.pairs);
  });
  if (found != recent.end()) {
    player->GetSkeleton().SetSkin(found->skin);
    return *this;
  }
  // Composed before it is kept, so that a look that names what is not there throws as it did and is not kept.
  const Ref<const host::SkeletonSkin> skin = custom.Compose("CustomSkin");
  recent.push_front({custom.source, custom.pairs, skin});
  if (recent.size() > kLooksKept) recent.pop_back();
  player->GetSkeleton().SetSkin(skin);
  return *this;
}

MSpineCustomization& MSpineCustomization::WearAll(Kind kind, const std::string& equipName,
                                                  std::span<const Worn> parts) {
  // A reload dresses every kind again, mostly in what it already wears, and then its parts need not be written.
  std::optional<std::string>& wornNow = wornByKind.at(int(kind));
  if (wornNow == equipName) return *this;
  for (const Worn& worn : parts) Wear(equipName, worn.part, worn.slot, worn.attachment);
  wornNow = equipName;
  return *this;
}

void MSpineCustomization::ChangeItem(SlotID slotId, std::string sourceItem, std::string targetItemSlot,
                                     std::string targetItem) {
  WriteDefaultLeft();
  // A part changed on its own no longer wears the whole of any one item.
  wornByKind = {};
  customSkin->pairs.at(int(slotId)) = {std::move(sourceItem), std::move(targetItemSlot), std::move(targetItem)};
}

namespace {

/// Writes the pieces one after the other over `text`, in its own room where that is enough: a look is written a
/// hundred parts at a time, and appending a piece at a time cost several times as much.
void WriteOver(std::string& text, std::initializer_list<std::string_view> pieces) {
  std::size_t length = 0;
  for (const std::string_view piece : pieces) length += piece.size();
  text.resize(length);
  char* at = text.data();
  for (const std::string_view piece : pieces) at = std::ranges::copy(piece, at).out;
}

}  // namespace

void MSpineCustomization::Wear(std::string_view equipName, SlotID slotId, std::string_view slot,
                               std::string_view attachment) {
  host::CustomSkin::Pair& pair = customSkin->pairs.at(int(slotId));
  WriteOver(pair.sourcePath, {equipName, "/", slot, "/", attachment});
  WriteOver(pair.targetSlot, {slot});
  WriteOver(pair.targetAttachment, {attachment});
}

void MSpineCustomization::Preload(const host::SkeletonData& skeleton, const Look& look) {
  const auto preload = [&skeleton](const std::string& equipName, std::span<const Worn> parts) {
    for (const Worn& worn : parts) {
      const host::Attachment* found = nullptr;
      try {
        found = skeleton.Skin(equipName)->Find(skeleton.SlotIndex(worn.slot), worn.attachment);
      } catch (const std::exception&) {
        continue;
      }
      if (found && !found->IsBox() && found->GetSprite()) found->GetSprite()->Preload();
    }
  };
  preload(look.character, kCharacter);
  preload(look.kimono, kKimono);
  preload(look.gloves, kGloves);
  preload(look.feet, kFeet);
  preload(look.belt, kBelt);
}
