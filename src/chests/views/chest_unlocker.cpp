/*
 * Builds and redraws two popups about one chest. PChestUnlocker is bound with SetSharedData and
 * then rendered; after that the same widgets serve further chests, each bound by SetSharedData and
 * drawn by Update, which also shows the popup and plays its entry. The price buttons get their
 * commands from SetEvents or SetTutorialEvents, and these carry the chest bound at that moment, so
 * they are called after the binding. PChestYesNo extends the yes-or-no popup and switches one set
 * of widgets between two forms, EarlyOpen and OfferOpen.
 */
#include "chests/views/chest_unlocker.h"

#include "chests/commands/tutorial_unlock_commands.h"
#include "chests/commands/unlock_commands.h"
#include "chests/model/chest.h"
#include "chests/views/chest_info_box.h"
#include "chests/views/chest_view.h"
#include "domain/constants/constants.h"
#include "domain/constants/constants_valute.h"
#include "domain/constants/translation_defaults.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/widgets/buttons/button_bloop.h"
#include "framework/widgets/buttons/common_button.h"
#include "framework/widgets/popups/blocker.h"

namespace {

// Update plays the entry by this short name, while RenderPipeline adds the clip by its path,
// chest/unlockerStart.
constexpr const char* kEntryClip = "unlockerStart";
constexpr float kButtonsY = -236;
// Two lines of rows reach down to the buttons, so under them the buttons sit on the frame's lower edge.
constexpr float kBigButtonsY = -310;
constexpr float kBigContentY = -30;

}  // namespace

// Only stores the chest: the widgets keep showing the former one until Update.
PChestUnlocker& PChestUnlocker::SetSharedData(const Ref<BaseObject>& sharedData) {
  chest = sharedData.To<Chest>();
  return *this;
}

// Needs a bound chest, since its kind and row count choose the frame and the layout.
void PChestUnlocker::RenderPipeline() {
  blocker = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("Blocker").SetDarkness(170);
  // DisableQuit takes this command off again.
  blocker->SetScriptedEvent(New<EVENT_CHEST_CLOSE>(*this, chest));

  const Ref<MEntity> bigRoot = MFactory::NULL_EMPTY(root)->SetName("ChestBigRoot").SetPosition(0, 517).SetScale(2.66f);
  chestSpine = New<PChest>(bigRoot)->SetSharedData(chest).Render().SetLayer(11).DelayShake(true);

  frame = MFactory::CreateMImage(
              root, MSpriteCache::Get(chest->isTutorialChest() ? "Popup_Stone_Small_1" : "Popup_Stone_Small_2"),
              "frame", 0, 0, 1.12f)
              ->BlockInput();
  title = MFactory::CreateMText(frame, "", "title", 0, 244, 48);
  subtitle = MFactory::CreateMText(frame, "", "subtitle", 0, 193, 32);
  ShowTexts();

  chestInfoBox = New<PChestInfoBox>(MFactory::NULL_WORLD(frame));
  chestInfoBox->SetSharedData(chest).Render().SetName("Chest Info Box").SetScale(0.9f);

  diamonds = New<PButtonBloop>(MFactory::NULL_WORLD(frame)->AddRaycaster())->Render();
  diamonds->SetTextPos(0, 11).SetFontSize(120).SetName("Diamonds").SetPosition(-147, kButtonsY);
  keys = New<PButtonBloop>(MFactory::NULL_WORLD(frame)->AddRaycaster())->Render();
  keys->SetTextPos(0, 11).SetFontSize(120).SetName("Keys").SetPosition(147, kButtonsY);
  ShowCosts();

  // Four rows fit the small frame. With five, an ordinary chest's buttons move from -236 to -310
  // and its rows to -30.
  if (chest->getSlotSizeByType() > 4) {
    frame->SetSprite(MSpriteCache::Get("Popup_Stone_Big_1"));
    if (!chest->isTutorialChest()) PlaceForTwoLines(true);
  }
  // A tutorial chest can be opened with keys alone, so that button takes the middle, x 0 instead
  // of 147.
  if (chest->isTutorialChest()) {
    diamonds->Hide();
    keys->SetPosition(0, kButtonsY);
    chestInfoBox->ConvertToTutorial();
  }
  // The clip is only added here and waits for Update to play it.
  root->EnableAnimations().Animations().AddPreMadeAnimation("chest/unlockerStart").PlayAutomatically(false);
}

