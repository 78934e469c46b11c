/*
 * Leads from a small panel with three places to a popup with the whole list. The panel hands its
 * list, category and type to `EVENT_SHOW_TOP_PREVIOUS`, which hides the popup it was given and
 * passes the three on. The large popup is created at the first opening and kept in a static field;
 * later openings refill it through `SetSharedData` and `Update`. Its close command is set at each
 * opening, as the popup to return to comes with the event.
 */
#include "social/rankings/previous_tops.h"

#include "app/scenes/main_menu.h"
#include "app/scenes/static_objects.h"
#include "domain/domain_cache.h"
#include "framework/widgets/popups/blocker.h"
#include "framework/widgets/popups/popup_commands.h"
#include "social/rankings/rankings_list.h"
#include "social/rankings/rankings_popup.h"

namespace {

constexpr int kRewardedPlaces = 4;

void Line(MText& playerName, MText& medals, const Rank& rank) {
  playerName.SetText(rank.getName());
  medals.SetText(rank.getMedals());
}

}  // namespace

PRankingsTop3Previous& PRankingsTop3Previous::SetSharedData(Ref<Ranks> shown, RanksCategory shownCategory,
                                                            RanksType shownType) {
  // An empty list replaces a null one, so the calls below have an object to work on.
  ranks = shown ? std::move(shown) : New<Ranks>("", Ranks::List{});
  category = shownCategory;
  type = shownType;
  // `Update` dereferences all three, so it relies on the getters giving a rank even when the list
  // has fewer places.
  first = ranks->getFirstRank();
  second = ranks->getSecondRank();
  third = ranks->getThirdRank();
  return *this;
}

void PRankingsTop3Previous::RenderPipeline() {
  bg = MFactory::CreateMButton(root, MSpriteCache::Get("Rankings_Splash_Image"), "topPrevious", nullptr, 0, 90, 1);
  bg->EnableBloopAndTrackHolding("cardOnSelect");
  title = MFactory::CreateMText(bg, "", "title", 0, -53, 19);
  subtitle = MFactory::CreateMText(bg, "", "subtitle", 0, -73, 13);
  playerOne = MFactory::CreateMText(bg, "", "playerOne", 170, -89, 15)->SetAlignment(Anchor::MiddleLeft);
  medalCountOne = MFactory::CreateMText(bg, "", "medalsCountOne", -175, -89, 15)->SetAlignment(Anchor::MiddleRight);
  playerTwo = MFactory::CreateMText(bg, "", "playerTwo", 170, -112, 15)->SetAlignment(Anchor::MiddleLeft);
  medalCountTwo = MFactory::CreateMText(bg, "", "medalsCountTwo", -175, -112, 15)->SetAlignment(Anchor::MiddleRight);
  playerThree = MFactory::CreateMText(bg, "", "playerThree", 170, -134, 15)->SetAlignment(Anchor::MiddleLeft);
  medalCountThree =
      MFactory::CreateMText(bg, "", "medalsCountThree", -175, -134, 15)->SetAlignment(Anchor::MiddleRight);
  // The texts are created empty and filled here, so the first drawing and later refreshes take the
  // same path.
  Update();
}

PRankingsTop3Previous& PRankingsTop3Previous::Update() {
  title->SetText(Ranks::getTop3Title(type));
  subtitle->SetText(Ranks::getTop3Subtitle(MDomainCache::rankResetDate, type));
  Line(*playerOne, *medalCountOne, *first);
  Line(*playerTwo, *medalCountTwo, *second);
  Line(*playerThree, *medalCountThree, *third);
  return *this;
}

// The command keeps the list, category and type of this moment. A later `SetSharedData` on the
// panel does not reach a command already made.
PRankingsTop3Previous& PRankingsTop3Previous::SetShowMoreEvent(Ref<IMStaticPopup> toHide) {
  return After(bg->AddScriptedEvent(New<EVENT_SHOW_TOP_PREVIOUS>(std::move(toHide), ranks, category, type)));
}

// A null list is not replaced here as it is in the small panel, and `Layout` reads its name, so
// the caller must pass one.
PRankingsTopPrevious& PRankingsTopPrevious::SetSharedData(Ref<Ranks> shown, RanksCategory shownCategory,
                                                          RanksType shownType) {
  ranks = std::move(shown);
  category = shownCategory;
  type = shownType;
  return *this;
}

