// Equipping on the dojo through taps alone, against the stand-in: after each step the page, the loadout and the
// balances are what a fresh load from the server gives. Also the boxes opened again after a scroll.
#include <algorithm>
#include <functional>

#include "app/reconnect/reconnect.h"
#include "app/scenes/static_objects.h"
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
#include "customization/views/presets/preset_button.h"
#include "customization/views/presets/presets_bar.h"
#include "domain/domain_access.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/entities/scroll_content.h"
#include "framework/entities/scroll_view.h"
#include "framework/widgets/buttons/button_text.h"
#include "host/render/camera.h"
#include "host/render/screen.h"
#include "host/scene/node.h"
#include "host/services/device.h"
#include "host/skeleton/skeleton_player.h"
#include "host/ui/hit_test.h"
#include "host/ui/label.h"
#include "host/ui/scroll_rect.h"
#include "items/model/ability.h"
#include "items/model/character.h"
#include "items/model/characters.h"
#include "items/model/my_abilities.h"
#include "items/model/skin.h"
#include "items/model/skins.h"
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

  /// A yellow belt who has won these from the server first.
  void OpenDojoWith(const std::vector<std::pair<std::string, int>>& rewards) {
    SignUp("yellow");
    for (const auto& [reward, count] : rewards) {
      server.Post("debug/addreward", Json().Set("id", account.id).Set("reward", reward).Set("count", count));
    }
    Launch();
    UntilMainMenu();
    game->Tap("ChooseCust/action");
    game->Seconds(1.5f);
  }

  /// What the stats panel writes.
  std::string Stats() const { return TextsUnder(game->Get("CustStats")); }

  static std::string TextsUnder(const host::Node& node) {
    std::string texts;
    if (const auto* label = node.Get<host::Label>(); label && node.IsActiveInHierarchy()) texts += label->Text() + "|";
    for (const Ref<host::Node>& child : node.Children()) texts += TextsUnder(*child);
    return texts;
  }

  /// Whether the fighter on the page shows pictures of that equip name, as each worn piece and the character do.
  bool PreviewShows(const std::string& equipName) const {
    const std::string name = MDomainCache::player->getCharacter()->getName();
    const host::SkeletonPlayer* player = game->Get("GUI_PLAYER/GUIPlayer/" + name).Get<host::SkeletonPlayer>();
    if (!player) return false;
    const host::Skeleton& skeleton = player->GetSkeleton();
    const std::string folder = "fighter/" + equipName + "/";
    return std::ranges::any_of(skeleton.DrawOrder(), [&](int slot) {
      const host::Attachment* attachment = skeleton.AttachmentOf(slot);
      return attachment && attachment->image.starts_with(folder);
    });
  }

  /// The preview shows the player's character and everything it wears.
  void ExpectPreviewOfThePlayer() const {
    const Ref<Character> character = MDomainCache::player->getCharacter();
    for (const std::string& equipName :
         {character->getEquipName(), character->getKimono()->getEquipName(), character->getGloves()->getEquipName(),
          character->getFeet()->getEquipName()}) {
      EXPECT_TRUE(PreviewShows(equipName)) << equipName;
    }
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
      const std::string id = character["id"].AsString();
      const Ref<Character> held = MDomainCache::myCharacters->find(id);
      ASSERT_TRUE(held) << id;
      EXPECT_EQ(Sorted(held->getActiveSkins()), Sorted(Strings(character["activeSkins"]))) << id;
      EXPECT_EQ(held->getLevel(), character["lvl"].AsInt()) << id;
      EXPECT_EQ(held->getCurrentCards(), character["currentCards"].AsInt()) << id;
      if (id == player->getIdCharacter()) {
        EXPECT_EQ(Sorted(player->getCharacter()->getActiveSkins()), Sorted(Strings(character["activeSkins"])));
      }
    }
    const Json skins = Fetch("skin");
    for (const Json& skin : skins["collection"].Elements()) {
      const std::string id = skin["id"].AsString();
      const Ref<Skin> held = MDomainCache::mySkins->find(id);
      ASSERT_TRUE(held) << id;
      EXPECT_EQ(held->getLevel(), skin["lvl"].AsInt()) << id;
      EXPECT_EQ(held->getCurrentCards(), skin["currentCards"].AsInt()) << id;
      EXPECT_EQ(held->getBindedTo(), skin["bindedTo"].AsString()) << id;
    }
    ExpectPageShowsThePlayer();
    ExpectPreviewOfThePlayer();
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