// Sets every position in both cases, so a popup that last held a big chest returns to the small
// layout. It also brings the keys button back to x 147 after a tutorial chest has centred it.
void PChestUnlocker::PlaceForTwoLines(bool twoLines) {
  const float buttonsY = twoLines ? kBigButtonsY : kButtonsY;
  diamonds->SetPosition(-147, buttonsY);
  keys->SetPosition(147, buttonsY);
  chestInfoBox->SetContentPosition(twoLines ? kBigContentY : 0);
}

void PChestUnlocker::ShowTexts() {
  title->SetText(chest->getNormalChestTitle());
  subtitle->SetText(CONSTANTS::getBeltFullName(chest->getBelt()))
      .SetColor(CONSTANTS::getBeltColor(chest->getBelt()), 255);
}

// The last argument tells each button whether the player can pay. The player is read anew on each
// call, so a redraw shows the current balance.
void PChestUnlocker::ShowCosts() {
  const Ref<Player>& player = MDomainCache::player;
  diamonds->SetCost(chest->returnUnlockAmount(), CONSTANTS_VALUTE::DIAMOND, player->hasDiamonds(chest));
  keys->SetCost(chest->returnUnlockAmountKey(), CONSTANTS_VALUTE::KEY, player->hasKeys(chest));
}

// Needs a finished render, as it reuses the widgets made there. Every call replays the entry, even
// when the chest is unchanged.
void PChestUnlocker::Update() {
  chestSpine->SetSharedData(chest);
  chestSpine->Update();
  // Redrawing the chest does not queue the rattle, so it is asked for again, as in the render.
  chestSpine->DelayShake(true);
  ShowTexts();
  ShowCosts();
  chestInfoBox->SetSharedData(chest).Update();
  if (chest->isTutorialChest()) {
    chestInfoBox->ConvertToTutorial();
    frame->SetSprite(MSpriteCache::Get("Popup_Stone_Small_1"));
    diamonds->Hide();
    keys->SetPosition(0, kButtonsY);
  } else {
    // Kept big for a chest of more than four rows, whose rows overflow the small frame.
    frame->SetSprite(MSpriteCache::Get(chest->getSlotSizeByType() > 4 ? "Popup_Stone_Big_1" : "Popup_Stone_Small_2"));
    // Undoes the Hide left by a tutorial chest that this popup showed before.
    diamonds->Show();
    PlaceForTwoLines(chest->getSlotSizeByType() > 4);
  }
  Show();
  root->Animations().Play(kEntryClip);
}

// The flag says how the player pays: false for diamonds, true for keys. Needs the rendered
// buttons, and must be called again after another chest is bound, or the commands keep the former
// one.
PChestUnlocker& PChestUnlocker::SetEvents(const Ref<PChestSlot>& chestSlot) {
  diamonds->SetScriptedEvent(New<EVENT_CHEST_EARLY_OPEN>(*this, chestSlot, chest, false));
  keys->SetScriptedEvent(New<EVENT_CHEST_EARLY_OPEN>(*this, chestSlot, chest, true));
  return *this;
}

PChestUnlocker& PChestUnlocker::SetTutorialEvents(const Ref<PChestSlot>& chestSlot) {
  diamonds->SetScriptedEvent(New<EVENT_CHEST_EARLY_OPEN_TUTORIAL>(*this, chestSlot, chest, false));
  keys->SetScriptedEvent(New<EVENT_CHEST_EARLY_OPEN_TUTORIAL>(*this, chestSlot, chest, true));
  return *this;
}

// Holds until the next Update, which for an ordinary chest places the content again at 0 or -30.
PChestUnlocker& PChestUnlocker::SetContentPosition(float posY) { return After(chestInfoBox->SetContentPosition(posY)); }

PChestUnlocker& PChestUnlocker::DisableKeyEvent() { return After(keys->DisableBtn()); }

// Update does not put the close command back, so the blocker stays without it for later chests
// too.
PChestUnlocker& PChestUnlocker::DisableQuit() { return After(blocker->SetScriptedEvent(nullptr)); }

PChestUnlocker& PChestUnlocker::Destroy() {
  DestroyNew();
  return *this;
}

PChestYesNo& PChestYesNo::SetSharedData(const Ref<BaseObject>& sharedData) {
  chest = sharedData.To<Chest>();
  return *this;
}