void PRankingsTopPrevious::RenderPipeline() {
  blocker = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("blocker");
  bg = MFactory::CreateMImage(root, MSpriteCache::Get("Rankings_BG"), "bg", 0, -30, 1.88f)->BlockInput();
  scaledCanvas = MFactory::NULL_WORLD(bg)->AddRaycaster().SetName("scaledCanvas");
  scaledCanvas->SetScale(0.5f);
  title = MFactory::CreateMText(scaledCanvas, "", "title", 0, 788, 60);
  back = MFactory::CreateMButton(scaledCanvas, MSpriteCache::Get("Rankings_Back"), "close", nullptr, -478, 780, 1);
  back->EnableBloopAndTrackHolding("cardOnSelect");
  rewards = MFactory::CreateMText(scaledCanvas, "Rewards:", "rewards", 0, 562, 50);
  rewards->SetColor(Color::FromBytes(174, 223, 255), 255);
  // `Layout` picks badges by index from 0, so badges of an earlier rendering must not remain in
  // front.
  rewardBtns.clear();
  // Places count from 1 but names and indexes from 0: place 1 uses the sprite
  // "Rankings_Rewards_1", is named "reward0" and lies at index 0.
  for (int place = 1; place <= kRewardedPlaces; ++place) {
    const Vec2 at = Ranks::getRewardTransform(place);
    const auto badge =
        MFactory::CreateMImage(scaledCanvas, MSpriteCache::Get("Rankings_Rewards_" + std::to_string(place)),
                               "reward" + std::to_string(place - 1), at.x, at.y, 1);
    rewardBtns.push_back(badge);
  }
  rankingsTabs = New<PRankingsTabs>(MFactory::NULL_WORLD(scaledCanvas)->AddRaycaster());
  rankingsTabs->SetShareData(ranks, category).Render().SetName("RankingsTabs");
  rankingsTabs->Populate(*this);
  // Comes last because it moves the title, the badges and the tabs, which must all exist.
  Layout();
}

void PRankingsTopPrevious::Layout() {
  title->SetText(ranks->getName());
  // A title of 23 characters stays at 788; one of 24 moves to 768.
  title->SetPosition(0, title->GetLength() > kLongTitle ? 768 : 788);
  // Rewards appear only for the weekly ranking of players. The list then sits lower and its scroll
  // area shrinks from 1368 to 955 to leave them room.
  const bool rewarded = category == RanksCategory::PLAYERS && type == RanksType::WEEKLY;
  if (rewarded) {
    rankingsTabs->SetPosition(0, -304);
    rankingsTabs->SetScrollSize(955);
  } else {
    rankingsTabs->SetPosition(0, -106);
    rankingsTabs->SetScrollSize(1368);
  }
  // The indexes are written out, so this list and `kRewardedPlaces` must change together: fewer
  // than four badges would be read past the end.
  for (const Ref<MEntity>& part : {Ref<MEntity>(rewards), Ref<MEntity>(rewardBtns[0]), Ref<MEntity>(rewardBtns[1]),
                                   Ref<MEntity>(rewardBtns[2]), Ref<MEntity>(rewardBtns[3])}) {
    // Both branches are needed because the popup is reused: a weekly list may follow a seasonal
    // one, and the parts keep their last state.
    if (rewarded) {
      part->Enable();
    } else {
      part->Disable();
    }
  }
}

// Runs on a rendered popup. The layout is done again because the new list may differ in title,
// category or type, and the scroll position of the old list is dropped.
PRankingsTopPrevious& PRankingsTopPrevious::Update() {
  rankingsTabs->SetShareData(ranks, category).Update(*this).ResetScrollPos();
  Layout();
  return *this;
}

PRankingsTopPrevious& PRankingsTopPrevious::SetCloseEvent(Ref<IMStaticPopup> toShow) {
  const auto returnTo = New<EVENT_STATIC_POPUP_CLOSE>(std::move(toShow), *this);
  back->AddScriptedEvent(returnTo);
  return After(blocker->SetScriptedEvent(returnTo));
}

void EVENT_SHOW_TOP_PREVIOUS::ScriptedEvent() {
  popup->Close();
  // A kept popup gets its data before `Show`, so the previous list is not what appears. Only the
  // first opening pays for the rendering.
  if (topPrevious) {
    topPrevious->SetSharedData(ranks, category, type).Update().Show();
  } else {
    const Ref<MCanvas> canvas = MFactory::NULL_WORLD(SMainMenu::Instance().Rankings->Root())->AddRaycaster();
    canvas->OverrideSorting(3);
    topPrevious =
        New<PRankingsTopPrevious>(canvas)->SetSharedData(ranks, category, type).Render().SetName("TopPrevious");
  }
  // Stands after both branches, since the buttons it binds exist only once the popup is rendered.
  topPrevious->SetCloseEvent(popup);
  if (SStaticObjects::HasInstance()) SStaticObjects::Instance().HideMask();
}
