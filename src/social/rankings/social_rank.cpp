/*
 * Draws a rank list as rows with a flag, a name and a medal count, and fills the tab that holds
 * them. Data goes in through setters, Render then builds the parts, and calls that touch those
 * parts come last. Populate makes a row for each entry of ranks and keeps it in pRanks, which
 * Update later walks to renumber and reorder the rows.
 */
#include "social/rankings/social_rank.h"

#include "domain/constants/translation_defaults.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/entities/scroll_content.h"
#include "framework/widgets/bars/loading_circles.h"
#include "social/model/rank.h"
#include "social/profiles/rank_profile.h"

PSocialRank& PSocialRank::SetSharedData(Ref<Rank> shown) { return After(rank = std::move(shown)); }

// Reads rank, isCountry and loading, so their setters must run before Render. Setting them later
// does not change what was built here.
void PSocialRank::RenderPipeline() {
  background = MFactory::CreateMButton(root, MSpriteCache::Get("Rankings_Tab"), "background", nullptr, 0, 0, 0.7474f);
  background->MImage()->AddLayoutElement(false).SetLayoutElementMinSize(1000, 96);
  // The profile event needs an id and a server, which a row marked as a country is not asked for.
  if (!isCountry) {
    background->AddScriptedEvent(New<EVENT_CHECK_VIEW_PROFILE>(rank->getId(), rank->getServer(), loading));
  }
  country = MFactory::CreateMImage(background, MSpriteCache::Get("flags/" + rank->getFlag()), "flag", -431, 0, 1.67f);
  medalCount = MFactory::CreateMText(background, std::to_string(rank->getMedals()), "medals", -4.5f, 0, 60);
  medalCount->SetAlignment(Anchor::MiddleRight);
  medalIcon = MFactory::CreateMImage(background, MSpriteCache::Get("Icon_Medal"), "medalIcon", 445, 0, 0.35f);
  name = MFactory::CreateMText(background, rank->getName(), "name", 34.6f, 0, 50)->SetAlignment(Anchor::MiddleLeft);
  const Player& me = *MDomainCache::player;
  // One test serves lists of players and of countries: the row turns yellow if it bears the
  // player's name or that of the player's country.
  if (rank->getName() == me.getName() || rank->getName() == me.getCountryName()) name->SetFont(FontID::YELLOW);
}

PSocialRank& PSocialRank::SetRank(int number) { return SetRank(std::to_string(number)); }

// Writes to the text that Render makes. With "1" and a rank named Ana the row reads 1.Ana, without
// a space.
PSocialRank& PSocialRank::SetRank(const std::string& number) {
  return After(name->SetText(number + "." + rank->getName()));
}

PSocialRank& PSocialRank::SetIsCountry(bool value) { return After(isCountry = value); }

PSocialRank& PSocialRank::Lock() {
  locked = true;
  return After(background->Disable());
}

PSocialRank& PSocialRank::BindLoading(Ref<PLoadingCircles> spinner) { return After(loading = std::move(spinner)); }

// The index counts from 0 and places from 1, so Update(0) writes place 1 and moves the row to the
// front.
PSocialRank& PSocialRank::Update(int index) {
  SetRank(index + 1);
  return After(background->SetHierarchyPosition(index));
}

PSocialRankTab& PSocialRankTab::SetSharedData(Ref<Ranks> shown, bool country, bool weekly, Ref<MImage> hostWindow,
                                              Ref<PLoadingCircles> spinner) {
  ranks = std::move(shown);
  isCountry = country;
  isWeekly = weekly;
  window = std::move(hostWindow);
  loading = std::move(spinner);
  return *this;
}

void PSocialRankTab::RenderPipeline() {
  content = MFactory::CreateMSVContent(root, "playersRanks", Layout::VERTICAL, true, 0, 0);
  content->SetVerticalLayoutParams(Anchor::MiddleCenter, -15);
  // The notes on refresh and reset hang from the host window and not from the list, so without a
  // window they are left out.
  if (!window) return;
  refreshTime = MFactory::CreateMText(window, TranslationDefaults::lblRefreshesEvery, "refreshTime", -13, -280, 25);
  refreshTime->SetFont(FontID::YELLOW).SetAlignment(Anchor::MiddleRight);
  if (!isWeekly) return;
  weeklyResetTime = MFactory::CreateMText(window, TranslationDefaults::lblResetsOn + MDomainCache::rankResetDate,
                                          "resetTime", 21, -267, 25);
  weeklyResetTime->SetFont(FontID::YELLOW).SetAlignment(Anchor::MiddleLeft);
}

PSocialRankTab& PSocialRankTab::SetHighlightBtn(Ref<MButton> button) { return After(highlightBtn = std::move(button)); }

// Needs ranks from SetSharedData and content from Render. Rows are appended to pRanks, so a second
// call would add the list again.
PSocialRankTab& PSocialRankTab::Populate(bool shouldLock) {
  for (int i = 0; i < ranks->size(); ++i) {
    // The row's button is itself an element of the list's layout.
    const auto row = New<PSocialRank>(content);
    row->SetIsCountry(isCountry).BindLoading(loading).SetSharedData(ranks->get(i)).Render().SetRank(i + 1);
    if (shouldLock) row->Lock();
    pRanks.push_back(row);
  }
  Player& me = *MDomainCache::player;
  if (isCountry || isWeekly || ranks->containtMe(me.getId())) return *this;

  const auto own = New<PSocialRank>(content);
  // This Rank has just a name, medals and a flag. Marking the row as a country keeps
  // RenderPipeline from attaching the profile event to it.
  own->SetIsCountry(true).BindLoading(loading).SetSharedData(New<Rank>(me.getName(), me.getMedals(), me.getFlag()));
  own->Render().SetRank("??");
  pRanks.push_back(own);
  return *this;
}

PSocialRankTab& PSocialRankTab::Show() {
  content->Enable();
  if (highlightBtn) highlightBtn->Animations().Play("rankHighligh");
  return *this;
}

PSocialRankTab& PSocialRankTab::Hide() {
  content->Disable();
  if (highlightBtn) highlightBtn->Animations().Reverse("rankHighligh");
  return *this;
}

void PSocialRankTab::Update() {
  const int shown = std::min<int>(ranks->size(), std::ssize(pRanks));
  for (int i = 0; i < shown; ++i) pRanks[i]->Update(i);
}
