/*
 * Shows a ranking as a scrolling column of reusable rows. A list is handed over with SetShareData,
 * and Update or Populate then ties row i to entry i: a row works out its texts and sprite names
 * from the entry, writes them to its widgets, and then binds the profile command. Rows remember
 * what they last showed, so a rebind can skip sprites and commands that have not changed. The
 * static read-ahead functions work out the same sprite names without any row.
 */
#include "social/rankings/rankings_list.h"

#include "domain/constants/constants.h"
#include "domain/constants/sprite_names.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/entities/scroll_view.h"
#include "social/profiles/rank_profile.h"

namespace {

constexpr int kNameLimit = 13;
constexpr float kFlagSize = 96;

// A count of 0 or 1 reads as not known yet: 1 gives "player count: tba", 2 gives "2 players".
std::string CountText(int count) { return count < 2 ? "player count: tba" : std::to_string(count) + " players"; }

std::string FlagSprite(const Rank& rank) { return "flags/" + rank.getFlag(); }

std::string BeltSprite(Rank& rank) { return "Rankings_Belt_" + rank.getBelt(); }

/// Sets the sprite of that name unless the image already shows it, which spares a lookup by name.
void ShowSprite(MImage& image, std::string& shown, const std::string& name) {
  if (shown == name) return;
  image.SetSprite(MSpriteCache::Get(name));
  shown = name;
}

}  // namespace

// Works out what Update will write and touches no widget, so it can run before the row is
// rendered. The place is written into the entry itself, which the list shares, and is set before
// the badge and number are asked for. The entry must not be null.
PRankingsTab& PRankingsTab::SetSharedData(Ref<Rank> shown, int place, RanksCategory shownCategory) {
  rank = std::move(shown);
  category = shownCategory;
  rank->setPlacing(place);
  if (category == RanksCategory::COUNTRIES) {
    subtitle = CountText(rank->getCount());
    subtitleColor = Color::FromBytes(255, 255, 255);
  } else {
    subtitle = CONSTANTS::getBeltFullName(rank->getBelt());
    subtitleColor = CONSTANTS::getBeltColor(rank->getBelt());
  }
  const Player& me = *MDomainCache::player;
  meOrMyCountry = rank->getId() == me.getId() || rank->getName() == me.getCountryName();
  placingImgTxt = rank->getPlacingImg(category);
  placingNumTxt = rank->getPlacing(category);
  flagSprite = FlagSprite(*rank);
  beltSprite = BeltSprite(*rank);
  return *this;
}

void PRankingsTab::RenderPipeline() {
  bg = MFactory::CreateMButton(root, MSpriteCache::Get("Rankings_Tab"), "bg", nullptr, 0, 0, 1);
  bg->EnableBloopAndTrackHolding("cardOnSelect");
  bg->MImage()->AddLayoutElement(false).SetLayoutElementMinHeight(132);
  placingImg =
      MFactory::CreateMImage(bg, MSpriteCache::Get(sprite_names::DEFAULT_SPRITE), "placingImg", -430, -2, 0.44f);
  placingNumber = MFactory::CreateMText(placingImg, "", "placingNumb", 3, 20, 110);
  flag = MFactory::CreateMImage(bg, MSpriteCache::Get(sprite_names::DEFAULT_SPRITE), "flagFrame", -293, -2, 1);
  name = MFactory::CreateMText(bg, "", "name", 191, 25, 45)->SetAlignment(Anchor::MiddleLeft);
  belt = MFactory::CreateMText(bg, "", "belt", 191, -25, 32)->SetAlignment(Anchor::MiddleLeft);
  beltImg = MFactory::CreateMImage(bg, MSpriteCache::Get(sprite_names::DEFAULT_SPRITE), "beltFrame", 209, -2, 1);
  medalCount = MFactory::CreateMText(bg, "", "medalCount", 325, 0, 35);
  // Update reads the entry, so SetSharedData has to come before Render, as in AddRow.
  Update();
}

PRankingsTab& PRankingsTab::Update() {
  // A reused row may last have shown the other kind of entry, so the button is set both ways.
  if (category == RanksCategory::COUNTRIES) {
    bg->Disable();
  } else {
    bg->Enable();
  }
  // Cut before it is set, so that a row shown again with the same long name changes nothing.
  name->SetText(MText::Limited(rank->getName(), kNameLimit));
  ShowSprite(*bg->MImage(), shownSprites[0], meOrMyCountry ? "Rankings_Tab_Me" : "Rankings_Tab");
  ShowSprite(*placingImg, shownSprites[1], placingImgTxt);
  placingNumber->SetText(placingNumTxt);
  // The flag is set with a fixed size, which ShowSprite does not do, so its check stands here.
  if (shownSprites[2] != flagSprite) {
    flag->SetSprite(MSpriteCache::Get(flagSprite), kFlagSize, kFlagSize);
    shownSprites[2] = flagSprite;
  }
  ShowSprite(*beltImg, shownSprites[3], beltSprite);
  medalCount->SetText(rank->getMedals());
  return After(belt->SetText(subtitle).SetColor(subtitleColor, 255));
}

