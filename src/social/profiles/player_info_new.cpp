/*
 * Draws a player's card and refreshes it in place. `SetSharedData` takes the medal count, belt
 * name and belt colour out of the player as ready-made values, which `RenderPipeline` puts into
 * new widgets and `Update` into the same ones. The preview name and the character are read from
 * the player itself at each draw. A player must be bound before the first render, and the widgets
 * must exist before either update.
 */
#include "social/profiles/player_info_new.h"

#include "domain/constants/constants.h"
#include "domain/constants/short_count.h"
#include "domain/player/player.h"
#include "framework/entities/mask.h"
#include "framework/widgets/bubbles/bubble_commands.h"
#include "items/model/character.h"
#include "social/profiles/player_profile.h"

namespace {

/// Small letters that are darker than this melt into their outline.
constexpr float kLeastBrightness = 150;

/// Mixes in as much white as that takes.
Color Legible(Color color) {
  // The three weights add up to 1, so mixing in a share w of white lifts the brightness by w *
  // (255 - brightness). Pure blue has about 29, so w is 121 / 226, or 0.54: red and green rise to
  // about 137, and the result lands on 150.
  const float brightness = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  if (brightness >= kLeastBrightness) return color;
  // The divisor is above 105 here, as brighter colours have already returned.
  const float white = (kLeastBrightness - brightness) / (255 - brightness);
  return Color::FromBytes(Lerp(color.r, 255, white), Lerp(color.g, 255, white), Lerp(color.b, 255, white));
}

}  // namespace

PPlayerInfoNew& PPlayerInfoNew::SetSharedData(Ref<Player> newPlayer, Ref<RewardsDaily> newDailyRewards) {
  player = std::move(newPlayer);
  // Read through the member, since `newPlayer` has been moved from.
  medalCountStr = ShortCount(player->getMedals());
  beltName = CONSTANTS::getBeltFullName(player->getBelt());
  beltColor = Legible(CONSTANTS::getBeltColor(player->getBelt()));
  dailyRewards = std::move(newDailyRewards);
  return *this;
}

void PPlayerInfoNew::RenderPipeline() {
  // Made without records, the command reads the cache at each tap: a reload replaces them.
  const auto showProfile = New<EVENT_PLAYER_PROFILE_SHOW>();
  bg = MFactory::CreateMButton(root, MSpriteCache::Get("Player_Info_Bg"), "bg", showProfile, -51, 760, 1);
  bg->EnableBloopAndTrackHolding("cardOnSelect");

  name = MFactory::CreateMText(bg, player->getPreviewName(), "name", 176, 21, 33)->SetAlignment(Anchor::MiddleLeft);
  belt = MFactory::CreateMText(bg, beltName, "belt", 180, -16, 25)->SetAlignment(Anchor::MiddleLeft);
  belt->SetColor(beltColor, 255);

  const Ref<MCanvas> medalHolder = MFactory::NULL_WORLD(bg)->AddRaycaster().SetName("MedalHolder");
  medalHolder->SetPosition(258, 0).SetScale(0.4f);
  const auto explainMedals = New<PIPELINE_BUBBLE_INFO_SHOW>(CONSTANTS_UI::BUBBLE_INFO_MEDAL);
  medal =
      MFactory::CreateMButton(medalHolder, MSpriteCache::Get("Icon_Medal_Flipped"), "medal", explainMedals, 0, 0, 1);
  medal->EnableBloopAndTrackHolding("cardOnSelect");
  medalCount = MFactory::CreateMText(bg, medalCountStr, "medalCount", 160, 5, 38);
  MakeRoomForLongCount();

  avatar =
      MFactory::CreateMask(bg, MSpriteCache::Get("Player_Info_Avatar_Mask"), CharacterIcon(), "avatar", -288, 3, 1);
  avatar->MaskedImage()->SetScale(0.6f);
}

PPlayerInfoNew& PPlayerInfoNew::Update() {
  name->SetText(player->getPreviewName());
  belt->SetText(beltName).SetColor(beltColor, 255);
  medalCount->SetText(medalCountStr);
  MakeRoomForLongCount();
  return UpdateCharacter();
}

PPlayerInfoNew& PPlayerInfoNew::UpdateCharacter() { return After(avatar->SetMaskedImage(CharacterIcon())); }

// Runs after the count has been made or rewritten. A text of four or more characters, such as
// "1234", starts 17 units further left than the 160 it was built at.
void PPlayerInfoNew::MakeRoomForLongCount() {
  if (medalCountStr.size() > 3) medalCount->SetPosition(143, 5);
}

Ref<host::Sprite> PPlayerInfoNew::CharacterIcon() const { return MSpriteCache::Get(player->getCharacter()->getIcon()); }