/// Two more characters and the ember set of the white belt, whose gi has cards to spare, and particles for upgrades.
const std::vector<std::pair<std::string, int>> kWardrobe = {{"ch_33", 1},    {"ch_31", 1},   {"ch_32", 4},
                                                            {"sk_31", 1},    {"sk_32", 1},   {"sk_33", 3},
                                                            {"spark", 2000}, {"drop", 2000}, {"leaf", 2000}};

TEST_F(DojoEquip, ChangesTheCharacterAndEachPieceAndThePageShowsEveryChange) {
  OpenDojoWith(kWardrobe);
  ExpectLoadoutAsServerHasIt();

  // Another character, from the swap box of the character card.
  const std::string first = MDomainCache::player->getIdCharacter();
  Use("ActiveSkins/Character");
  const Ref<PContentBox<Character>>& characters = Page().PCBChooser->SwapableCharacters();
  ASSERT_TRUE(characters->IsActive());
  Shot("loadout_characters");
  const Ref<IMCollectable> other =
      FirstIn<Character>(characters, [&](const Ref<Character>& character) { return character->getId() != first; });
  ASSERT_TRUE(other);
  const std::string otherId = other.As<PCharacter>()->GetSharedData()->getId();
  TapCard<PCharacter>(other);
  game->Seconds(1);
  EXPECT_EQ(MDomainCache::player->getIdCharacter(), otherId);
  EXPECT_FALSE(characters->IsActive());
  EXPECT_EQ(RequestsTo("character/equip"), 1);
  ExpectLoadoutAsServerHasIt();

  // Each piece of the ember set in turn, from the swap box of its card.
  for (const auto& [card, type] : std::vector<std::pair<std::string, std::string>>{
           {"ActiveSkins/Kimono", "kimono"}, {"ActiveSkins/Gloves", "gloves"}, {"ActiveSkins/Feet", "feet"}}) {
    const std::string stats = Stats();
    Use(card);
    const Ref<PContentBox<Skin>> box = Page().ActiveSkins->BoxOf(type);
    ASSERT_TRUE(box->IsActive()) << type;
    Shot("loadout_" + type);
    const Ref<Character> wearer = MDomainCache::player->getCharacter();
    const Ref<IMCollectable> piece =
        FirstIn<Skin>(box, [&](const Ref<Skin>& skin) { return !wearer->hasEquipedSkin(skin->getId()); });
    ASSERT_TRUE(piece) << type;
    const Ref<Skin> skin = piece.As<PSkin>()->GetSharedData().To<Skin>();
    TapCard<PSkin>(piece);
    game->Seconds(1);
    EXPECT_FALSE(box->IsActive()) << type;
    EXPECT_TRUE(MDomainCache::player->getCharacter()->hasEquipedSkin(skin->getId())) << skin->getId();
    EXPECT_EQ(skin->getBindedTo(), otherId);
    EXPECT_TRUE(PreviewShows(skin->getEquipName())) << skin->getEquipName();
    EXPECT_NE(Stats(), stats) << "an ember piece adds fire: " << type;
    ExpectLoadoutAsServerHasIt();
  }
  EXPECT_EQ(RequestsTo("skin/equip"), 3);

  // Back to the first character, who still wears his own pieces; the ember set stays bound to the other.
  Use("ActiveSkins/Character");
  TapCard<PCharacter>(
      FirstIn<Character>(characters, [&](const Ref<Character>& character) { return character->getId() == first; }));
  game->Seconds(1);
  EXPECT_EQ(MDomainCache::player->getIdCharacter(), first);
  EXPECT_FALSE(PreviewShows(MDomainCache::mySkins->find("sk_33")->getEquipName()));
  ExpectLoadoutAsServerHasIt();
}

