// The dojo, the left one of the three pages, where the fighter is equipped.
#pragma once

#include <string>

#include "framework/views/scene.h"

class Ability;
class MCanvas;
class MImage;
class PActiveAbilities;
class PActiveSkins;
class PCBChooser;
class PCBOptions;
class PCustStats;
class PGUIPlayer;
class PPresetsNew;
class PYesNo;

/// Composed once; every other screen reaches the dojo's views through it. The fighter, the card options and the
/// yes/no pop-up hang from no scene, so that hiding the page leaves them to their own hiding.
class SCustomization final : public AMScene<SCustomization> {
 public:
  using AMScene::AMScene;

  void BeforeHide() override;
  void AfterShow() override;
  /// Binds the fighter and the moves to the player again, and redraws the tabs and the stats.
  void Update();
  void PlayAnimation(const std::string& animationName);
  /// What a reload owes the page: the boxes built again, every panel bound to the new records, and whatever a
  /// stopped sequence held given back. Nothing before the page is composed.
  static void UpdateAfterReload();
  /// What the card options are bound to before any tap: the first copy in any slot, as a slot may be empty. None
  /// when there is no copy at all.
  static Ref<Ability> FirstOwnedAbility();
  /// Has the sprite cache hold the pictures of the cards that the page's steps show of what the player wears and has
  /// equipped, so that composing it need not look their files up.
  static void AskForCardPicturesAhead();

  Ref<MCanvas> Deck;
  Ref<MImage> Background;
  Ref<PGUIPlayer> GUI_FIGHTER;
  Ref<::PCBOptions> PCBOptions;
  Ref<PCustStats> CustStats;
  Ref<::PCBChooser> PCBChooser;
  Ref<PActiveSkins> ActiveSkins;
  Ref<PActiveAbilities> ActiveAbilities;
  Ref<PPresetsNew> PresetsNew;
  Ref<PYesNo> YesNo;

 private:
  void Compose() override;
  /// The dojo in two steps of about a millisecond each: the deck with the fighter, the options, the stats and the
  /// boxes; then the skins, the moves, the presets and the question box. Neither is parted further, as their clips and
  /// effects run from the frame in which they are made, which the pictures show.
  std::vector<std::function<void()>> ComposeSteps() override;
};
