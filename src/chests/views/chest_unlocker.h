// The popup that offers a slot chest for keys or diamonds, with what it may hold.
#pragma once

#include "framework/view_kit.h"
#include "framework/widgets/popups/yes_no.h"

class Chest;
class PBlocker;
class PButtonBloop;
class PChest;
class PChestInfoBox;
class PChestSlot;

class PChestUnlocker final : public AMPrefab<PChestUnlocker>, public IMUpdatable {
 public:
  using AMPrefab::AMPrefab;

  /// Before `Render`.
  PChestUnlocker& SetSharedData(const Ref<BaseObject>& sharedData);
  /// Draws the bound chest, shows the popup and plays its entry.
  void Update() override;
  /// Both buttons get fresh commands for the bound chest.
  PChestUnlocker& SetEvents(const Ref<PChestSlot>& chestSlot);
  PChestUnlocker& SetTutorialEvents(const Ref<PChestSlot>& chestSlot);
  PChestUnlocker& SetContentPosition(float posY);
  PChestUnlocker& DisableKeyEvent();
  PChestUnlocker& DisableQuit();
  PChestUnlocker& Destroy();

  const Ref<Chest>& GetChest() const { return chest; }
  const Ref<PChestInfoBox>& InfoBox() const { return chestInfoBox; }

 private:
  void RenderPipeline() override;
  void ShowTexts();
  void PlaceForTwoLines(bool twoLines);
  void ShowCosts();

  Ref<Chest> chest;
  Ref<PBlocker> blocker;
  Ref<PChest> chestSpine;
  Ref<MImage> frame;
  Ref<MText> title;
  Ref<MText> subtitle;
  Ref<PChestInfoBox> chestInfoBox;
  Ref<PButtonBloop> diamonds;
  Ref<PButtonBloop> keys;
};

/// The yes-or-no popup in a chest's form: the early unlock with both prices, or the offer to open. Nothing builds it at
/// present.
class PChestYesNo final : public PYesNo {
 public:
  using PYesNo::PYesNo;

  PChestYesNo& SetSharedData(const Ref<BaseObject>& sharedData);
  PChestYesNo& EarlyOpen();
  PChestYesNo& OfferOpen();
  PYesNo& SetKeyEvent(Ref<AMScriptableEvent> scriptedEvent);

 private:
  void RenderPipeline() override;
  void ShowEarlyParts(bool shown);

  Ref<PChest> big;
  Ref<PChest> small;
  Ref<MImage> diamond;
  Ref<MImage> arrow;
  Ref<MImage> key;
  Ref<MText> contentText2;
  Ref<Chest> chest;
  Ref<PCommonButton> keyUnlockButton;
};
