#include <cstdlib>

#include "customization/model/set_sections.h"
#include "customization/model/simple_sections.h"
#include "customization/views/content_box/card_extras.h"
#include "customization/views/content_box/content_box.h"
#include "customization/views/content_box/set_sections.h"
#include "customization/views/content_box/simple_section.h"
#include "framework/entities/scroll_view.h"
#include "host/render/renderer.h"
#include "host/ui/hit_test.h"
#include "items/model/ability.h"
#include "items/model/character.h"
#include "items/model/skin.h"
#include "shop/model/elixir.h"
#include "support/catalogue_view_test.h"
#include "support/records/cards.h"

namespace {

/// The panels' threshold, and the skins catalogue's.
constexpr float kThreshold = 240;
constexpr float kSkinsThreshold = 270;

template <class T>
Ref<Set<T>> SetOf(std::vector<Ref<T>> items, std::string countOf = "1/3", std::string id = "Plain") {
  return New<Set<T>>(std::move(countOf), "white", std::move(items), std::move(id));
}

/// A section for each set.
template <class T>
Ref<SetSections<T>> SectionsOf(std::vector<Ref<Set<T>>> sets) {
  const auto sections = New<SetSections<T>>();
  for (int i = 0; i < int(sets.size()); ++i) {
    sections->add(New<SetSection<T>>("white belt", typename SetSection<T>::List{sets[i]}));
  }
  return sections;
}

/// Boxes as the panels of the dojo make them, on a page of their own, over the rest at order 2.
class ContentBox : public CatalogueViewTest {
 protected:
  template <class T>
  Ref<PContentBox<T>> MakeBox(float threshold = kThreshold, const std::string& name = "box") {
    const Ref<MCanvas> root = MFactory::NULL_WORLD(page)->AddRaycaster().SetName(name);
    PContentBox<T>& box = New<PContentBox<T>>(root)->Render().SetLayer(2);
    return Ref(box.EnableHider(threshold));
  }

  /// The first node of that name under a node, depth first.
  static host::Node* Descendant(host::Node& node, std::string_view name) {
    for (const Ref<host::Node>& child : node.Children()) {
      if (child->Name() == name) return &*child;
      if (host::Node* found = Descendant(*child, name)) return found;
    }
    return nullptr;
  }

  /// The text of a tile's label.
  template <class Tile>
  static std::string TextOf(const Ref<Tile>& tile, std::string_view name) {
    return Descendant(tile->Root()->GetNode(), name)->template Require<host::Label>().Text();
  }

  template <class T>
  void Open(const Ref<PContentBox<T>>& box) {
    box->Push(nullptr);
    Seconds(0.5f);
  }