PRankingsTab& PRankingsTab::SetScriptedEvent(Ref<IMStaticPopup> popup) {
  // A country's row keeps the command and the remembered fields from before, so when the same
  // player returns to the row with the same popup and server, nothing has to be bound.
  if (category == RanksCategory::COUNTRIES) return *this;
  // The command bound for the same popup and player would be the same.
  std::string server = rank->getServer();
  if (popup == profilePopup && rank->getId() == profileId && server == profileServer) return *this;
  profilePopup = popup;
  profileId = rank->getId();
  profileServer = server;
  return After(bg->AddScriptedEvent(New<PIPELINE_VIEW_PROFILE>(std::move(popup), profileId, std::move(server))));
}

PRankingsTab& PRankingsTab::ShowTab() { return After(bg->Show()); }

PRankingsTab& PRankingsTab::HIdeTab() { return After(bg->Hide()); }

PRankingsTabs& PRankingsTabs::SetShareData(Ref<Ranks> shown, RanksCategory shownCategory) {
  ranks = std::move(shown);
  category = shownCategory;
  return *this;
}

void PRankingsTabs::RenderPipeline() {
  rankingsScrollView = MFactory::CreateMScrollView(root, MSpriteCache::Get(sprite_names::DEFAULT_SPRITE), "scrollView",
                                                   Layout::VERTICAL, 0, 0, 1);
  rankingsScrollView->SetSize(kWidth, 625).MakeBaseTransparent();
  rankingsScrollView->Content()->SetVerticalLayoutParams(Anchor::MiddleCenter, 15);
}

// Builds only the rows that are missing: with 3 built and 5 entries it adds those at index 3 and
// 4. Rows already there are not rebound; that is Update's part. No list counts as an empty one.
PRankingsTabs& PRankingsTabs::Populate(const Ref<IMStaticPopup>& popup) {
  const int shown = ranks ? ranks->size() : 0;
  for (int i = BuiltRows(); i < shown; ++i) AddRow(i, popup);
  return *this;
}

bool PRankingsTabs::PopulateOne(const Ref<IMStaticPopup>& popup) {
  if (!ranks || BuiltRows() >= ranks->size()) return false;
  AddRow(BuiltRows(), popup);
  return true;
}

void PRankingsTabs::AddRow(int index, const Ref<IMStaticPopup>& popup) {
  // The row's button is itself an element of the list's layout.
  const auto row = New<PRankingsTab>(rankingsScrollView->Content());
  // Index 0 is place 1. The category set here also decides whether SetScriptedEvent binds a
  // command.
  row->SetSharedData(ranks->get(index), index + 1, category).Render().SetScriptedEvent(popup);
  rankingsTabs.push_back(row);
}

// The rows grow with the list, where a fixed table would run out.
PRankingsTabs& PRankingsTabs::Update(const Ref<IMStaticPopup>& popup) {
  const int shown = ranks ? ranks->size() : 0;
  // With 8 rows built, 5 entries rebind rows 0 to 4 and hide 5 to 7, while 10 entries rebind all 8
  // and leave Populate to build the last two. ShowTab is needed because a shorter list may have
  // hidden the row.
  const int reused = std::min(shown, BuiltRows());
  for (int i = 0; i < reused; ++i) {
    rankingsTabs[i]->SetSharedData(ranks->get(i), i + 1, category).Update().SetScriptedEvent(popup).ShowTab();
  }
  for (int i = reused; i < BuiltRows(); ++i) rankingsTabs[i]->HIdeTab();
  return Populate(popup);
}

void PRankingsTabs::ReadSpritesAhead(const Ranks& shown, RanksCategory shownCategory) {
  MSpriteCache::Get("Rankings_Tab");
  MSpriteCache::Get("Rankings_Tab_Me");
  for (int i = 0; i < shown.size(); ++i) ReadRowSpritesAhead(shown, i, shownCategory);
}

void PRankingsTabs::ReadRowSpritesAhead(const Ranks& shown, int index, RanksCategory shownCategory) {
  // A copy, as binding an entry writes its place and may complete its count.
  Rank entry = *shown.get(index);
  // The badge's name is read after the place is set, as in SetSharedData, so that it is the name
  // the row will ask for.
  entry.setPlacing(index + 1);
  MSpriteCache::Get(entry.getPlacingImg(shownCategory));
  MSpriteCache::Get(FlagSprite(entry));
  MSpriteCache::Get(BeltSprite(entry));
}

PRankingsTabs& PRankingsTabs::ResetScrollPos() { return After(rankingsScrollView->SetScroll(0)); }

PRankingsTabs& PRankingsTabs::SetScrollSize(float height) { return After(rankingsScrollView->SetSize(kWidth, height)); }
