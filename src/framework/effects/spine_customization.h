// Puts a fighter's look together from five items, each a skin of the fighter's skeleton.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/scene/handle.h"

namespace host {
class CustomSkin;
class SkeletonData;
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

  /// Which attachment of an item's skin a body part shows.
  struct Worn {
    SlotID part;
    const char* slot;
    const char* attachment;
  };

  /// The equip names of a whole look.
  struct Look {
    std::string character;
    std::string kimono;
    std::string gloves;
    std::string feet;
    std::string belt;
  };
  /// Has the renderer take the pictures of that look in behind what is on screen now (`Texture::Preload`), so that
  /// the frame that first shows it need not decode them. Parts that the skeleton lacks are passed over: `Reload`
  /// is the one to report them.
  static void Preload(const host::SkeletonData& skeleton, const Look& look);

  /// Gives the player's node a custom skin, with as many pairs as its present skin has attachments, in the default
  /// look, which is shared by all fighters of that skeleton.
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
  /// The kinds of item that a look is made of, each of which dresses its own body parts.
  enum class Kind { CHARACTER, KIMONO, GLOVES, FEET, BELT };

  MSpineCustomization& WearAll(Kind kind, const std::string& equipName, std::span<const Worn> parts);
  /// Writes the default's parts for the kinds that nothing has dressed since it was added, if they are not written.
  void WriteDefaultLeft();
  void Wear(std::string_view equipName, SlotID slotId, std::string_view slot, std::string_view attachment);

  host::Handle<host::CustomSkin> customSkin;
  host::Handle<host::SkeletonPlayer> player;
  /// The item that each kind wears now, as its parts were last written, or none when that is not known.
  std::array<std::optional<std::string>, 5> wornByKind;
  /// Whether it wears the default look without its parts written in the pairs.
  bool defaultUnwritten = false;
};