TEST_F(DojoEquip, SwitchesEachPresetAndBack) {
  OpenDojoWith(kWardrobe);
  // The second and third characters came with the presets of their numbers, and each preset has moves of its own.
  ASSERT_TRUE(game->Find("Presets/Preset2/button"));
  const std::string first = MDomainCache::player->getIdCharacter();
  // Preset 0 keeps the first four moves; preset 1 gets another by swap, to see the strip follow the switches.
  for (const char* preset : {"Preset1", "Preset2", "Preset0"}) {
    game->Tap(std::string("Presets/") + preset + "/button");
    game->Seconds(1.5f);
    Shot(std::string("loadout_") + preset);
    const std::string id(1, preset[6]);
    EXPECT_EQ(MDomainCache::player->getActivePreset(), id);
    const Ref<Preset> active = MDomainCache::myPresets->getByPresetId(id);
    EXPECT_EQ(MDomainCache::player->getIdCharacter(), active->getCharacter()) << preset;
    EXPECT_EQ(MDomainCache::player->getActiveAbilities(), active->getAbilities()) << preset;
    EXPECT_EQ(Page().PresetsNew->Button(std::stoi(id))->Root()->GetNode().Scale().x, 1) << preset;
    ExpectLoadoutAsServerHasIt();
    if (id == "1") {
      // A swap in this preset stays with it.
      Use("ActiveAbilities/abFour");
      const Ref<IMCollectable> spare = FirstIn<Ability>(
          Strip().SwapBox(), [&](const Ref<Ability>& copy) { return !MDomainCache::player->hasActiveAbility(copy); });
      ASSERT_TRUE(spare);
      TapCard<PAbility>(spare);
      game->Seconds(kEquipSeconds);
      EXPECT_EQ(active->getAbilities(), MDomainCache::player->getActiveAbilities());
      ExpectLoadoutAsServerHasIt();
    }
  }
  EXPECT_EQ(MDomainCache::player->getIdCharacter(), first);
  EXPECT_NE(MDomainCache::myPresets->getByPresetId("0")->getAbilities(),
            MDomainCache::myPresets->getByPresetId("1")->getAbilities());
  EXPECT_EQ(RequestsTo("preset/use"), 3);
}

TEST_F(DojoEquip, UpgradesTheCharacterAndAPieceFromTheirOptions) {
  OpenDojoWith(kWardrobe);
  // The ember gi on, as its upgrade is offered on the worn card.
  Use("ActiveSkins/Kimono");
  TapCard<PSkin>(FirstIn<Skin>(Page().ActiveSkins->BoxOf("kimono"),
                               [](const Ref<Skin>& skin) { return skin->getId() == "sk_33"; }));
  game->Seconds(1);
  ExpectLoadoutAsServerHasIt();

  for (const char* card : {"ActiveSkins/Character", "ActiveSkins/Kimono"}) {
    const Ref<ItemCard> item = std::string(card) == "ActiveSkins/Character"
                                   ? Ref<ItemCard>(MDomainCache::player->getCharacter())
                                   : Ref<ItemCard>(MDomainCache::mySkins->find("sk_33"));
    const int level = item->getLevel();
    const std::string stats = Stats();
    game->Tap(card);
    game->Seconds(0.5f);
    EXPECT_EQ(Page().PCBOptions->Info()->Text()->GetText(), "UPGRADE") << card;
    game->Tap("options/INFO/button");
    game->Seconds(0.5f);
    Shot(std::string("loadout_upgrade_") + (item->isCharacter() ? "character" : "kimono"));
    game->Tap("PItemInfo/Upgrade/middleRoot/button");
    game->Seconds(1.5f);
    EXPECT_EQ(item->getLevel(), level + 1) << card;
    EXPECT_NE(Stats(), stats) << card;
    ExpectLoadoutAsServerHasIt();
    // Beside the panel.
    game->Tap(host::screen::Size() * Vec2(0.5f, 0.1f));
    game->Seconds(0.5f);
    EXPECT_FALSE(game->Find("PItemInfo/bg")) << card;
  }
  EXPECT_EQ(RequestsTo("character/enchant"), 1);
  EXPECT_EQ(RequestsTo("skin/enchant"), 1);
}

