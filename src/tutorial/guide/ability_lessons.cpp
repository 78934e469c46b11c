#include "tutorial/guide/ability_lessons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "app/analytics/analytics_events.h"
#include "customization/model/set.h"
#include "customization/model/set_section.h"
#include "customization/views/content_box/set_sections.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "framework/entities/button.h"
#include "framework/entities/scroll_view.h"
#include "framework/events/coroutine.h"
#include "framework/widgets/buttons/button_text.h"
#include "host/input/input.h"
#include "host/ui/button.h"
#include "host/ui/hit_test.h"
#include "items/commands/middle_screen_commands.h"
#include "items/model/ability.h"
#include "items/model/my_abilities.h"
#include "items/views/ability_screen.h"
#include "items/views/ability_view.h"
#include "tutorial/guide/dojo_watch.h"
#include "tutorial/guide/mask.h"

using namespace dojo_watch;

namespace {

constexpr int kSlots = PActiveAbilities::kSlots;
/// Options higher than this belong to a catalogue card.
constexpr float kEquippedRowTop = 420;
/// Options lower than this belong to no card that the enchant lesson knows.
constexpr float kEnchantLowest = -416;
constexpr int kParticlesToSpare = 200;
constexpr int kEnchantedEnough = 3;
/// Over the ability screen.
constexpr int kBackHintOrder = 5;

Ref<Ability> EquippedAt(int slot) {
  const auto& abilities = MDomainCache::player->getAbilities();
  return slot >= 0 && slot < int(abilities.size()) ? abilities[slot] : nullptr;
}

/// Onto the options' USE button. The dojo shows it a little higher than the card's hand would reach going straight
/// down, so the hand follows the button itself.
void PointAtUse(PMask& mask) { mask.LoopHandAt(*Options().Use()->Button(), 105); }

/// How far the swap box's list is moved in a frame, while the lesson brings its move into view.
constexpr float kScrollStep = 40;
/// For no longer than this; a list that has not shown the move by then is left to the player.
constexpr int kMostScrollFrames = 60;

/// The swap box's card of that move, if its tile is drawn.
Ref<PAbility> SwapCardOf(std::string_view move) {
  for (const auto& section : Dojo().ActiveAbilities->SwapBox()->SwapHolders()) {
    for (const auto& tile : section->SetElements()) {
      if (tile->ShouldSkip() || !tile->IsOn()) continue;
      const auto& copies = tile->GetSharedData()->getCollection();
      for (int row = 0; row < int(copies.size()); ++row) {
        if (copies[row]->getIdAbility() != move) continue;
        if (const Ref<IMCollectable> card = tile->Elements()->GetElement(row)) return card.To<PAbility>();
      }
    }
  }
  return nullptr;
}

/// Where a card stands against the swap box's list: -1 above it, 0 in it, 1 below it, in screen terms.
int AgainstSwapList(const PAbility& card) {
  const Rect list = host::ScreenRect(Dojo().ActiveAbilities->SwapBox()->ScrollView()->MBaseImage()->GetNode());
  const float y = host::ScreenRect(card.Root()->GetNode()).Center().y;
  if (y > list.max.y) return -1;
  return y < list.min.y ? 1 : 0;
}

/// Keeps the hand on the lesson's move in the open swap box, once a frame, bringing the card into view first.
struct SwapBoxHand {
  std::optional<Vec2> pointedAt;
  int scrolled = 0;

  void Follow(PMask& mask) {
    const Ref<PAbility> card = SwapCardOf(EVENT_TUTORIAL_ABILITY_EQUIP::kMove);
    const int side = card ? AgainstSwapList(*card) : 1;
    if (side == 0) {
      // Again whenever the card has moved, as the box's clip and the player's drags move it.
      const Vec2 at = host::ScreenRect(card->Root()->GetNode()).Center();
      if (!pointedAt || std::abs(at.x - pointedAt->x) + std::abs(at.y - pointedAt->y) > 1) {
        mask.LoopHandAt(*card->Root(), 105);
      }
      pointedAt = at;
      return;
    }
    pointedAt.reset();
    mask.HideHand();
    // The list is brought round to the card, unless the player is moving it himself.
    if (scrolled < kMostScrollFrames && !host::input::PointerIsDown()) {
      ++scrolled;
      Dojo().ActiveAbilities->SwapBox()->ScrollTo(kScrollStep * float(side));
    }
  }
};

bool Owns(std::string_view move) {
  const std::vector<Ref<Ability>> copies = MDomainCache::myAbilities->getAllCopies();
  return std::ranges::any_of(copies, [&](const Ref<Ability>& copy) { return copy->getIdAbility() == move; });
}

}  // namespace

