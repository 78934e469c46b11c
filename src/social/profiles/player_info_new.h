// The player's card on the main page.
#pragma once

#include <string>

#include "framework/view_kit.h"

class MMask;
class Player;
class RewardsDaily;

class PPlayerInfoNew final : public AMPrefab<PPlayerInfoNew> {
 public:
  using AMPrefab::AMPrefab;

  /// Also takes down the medals and the belt, so bind again before each `Update`.
  PPlayerInfoNew& SetSharedData(Ref<Player> newPlayer, Ref<RewardsDaily> newDailyRewards);
  PPlayerInfoNew& Update();
  /// Redraws only the avatar.
  PPlayerInfoNew& UpdateCharacter();

 private:
  void RenderPipeline() override;
  void MakeRoomForLongCount();
  Ref<host::Sprite> CharacterIcon() const;

  Ref<MButton> bg;
  Ref<MText> name;
  Ref<MText> belt;
  Ref<MButton> medal;
  Ref<MText> medalCount;
  Ref<MMask> avatar;
  Ref<Player> player;
  std::string medalCountStr;
  std::string beltName;
  Color beltColor;
  Ref<RewardsDaily> dailyRewards;
};
