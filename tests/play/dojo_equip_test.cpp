// Equipping on the dojo through taps alone, against the stand-in: after each step the page, the loadout and the
// balances are what a fresh load from the server gives.
#include <algorithm>

#include "chests/model/reward.h"
#include "customization/customization_scene.h"
#include "customization/model/presets.h"
#include "customization/model/set_section.h"
#include "customization/model/set_sections.h"
#include "customization/views/active_abilities.h"
#include "customization/views/active_skins.h"
#include "customization/views/card_options.h"
#include "customization/views/cb_chooser.h"
#include "customization/views/content_box/content_box.h"
#include "customization/views/content_box/set_sections.h"
#include "customization/views/content_box/set_tiles.h"
#include "customization/views/gui_player.h"
#include "domain/domain_access.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/entities/scroll_view.h"
#include "host/scene/node.h"
#include "host/ui/hit_test.h"
#include "items/model/ability.h"
#include "items/model/character.h"
#include "items/model/characters.h"
#include "items/model/my_abilities.h"
#include "items/model/skin.h"
#include "items/views/ability_view.h"
#include "items/views/item_card_view.h"
#include "play/game_test.h"

namespace {

/// How long an equip takes from the tap to the server's answer: the flight, and the late answer of the stand-in.
constexpr float kEquipSeconds = 3.5f;

class DojoEquip : public GameTest {
 protected:
  static SCustomization& Page() { return SCustomization::Instance(); }
  static PActiveAbilities& Strip() { return *Page().ActiveAbilities; }

  void OpenDojo() {
    StartAtMainMenu();
    game->Tap("ChooseCust/action");
    game->Seconds(1.5f);
  }

  /// Taps a card wherever it lies on the screen.
  template <class Card>
  void TapCard(const Ref<IMCollectable>& card) {
    const Ref<Card> view = card.As<Card>();
    ASSERT_TRUE(view);
    game->Tap(game->CenterOf(view->Root()->GetNode()));
  }

  /// The options of a card, and then their upper button.
  void Use(const std::string& card) {
    game->Tap(card);
    game->Seconds(0.5f);
    ASSERT_TRUE(Page().PCBOptions->IsActive()) << card;
    game->Tap("options/USE/button");
    game->Seconds(1);
  }

  Json Fetch(const std::string& subject) const {
    return server.Get(subject + "/getmy/" + MDomainCache::player->getPlayerId())["parram"];
  }

  static std::vector<std::string> Strings(const Json& list) {
    std::vector<std::string> strings;
    for (const Json& entry : list.Elements()) strings.push_back(entry.AsString());
    return strings;
  }

  static std::vector<std::string> Sorted(std::vector<std::string> ids) {
    std::ranges::sort(ids);
    return ids;
  }

  /// The loadout and the balances as the server has them, and the page showing the client's.
  void ExpectLoadoutAsServerHasIt() {
    ExpectInStepWithServer();
    const Ref<Player>& player = MDomainCache::player;
    const Json fresh = Fetch("player");
    EXPECT_EQ(player->getIdCharacter(), fresh["idCharacter"].AsString());
    EXPECT_EQ(player->getActiveAbilities(), Strings(fresh["activeAbilities"]));
    EXPECT_EQ(player->getActivePreset(), fresh["activePresetId"].AsString());
    const Json presets = Fetch("preset");
    for (const Json& preset : presets["collection"].Elements()) {
      const Ref<Preset> held = MDomainCache::myPresets->getByPresetId(preset["id"].AsString());
      ASSERT_TRUE(held) << preset.Dump();
      EXPECT_EQ(held->getCharacter(), preset["characterId"].AsString()) << preset.Dump();
      EXPECT_EQ(held->getAbilities(), Strings(preset["abilities"])) << preset.Dump();
      EXPECT_EQ(held->isActive(), preset["active"].AsBool()) << preset.Dump();
    }
    const Json characters = Fetch("character");
    for (const Json& character : characters["collection"].Elements()) {
      if (character["id"].AsString() != player->getIdCharacter()) continue;
      EXPECT_EQ(Sorted(player->getCharacter()->getActiveSkins()), Sorted(Strings(character["activeSkins"])));
    }
    ExpectPageShowsThePlayer();
  }

