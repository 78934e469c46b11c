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
#include "framework/entities/image.h"
#include "framework/entities/scroll_view.h"
#include "framework/events/coroutine.h"
#include "framework/widgets/buttons/button_text.h"
#include "framework/widgets/popups/blocker.h"
#include "host/input/input.h"
#include "host/ui/button.h"
#include "host/ui/hit_test.h"
#include "host/ui/rect_transform.h"
#include "items/commands/middle_screen_commands.h"
#include "items/model/ability.h"
#include "items/model/my_abilities.h"
#include "items/views/ability_screen.h"
#include "items/views/ability_view.h"
#include "items/views/equip_background.h"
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

/// While a move flies into its slot, the overlay that carries it keeps its sheet up.
bool EquipOverlayIsUp() {
  if (!SCustomization::IsBuilt()) return false;
  const Ref<PEquipBackground>& overlay = Dojo().ActiveAbilities->EquipBackground();
  return overlay && overlay->IsActive() && overlay->Blocker()->IsActive();
}

/// How far the swap box's list is moved in a frame at least, while the lesson brings its move into view; a card far
/// off is neared by this share of the way in each frame.
constexpr float kScrollStep = 40;
constexpr float kScrollShare = 0.2f;

/// The swap box's card of a move: drawn when its tile is, and listed when the box holds it at all.
struct SwapCard {
  Ref<PAbility> drawn;
  /// The drawn card's tile, with the move's name above the card.
  Ref<MImage> tile;
  bool listed = false;
};

SwapCard SwapCardOf(std::string_view move) {
  SwapCard found;
  for (const auto& section : Dojo().ActiveAbilities->SwapBox()->SwapHolders()) {
    for (const auto& tile : section->SetElements()) {
      if (tile->ShouldSkip()) continue;
      const auto& copies = tile->GetSharedData()->getCollection();
      for (int row = 0; row < int(copies.size()); ++row) {
        if (copies[row]->getIdAbility() != move) continue;
        found.listed = true;
        if (!tile->IsOn()) continue;
        if (const Ref<IMCollectable> card = tile->Elements()->GetElement(row)) {
          found.drawn = card.To<PAbility>();
          found.tile = tile->Frame();
          return found;
        }
      }
    }
  }
  return found;
}

/// How far to scroll the swap box's list in this frame to bring the whole tile into its view: negative up, positive
/// down, 0 once it is there. A tile higher than the view only needs its middle in it.
float ScrollTowards(const MImage& tile) {
  const host::Node& view = Dojo().ActiveAbilities->SwapBox()->ScrollView()->MBaseImage()->GetNode();
  const Rect list = host::ScreenRect(view);
  const Rect shown = host::ScreenRect(tile.GetNode());
  const float listHeight = list.max.y - list.min.y;
  if (listHeight <= 0) return 0;
  float above = shown.max.y - list.max.y;
  float below = list.min.y - shown.min.y;
  if (shown.max.y - shown.min.y >= listHeight) {
    above = shown.Center().y - list.Center().y;
    below = -above;
  }
  // On screen y grows upwards. The last step is shortened, so that it does not carry the other edge out.
  const float unitsPerPixel = view.Require<host::RectTransform>().Size().y / listHeight;
  const auto step = [](float way) { return std::min(way, std::max(kScrollStep, way * kScrollShare)); };
  constexpr float kNearEnough = 1;
  if (above > kNearEnough) return -step(above * unitsPerPixel);
  if (below > kNearEnough) return step(below * unitsPerPixel);
  return 0;
}

/// Keeps the hand on the lesson's move in the open swap box, once a frame, bringing the card into view first. It
/// goes on for as long as the box is open: every frame moves the list one step nearer the card, or leaves it.
struct SwapBoxHand {
  std::optional<Vec2> pointedAt;

  void Follow(PMask& mask) {
    const Ref<PContentBox<Ability>>& box = Dojo().ActiveAbilities->SwapBox();
    const SwapCard card = SwapCardOf(EVENT_TUTORIAL_ABILITY_EQUIP::kMove);
    // A box that is still coming in lays its cards out already, but shows none of them yet.
    const bool shown = host::IsShown(box->ScrollView()->GetNode());
    float scroll = 0;
    if (card.drawn) {
      scroll = ScrollTowards(*card.tile);
      if (scroll == 0 && shown) {
        // Again whenever the card has moved, as the box's clip and the player's drags move it.
        const Vec2 at = host::ScreenRect(card.drawn->Root()->GetNode()).Center();
        if (!pointedAt || std::abs(at.x - pointedAt->x) + std::abs(at.y - pointedAt->y) > 1) {
          mask.LoopHandAt(*card.drawn->Root(), 105);
        }
        pointedAt = at;
        return;
      }
    } else if (card.listed && shown) {
      // The list draws its tiles from the top as it is scrolled down, and only while it shows: a tile that is not
      // drawn yet lies below the others.
      scroll = kScrollStep;
    }
    pointedAt.reset();
    mask.HideHand();
    // The list is brought round to the card, unless the player is moving it himself.
    if (scroll != 0 && !host::input::PointerIsDown()) box->ScrollTo(scroll);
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
  StoreFightStep();
  // The equip overlay's sheet lies over the bar until the move has flown into its slot: pointed at the bar before
  // then, the player's tap would be lost on that sheet.
  co_await WaitUntil([] { return !EquipOverlayIsUp(); });
  FinishStep(false);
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