TEST_F(DojoEquip, ARefusedPieceOrCharacterPutsThePageBack) {
  OpenDojoWith(kWardrobe);
  const std::string character = MDomainCache::player->getIdCharacter();
  const std::vector<std::string> worn = MDomainCache::player->getCharacter()->getActiveSkins();
  AnswerWith("/equip", Answered(R"({"message": "Not now", "parram": false})"));
  // The piece or the character changes at the tap; the refusal then brings the server's records back.
  const auto untilReloaded = [&](const Ref<Player>& before) {
    game->UntilTrue("the reload", [&] { return MDomainCache::player != before && game->Network().IsIdle(); });
    game->Seconds(1.5f);
  };

  Use("ActiveSkins/Gloves");
  Ref<Player> before = MDomainCache::player;
  TapCard<PSkin>(FirstIn<Skin>(Page().ActiveSkins->BoxOf("gloves"),
                               [](const Ref<Skin>& skin) { return skin->getId() == "sk_31"; }));
  EXPECT_TRUE(before->getCharacter()->hasEquipedSkin("sk_31")) << "shown at once";
  untilReloaded(before);
  Shot("loadout_refused_gloves");
  EXPECT_EQ(MDomainCache::player->getCharacter()->getActiveSkins(), worn);
  ExpectLoadoutAsServerHasIt();

  Use("ActiveSkins/Character");
  before = MDomainCache::player;
  TapCard<PCharacter>(FirstIn<Character>(Page().PCBChooser->SwapableCharacters(),
                                         [&](const Ref<Character>& other) { return other->getId() != character; }));
  EXPECT_NE(before->getIdCharacter(), character) << "shown at once";
  untilReloaded(before);
  EXPECT_EQ(MDomainCache::player->getIdCharacter(), character);
  ExpectLoadoutAsServerHasIt();
  // The page takes taps again.
  Use("ActiveSkins/Kimono");
  EXPECT_TRUE(Page().ActiveSkins->BoxOf("kimono")->IsActive());
}

/// A box opened again after a scroll: one scrolled to its end opens at the top with cards in view from its first
/// frame, one scrolled a little keeps its place.
class DojoBoxes : public DojoEquip {
 protected:
  /// Drags the list up by that share of its window, near the page's left edge where it has no cards, and holds still
  /// before the release so that it does not glide on.
  void Drag(const MScrollView& list, float share) {
    const host::Camera& camera = *host::Camera::Main();
    const float x =
        camera.WorldToScreen(camera.GetNode().WorldPosition() - Vec3(0.4f * host::screen::kDesignSize.x, 0, 0)).x;
    const float height = host::ScreenRect(list.MScrollRect().GetNode()).Size().y;
    const Vec2 from{x, game->CenterOf(list.MScrollRect().GetNode()).y + height * share / 2};
    game->Press(from);
    game->Frames();
    for (int i = 1; i <= 12; ++i) {
      game->Move(from - Vec2(0, height * share * float(i) / 12));
      game->Frames();
    }
    game->Frames(20);
    game->Release();
    game->Seconds(0.5f);
  }

  void DragToTheEnd(const MScrollView& list) {
    for (float reached = -1; list.Content()->GetPosition().y > reached;) {
      reached = list.Content()->GetPosition().y;
      Drag(list, 0.6f);
      ASSERT_LT(reached, 50000) << "the list never ends";
    }
  }