  /// One character for each set tile of the box, in the order they were handed to the revealer: # shown, . hidden.
  template <class Holder>
  static std::string Shown(const std::vector<Ref<Holder>>& holders) {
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
    float before = -1;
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

  void Shot(const std::string& name) {
    if (const char* folder = std::getenv("QUILLMAR_SHOTS")) {
      host::WritePng(host::OffscreenRenderer().Capture(), std::string(folder) + "/" + name + ".png");
    }
  }

  /// Pieces and copies of the real catalogues, which have their pictures.
  static Ref<Skin> Piece(int index) { return MDomainCache::allSkins->get(0)->get(index / 3)->get(index % 3); }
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
  EXPECT_EQ(MCamera::Main()->GetSwipeResistance(), 15);
  EXPECT_FLOAT_EQ(At("box/ContentBox").Scale().x, 1);
  Shot("content_box_skins");

  // A card answers its own tap; beside the box the invisible closer takes it.
  box->SetHolders().front()->OverrideScriptedEvent(Note("card"));
  const host::Node& card = Descendant(At("box/ContentBox"), "setItems")->Child(1).Child(0);
  EXPECT_EQ(HitAt(Pointer::CenterOf(card)), card.Name());
  Tap(card);
  EXPECT_EQ(happened, std::vector<std::string>{"card"});
  const Rect list = host::ScreenRect(At("box/ContentBox"));
  EXPECT_EQ(HitAt(Vec2(list.Center().x, list.min.y - 30)), "bgClose");

  box->Pop();
  Seconds(0.5f);
  EXPECT_FALSE(IsShown("box/ContentBox"));
  EXPECT_FALSE(box->IsActive());
  EXPECT_EQ(MCamera::Main()->GetSwipeResistance(), 1);
  EXPECT_NE(HitAt(Vec2(list.Center().x, list.min.y - 30)), "bgClose") << "a closed box lets taps through";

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
  moves->Hide();
  Frames();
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
  EXPECT_EQ(Shown(moves->BarHolders()).find('.'), std::string::npos) << Shown(moves->BarHolders());
}

TEST_F(ContentBox, ThreeTilesAndTheSpacerOverflowTheViewByMoreThanTheSkinsThreshold) {
  const Ref<Skin> piece = Piece(0);
  const auto box = MakeBox<Skin>(kSkinsThreshold);
  box->AddSections(
         SectionsOf<Skin>({SetOf<Skin>({piece}), SetOf<Skin>({piece}), SetOf<Skin>({piece}), SetOf<Skin>({piece})}),
         false, false, false, false)
      .AddDummySectionFix();
  Open(box);
  const float view = box->ScrollView()->GetRectTransform().Size().y;
  EXPECT_LE(view, 975);
  ScrollToEnd(box);
  EXPECT_GT(box->GetCurrentPosition(), kSkinsThreshold);
  EXPECT_EQ(Shown(box->SetHolders()), "####");
}

TEST_F(ContentBox, ClearingForgetsTheDestroyedTilesAndRevealsTheNewOnes) {
  const auto box = MakeBox<Skin>(kSkinsThreshold);
  box->AddSections(MDomainCache::allSkins, true, true, true, false).AddDummySectionFix();
  Open(box);
  ScrollToEnd(box);
  box->ScrollTo(-box->GetCurrentPosition());

  box->ClearSections().AddSections(MDomainCache::allSkins, true, true, true, false).AddDummySectionFix();
  Frames(2);
  const std::string shown = Shown(box->SetHolders());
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
    for (int row = 0; row < 3; ++row) sets.push_back(SetOf<Ability>({Copy(set, row)}, "0"));
  }
  MDomainCache::player->getActiveAbilities().clear();
  for (int i = 4; i < 8; ++i) MDomainCache::player->getActiveAbilities().push_back(sets[i]->getFirst()->getId());
  const auto box = MakeBox<Ability>();
  box->AddSectionsSwap(SectionsOf(sets), true, false, false, false).AddDummySectionFix();
  box->SetSwapableItem(sets[5]->getFirst());
  Open(box);
  EXPECT_EQ(Shown(box->SwapHolders()), "###......");
  ScrollToEnd(box);
  EXPECT_EQ(Shown(box->SwapHolders()), "####....#") << "every copy but the equipped ones";

  box->Pop();
  Seconds(0.5f);
  EXPECT_EQ(Shown(box->SwapHolders()), "####....#") << "closing a swap box keeps what it showed";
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
  const struct {
    int belt, pool, row;
  } cases[] = {{sections, 0, 0}, {-1, 0, 0}, {0, sets, 0}, {0, -1, 0}, {0, 0, 3}, {0, 0, -1}};
  for (const auto& [belt, pool, row] : cases) {
    EXPECT_THROW(box->UpdateItemInSet(belt, pool, row, piece), std::out_of_range) << belt << " " << pool << " " << row;
    if (row == 0) {
      EXPECT_THROW(box->UpdateSet(belt, pool, SetOf<Skin>({piece})), std::out_of_range) << belt << pool;
    }
  }
  EXPECT_THROW(box->UpdateItemInSetSwapable(0, 0, 0, piece), std::out_of_range);
  EXPECT_THROW(box->UpdateItem(0, 0, piece), std::out_of_range);
  EXPECT_THROW(box->UpdateItemInSetCustom(0, 0, 0, piece), std::out_of_range);

  // A short set is neither locked nor unlocked whole, and stays as it was.
  const auto shortBox = MakeBox<Skin>(kThreshold, "short");
  const Ref<Skin> other = Piece(1);
  shortBox->AddSections(SectionsOf<Skin>({SetOf<Skin>({piece, other}, "2/3"), SetOf<Skin>({piece}, "1/3")}), false,
                        true, false, false);
  const auto& shortTile = shortBox->SetHolders().front()->GetSet(0);
  EXPECT_THROW(shortTile->LockAll(), std::out_of_range);
  EXPECT_FALSE(piece->isLocked() || other->isLocked());
  EXPECT_EQ(TextOf(shortTile, "countOff"), "2/3");
}

}  // namespace
