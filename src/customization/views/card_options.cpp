/*
 * Runs the one options pop-up that the cards share: it redraws itself for the bound item, dresses
 * the lower button as info or upgrade, and closes on a press elsewhere. Two routines meet in
 * `clickedOnPCBable`. The watcher's routine sees a press, waits and closes the pop-up unless the
 * mark is set, while `iTrack` drops the mark after a wait of its own. An item must be bound before
 * `Update` or tracking, since both read it without a check.
 */
#include "customization/views/card_options.h"

#include "domain/constants/constants_sounds.h"
#include "domain/constants/translation_defaults.h"
#include "domain/domain_cache.h"
#include "domain/items/item_card.h"
#include "framework/audio/audio_player.h"
#include "framework/widgets/buttons/button_text.h"
#include "host/input/input.h"
#include "host/scene/behaviour.h"
#include "host/scene/node.h"
#include "items/model/ability.h"
#include "items/model/my_abilities.h"

namespace {

/// A card tap keeps the pop-up open for this long; a press elsewhere closes it after as long.
constexpr float kCloseDelay = 0.2f;
constexpr float kIconSize = 512;

/// Builds one of the two buttons on a touchable canvas of its own under `parent`.
Ref<PButtonText> MakeButton(const Ref<MEntity>& parent, const char* name, const char* sprite, const char* caption,
                            float y, float textY, float buttonY) {
  const Ref<PButtonText> button = New<PButtonText>(MFactory::NULL_WORLD(parent)->AddRaycaster());
  button->Render().SetName(name).SetPosition(0, y).SetScale(0.675f);
  button->SetImage(MSpriteCache::Get(sprite)).SetButtonPosition(0, buttonY);
  button->SetText(caption, FontID::WHITE, 90).SetTextPosition(0, textY);
  return button;
}

}  // namespace

/// Owns the close rule's routine, on a node that no scene hides.
class OutsidePressWatcher final : public host::Behaviour {};

// The pop-up may be rendered before an item is bound; the icon and level then stay blank until
// `Update` fills them.
void PCBOptions::RenderPipeline() {
  optionsHolder = MFactory::NULL_WORLD(root)->SetName("optionsHolder");
  background = MFactory::CreateMImage(optionsHolder, MSpriteCache::Get("Icon_Highlight"), "bg", -7, -131, 1.77f);
  options =
      MFactory::CreateMImage(optionsHolder, item ? MSpriteCache::Get(item->getIcon()) : nullptr, "options", 0, 0, 1);
  options->SetSize(kIconSize, kIconSize);
  level = MFactory::CreateMText(options, item ? std::to_string(item->getLevel()) : "", "lvl", 145,
                                item ? item->getLvlYPosition() : 0, 50);
  if (item) level->SetColor(item->getLvlColor(), 255);
  use = MakeButton(options, "USE", "Cards_Button", TranslationDefaults::lblUse, -317, 44, 29);
  info = MakeButton(options, "INFO", "Cards_Button_Blue", TranslationDefaults::lblInfo, -404, -35, -49);

  // Rendering again keeps a living watcher, as a second one would run the close rule twice. Its
  // node is made without a parent, so hiding the pop-up does not touch it.
  if (!watcher) {
    host::Node& node = MFactory::NULL_EMPTY(nullptr)->SetName("PCBOptionsWatcher").GetNode();
    watcher = host::Handle<OutsidePressWatcher>(node.Add<OutsidePressWatcher>());
    watcher->StartRoutine(iCloseOnPressAnywhere());
  }
  root->EnableAnimations().Animations().AddPreMadeAnimation("pcbOptions/pcbShow").PlayAutomatically(false);
}

PCBOptions& PCBOptions::SetSharedData(Ref<Item> sharedData) {
  item = std::move(sharedData);
  return *this;
}

PCBOptions& PCBOptions::SetTopText(std::string value) { return After(use->SetText(std::move(value))); }

PCBOptions& PCBOptions::SetBottomText(std::string value) { return After(info->SetText(std::move(value))); }

PCBOptions& PCBOptions::SetUseEvent(Ref<AMScriptableEvent> scriptedEvent) {
  return After(use->SetScriptedEvent(std::move(scriptedEvent)));
}

PCBOptions& PCBOptions::SetInfoEvent(Ref<AMScriptableEvent> scriptedEvent) {
  return After(info->SetScriptedEvent(std::move(scriptedEvent)));
}

