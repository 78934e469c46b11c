// The screen that introduces the two fighters while their fight loads.
#pragma once

#include "framework/views/scene.h"

class MImage;
class PBlocker;
class PFighterUI;
class PLoadingActiveAbilities;
class PLoadingFighterInfo;
class Tournament;

/// The player has the left side. Its parts are built off screen, and its clips find them by their names.
class SLoadingScreen final : public AMScene<SLoadingScreen> {
 public:
  using AMScene::AMScene;

  /// Composes the instance, along with the menus.
  static void BuildHidden();

  SLoadingScreen& SetupRoot() override;
  SLoadingScreen& SetSharedData(Ref<Tournament> newTournament);
  /// Shows the cache's player, or its current opponent.
  SLoadingScreen& RefreshPlayerL();
  SLoadingScreen& RefreshPlayerR();

  /// The halves close from the sides; until `HideBehind`, what lies behind shows beside them.
  SLoadingScreen& AnimateShowBackground();
  /// Once the halves have met, and hide all that lies behind the screen until they part: an opaque sheet then lies
  /// under them, which changes no pixel, so that on a screen of the design's shape the renderer knows what lies behind
  /// to be hidden and reads its pictures while frames go on, rather than in the frame that first lists them.
  void HideBehind();
  /// The halves part, and what lies behind is seen again.
  void AnimateHideBackground();
  void AnimateShowPlayers();
  void AnimateHidePlayers();

 private:
  void Compose() override;

  Ref<PBlocker> blocker;
  Ref<MImage> cover;
  Ref<MImage> bgL;
  Ref<MImage> bgR;
  Ref<MImage> line;
  Ref<MImage> vs;
  Ref<PFighterUI> playerL;
  Ref<PFighterUI> playerR;
  Ref<PLoadingActiveAbilities> playerLAbs;
  Ref<PLoadingActiveAbilities> playerRAbs;
  Ref<PLoadingFighterInfo> playerLInfo;
  Ref<PLoadingFighterInfo> playerRInfo;
  Ref<Tournament> tournament;
};
