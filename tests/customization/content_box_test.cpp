/*
 * Builds scrolling content boxes from the real catalogues and from small hand-made sets, then
 * opens, scrolls, taps and updates them as a panel or a player would. Adding sections fills one of
 * the box's holder lists, depending on the item type and the method used, and the tests reach
 * tiles through that list. Open pushes the box and waits for its clip; dragging then uncovers
 * tiles that start hidden, which Shown turns into a string with one mark a tile. Updates are
 * checked on the labels as well as in the model sets. Items from MDomainCache are shared, so
 * locking or binding one is seen by every box that holds it.
 */
#include <cstdlib>

#include "customization/model/set_sections.h"
#include "customization/model/simple_sections.h"
#include "customization/views/content_box/card_extras.h"
#include "customization/views/content_box/content_box.h"
#include "customization/views/content_box/set_sections.h"
#include "customization/views/content_box/simple_section.h"
#include "domain/domain_access.h"
#include "framework/entities/scroll_view.h"
#include "host/render/renderer.h"
#include "host/ui/graphic.h"
#include "host/ui/hit_test.h"
#include "items/model/ability.h"
#include "items/model/character.h"
#include "items/model/skin.h"
#include "shop/model/elixir.h"
#include "support/catalogue_view_test.h"
#include "support/node_contents.h"
#include "support/records/cards.h"

namespace {

/// The panels' threshold, and the skins catalogue's.
constexpr float kThreshold = 240;
constexpr float kSkinsThreshold = 270;

// The count text is taken as given and not worked out from the items, so the default 1/3 stays on
// a set of two. Callers name T themselves, because it cannot be deduced from a braced list.
template <class T>
Ref<Set<T>> SetOf(std::vector<Ref<T>> items, std::string countOf = "1/3", std::string id = "Plain") {
  return New<Set<T>>(std::move(countOf), "white", std::move(items), std::move(id));
}

/// A section for each set.
template <class T>
Ref<SetSections<T>> SectionsOf(std::vector<Ref<Set<T>>> sets) {
  const auto sections = New<SetSections<T>>();
  for (int i = 0; i < int(sets.size()); ++i) {
    // With one set to a section, the set at index i is reached as holder i and GetSet(0), which is
    // how the tests below address it.
    sections->add(New<SetSection<T>>("white belt", typename SetSection<T>::List{sets[i]}));
  }
  return sections;
}

/// Boxes as the panels of the dojo make them, on a page of their own, over the rest at order 2.
class ContentBox : public CatalogueViewTest {
 protected:
  // The hider is enabled before any sections are added, so it is in place when the tiles arrive.
  // The name becomes the first part of the paths that tests look up, such as box/ContentBox.
  template <class T>
  Ref<PContentBox<T>> MakeBox(float threshold = kThreshold, const std::string& name = "box") {
    const Ref<MCanvas> root = MFactory::NULL_WORLD(page)->AddRaycaster().SetName(name);
    PContentBox<T>& box = New<PContentBox<T>>(root)->Render().SetLayer(2);
    return Ref(box.EnableHider(threshold));
  }

  /// The first node of that name under a node, depth first.
  static host::Node* Descendant(host::Node& node, std::string_view name) {
    // A child is tested before its own subtree, and that subtree is finished before the next
    // sibling, so among repeated names the first branch wins. The starting node itself is not
    // tested, and null comes back when nothing matches.
    for (const Ref<host::Node>& child : node.Children()) {
      if (child->Name() == name) return &*child;
      if (host::Node* found = Descendant(*child, name)) return found;
    }
    return nullptr;
  }

  /// The text of a tile's label.
  template <class Tile>
  static std::string TextOf(const Ref<Tile>& tile, std::string_view name) {
    // The name must exist below the tile's frame. Labels on inactive nodes are read too, so a
    // matching text does not prove that a player can see it.
    return Descendant(tile->Frame()->GetNode(), name)->template Require<host::Label>().Text();
  }

  template <class T>
  void Open(const Ref<PContentBox<T>>& box) {
    // The wait lets the opening clip run out, so that the box has its full scale before anything
    // in it is measured, tapped or dragged.
    box->Push(nullptr);
    Seconds(0.5f);
  }

  /// One character for each set tile of the box, in the order they were handed to the revealer: # shown, . hidden.
  template <class Holder>
  static std::string Shown(const std::vector<Ref<Holder>>& holders) {
    // Holders follow one another without a separator, so a position in the string counts tiles
    // across all sections: ".###" says that just the first of four is hidden.
    std::string shown;
    for (const auto& holder : holders) {
      for (const auto& tile : holder->SetElements()) shown += tile->IsHidden() ? '.' : '#';
    }
    return shown;
  }

  /// Drags the list up as far as it goes, the way a player would.
  template <class T>
  void ScrollToEnd(const Ref<PContentBox<T>>& box) {
    const Vec2 middle = OnScreen(box->ScrollView());
    // Lies below the position of an unscrolled list, so that the first round runs.
    float before = -1;
    // Each round drags by 300 and the loop ends when a round has not raised the position, which is
    // how the end is recognised. Revealed tiles make the list longer on the way, so the distance
    // is not known beforehand; forty rounds are the limit.
    for (int i = 0; i < 40 && box->GetCurrentPosition() > before; ++i) {
      before = box->GetCurrentPosition();
      pointer.Drag(middle - Vec2(0, 150), middle + Vec2(0, 150), 12);
      Seconds(0.5f);
    }
  }

