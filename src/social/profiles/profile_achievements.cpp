/*
 * Lists a player's medals in a scrolling popup that takes the place of the profile it was opened
 * from. The opening command closes that profile, binds the medals to the one list kept in a
 * static, and tells the list which popup to return to. Rows are built on demand and reused between
 * lists. The file also holds a button that opens the middle-screen profile.
 */
#include "social/profiles/profile_achievements.h"

#include "app/scenes/static_objects.h"
#include "domain/constants/sprite_names.h"
#include "domain/constants/translation_defaults.h"
#include "framework/entities/scroll_view.h"
#include "framework/widgets/popups/blocker.h"
#include "framework/widgets/popups/popup_commands.h"
#include "social/model/medal.h"
#include "social/profiles/profile_middle_screen.h"

namespace {

// Nothing is put between the label and the number, so any space has to be part of the label.
std::string WeekText(const Medal& medal) { return TranslationDefaults::lblWeek + std::to_string(medal.getWeek()); }

std::string TotalText(const Medals& medals) { return "Total: " + std::to_string(medals.size()); }

}  // namespace

PProfileAchievement& PProfileAchievement::SetSharedData(Ref<Medal> shown) { return After(medal = std::move(shown)); }

void PProfileAchievement::RenderPipeline() {
  bg = MFactory::CreateMImage(root, MSpriteCache::Get("Rankings_Achievement_Bg"), "bg", 0, 0, 1);
  bg->AddLayoutElement(false).SetLayoutElementMinHeight(132);
  icon = MFactory::CreateMImage(bg, MSpriteCache::Get(medal->getIcon()), "icon", -430, -3.5f, 0.44f);
  // A name of 31 characters is drawn at 50, one of 32 at 40.
  const int titleSize = medal->getName().size() >= kLongTitle ? 40 : 50;
  title = MFactory::CreateMText(bg, medal->getName(), "title", 30, 26, titleSize)->SetAlignment(Anchor::MiddleLeft);
  title->SetColor(Color::FromBytes(255, 255, 0), 255);
  week = MFactory::CreateMText(bg, WeekText(*medal), "week", 42, -35, 32)->SetAlignment(Anchor::MiddleLeft);
  date = MFactory::CreateMText(bg, medal->getDate(), "date", 66, -35, 25)->SetAlignment(Anchor::MiddleRight);
  date->SetColor(Color::FromBytes(0, 255, 0), 255);
  bg->RemoveMaterial();
  icon->RemoveMaterial();
  title->RemoveMaterial();
  week->RemoveMaterial();
  date->RemoveMaterial();
}

PProfileAchievement& PProfileAchievement::Update() {
  icon->SetSprite(MSpriteCache::Get(medal->getIcon()));
  title->SetText(medal->getName());
  week->SetText(WeekText(*medal));
  return After(date->SetText(medal->getDate()));
}

PProfileAchievement& PProfileAchievement::ShowAchievement() {
  bg->Enable();
  return *this;
}

// The icon and all the texts are children of this picture, so switching it off hides the whole row
// while keeping it for a longer list.
PProfileAchievement& PProfileAchievement::HideAchievement() {
  bg->Disable();
  return *this;
}

PProfileAchievements& PProfileAchievements::SetSharedData(Ref<Medals> shown) {
  return After(medals = std::move(shown));
}

void PProfileAchievements::RenderPipeline() {
  // Made without a command, like the back button below. Both do nothing until `SetCloseEvent`,
  // which therefore has to follow the render.
  blocker = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("blocker");
  bg = MFactory::CreateMImage(root, MSpriteCache::Get("Rankings_BG"), "bg", 0, -30, 1.88f)->BlockInput();
  scaledCanvas = MFactory::NULL_WORLD(bg)->AddRaycaster().SetName("scaledCanvas");
  scaledCanvas->SetScale(0.5f);

  title = MFactory::CreateMText(scaledCanvas, "Achievements", "title", 0, 788, 60);
  count = MFactory::CreateMText(title, TotalText(*medals), "count", 0, -67, 42);
  back = MFactory::CreateMButton(scaledCanvas, MSpriteCache::Get("Rankings_Back"), "back", nullptr, -478, 780, 1);
  back->EnableBloopAndTrackHolding("cardOnSelect");

  achiScrollView = MFactory::CreateMScrollView(scaledCanvas, MSpriteCache::Get(sprite_names::DEFAULT_SPRITE),
                                               "scrollView", Layout::VERTICAL, 0, -106, 1);
  achiScrollView->SetSize(992, 1360).MakeBaseTransparent();
  achiScrollView->Content()->SetVerticalLayoutParams(Anchor::MiddleCenter, 15);

  // Starts from no rows, so that row i matches medal i even if the popup is rendered again.
  achievements.clear();
  for (const Ref<Medal>& medal : medals->getCollection()) AddRow(medal);
}