// Ability equip.

void EVENT_TUTORIAL_ABILITY_EQUIP::ScriptedEvent() { MCoroutine::Instance().Init(iPhaseTwo()); }

bool EVENT_TUTORIAL_ABILITY_EQUIP::Equipped() { return MDomainCache::player->hasActiveAbility(kMove); }

Routine EVENT_TUTORIAL_ABILITY_EQUIP::iPhaseTwo() {
  const ScopeExit reload = ResumeIfReloaded();
  // Without a copy of the move the lesson could never end, and FIGHT would stay locked.
  if (Equipped() || !Owns(kMove)) {
    EndWithFightStep();
    co_return;
  }
  MCoroutine::Instance().Init(PIPELINE_TUTORIAL_SEQUENCE::iPhaseTwo());
  co_await WaitUntil([&] { return CanContinue(); });

  strikeNotEnchanted = kSlots - 1;
  for (int slot = 0; slot < kSlots; ++slot) {
    const Ref<Ability> ability = EquippedAt(slot);
    if (ability && ability->getLevel() == 0) {
      strikeNotEnchanted = strikeToHighLight = slot;
      break;
    }
  }
  MPlayerPrefs::Instance().SetTutorialPhase("3");
  if (const Ref<PMask> mask = Mask()) {
    mask->SetPosition(PMask::kCustomizationX, 0).BlankMaskSize(0, 0).Show(0);
    mask->LoopHand(PMask::ReturnStrikeHandPosX(strikeNotEnchanted), -29, 105, false);
  }
  co_await WaitUntil([] { return CardWasTapped() || Equipped(); });
  if (Equipped()) {
    EndWithFightStep();
    co_return;
  }

  posXPCB = Options().GetPosition().x;
  posYPCB = Options().GetPosition().y;
  if (posYPCB <= kEquippedRowTop) strikeToHighLight = AbilitySlotAt(posXPCB);
  Options().HideInfo();
  const Ref<PMask> mask = Mask();
  if (mask && strikeToHighLight == strikeNotEnchanted) PointAtUse(*mask);
  const Routine tap = iPressAndRelease();
  co_await tap;

  if (Dojo().ActiveAbilities->IsSwappingActive()) {
    MCoroutine::Instance().Init(iPhaseThree());
  } else {
    RestartPhaseTwo();
  }
}

Routine EVENT_TUTORIAL_ABILITY_EQUIP::iPhaseThree() {
  const ScopeExit reload = ResumeIfReloaded();
  MPlayerPrefs::Instance().SetTutorialPhase("4");
  const Ref<PMask> mask = Mask();
  if (mask) mask->Hide();
  Options().ShowInfo();
  const auto swapping = [] { return Dojo().ActiveAbilities->IsSwappingActive(); };
  bool intoSwapBox = false;
  if (mask && swapping()) {
    mask->Show(0).SetPosition(0, 0).SetAlpha(0).BlankMaskSize(0, 0);
    // A fixed point in the box would show another move once the player owns more than the lesson's: a pupil who
    // followed it would equip that one, and be led round again for ever. So the hand follows the move's own card.
    intoSwapBox = true;
  } else if (mask && strikeToHighLight == strikeNotEnchanted) {
    PointAtUse(*mask);
  }
  SwapBoxHand hand;
  co_await WaitUntil([&] {
    const bool over = !swapping() || Equipped();
    if (intoSwapBox && !over) hand.Follow(*mask);
    return over;
  });

  if (!Equipped()) {
    RestartPhaseTwo();
    co_return;
  }
  if (mask) mask->HideHand().Show(0).SetAlpha(0).BlankMaskSize(0, 0);
  MAnalyticsEvents::Instance().A_TutorialAbilityEquip();
  EndWithFightStep();
}

// Enchant.

void EVENT_TUTORIAL_ENCHANT::ScriptedEvent() { MCoroutine::Instance().Init(iPhaseTwo()); }

bool EVENT_TUTORIAL_ENCHANT::GoalIsMet() {
  const Player& player = *MDomainCache::player;
  return player.doesntHaveAny(kParticlesToSpare) || player.activeEnchanted() >= kEnchantedEnough;
}

bool EVENT_TUTORIAL_ENCHANT::CanEnchant(int slot) {
  const Ref<Ability> ability = EquippedAt(slot);
  return ability && ability->hasCards() && Dojo().ActiveAbilities->CanEnchantTutorial(slot);
}