  static void ExpectPageShowsThePlayer() {
    const Ref<Player>& player = MDomainCache::player;
    for (int row = 0; row < PActiveAbilities::kSlots; ++row) {
      EXPECT_EQ(Strip().Cards()[row]->GetSharedData()->getId(), player->getActiveAbilities()[row]) << row;
    }
    EXPECT_TRUE(Page().GUI_FIGHTER->SharedData() == player);
    const Ref<Character> character = player->getCharacter();
    EXPECT_EQ(Page().ActiveSkins->CharacterCard()->GetSharedData()->getId(), character->getId());
    EXPECT_EQ(Page().ActiveSkins->Kimono()->GetSharedData()->getId(), character->getKimono()->getId());
    EXPECT_EQ(Page().ActiveSkins->Gloves()->GetSharedData()->getId(), character->getGloves()->getId());
    EXPECT_EQ(Page().ActiveSkins->Feet()->GetSharedData()->getId(), character->getFeet()->getId());
  }

  /// The first card of a swap box whose item the test wants.
  template <class T>
  static Ref<IMCollectable> FirstIn(const Ref<PContentBox<T>>& box, const std::function<bool(const Ref<T>&)>& wanted) {
    for (const auto& holder : box->SwapHolders()) {
      const Ref<IMCollectable> card = holder->GetSet(0)->GetItem(0);
      const Ref<T> item = holder->GetSet(0)->GetSharedData()->getFirst();
      if (wanted(item)) return card;
    }
    return nullptr;
  }
};

TEST_F(DojoEquip, SwapsAMoveAndPlacesAnotherWithUseThenSlot) {
  OpenDojo();
  const Ref<Player>& player = MDomainCache::player;

  // By swap: the first slot's options, then a copy of the swap box.
  const std::vector<std::string> before = player->getActiveAbilities();
  Use("ActiveAbilities/abOne");
  const auto& swapBox = Strip().SwapBox();
  ASSERT_TRUE(swapBox->IsActive());
  Shot("equip_swap_box");
  const Ref<IMCollectable> spare =
      FirstIn<Ability>(swapBox, [&](const Ref<Ability>& copy) { return !player->hasActiveAbility(copy); });
  ASSERT_TRUE(spare) << "the newcomer owns a copy that is not equipped";
  const std::string spareId = spare.As<PAbility>()->GetSharedData()->getId();
  TapCard<PAbility>(spare);
  game->Seconds(0.2f);
  EXPECT_FALSE(swapBox->IsActive()) << "the box closes as the card flies";
  EXPECT_EQ(player->getActiveAbilities()[0], spareId) << "in at once";
  game->Seconds(kEquipSeconds);
  EXPECT_EQ(RequestsTo("ability/equip"), 1);
  ExpectLoadoutAsServerHasIt();

  // By "USE" on the catalogue's card, then a tap on the third slot: the copy taken out of the first slot goes back in.
  const std::string takenOut = before.front();
  ASSERT_NE(takenOut, spareId);
  game->Tap("ContentBoxes/abilityCB");
  game->Seconds(1);
  const Ref<PContentBox<Ability>>& catalogue = Page().PCBChooser->PCBAbility();
  ASSERT_TRUE(catalogue->IsActive());
  Ref<PAbility> card;
  for (const auto& holder : catalogue->BarHolders()) {
    for (const auto& tile : holder->SetElements()) {
      for (int row = 0; row < int(tile->GetSharedData()->size()); ++row) {
        const Ref<PAbility> candidate = tile->GetItem(row).As<PAbility>();
        if (candidate && candidate->GetSharedData()->getId() == takenOut) card = candidate;
      }
    }
  }
  ASSERT_TRUE(card) << takenOut;
  game->Tap(game->CenterOf(card->Root()->GetNode()));
  game->Seconds(1);
  ASSERT_TRUE(Page().PCBOptions->IsActive());
  Shot("equip_catalogue_options");
  game->Tap("options/USE/button");
  game->Seconds(0.6f);
  EXPECT_TRUE(Strip().IsChoosing());
  Shot("equip_choose_slot");
  // The move to place springs up over the slots, also after an earlier flight left the card on one, and below the
  // list, which stays open: it lies on none of the cards of either.
  const Rect flying = host::ScreenRect(game->Get("EquipBG/swapCard/AbilityToSwap"));
  EXPECT_GT(flying.min.y, host::ScreenRect(game->Get("ActiveAbilities/abThree")).max.y);
  ASSERT_TRUE(catalogue->IsActive());
  EXPECT_LT(flying.max.y, host::ScreenRect(catalogue->ScrollView()->GetNode()).min.y);
  game->Tap("ActiveAbilities/abThree");
  game->Seconds(kEquipSeconds);
  EXPECT_EQ(player->getActiveAbilities()[2], takenOut);
  EXPECT_FALSE(Strip().IsChoosing());
  ExpectLoadoutAsServerHasIt();
}

TEST_F(DojoEquip, WearsAnotherBeltAndKeepsTheOnlyCharacter) {
  OpenDojo();
  const Ref<Player>& player = MDomainCache::player;
  // A newcomer owns one character, and the stand-in hands out no other but in chests.
  ASSERT_EQ(MDomainCache::myCharacters->size(), 1);
  Use("ActiveSkins/Character");
  EXPECT_FALSE(Page().PCBChooser->SwapableCharacters()->IsActive()) << "nobody to change to";
  EXPECT_TRUE(game->Find("Presets"));
  EXPECT_FALSE(game->Find("Presets/Preset0/button")) << "no presets with one character";

  // A yellow belt owns the white one too: the belt's swap box offers it.
  Use("ActiveSkins/Belt");
  const Ref<PContentBox<Skin>> belts = Page().ActiveSkins->BoxOf("belt");
  ASSERT_TRUE(belts->IsActive());
  Shot("equip_belts");
  const Ref<Character> wearer = player->getCharacter();
  const Ref<IMCollectable> other =
      FirstIn<Skin>(belts, [&](const Ref<Skin>& belt) { return !wearer->hasEquipedSkin(belt->getId()); });
  ASSERT_TRUE(other);
  const std::string otherId = other.As<PItemCard>()->GetSharedData()->getId();
  TapCard<PItemCard>(other);
  game->Seconds(1);
  EXPECT_TRUE(player->getCharacter()->hasEquipedSkin(otherId)) << otherId;
  EXPECT_FALSE(belts->IsActive());
  EXPECT_EQ(Page().ActiveSkins->Belt()->GetSharedData()->getId(), otherId);
  EXPECT_EQ(RequestsTo("skin/equip"), 1);
  ExpectLoadoutAsServerHasIt();
}

TEST_F(DojoEquip, ARefusedEquipPutsThePageBack) {
  OpenDojo();
  const Ref<Player>& player = MDomainCache::player;
  const std::vector<std::string> before = player->getActiveAbilities();
  AnswerWith("ability/equip", Answered(R"({"message": "Not now", "parram": false})"));

  Use("ActiveAbilities/abTwo");
  const Ref<IMCollectable> spare = FirstIn<Ability>(
      Strip().SwapBox(), [&](const Ref<Ability>& copy) { return !MDomainCache::player->hasActiveAbility(copy); });
  ASSERT_TRUE(spare);
  TapCard<PAbility>(spare);
  game->Seconds(0.5f);
  EXPECT_NE(player->getActiveAbilities(), before) << "shown at once";
  UntilReloaded();
  game->Seconds(0.5f);
  EXPECT_EQ(MDomainCache::player->getActiveAbilities(), before);
  ExpectLoadoutAsServerHasIt();
  // The page takes taps again.
  game->Tap("ActiveAbilities/abOne");
  game->Seconds(0.5f);
  EXPECT_TRUE(Page().PCBOptions->IsActive());
}

TEST_F(DojoEquip, ARewardShowsOnThePageAtOnce) {
  OpenDojo();
  const Ref<PContentBox<Ability>>& swapBox = Strip().SwapBox();
  const std::size_t sections = swapBox->SwapHolders().size();
  const Ref<AbilitySlot> slot = MDomainCache::myAbilities->find("ab_11");
  ASSERT_EQ(slot->size(), 2);

  MDomainAccess::Instance().addRewards({New<Reward>("ab_11", Reward::kItem, "abilitybase", "", 1)});
  const std::string copyId = slot->getAt(2)->getId();
  EXPECT_EQ(copyId, "ab_11-2");
  EXPECT_EQ(swapBox->SwapHolders().size(), sections + 1) << "the new copy can be swapped in";
  EXPECT_TRUE(FirstIn<Ability>(swapBox, [&](const Ref<Ability>& copy) { return copy->getId() == copyId; }));
  bool shown = false;
  for (const auto& holder : Page().PCBChooser->PCBAbility()->BarHolders()) {
    for (const auto& tile : holder->SetElements()) {
      for (int row = 0; row < int(tile->GetSharedData()->size()); ++row) {
        const Ref<PAbility> card = tile->GetItem(row).As<PAbility>();
        shown |= card && card->GetSharedData()->getId() == copyId;
      }
    }
  }
  EXPECT_TRUE(shown) << "its cell in the catalogue";
  ExpectPageShowsThePlayer();
  // The page takes taps on the strip as before.
  Use("ActiveAbilities/abOne");
  EXPECT_TRUE(swapBox->IsActive());
}

}  // namespace