// The medal is bound before the render, which already reads its icon, name, week and date.
void PProfileAchievements::AddRow(const Ref<Medal>& shown) {
  // The row's picture is itself an element of the list's layout.
  achievements.push_back(New<PProfileAchievement>(achiScrollView->Content())->SetSharedData(shown).Render());
}

// The rows grow with the list, where a fixed table would run out.
PProfileAchievements& PProfileAchievements::Update() {
  count->SetText(TotalText(*medals));
  const int shown = medals->size();
  // With 5 rows built, 3 medals rebind rows 0 to 2 and hide rows 3 and 4, while 8 medals rebind
  // all 5 and add rows 5 to 7.
  const int reused = std::min(shown, BuiltRows());
  // `ShowAchievement` is needed because a shorter list may have hidden the row before.
  for (int i = 0; i < reused; ++i) achievements[i]->SetSharedData(medals->get(i)).Update().ShowAchievement();
  for (int i = reused; i < BuiltRows(); ++i) achievements[i]->HideAchievement();
  // The start is read once, before `AddRow` lengthens the vector, so each missing medal gets
  // exactly one row.
  for (int i = BuiltRows(); i < shown; ++i) AddRow(medals->get(i));
  // The list is shared, so the place where the last reader stopped would otherwise carry over.
  achiScrollView->SetScroll(0);
  return *this;
}

// One command serves both ways out: it closes this list and opens `toShow`. It can be set again
// for another popup without rebuilding the list.
PProfileAchievements& PProfileAchievements::SetCloseEvent(Ref<IMStaticPopup> toShow) {
  const auto returnTo = New<EVENT_STATIC_POPUP_CLOSE>(std::move(toShow), *this);
  back->AddScriptedEvent(returnTo);
  return After(blocker->SetScriptedEvent(returnTo));
}

// Unlike the profile's `Open` and `Close`, these leave the mask alone; the profile sets it when it
// is opened again.
PProfileAchievements& PProfileAchievements::Open() { return Show(); }

PProfileAchievements& PProfileAchievements::Close() { return Hide(); }

// The order matters: closing a profile shows the mask again, so it can be hidden only after that.
void EVENT_SHOW_PLAYER_ACHIEVEMENTS::ScriptedEvent() {
  popup->Close();
  if (SStaticObjects::HasInstance()) SStaticObjects::Instance().HideMask();
  if (profileAchievements) {
    profileAchievements->SetSharedData(medals).Update().Show();
  } else {
    const Ref<MCanvas> canvas = MFactory::NULL_WORLD(nullptr)->AddRaycaster();
    // Sorted above the profile, whose own canvas is given 2.
    canvas->OverrideSorting(4);
    profileAchievements = New<PProfileAchievements>(canvas)->SetSharedData(medals).Render().SetName("PlayerMedals");
  }
  // Set at each opening, not only when the list is built, because this command may hold another
  // popup than the last one did.
  profileAchievements->SetCloseEvent(popup);
}

void PProfile::RenderPipeline() {
  // The command carries no player; it takes the player and the medals from the cache when it makes
  // the command that opens the screen.
  const auto open = New<EVENT_SOCIAL_OPEN_PROFILE>();
  settings = MFactory::CreateMButton(root, MSpriteCache::Get("Button_Profile"), "settings", open, -485, -213, 1.3f);
  settings->MImage()->SetColor(0, 0, 0, 255);
}