PCBOptions& PCBOptions::Show() {
  MAudioPlayer::Play(CONSTANTS_SOUNDS::MENUCLICK, /*loop=*/false, 1);
  AMPrefab::Show();
  root->Animations().Play("pcbShow");
  return *this;
}

// Call this after placing the pop-up on its card: the place is saved here, and `Close` moves the
// root to (0, 0) without changing the saved value.
void PCBOptions::Update() {
  CheckState();
  // The size is passed along with the sprite so that each icon is drawn at 512 by 512.
  options->SetSprite(MSpriteCache::Get(item->getIcon()), kIconSize, kIconSize);
  level->SetPosition(level->GetPosition().x, item->getLvlYPosition());
  level->SetText(item->getLevel()).SetColor(item->getLvlColor(), 255);
  position = root->GetPosition();
}

PCBOptions& PCBOptions::ClickedOnPCBable() {
  clickedOnPCBable = true;
  return *this;
}

// The mark is not set here; `ClickedOnPCBable` does that, and tracking only limits how long it
// lasts.
PCBOptions& PCBOptions::TrackIfPressed(bool track) {
  if (track) {
    // An earlier countdown must stop first, or it would drop the new card's mark too soon. With
    // taps at 0 s and 0.15 s, the first countdown would end at 0.2 s, before the second press is
    // checked at 0.35 s.
    MCoroutine::Instance().iStop(tracking);
    tracking = MCoroutine::Instance().iStart(iTrack());
  } else {
    Close();
    clickedOnPCBable = false;
  }
  return *this;
}

PCBOptions& PCBOptions::Close() {
  // Hiding the buttons themselves clears their latches, or one tap on "USE" would close every later pop-up at once.
  use->HideButton().Hide();
  info->HideButton().Hide();
  SetPosition(0, 0);
  return Hide();
}

std::string PCBOptions::GetItemId() const { return item ? item->getId() : ""; }

PCBOptions& PCBOptions::HideUse() { return After(use->Hide()); }

PCBOptions& PCBOptions::ShowUse() { return After(use->Show()); }

PCBOptions& PCBOptions::HideInfo() { return After(info->Hide()); }

PCBOptions& PCBOptions::ShowInfo() { return After(info->Show()); }

PCBOptions& PCBOptions::ForceUse() { return After(use->ForceExecute()); }

bool PCBOptions::ClickedOnUse() const { return use->CheckIfButtonIsPressed(); }

bool PCBOptions::ClickedOnInfo() const { return info->CheckIfButtonIsPressed(); }

// The mark is read after the wait, which gives the tapped card time to set it. For a press at 0 s
// with the mark set and tracking begun at 0.1 s, the check at 0.2 s finds the mark, which drops at
// 0.3 s. A press during the wait starts no wait of its own.
Routine PCBOptions::iCloseOnPressAnywhere() {
  while (true) {
    co_await WaitUntil([] { return host::input::PointerWentDown(); });
    co_await WaitSeconds(kCloseDelay);
    if (!clickedOnPCBable && !IsAbsent()) Close();
  }
}

Routine PCBOptions::iTrack() {
  // This undoes the hiding done by `Close`. It also undoes a `HideUse` or `HideInfo` made before
  // this point.
  use->Show().ShowButton();
  info->Show().ShowButton();
  ChooseInfoLook();
  if (ClickedOnUse() || ClickedOnInfo()) Close();
  co_await WaitSeconds(kCloseDelay);
  clickedOnPCBable = false;
}

// An upgrade is offered for an ability when `hasCards` accepts its card cost, and for a character
// or skin when it has its cards and is neither a belt nor a default skin. A belt with enough cards
// therefore still gets the blue info button.
void PCBOptions::ChooseInfoLook() {
  bool upgrade = false;
  if (item->isAbility()) {
    const Ref<Ability> ability = item.To<Ability>();
    upgrade = MDomainCache::myAbilities->hasCards(ability->getIdAbility(), ability->getCostCards());
  } else if (item->isCharacter() || item->isSkin()) {
    const Ref<ItemCard> card = item.As<ItemCard>();
    // An item that is no `ItemCard` leaves `card` null and passes as not being a default skin.
    upgrade = !item->isBelt() && item->hasCards() && !(card && card->isDefaultSkin());
  } else {
    return;  // an elixir keeps the look it has
  }
  info->SetImage(MSpriteCache::Get(upgrade ? "Cards_Button_Green" : "Cards_Button_Blue"));
  // This replaces a caption given earlier through `SetBottomText`.
  info->SetText(upgrade ? "UPGRADE" : TranslationDefaults::lblInfo);
}