void PChestYesNo::RenderPipeline() {
  // Runs first because the parts below hang on the container inherited from the base popup.
  PYesNo::RenderPipeline();
  const Ref<MEntity> bigRoot = MFactory::NULL_EMPTY(root)->SetName("ChestBigRoot").SetPosition(0, 32).SetScale(3.5f);
  big = New<PChest>(bigRoot)->SetSharedData(chest).Render().SetLayer(10).DelayShake(true);
  const Ref<MEntity> smallRoot =
      MFactory::NULL_EMPTY(container)->SetName("ChestSmallRoot").SetPosition(266, -216).SetScale(1.2f);
  // The small chest is the opened counterpart of the big closed one, with the arrow and both
  // prices beside it.
  small = New<PChest>(smallRoot)->SetSharedData(chest).Render().SetLayer(11).Open();
  diamond = MFactory::CreateMImage(container, MSpriteCache::Get("Icon_Diamond"), "diamond", -122, -52, 1);
  arrow =
      MFactory::CreateMImage(container, MSpriteCache::Get("Arrow_earth"), "arrow", 39, -113, 0.6f)->SetRotation(270);
  key = MFactory::CreateMImage(container, MSpriteCache::Get("Icon_Key"), "key", -122, -193, 0.5f);
  const std::string keyCost = std::to_string(chest->returnUnlockAmountKey());
  contentText2 = MFactory::CreateMText(container, keyCost, "keyCount", -601, -203, 100)->SetFont(FontID::YELLOW);
  keyUnlockButton = New<PCommonButton>(MFactory::NULL_WORLD(container)->AddRaycaster())->Render();
  keyUnlockButton->SetText(std::string(TranslationDefaults::lblKeys) + "\nx" + keyCost).SetFontSize(70);
  keyUnlockButton->SetName("KEYS").SetPosition(0, 590).Hide();
}

// Switches what only the early unlock uses; the big chest and the content text belong to both
// forms and stay out of the list. The button is a prefab with its own Show and Hide, so it is
// handled apart from the plain entities.
void PChestYesNo::ShowEarlyParts(bool shown) {
  for (const Ref<MEntity>& part : {Ref<MEntity>(small->Root()), Ref<MEntity>(diamond), Ref<MEntity>(arrow),
                                   Ref<MEntity>(key), Ref<MEntity>(contentText2)}) {
    if (shown) {
      part->Enable();
    } else {
      part->Disable();
    }
  }
  if (shown) {
    keyUnlockButton->Show();
  } else {
    keyUnlockButton->Hide();
  }
}

PChestYesNo& PChestYesNo::EarlyOpen() {
  ShowEarlyParts(true);
  big->SetSharedData(chest);
  big->Update();
  big->DelayShake(true);
  small->SetSharedData(chest);
  small->Update();
  // Comes after Update, which initialises the skeleton again, so that the chest ends up open.
  small->Open();
  SetContentText(std::to_string(chest->returnUnlockAmount())).SetContentTextFont(FontID::BLUE).SetTextSize(100);
  // Each price sits 10 below its icon: -62 beside the diamond at -52, and -203 beside the key at
  // -193.
  contentText->SetAlignment(Anchor::MiddleRight).SetPosition(-601, -62);
  contentText2->SetText(std::to_string(chest->returnUnlockAmountKey())).SetFont(FontID::YELLOW).SetFontSize(100);
  contentText2->SetAlignment(Anchor::MiddleRight).SetPosition(-601, -203);
  Show();
  return *this;
}

// Shares contentText with EarlyOpen, so it sets font, size, alignment and position in full instead
// of relying on what the other form left. The small chest is hidden here and is not redrawn.
PChestYesNo& PChestYesNo::OfferOpen() {
  ShowEarlyParts(false);
  big->SetSharedData(chest);
  big->Update();
  SetContentText(chest->GetOfferOpenText()).SetContentTextFont(FontID::YELLOW).SetTextSize(70);
  contentText->SetAlignment(Anchor::MiddleCenter).SetPosition(0, -172);
  Show();
  return *this;
}

// Wraps the command together with this popup in EVENT_YESNO_EXECUTE. The button must exist, so
// call it after the render.
PYesNo& PChestYesNo::SetKeyEvent(Ref<AMScriptableEvent> scriptedEvent) {
  keyUnlockButton->SetScriptedEvent(New<EVENT_YESNO_EXECUTE>(*this, std::move(scriptedEvent)));
  return *this;
}