  /// How much of the list's window the content covers, from 0 to 1.
  static float Covered(const MScrollView& list) {
    const host::ScrollRect& rect = list.MScrollRect();
    const Rect window = host::ScreenRect(rect.GetNode());
    const Rect content = host::ScreenRect(rect.Content());
    const float top = std::min(window.max.y, content.max.y);
    const float bottom = std::max(window.min.y, content.min.y);
    return std::max(top - bottom, 0.f) / window.Size().y;
  }

  void Close() {
    game->Tap("ContentBox/closeBG/close");
    game->Seconds(1);
  }
};

/// The taps that open a box, and the box's list.
struct Opener {
  std::string name;
  std::vector<std::string> taps;
  std::function<const MScrollView&()> list;
};

TEST_F(DojoBoxes, EachBoxOpenedAgainAfterAScrollShowsCardsFromItsFirstFrame) {
  // Copies, pieces and characters enough for more tiles than a box shows at first.
  OpenDojoWith({{"ab_13", 1},
                {"ab_23", 1},
                {"ab_21", 1},
                {"ab_22", 1},
                {"ab_31", 1},
                {"ab_42", 1},
                {"ab_41", 1},
                {"sk_33", 1},
                {"sk_43", 1},
                {"sk_53", 1},
                {"sk_63", 1},
                {"sk_73", 1},
                {"ch_31", 1},
                {"ch_32", 1},
                {"ch_33", 1},
                {"ch_12", 1},
                {"ch_13", 1}});
  const auto use = [](const std::string& card) { return std::vector<std::string>{card, "options/USE/button"}; };
  const auto listOf = [](const auto& box) { return std::cref(*box->ScrollView()); };
  const PCBChooser& tabs = *Page().PCBChooser;
  const std::vector<Opener> openers = {
      {"moves_swap", use("ActiveAbilities/abOne"), [&] { return listOf(Page().ActiveAbilities->SwapBox()); }},
      {"kimono_swap", use("ActiveSkins/Kimono"), [&] { return listOf(Page().ActiveSkins->BoxOf("kimono")); }},
      {"characters_swap", use("ActiveSkins/Character"), [&] { return listOf(tabs.SwapableCharacters()); }},
      {"moves", {"ContentBoxes/abilityCB"}, [&] { return listOf(tabs.PCBAbility()); }},
      {"skins", {"ContentBoxes/equipmentCB"}, [&] { return listOf(tabs.PCBSkin()); }},
      {"characters", {"ContentBoxes/characterCB"}, [&] { return listOf(tabs.PCBCharacter()); }},
  };
  for (const Opener& opener : openers) {
    const auto open = [&] {
      for (const std::string& tap : opener.taps) {
        game->Tap(tap);
        if (&tap != &opener.taps.back()) game->Seconds(0.5f);
      }
    };
    open();
    const MScrollView& list = opener.list();
    // Less than the step that shows a fourth tile: the box comes back where it was.
    Drag(list, 0.15f);
    const float place = list.Content()->GetPosition().y;
    ASSERT_GT(place, 0) << opener.name;
    Close();
    open();
    game->Seconds(0.5f);
    EXPECT_EQ(list.Content()->GetPosition().y, place) << opener.name;

    DragToTheEnd(list);
    EXPECT_GT(list.Content()->GetPosition().y, 800) << opener.name;
    Close();
    open();
    float least = 1;
    for (int frame = 0; frame < 20; ++frame) {
      if (frame == 2) Shot("dojo_reopened_" + opener.name);
      least = std::min(least, Covered(list));
      game->Frames();
    }
    EXPECT_GT(least, 0.99f) << opener.name << " shows its window empty at " << list.Content()->GetPosition().y;

    // A reload rebuilds the box's tiles, and must not make it forget how far it was scrolled.
    DragToTheEnd(list);
    Close();
    SStaticObjects::Instance().Reconnect->ReloadApp();
    UntilReloaded();
    open();
    least = 1;
    for (int frame = 0; frame < 20; ++frame) {
      least = std::min(least, Covered(opener.list()));
      game->Frames();
    }
    EXPECT_GT(least, 0.99f) << opener.name << " shows its window empty after a reload";
    Close();
  }
}

}  // namespace