  /// The name of the node that a tap at a screen point reaches.
  static std::string HitAt(Vec2 point) {
    const host::Node* hit = host::HitTest(point);
    return hit ? hit->Name() : "nothing";
  }

  // Without the environment variable nothing is rendered or written, so an ordinary run leaves no
  // pictures behind.
  void Shot(const std::string& name) {
    if (const char* folder = std::getenv("QUILLMAR_SHOTS")) {
      host::WritePng(host::OffscreenRenderer().Capture(), std::string(folder) + "/" + name + ".png");
    }
  }

  /// Pieces and copies of the real catalogues, which have their pictures.
  static Ref<Skin> Piece(int index) { return MDomainCache::allSkins->get(0)->get(index / 3)->get(index % 3); }
  // Set and row are given apart here, while Piece works them out from one index at three pieces a
  // set: 11 is row 2 of set 3. Both stay within the first section of their catalogue.
  static Ref<Ability> Copy(int set, int row) { return MDomainCache::allAbilities->get(0)->get(set)->get(row); }
};

TEST_F(ContentBox, OpensWithItsClipTakesTapsBesideItAndClosesAgain) {
  const auto box = MakeBox<Skin>(kSkinsThreshold);
  box->AddSections(MDomainCache::allSkins, true, true, true, false).AddDummySectionFix().Hide();
  Frames();
  EXPECT_FALSE(IsShown("box/ContentBox"));
  EXPECT_TRUE(box->Root()->IsActive()) << "the list is hidden, not the root";
  EXPECT_FALSE(box->IsActive());

  Open(box);
  EXPECT_TRUE(IsShown("box/ContentBox"));
  EXPECT_TRUE(box->IsActive());
  // An open box raises the resistance to 15, and closing has to bring it back to 1, which is
  // checked after Pop.
  EXPECT_EQ(MCamera::Main()->GetSwipeResistance(), 15);
  EXPECT_FLOAT_EQ(At("box/ContentBox").Scale().x, 1);
  Shot("content_box_skins");

  // A card answers its own tap; beside the box the invisible closer takes it.
  box->SetHolders().front()->OverrideScriptedEvent(Note("card"));
  const host::Node& card = Descendant(At("box/ContentBox"), "setItems")->Child(1).Child(0);
  // Checking the hit first tells a card that something covers from a card that ignores its tap.
  EXPECT_EQ(HitAt(Pointer::CenterOf(card)), card.Name());
  Tap(card);
  EXPECT_EQ(happened, std::vector<std::string>{"card"});
  // Measured while the box is open, because the same point, 30 below the list's lower edge, is
  // tried again after closing.
  const Rect list = host::ScreenRect(At("box/ContentBox"));
  EXPECT_EQ(HitAt(Vec2(list.Center().x, list.min.y - 30)), "bgClose");
  // The closer lies at order 0 whatever the box's own order, so the fighter at order 1 stays above it.
  const Ref<MCanvas> fighter = MFactory::NULL_WORLD(nullptr)->OverrideSorting(1).AddRaycaster();
  const Ref<MButton> mesh = MFactory::CreateMButton(fighter, nullptr, "mesh", Note("fighter"), 0, 0, 1);
  mesh->SetSize(200, 200);
  // Moves the fighter well below the box's root, clear of the list, so that the mesh competes for
  // the tap with the closer alone.
  fighter->SetPosition(box->Root()->GetNode().WorldPosition().x, box->Root()->GetNode().WorldPosition().y - 700);
  Frames();
  EXPECT_EQ(HitAt(OnScreen(mesh)), "mesh");
  // The mesh is 200 wide and reaches 100 from its centre, so this point lies past its edge and
  // falls through to the closer.
  EXPECT_EQ(HitAt(OnScreen(mesh) + Vec2(200, 0)), "bgClose");
  fighter->Destroy();

  box->Pop();
  Seconds(0.5f);
  EXPECT_FALSE(IsShown("box/ContentBox"));
  EXPECT_FALSE(box->IsActive());
  EXPECT_EQ(MCamera::Main()->GetSwipeResistance(), 1);
  EXPECT_NE(HitAt(Vec2(list.Center().x, list.min.y - 30)), "bgClose") << "a closed box lets taps through";

  // Show makes the list visible without Push. ForceHide must then end both the display and the
  // active state within the call, so no time passes before the checks.
  box->Show();
  EXPECT_TRUE(IsShown("box/ContentBox"));
  box->ForceHide();
  EXPECT_FALSE(IsShown("box/ContentBox")) << "at once, without the clip";
  EXPECT_FALSE(box->IsActive());
}

TEST_F(ContentBox, ScrollingRevealsEveryTileUpToTheEndOfEachCatalogue) {
  const auto skins = MakeBox<Skin>(kSkinsThreshold);
  skins->AddSections(MDomainCache::allSkins, true, true, true, false).AddDummySectionFix();
  const auto moves = MakeBox<Ability>();
  moves->AddSections(MDomainCache::allAbilities, true, true, true, false).AddDummySectionFix();
  // Out of the way while the skins are scrolled, so that the drags reach one list.
  moves->Hide();
  Frames();
  // Longer than four, so that the pattern says something: three tiles shown, then nothing but
  // hidden ones from position 3 on.
  ASSERT_GT(Shown(skins->SetHolders()).size(), 4u);
  EXPECT_TRUE(Shown(skins->SetHolders()).starts_with("###."));
  EXPECT_EQ(Shown(skins->SetHolders()).find('#', 3), std::string::npos);

  Open(skins);
  ScrollToEnd(skins);
  EXPECT_EQ(Shown(skins->SetHolders()).find('.'), std::string::npos) << Shown(skins->SetHolders());
  Shot("content_box_skins_end");
  skins->Pop();
  skins->Hide();

  moves->Show();
  Open(moves);
  ScrollToEnd(moves);
  // AddSections files moves under BarHolders and skins under SetHolders, so this check reads a
  // different list from the one above.
  EXPECT_EQ(Shown(moves->BarHolders()).find('.'), std::string::npos) << Shown(moves->BarHolders());
}

TEST_F(ContentBox, ThreeTilesAndTheSpacerOverflowTheViewByMoreThanTheSkinsThreshold) {
  const Ref<Skin> piece = Piece(0);
  // Three tiles show at first, so until the fourth is revealed the list is three tiles and the
  // spacer long. That much must allow a scroll of more than 270, or the fourth could never be
  // reached.
  const auto box = MakeBox<Skin>(kSkinsThreshold);
  box->AddSections(
         SectionsOf<Skin>({SetOf<Skin>({piece}), SetOf<Skin>({piece}), SetOf<Skin>({piece}), SetOf<Skin>({piece})}),
         false, false, false, false)
      .AddDummySectionFix();
  Open(box);
  const float view = box->ScrollView()->GetRectTransform().Size().y;
  // A taller view would leave less of the list to scroll, and the position might then stay short
  // of the threshold.
  EXPECT_LE(view, 975);
  ScrollToEnd(box);
  EXPECT_GT(box->GetCurrentPosition(), kSkinsThreshold);
  EXPECT_EQ(Shown(box->SetHolders()), "####");
}

TEST_F(ContentBox, ASignAtTheFootTellsThatTheListGoesOnUntilItsEnd) {
  const Ref<Skin> piece = Piece(0);
  for (const int tiles : {2, 4}) {
    // Each round has a name of its own, box2 and box4. The box is closed and hidden at the end of
    // the round so that it does not take the next one's drags.
    const auto box = MakeBox<Skin>(kSkinsThreshold, "box" + std::to_string(tiles));
    // The vector repeats one and the same set, so the tiles share a model; only their number
    // matters here.
    box->AddSections(SectionsOf<Skin>(std::vector(tiles, SetOf<Skin>({piece}))), false, false, false, false)
        .AddDummySectionFix();
    Open(box);
    const host::Node& sign = *Descendant(box->Root()->GetNode(), "moreBelow");
    EXPECT_EQ(sign.IsActiveInHierarchy(), tiles > 2) << "two whole tiles are the whole list: " << tiles;
    ScrollToEnd(box);
    EXPECT_FALSE(sign.IsActiveInHierarchy()) << tiles;
    box->Pop();
    box->Hide();
  }
}

TEST_F(ContentBox, ClearingForgetsTheDestroyedTilesAndRevealsTheNewOnes) {
  const auto box = MakeBox<Skin>(kSkinsThreshold);
  box->AddSections(MDomainCache::allSkins, true, true, true, false).AddDummySectionFix();
  Open(box);
  ScrollToEnd(box);
  // ScrollTo moves by an amount, not to a place, so minus the current position brings the list
  // back to its start before it is filled again.
  box->ScrollTo(-box->GetCurrentPosition());

  // The spacer went with the old sections and has to be added again after the new ones, since it
  // must be the last child.
  box->ClearSections().AddSections(MDomainCache::allSkins, true, true, true, false).AddDummySectionFix();
  // The destroyed nodes have to be out of the list before its children are counted below.
  Frames(2);
  const std::string shown = Shown(box->SetHolders());
  // Three tiles, as in a fresh box: progress remembered from the earlier scrolling would show more
  // of them.
  EXPECT_TRUE(shown.starts_with("###")) << shown;
  EXPECT_EQ(shown.find('#', 3), std::string::npos) << shown;
  const host::Node& list = *Descendant(At("box/ContentBox"), "dummySection")->Parent();
  EXPECT_EQ(list.ChildCount(), int(box->SetHolders().size()) + 1) << "one spacer, after the new sections";
  EXPECT_EQ(list.Child(list.ChildCount() - 1).Name(), "dummySection");

  ScrollToEnd(box);
  EXPECT_EQ(Shown(box->SetHolders()).find('.'), std::string::npos) << Shown(box->SetHolders());
}

TEST_F(ContentBox, PassingOverTheEquippedCopiesCostsNoScrolling) {
  // Nine owned copies, of which the fifth to the eighth are equipped: the ninth must still be reachable.
  std::vector<Ref<Set<Ability>>> sets;
  for (int set = 0; set < 3; ++set) {
    // The copy at index i is row i % 3 of set i / 3, so the indexes 4 to 7 used below are the
    // fifth to the eighth.
    for (int row = 0; row < 3; ++row) sets.push_back(SetOf<Ability>({Copy(set, row)}, "0"));
  }
  // Whatever was equipped before is dropped first, so that exactly the four chosen copies are
  // passed over.
  MDomainCache::player->getActiveAbilities().clear();
  for (int i = 4; i < 8; ++i) MDomainCache::player->getActiveAbilities().push_back(sets[i]->getFirst()->getId());
  const auto box = MakeBox<Ability>();
  box->AddSectionsSwap(SectionsOf(sets), true, false, false, false).AddDummySectionFix();
  box->SetSwapableItem(sets[5]->getFirst());
  Open(box);
  EXPECT_EQ(Shown(box->SwapHolders()), "###......");
  ScrollToEnd(box);
  // Positions 4 to 7 stay hidden after the whole scroll. If each of them used up scrolling
  // distance, the list, shorter by four rows, would end before the ninth copy was due.
  EXPECT_EQ(Shown(box->SwapHolders()), "####....#") << "every copy but the equipped ones";

  box->Pop();
  Seconds(0.5f);
  EXPECT_EQ(Shown(box->SwapHolders()), "####....#") << "closing a swap box keeps what it showed";
  // Back to the top while the box is closed, so that the next opening is judged from an unscrolled
  // list.
  box->ScrollTo(-box->GetCurrentPosition());
  Open(box);
  EXPECT_EQ(Shown(box->SwapHolders()), "###......") << "and opening it starts again";
}

TEST_F(ContentBox, BadPositionsThrowBeforeAnythingChanges) {
  const auto box = MakeBox<Skin>(kSkinsThreshold);
  box->AddSections(MDomainCache::allSkins, true, true, true, false);
  const Ref<Skin> piece = Piece(0);
  const int sections = int(box->SetHolders().size());
  const int sets = box->SetHolders().front()->Size();
  // Each case has one bad index, either one past the end or -1, while the other two are valid, so
  // a missing exception points at the check for that index.
  const struct {
    int belt, pool, row;
  } cases[] = {{sections, 0, 0}, {-1, 0, 0}, {0, sets, 0}, {0, -1, 0}, {0, 0, 3}, {0, 0, -1}};
  for (const auto& [belt, pool, row] : cases) {
    EXPECT_THROW(box->UpdateItemInSet(belt, pool, row, piece), std::out_of_range) << belt << " " << pool << " " << row;
    // UpdateSet takes no row, so it is tried with just those cases whose bad index is the belt or
    // the pool.
    if (row == 0) {
      EXPECT_THROW(box->UpdateSet(belt, pool, SetOf<Skin>({piece})), std::out_of_range) << belt << pool;
    }
  }
  // This box was filled through AddSections with sets alone. Its swap, simple and custom lists are
  // empty, so even position 0 is out of range in them.
  EXPECT_THROW(box->UpdateItemInSetSwapable(0, 0, 0, piece), std::out_of_range);
  EXPECT_THROW(box->UpdateItem(0, 0, piece), std::out_of_range);
  EXPECT_THROW(box->UpdateItemInSetCustom(0, 0, 0, piece), std::out_of_range);

  // A short set is neither locked nor unlocked whole, and stays as it was.
  const auto shortBox = MakeBox<Skin>(kThreshold, "short");
  const Ref<Skin> other = Piece(1);
  shortBox->AddSections(SectionsOf<Skin>({SetOf<Skin>({piece, other}, "2/3"), SetOf<Skin>({piece}, "1/3")}), false,
                        true, false, false);
  const auto& shortTile = shortBox->SetHolders().front()->GetSet(0);
  // The set has two pieces where LockAll needs three. It must find that out before it locks the
  // first, or the set would be left half locked.
  EXPECT_THROW(shortTile->LockAll(), std::out_of_range);
  EXPECT_FALSE(piece->isLocked() || other->isLocked());
  EXPECT_EQ(TextOf(shortTile, "countOff"), "2/3");
}

TEST_F(ContentBox, SetActiveSkinsLocksTheWornDefaultSetAndLeavesAShortCatalogueAlone) {
  const auto box = MakeBox<Skin>(kSkinsThreshold);
  box->AddSections(MDomainCache::allSkins, false, true, false, false);
  const Ref<Character> character = MDomainCache::player->getCharacter();
  // Without one of the two default kimonos worn, the choice of set below would mean nothing.
  ASSERT_TRUE(character->isWhiteDefault() || character->isTornDefault());
  const auto& first = box->SetHolders().front();
  // The white default is set 0 of the first section and the torn one is set 1.
  const int worn = character->isWhiteDefault() ? 0 : 1;
  box->SetActiveSkins(character);
  for (const int set : {0, 1}) {
    const auto& tile = first->GetSet(set);
    // The worn set ends up locked and counts 0/3, its neighbour unlocked with 3/3, whatever the
    // state of their pieces was before.
    EXPECT_EQ(TextOf(tile, "countOff"), set == worn ? "0/3" : "3/3") << set << character->isWhiteDefault();
    // Writing the count must not switch its label on.
    EXPECT_FALSE(IsShown("box/ContentBox") && Descendant(tile->Frame()->GetNode(), "countOff")->IsActiveInHierarchy());
    for (const Ref<Skin>& piece : *tile->GetSharedData()) EXPECT_EQ(piece->isLocked(), set == worn) << set;
  }

  const auto shortBox = MakeBox<Skin>(kSkinsThreshold, "short");
  const Ref<Skin> piece = Piece(3);
  // Piece 3 is row 0 of set 1, which the call above has just locked or unlocked, so its state is
  // noted and not assumed.
  const bool lockedBefore = piece->isLocked();
  shortBox->AddSections(SectionsOf<Skin>({SetOf<Skin>({piece}, "1/3")}), false, true, false, false);
  // One section with one piece has neither a second set nor three pieces to a set; the call has to
  // leave it untouched and not throw.
  EXPECT_NO_THROW(shortBox->SetActiveSkins(character));
  EXPECT_EQ(piece->isLocked(), lockedBefore);
  EXPECT_EQ(TextOf(shortBox->SetHolders().front()->GetSet(0), "countOff"), "1/3");
}

TEST_F(ContentBox, EachKindOfTileWritesItsOwnTexts) {
  const auto characters = MakeBox<Character>(kThreshold, "characters");
  const auto& character = MDomainCache::player->getCharacter();
  const auto elixir = MDomainCache::allElixirs->get(0)->get(0)->getFirst();
  const auto box = MakeBox<Elixir>(kThreshold, "elixirs");
  box->AddSectionsCustom(SectionsOf<Elixir>({SetOf<Elixir>({elixir}, "x3"), SetOf<Elixir>({elixir}, "")}), false, false,
                         false, false);
  characters->AddSectionsCustom(SectionsOf<Character>({SetOf<Character>({character}, "1/1", "Me")}), false, false,
                                false, false);
  const auto skins = MakeBox<Skin>(kThreshold, "skins");
  skins->AddSections(SectionsOf<Skin>({SetOf<Skin>({Piece(0), Piece(1), Piece(2)}, "2/3", "First")}), false, false,
                     false, false);
  // One box can hold ordinary and swap sections side by side. Each kind has its own holder list,
  // so both of these are found at index 0.
  skins->AddSectionsSwap(SectionsOf<Skin>({SetOf<Skin>({Piece(3)}, "1/3", "Swap")}), false, false, false, false);
  Frames();

  // Tells a label that is switched off, by itself or through a parent, from one that is on. TextOf
  // reads both alike.
  const auto countShown = [this](const auto& tile) {
    const host::Node& count = *Descendant(tile->Frame()->GetNode(), "countOff");
    return count.IsActiveInHierarchy() ? count.Require<host::Label>().Text() : "(off)";
  };
  EXPECT_EQ(countShown(box->CustomHolders()[0]->GetSet(0)), "x3");
  EXPECT_EQ(Descendant(box->CustomHolders()[0]->GetSet(0)->Frame()->GetNode(), "countOff")->Position(),
            Vec3(32, 100, 0));
  EXPECT_EQ(countShown(box->CustomHolders()[1]->GetSet(0)), "");
  EXPECT_EQ(countShown(characters->CustomHolders()[0]->GetSet(0)), "(off)");
  EXPECT_EQ(countShown(skins->SetHolders()[0]->GetSet(0)), "(off)");
  EXPECT_EQ(countShown(skins->SwapHolders()[0]->GetSet(0)), "");
  EXPECT_TRUE(Descendant(characters->Root()->GetNode(), "characterDescription")->IsActiveInHierarchy());
  EXPECT_EQ(TextOf(box->CustomHolders()[0]->GetSet(0), "elixirDaily"),
            fmt::format("daily limit: {}/{}", elixir->getUsedToday(), elixir->getDailyLimit()));
  const auto moves = MakeBox<Ability>(kThreshold, "moves");
  moves->AddSections(MDomainCache::allAbilities, false, false, false, false);
  const auto& moveTile = moves->BarHolders()[0]->GetSet(0);
  EXPECT_EQ(TextOf(moveTile, "cards"), "cards: " + std::to_string(moveTile->GetSharedData()->getCards()));
  // The number of cards is written into the label although its node is switched off.
  EXPECT_FALSE(Descendant(moveTile->Frame()->GetNode(), "cards")->IsActive());
  EXPECT_EQ(countShown(moveTile), "(off)");

  // A new set changes the texts only; the cards keep the items they were built for.
  const auto& tile = skins->SetHolders()[0]->GetSet(0);
  skins->UpdateSet(0, 0, SetOf<Skin>({Piece(6), Piece(7), Piece(8)}, "1/3", "Second"));
  EXPECT_EQ(TextOf(tile, "name"), "Second");
  EXPECT_EQ(TextOf(tile, "countOff"), "1/3");
  EXPECT_EQ(countShown(tile), "(off)");
  // The set now starts with piece 6, but the card still answers with the piece it was built for.
  EXPECT_EQ(tile->GetItem(0)->GetSharedData(), Piece(0));
  // Rows 0 to 2 exist. Asking for row 3 gives null, whereas UpdateItemInSet throws for the same
  // row.
  EXPECT_FALSE(tile->GetItem(3));
  skins->SwapHolders()[0]->Update();
  EXPECT_EQ(countShown(skins->SwapHolders()[0]->GetSet(0)), "");

  // A hidden tile takes no room in its section.
  const host::Node& stack = tile->Root()->GetNode();
  const float height = stack.Require<host::RectTransform>().Size().y;
  // The height is read again after a frame, when the layout has taken the change in. One tile is
  // worth 400, and showing it must restore exactly the old height.
  tile->HideSection();
  Frames();
  EXPECT_FLOAT_EQ(stack.Require<host::RectTransform>().Size().y, height - 400);
  tile->ShowSection();
  Frames();
  EXPECT_FLOAT_EQ(stack.Require<host::RectTransform>().Size().y, height);
}

TEST_F(ContentBox, SwapCardsCompareWithTheEquippedPieceAndWriteThroughTheirSet) {
  const Ref<Skin> worn = Piece(2);
  std::vector<Ref<Set<Skin>>> sets;
  // These indexes are row 2 of sets 0 to 3, and the first of them is the worn piece itself.
  for (const int index : {2, 5, 8, 11}) sets.push_back(SetOf<Skin>({Piece(index)}, "0"));
  const Ref<SetSections<Skin>> model = SectionsOf(sets);
  const auto box = MakeBox<Skin>();
  box->AddSectionsSwap(model, false, false, false, false);
  EXPECT_FALSE(Descendant(box->Root()->GetNode(), "swapableStats")) << "no panel before an equipped piece is named";

  const Ref<Skin> other = Piece(11);
  // Bound to another owner, so that the fourth row, and no other, has to show its equpedOn node.
  other->bindTo("someone else", MDomainCache::player->getCharacter()->getIcon());
  box->SetSwapableItem(worn);
  Open(box);
  EXPECT_EQ(Shown(box->SwapHolders()), ".###") << "the worn piece is passed over";
  for (int i = 0; i < 4; ++i) {
    const auto& row = box->SwapHolders()[i]->GetSet(0)->Elements();
    // The difference is cut towards zero, not rounded: 12.7 against 14.2 is -1.5 and becomes -1.
    const int fire = int(std::trunc(sets[i]->getFirst()->getCurrentStat("fire") - worn->getCurrentStat("fire")));
    EXPECT_EQ(row->ItemStats()->FireDifference(), fire) << i;
    const host::Node& line = *Descendant(row->Root()->GetNode(), "fireStat");
    // Zero and above get a plus sign, so an equal stat reads +0; a negative number brings its own
    // minus.
    EXPECT_EQ(Descendant(const_cast<host::Node&>(line), "statCurrent")->Require<host::Label>().Text(),
              (fire >= 0 ? "+" : "") + std::to_string(fire));
    EXPECT_EQ(Descendant(row->Root()->GetNode(), "equpedOn")->IsActiveInHierarchy(), i == 3) << i;
  }
  EXPECT_EQ(SpriteAt("box/ContentBox"), "Customization_Popup");

  // A card row holds its set's own list.
  const auto& tile = box->SwapHolders()[1]->GetSet(0);
  // The tile writes into the list of the set it was given, so the change shows through sets[1] as
  // well.
  tile->SetItemModel(0, other);
  EXPECT_EQ(sets[1]->getFirst(), other);
  // The set has a single entry, so index 1 is past its end. The call leaves the list as it is,
  // neither growing it nor throwing.
  tile->SetItemModel(1, worn);
  EXPECT_EQ(sets[1]->size(), 1);
  box->UpdateItemInSetSwapable(2, 0, 0, other);
  const auto& changed = box->SwapHolders()[2]->GetSet(0);
  // Replacing an item keeps the set's count text but takes the set id from the new piece, and card
  // and model must both hold that piece afterwards.
  EXPECT_EQ(changed->GetSharedData()->getCountOf(), "0");
  EXPECT_EQ(changed->GetSharedData()->getId(), other->getContentBoxSetId());
  EXPECT_EQ(changed->GetItem(0)->GetSharedData(), other);
  EXPECT_EQ(sets[2]->getFirst(), other);
}

/// A subtree as a drawing reads it: names, switches, places, pictures, colours and texts, depth first.
std::string Drawn(const host::Node& node, int depth = 0) {
  // Inactive nodes are marked and still walked, so two trees give the same text only if their
  // hidden parts agree too. The indent is one space a level, which keeps a child apart from a
  // sibling of the same name.
  std::string out = std::string(depth, ' ') + node.Name() + (node.IsActive() ? "" : " off") + " @" +
                    std::to_string(node.Position().x) + "," + std::to_string(node.Position().y);
  // A dash stands for an image without a sprite, which keeps it apart from a node that has no
  // image at all.
  if (const auto* image = node.Get<host::Image>()) {
    out += " image " + (image->GetSprite() ? image->GetSprite()->Name() : std::string("-"));
  }
  if (const auto* graphic = node.Get<host::Graphic>()) {
    const Color color = graphic->GetColor();
    out += " rgba " + std::to_string(color.r) + "," + std::to_string(color.g) + "," + std::to_string(color.b) + "," +
           std::to_string(color.a);
  }
  if (const auto* label = node.Get<host::Label>()) out += " text '" + label->Text() + "'";
  out += "\n";
  for (const Ref<host::Node>& child : node.Children()) out += Drawn(*child, depth + 1);
  return out;
}

TEST_F(ContentBox, SwapPanelsBuiltAheadShowAsPanelsBuiltAtTheFirstComparison) {
  const Ref<Skin> worn = Piece(2);
  const Ref<Skin> other = Piece(11);
  other->bindTo("someone else", MDomainCache::player->getCharacter()->getIcon());
  // Called once for each box, so that the two have separate sets and sections; the pieces inside
  // are the same objects.
  const auto sections = [&] {
    std::vector<Ref<Set<Skin>>> sets;
    for (const int index : {2, 5, 8, 11}) sets.push_back(SetOf<Skin>({Piece(index)}, "0"));
    return SectionsOf(sets);
  };
  const auto fresh = MakeBox<Skin>(kThreshold, "fresh");
  fresh->AddSectionsSwap(sections(), false, false, false, false);
  const auto ahead = MakeBox<Skin>(kThreshold, "ahead");
  ahead->AddSectionsSwap(sections(), false, false, false, false);

  // BuildStatsAhead builds one panel a call and returns true as long as it had one to build, so
  // counting the true results counts the panels.
  int built = 0;
  while (ahead->BuildStatsAhead()) ++built;
  EXPECT_EQ(built, 4) << "one panel for each card";
  for (const auto& section : ahead->SwapHolders()) {
    const auto& row = section->GetSet(0)->Elements();
    ASSERT_TRUE(row->ItemStats());
    EXPECT_FALSE(row->ItemStats()->Root()->GetNode().IsActiveInHierarchy()) << "nothing shows before a comparison";
  }

  // The first comparison, then one with another equipped piece, open and closed.
  for (const Ref<Skin>& equipped : {worn, Piece(5)}) {
    // Both boxes get the same piece and go through the same steps, so a difference in the drawings
    // can come only from when the panels were built.
    fresh->SetSwapableItem(equipped);
    ahead->SetSwapableItem(equipped);
    Open(fresh);
    Open(ahead);
    for (std::size_t i = 0; i < fresh->SwapHolders().size(); ++i) {
      const auto& shown = fresh->SwapHolders()[i]->GetSet(0)->Elements()->Root()->GetNode();
      // The drawing starts at the row's root, below the box, so the names fresh and ahead do not
      // enter the comparison.
      EXPECT_EQ(Drawn(ahead->SwapHolders()[i]->GetSet(0)->Elements()->Root()->GetNode()), Drawn(shown))
          << equipped->getId() << " " << i;
    }
    fresh->Pop();
    ahead->Pop();
    Seconds(0.5f);
  }
  EXPECT_FALSE(ahead->BuildStatsAhead()) << "every card has its panel";
}

TEST_F(ContentBox, PlainSectionsSkipEmptyListsAndTakeTapsOnTheirCards) {
  std::vector<Ref<Skin>> pieces;
  for (int i = 0; i < 5; ++i) pieces.push_back(Piece(i));
  const auto catalogue = New<SimpleSections<Skin>>();
  // One row of three, so that the next section's cards lie in the window.
  catalogue->add(New<SimpleSection<Skin>>("first", std::vector<Ref<Skin>>(pieces.begin(), pieces.begin() + 3)));
  catalogue->add(New<SimpleSection<Skin>>("empty", std::vector<Ref<Skin>>{}));
  catalogue->add(New<SimpleSection<Skin>>("third", std::vector<Ref<Skin>>{Piece(6)}));
  const auto box = MakeBox<Skin>();
  box->AddSections(catalogue, false, false, false, false);
  // The empty list gets no holder. Positions given to the box count holders, not catalogue
  // entries, so the third section moves up to 1.
  ASSERT_EQ(box->SimpleHolders().size(), 2u);
  Open(box);

  // The section has three cards; a position past them gives null.
  EXPECT_FALSE(box->SimpleHolders()[0]->GetElement(5));
  box->UpdateItem(1, 0, Piece(7));
  EXPECT_EQ(box->SimpleHolders()[1]->GetElement(0)->GetSharedData(), Piece(7)) << "the third is at position 1";
  box->AddElement(1, Piece(8), Note("added"));
  const auto& grid = box->SimpleHolders()[1]->Elements();
  ASSERT_EQ(grid->Size(), 2);
  // The new card is the second child, behind the one that UpdateItem has just replaced.
  const host::Node& added = Descendant(grid->Root()->GetNode(), "Elements")->Child(1).Child(0);
  Tap(added);
  EXPECT_EQ(happened, std::vector<std::string>{"added"});
  // The note of the first tap stays in the list, so an unchanged size of 1 shows that the second
  // tap did nothing.
  grid->DisableAction();
  Frames();
  Tap(added);
  EXPECT_EQ(happened.size(), 1u) << "a grid without action takes no taps";

  const auto limited = New<PCBElements<Skin>>(MFactory::NULL_WORLD(page));
  // The argument of Populate is an upper limit: 2 takes two of the five, and 9 takes the five
  // there are. The items are cleared in between, so that the second count covers the second fill
  // alone.
  limited->SetSharedData(New<SimpleSection<Skin>>("five", pieces)).Render().Populate(2);
  EXPECT_EQ(limited->Size(), 2);
  limited->ClearItems();
  limited->Populate(9);
  EXPECT_EQ(limited->Size(), 5);

  // The section shrinks from three cards to one. The old grid must also leave the tree, which is
  // checked a frame later by counting the children.
  box->UpdateSection(0, New<SimpleSection<Skin>>("again", std::vector<Ref<Skin>>{Piece(9)}), false, false, false,
                     false);
  EXPECT_EQ(box->SimpleHolders()[0]->Elements()->Size(), 1);
  Frames();
  EXPECT_EQ(box->SimpleHolders()[0]->Elements()->Root()->GetNode().ChildCount(), 1) << "only the new grid";
  // Two moves by 30 add up to 60, which shows that the amount is relative to the current position.
  box->ScrollTo(30);
  box->ScrollTo(30);
  EXPECT_FLOAT_EQ(box->GetCurrentPosition(), 60);
}

TEST_F(ContentBox, DrawsEveryKindOfList) {
  const auto moves = MakeBox<Ability>(kThreshold, "moves");
  // Each box is hidden as soon as it is built, and look shows one at a time, so a picture never
  // holds two lists.
  moves->AddSections(MDomainCache::allAbilities, true, true, true, false).AddDummySectionFix().Hide();
  const auto characters = MakeBox<Character>(kThreshold, "characters");
  characters->AddSectionsCustom(MDomainCache::allCharacters, true, true, true, false).AddDummySectionFix().Hide();
  const auto swaps = MakeBox<Ability>(kThreshold, "swaps");
  swaps
      ->AddSectionsSwap(MDomainAccess::Instance().getSwapableAbilities(MDomainCache::myAbilities), true, false, false,
                        false)
      .AddDummySectionFix()
      .Hide();
  swaps->SetSwapableItem(MDomainCache::player->getAbilities().front());
  host::OffscreenRenderer renderer;
  // The box is closed and hidden again at the end, which leaves the page clear for the next one.
  const auto look = [&](const auto& box, const std::string& name) {
    box->Show();
    Open(box);
    const host::Pixels picture = renderer.Capture();
    // The capture is made on every run because the rim check needs it; just the writing of the
    // file depends on the variable.
    if (const char* folder = std::getenv("QUILLMAR_SHOTS")) host::WritePng(picture, std::string(folder) + "/" + name);
    const Rect list = host::ScreenRect(box->ScrollView()->GetNode());
    // The picture's rows run downwards, the rectangle's y upwards.
    const Color rim = picture.At(int(list.Center().x), picture.height - int(list.max.y) - 10);
    // The sample lies 10 rows above the list's upper edge: in a picture 1000 high with the edge at
    // y 800 that is row 1000 - 800 - 10 = 190. The three channels can add up to 765, so 90 or less
    // would be nearly black.
    EXPECT_GT(int(rim.r) + rim.g + rim.b, 90) << name << ": the panel's rim is drawn above the list";
    box->Pop();
    Seconds(0.5f);
    box->Hide();
  };
  look(moves, "content_box_moves.png");
  look(characters, "content_box_characters.png");
  look(swaps, "content_box_swap_moves.png");
}

TEST_F(ContentBox, ASplitterMakesItsButtonOnceAndTintsItsName) {
  const auto splitter = Build<PCBSectionSplitter>("splitter");
  splitter->SetSectionName("green belt").ColorSpliter(GetSectionColor("green belt"));
  EXPECT_EQ(TextAt("splitter/splitter/sectionName"), "green belt");
  EXPECT_EQ(At("splitter/splitter/sectionName").Require<host::Label>().FontSize(), 90);
  // The label has to carry the very colour that GetSectionColor returned for this name.
  EXPECT_EQ(New<MText>(At("splitter/splitter/sectionName"))->GetColor(), Color(158, 255, 92, 255));
  // This belt is left at plain white, while yellow and green have tints of their own.
  EXPECT_EQ(GetSectionColor("dan1 belt"), Color(255, 255, 255, 255));
  EXPECT_EQ(GetSectionColor("yellow belt"), Color(255, 255, 158, 255));

  const auto box = MakeBox<Skin>();
  box->AddSections(MDomainCache::allSkins, false, false, false, false).Hide();
  const std::vector<Ref<IMToggable>> first = {box->SetHolders()[0]->GetSet(0)};
  // The second call makes no further button and does not hand the first one a new list, so set 0
  // keeps answering to it and set 1 does not.
  splitter->SetToggables(first).SetToggables({box->SetHolders()[0]->GetSet(1)});
  EXPECT_EQ(At("splitter/splitter").ChildCount(), 2) << "its name and one button";
  // The tap changes the tile's own on state, which can be read although the box is hidden.
  Tap(At("splitter/splitter/toggleButton/circle"));
  EXPECT_FALSE(box->SetHolders()[0]->GetSet(0)->IsOn()) << "the button folds the sections it was made with";
  EXPECT_TRUE(box->SetHolders()[0]->GetSet(1)->IsOn());
}

}  // namespace