Routine EVENT_TUTORIAL_ENCHANT::iPhaseTwo() {
  const ScopeExit reload = ResumeIfReloaded();
  // A lesson with no equipped move that it could have enchanted would search, and wait, for ever.
  const auto anyToEnchant = [] {
    for (int slot = 0; slot < kSlots; ++slot) {
      if (CanEnchant(slot)) return true;
    }
    return false;
  };
  if (GoalIsMet() || !anyToEnchant()) {
    EndWithFightStep();
    co_return;
  }
  MCoroutine::Instance().Init(PIPELINE_TUTORIAL_SEQUENCE::iPhaseTwo());
  co_await WaitUntil([&] { return CanContinue(); });
  // A reload may have restarted the lesson while the ability screen was open: the lesson goes on in there.
  if (!DojoIsActive()) {
    MCoroutine::Instance().Init(iPhaseThree());
    co_return;
  }

  MPlayerPrefs::Instance().SetTutorialPhase("3");
  for (int step = 0; step < kSlots; ++step) {
    const int slot = (strikeToHighLight + step) % kSlots;
    if (CanEnchant(slot)) {
      strikeToHighLight = slot;
      break;
    }
  }
  if (const Ref<PMask> mask = Mask()) {
    mask->SetPosition(PMask::kCustomizationX, 0).BlankMaskSize(0, 0).Show(0);
    mask->LoopHand(PMask::ReturnStrikeHandPosX(strikeToHighLight), -29, 105, false);
  }
  co_await WaitUntil([] { return CardWasTapped(); });

  posXPCB = Options().GetPosition().x;
  posYPCB = Options().GetPosition().y;
  if (posYPCB < kEnchantLowest) {
    RestartPhaseTwo();
    co_return;
  }
  if (Dojo().PCBChooser->PCBAbility()->IsActive() && posYPCB > 0) {
    if (!PointAtCatalogueCard()) {
      RestartPhaseTwo();
      co_return;
    }
  } else {
    strikeToHighLight = AbilitySlotAt(posXPCB);
    if (const Ref<PMask> mask = Mask()) mask->MoveHandToUpgradeInstant(strikeToHighLight);
  }
  Options().HideUse();
  const Routine tap = iPressAndRelease();
  co_await tap;

  if (DojoIsActive()) {
    RestartPhaseTwo();
  } else {
    MCoroutine::Instance().Init(iPhaseThree());
  }
  co_await NextFrame();
}

void EVENT_TUTORIAL_ENCHANT::PointAtTheWayBack() {
  const Ref<PMSAbility>& screen = EVENT_MIDDLESCREEN_ABILITY_OPEN::pmsAbility;
  const Ref<PMask> mask = Mask();
  if (mask && screen) mask->Show(kBackHintOrder).LoopHandAt(*screen->BackButton(), 220);
}

bool EVENT_TUTORIAL_ENCHANT::PointAtCatalogueCard() {
  struct Row {
    const char* copy;
    /// The equipped slot that must still be enchantable for the catalogue card to serve.
    int slot;
  };
  constexpr std::array<Row, 4> kRows{{{"ab_11-0", 0}, {"ab_11-1", 1}, {"ab_12-0", 2}, {"ab_12-1", 3}}};
  const std::string item = Options().GetItemId();
  for (const Row& row : kRows) {
    if (item != row.copy || !CanEnchant(row.slot)) continue;
    // A catalogue card's options open enlarged, and an offset from them would point at a neighbouring card: the hand
    // goes onto the INFO button itself.
    if (const Ref<PMask> mask = Mask()) mask->LoopHandAt(*Options().Info()->Button(), 110);
    return true;
  }
  return false;
}

Routine EVENT_TUTORIAL_ENCHANT::iPhaseThree() {
  const ScopeExit reload = ResumeIfReloaded();
  MAnalyticsEvents::Instance().A_TutorialAbilityUpgrade(strikeToHighLight);
  MPlayerPrefs::Instance().SetTutorialPhase("4");
  Options().ShowUse();
  const int enchanted = MDomainCache::player->activeEnchanted();
  const auto upgradeShown = [&] {
    const Ref<PMSAbility>& screen = EVENT_MIDDLESCREEN_ABILITY_OPEN::pmsAbility;
    return DojoIsActive() || (MDomainCache::player->activeEnchanted() > enchanted && screen &&
                              screen->BackButton()->GetButton().IsEnabled());
  };
  co_await WaitUntil(upgradeShown);
  // Once the move is enchanted, the hand shows the way out of the ability screen, back to the dojo.
  if (!DojoIsActive()) PointAtTheWayBack();
  co_await WaitUntil([] { return DojoIsActive(); });
  if (GoalIsMet()) {
    EndWithFightStep();
  } else {
    RestartPhaseTwo();
  }
}
