// The offer of the connect box's flow to take the account that the game services already have.
#pragma once

#include <string>

#include "framework/widgets/popups/yes_no.h"

class PBlocker;
class PCommonButton;
class PPlayerInfo;
class Player;

class POfferOldAcount final : public AMPrefab<POfferOldAcount>, public IMPopup {
 public:
  using AMPrefab::AMPrefab;

  POfferOldAcount& SetCurrentId(std::string id) { return After(currentId = std::move(id)); }
  POfferOldAcount& SetLoadedApp(bool loaded) { return After(loadedApp = loaded); }
  POfferOldAcount& SetSharedData(Ref<Player> newPlayer);
  POfferOldAcount& Close() override;
  POfferOldAcount& Destroy();
  /// Leaves the backdrop, "Loading..." and a spinner.
  POfferOldAcount& DestroyFrame();

 private:
  void RenderPipeline() override;

  Ref<PBlocker> blocker;
  Ref<MImage> background;
  Ref<MText> loading;
  Ref<MImage> frame;
  Ref<MImage> sensei;
  Ref<MText> content;
  Ref<PCommonButton> invite;
  Ref<MButton> close;
  std::string currentId;
  Ref<PPlayerInfo> playerInfo;
  Ref<Player> player;
  bool loadedApp = false;
};

/// The yes/no with a warning sign.
class PYesNoDeleteAccount final : public PYesNo {
 public:
  using PYesNo::PYesNo;

 private:
  void RenderPipeline() override;

  Ref<MImage> warning;
};
