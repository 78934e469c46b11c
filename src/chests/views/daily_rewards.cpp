/*
 * Builds the daily track as one vertical scroll and lets its tiles be claimed. Each SetSharedData
 * only stores its arguments; the widgets are made from them in RenderPipeline, so data must be set
 * before Render. PDailyRewards passes one shared RewardsDaily down to two groups of small tiles
 * and up to two big ones, and each tile keeps its own RewardDaily. A tile binds a claim command to
 * itself, which can drive it through OnClaim, AfterClaim, AlreadyClaimed and ClaimRefused. How a
 * tile looks at rest is decided in its ShowState, from the reward's flags.
 */
#include "chests/views/daily_rewards.h"

#include "app/scenes/main_menu.h"
#include "app/scenes/main_overlay.h"
#include "app/scenes/static_objects.h"
#include "chests/commands/opening_commands.h"
#include "chests/model/reward.h"
#include "chests/model/reward_daily.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/effects/particle.h"
#include "framework/entities/camera.h"
#include "framework/entities/scroll_content.h"
#include "framework/entities/scroll_view.h"
#include "framework/widgets/popups/popup_commands.h"
#include "host/render/screen.h"
#include "shop/views/page/shop_sections.h"

namespace {

constexpr Color kClaimedGreen{0, 255, 0};
constexpr Color kRequiredRed{255, 0, 0};
// Indexes into the track count from zero: small tiles take 0 to 5, the first big tile is index 6
// (day 7) and the second is index 13 (day 14).
constexpr int kSmallDays = 6;
constexpr int kFirstBigDay = 6;
constexpr int kSecondBigDay = 13;

// An image without a sprite and with zero alpha, so nothing is seen of it; it is there to hold
// children and to give the layout a minimum size for them.
Ref<MImage> Invisible(const Ref<MEntity>& parent, const std::string& name, float width, float height) {
  const Ref<MImage> holder = MFactory::CreateMImage(parent, nullptr, name, 0, 0, 1);
  holder->SetAlpha(0);
  return holder->AddLayoutElement(false).SetLayoutElementMinSize(width, height);
}

// These three are the currencies for which PDailyRewardSmall::AfterClaim redraws the tile; any
// other currency keeps the picture it had.
bool IsElementCurrency(const Reward& reward) { return reward.isFire() || reward.isWater() || reward.isWind(); }

}  // namespace

// The day goes into the label once, in RenderPipeline, so setting it on a rendered title does not
// change the text by itself.
PDailyRewardsTitle& PDailyRewardsTitle::SetSharedData(int day) {
  currentDay = day;
  return *this;
}

void PDailyRewardsTitle::RenderPipeline() {
  RootCanvas()->AddVerticalLayout();
  background = Invisible(root, "contBig", 552, 152);
  titleBar = MFactory::CreateMImage(background, MSpriteCache::Get("Shop_Section_Diamonds_Title"), "titleBar", 0, 0, 1)
                 ->SetSize(1120, 200);
  title = MFactory::CreateMText(titleBar, "Daily Rewards", "title", -11, 25, 70);
  subtitle = MFactory::CreateMText(titleBar, "Current day: " + std::to_string(currentDay), "subtitle", 67, -39, 32);
}

// Small tiles.

PDailyRewardSmall& PDailyRewardSmall::SetSharedData(Ref<RewardDaily> value, int dayIndex, int currentRow,
                                                    std::string nextTime) {
  // The day is a zero-based index, so 0 is shown as "Day 1". The time is kept as finished text and
  // does not count down on the tile.
  reward = std::move(value);
  day = dayIndex;
  row = currentRow;
  time = std::move(nextTime);
  return *this;
}

// The button is made without a command and gets it on the last line. Glow and check start disabled
// because ShowState only turns them on, never off.
void PDailyRewardSmall::RenderPipeline() {
  const std::string displayTitle = reward->getDisplayTitle();
  background = MFactory::CreateMButton(root, MSpriteCache::Get(reward->getShopBGIcon()), displayTitle, nullptr, 0, 0, 1)
                   ->EnableBloopAndTrackHolding("cardOnSelect");
  animationHolder = MFactory::NULL_EMPTY(background)->SetName("animationHolder");
  title = MFactory::CreateMText(animationHolder, displayTitle, "title", 0, 219, 52)
              ->SetColor(reward->getRarityColor(), 255);
  glow = MFactory::CreateMImage(animationHolder, MSpriteCache::Get("Particle_Toon_Glow_Rays"), "glow", 0, 0, 1.5f);
  glow->Disable();
  subtitle = MFactory::CreateMText(animationHolder, "Day " + std::to_string(day + 1), "subtitle", 0, 168, 38);
  icon = MFactory::CreateMImage(animationHolder, MSpriteCache::Get(reward->getIcon()), "icon", 0, 0, 1);
  check = MFactory::CreateMImage(animationHolder, MSpriteCache::Get("Check_Mark"), "check", 0, 0, 1.4f);
  check->Disable();
  count = MFactory::CreateMText(animationHolder, "x" + std::to_string(reward->getCount()), "count", 0, -167, 70);

  // Every clip is added with automatic play off, so that nothing moves until a method plays it by
  // name. The name used in Play is the last part of the path given here, spelling included.
  count->EnableAnimations().Animations().AddPreMadeAnimation("shop/itemPurchased").PlayAutomatically(false);
  animationHolder->EnableAnimations()
      .Animations()
      .AddPreMadeAnimation("toonGlow/toonGlowRotate")
      .PlayAutomatically(false);
  background->EnableAnimations()
      .Animations()
      .AddPreMadeAnimation("toonGlow/dailyRewardItemClaiming")
      .PlayAutomatically(false);
  check->EnableAnimations().Animations().AddPreMadeAnimation("toonGlow/daliyRewardCheck").PlayAutomatically(false);
  subtitle->EnableAnimations()
      .Animations()
      .AddPreMadeAnimation("toonGlow/dailyRewardClaimed")
      .AddPreMadeAnimation("shop/itemPurchased")
      .PlayAutomatically(false);
  // Must come after the clips are added, since a claimable reward makes ShowState play
  // "toonGlowRotate" at once.
  ShowState();
  background->AddScriptedEvent(New<PIPELINE_DAILY_REWARD_CLAIM>(*this, reward, day));
}

// The checks run in order and a later one overwrites the subtitle of an earlier one. If none
// applies the text stays as it was, which on a fresh tile is "Day N".
void PDailyRewardSmall::ShowState() {
  if (reward->isClaimed()) {
    subtitle->SetText("Claimed").SetColor(kClaimedGreen, 255);
    check->Enable();
  }
  // The row is the track's current one, given in SetSharedData, and the reward itself decides
  // whether it comes next after it.
  if (reward->isNext(row)) subtitle->SetText("Claim in: " + time).SetColor(Color{255, 255, 255}, 255);
  if (reward->isClaimable() && !reward->isClaimed()) {
    subtitle->SetText("Claim").SetColor(kClaimedGreen, 255);
    glow->Enable();
    AnimateCanClaim();
  }
}

// Checks the claim again because CheckIfClaimable asks only whether the reward is claimable; a
// reward that is both claimable and claimed must not start turning.
PDailyRewardSmall& PDailyRewardSmall::AnimateCanClaim() {
  if (!reward->isClaimed()) animationHolder->Animations().Play("toonGlowRotate", WrapMode::Loop);
  return *this;
}

// Starts the turning again on a tile that is already rendered; the subtitle and the glow are left
// as ShowState set them.
PDailyRewardSmall& PDailyRewardSmall::CheckIfClaimable() {
  if (reward->isClaimable()) AnimateCanClaim();
  return *this;
}

// Changes only the pictures and the title of a rendered tile, so it must follow Render. The count,
// the subtitle and the claim command still belong to the real reward. A claimed reward keeps its
// own background and icon, but its title reads "Common" as well.
PDailyRewardSmall& PDailyRewardSmall::ConvertToParticle() {
  if (reward->isClaimed()) {
    background->MImage()->SetSprite(MSpriteCache::Get(reward->getShopBGIcon()));
    icon->SetSprite(MSpriteCache::Get(reward->getIcon()));
  } else {
    background->MImage()->SetSprite(MSpriteCache::Get("Shop_Item_Common"));
    icon->SetSprite(MSpriteCache::Get("Card_Icon_Default_Common"));
  }
  return After(title->SetText("Common"));
}

PDailyRewardSmall& PDailyRewardSmall::Lock() { return After(background->Disable()); }

PDailyRewardSmall& PDailyRewardSmall::Unlock() { return After(background->Enable()); }

// Stopping the loop can catch the holder at any point of its turn, so the icon's rotation and the
// subtitle's scale are set outright rather than left to the clips.
PDailyRewardSmall& PDailyRewardSmall::OnClaim() {
  animationHolder->Animations().Stop();
  background->Animations().Play("dailyRewardItemClaiming");
  icon->SetRotation(0);
  return After(subtitle->SetScale(1));
}

// Shows what was really given, which may differ from the reward the tile was built with. A null
// reward leaves the pictures alone and still marks the tile claimed. Chests and currencies also
// keep their picture and count, except for fire, water and wind, which change the background and
// icon. For other rewards the count is rewritten too, so five of a card read "x5".
PDailyRewardSmall& PDailyRewardSmall::AfterClaim(const Ref<Reward>& given) {
  // The particle is made at the first claim and kept, so a later call plays the same one again
  // instead of stacking another on the tile.
  if (!dailyRewardClaim) {
    dailyRewardClaim = MParticle::Create(background, "dailyReward/Daily_Reward_Claim", true, false, 0, 0);
  }
  dailyRewardClaim->Play(1.5f);
  if (given) {
    if (given->isChest() || given->isValute()) {
      if (IsElementCurrency(*given)) {
        background->MImage()->SetSprite(MSpriteCache::Get("Shop_Item_" + given->getShopColor()));
        icon->SetSprite(MSpriteCache::Get(given->getIcon()));
      }
    } else {
      // Elixirs and ability bases keep the tile's present background; their icon and count are
      // still updated below.
      if (!given->isElixir() && !given->isAbilityBase()) {
        background->MImage()->SetSprite(MSpriteCache::Get("Shop_Item_" + given->getShopColor()));
      }
      if (!given->getIcon().empty()) icon->SetSprite(MSpriteCache::Get(given->getIcon()));
      count->SetText("x" + std::to_string(given->getCount()));
    }
  }
  // Sets the claimed look directly instead of through ShowState, so it does not depend on the
  // reward's own flag being up to date by now.
  glow->Disable();
  subtitle->SetText("Claimed").SetColor(kClaimedGreen, 255);
  check->Enable();
  check->Animations().Play("daliyRewardCheck");
  return *this;
}

// Despite its name this also answers for a reward that is not claimed: the subtitle then plays
// "itemPurchased" instead of "dailyRewardClaimed".
PDailyRewardSmall& PDailyRewardSmall::AlreadyClaimed() {
  subtitle->Animations().Play(reward->isClaimed() ? "dailyRewardClaimed" : "itemPurchased");
  return *this;
}

// Puts the tile back to what the reward's flags say. The check has to be disabled first, because
// ShowState can only enable it.
PDailyRewardSmall& PDailyRewardSmall::ClaimRefused() {
  subtitle->Animations().Stop();
  check->Disable();
  ShowState();
  return *this;
}

// Big tiles.

PDailyRewardBig& PDailyRewardBig::SetSharedData(Ref<RewardDaily> value, int shownDay) {
  // Unlike the small tile's index, this day is shown as given: 7 reads "Day 7".
  reward = std::move(value);
  day = shownDay;
  return *this;
}

// Reads the player's belt from the cache at each call, so the answer follows a belt gained after
// rendering. The cached player must exist before a big tile is rendered.
bool PDailyRewardBig::BeltAllows() const { return reward->isBeltCondition(MDomainCache::player->getBelt()); }

void PDailyRewardBig::RenderPipeline() {
  RootCanvas()->AddVerticalLayout();
  background = Invisible(root, "contMedium", 552, 571);
  // The display title is also part of the sprite's name: "Epic" would look up "Special_Offer_Epic"
  // and read "Epic Chest" below. Changing the title's wording therefore changes which sprite is
  // sought.
  offerBg = MFactory::CreateMButton(background, MSpriteCache::Get("Special_Offer_" + reward->getDisplayTitle()),
                                    "offerBg", nullptr, 0, -7, 1)
                ->SetSize(1048, 536)
                .EnableBloopAndTrackHolding("cardOnSelect");
  animationHolder = MFactory::NULL_EMPTY(offerBg)->SetName("animationHolder");
  glow = MFactory::CreateMImage(animationHolder, MSpriteCache::Get("Particle_Toon_Glow_Rays"), "glow", -332, 0, 1.5f);
  glow->Disable();
  icon = MFactory::CreateMImage(animationHolder, MSpriteCache::Get(reward->getIcon()), "icon", -332, 0, 1.43f);
  check = MFactory::CreateMImage(animationHolder, MSpriteCache::Get("Check_Mark"), "check", -326, 0, 1.4f);
  check->Disable();
  title = MFactory::CreateMText(animationHolder, reward->getDisplayTitle() + " Chest", "title", 276, 97, 70)
              ->SetAlignment(Anchor::MiddleLeft);
  // Starts empty and is filled by ShowState; the day has a label of its own, so the state never
  // replaces it as it does on a small tile.
  subtitle = MFactory::CreateMText(animationHolder, "", "subtitle", 279, 13, 45)
                 ->SetAlignment(Anchor::MiddleLeft)
                 .SetColor(kRequiredRed, 255);
  dayTxt = MFactory::CreateMText(animationHolder, "Day " + std::to_string(day), "day", 80, -188, 62)
               ->SetAlignment(Anchor::MiddleRight);
  dayTxt->EnableAnimations().Animations().AddPreMadeAnimation("shop/itemPurchased").PlayAutomatically(false);
  subtitle->EnableAnimations()
      .Animations()
      .AddPreMadeAnimation("shop/itemPurchased")
      .AddPreMadeAnimation("toonGlow/dailyRewardClaimed")
      .PlayAutomatically(false);
  animationHolder->EnableAnimations()
      .Animations()
      .AddPreMadeAnimation("toonGlow/toonGlowRotate")
      .PlayAutomatically(false);
  ShowState();
  offerBg->AddScriptedEvent(New<PIPELINE_DAILY_REWARD_CLAIM>(*this, reward, day));
}

// A missing belt is written first, so a claimed chest reads "Claimed!" even if the belt does not
// suffice. "Claim" and the glow need all three: claimable, not yet claimed and the belt. With the
// belt in place but nothing to claim yet, the subtitle stays empty.
void PDailyRewardBig::ShowState() {
  if (!BeltAllows()) {
    subtitle->SetText("Required: " + reward->getBeltCondition() + " belt").SetColor(kRequiredRed, 255);
  }
  if (reward->isClaimed()) {
    subtitle->SetText("Claimed!").SetColor(kClaimedGreen, 255);
    check->Enable();
  }
  if (reward->isClaimable() && !reward->isClaimed() && BeltAllows()) {
    subtitle->SetText("Claim").SetColor(kClaimedGreen, 255);
    glow->Enable();
    AnimateCanClaim();
  }
}

// Does not look at the belt itself; both callers, ShowState and CheckIfClaimable, test it
// beforehand.
PDailyRewardBig& PDailyRewardBig::AnimateCanClaim() {
  if (!reward->isClaimed()) animationHolder->Animations().Play("toonGlowRotate", WrapMode::Loop);
  return *this;
}

PDailyRewardBig& PDailyRewardBig::CheckIfClaimable() {
  if (reward->isClaimable() && BeltAllows()) AnimateCanClaim();
  return *this;
}

PDailyRewardBig& PDailyRewardBig::OnClaim() {
  animationHolder->Animations().Stop();
  icon->SetRotation(0);
  return After(subtitle->SetScale(1));
}

// The reward given is ignored: the tile goes on showing its chest, and only the glow and the
// subtitle change. The subtitle's clip is stopped so that it does not go on moving the new text.
PDailyRewardBig& PDailyRewardBig::AfterClaim(const Ref<Reward>& /*given*/) {
  glow->Disable();
  subtitle->SetText("Claimed").SetFont(FontID::GREEN);
  subtitle->Animations().Stop();
  return *this;
}

// For a chest that is not claimed, the day label plays along with the subtitle, which may be empty
// at that time.
PDailyRewardBig& PDailyRewardBig::AlreadyClaimed() {
  if (reward->isClaimed()) {
    subtitle->Animations().Play("dailyRewardClaimed");
  } else {
    subtitle->Animations().Play("itemPurchased");
    dayTxt->Animations().Play("itemPurchased");
  }
  return *this;
}

// The text is emptied before ShowState because that method writes nothing when no case applies,
// and the old "Claimed" would then remain.
PDailyRewardBig& PDailyRewardBig::ClaimRefused() {
  subtitle->Animations().Stop();
  subtitle->SetText("");
  check->Disable();
  ShowState();
  return *this;
}

// The groups and the screen.

PDailyRewards3x3& PDailyRewards3x3::SetSharedData(Ref<RewardsDaily> value, int start, int end) {
  rewards = std::move(value);
  dayStart = start;
  dayEnd = end;
  return *this;
}

void PDailyRewards3x3::RenderPipeline() {
  RootCanvas()->AddVerticalLayout();
  background = Invisible(root, "contBig", 552, 1070);
  MSVContent::ConvertToMSVContent(background, Padding{0, 0, 15, 0}, 335, 512, 17, 9);
  // Clamps the group to the days the track has. With ten days, the group from 7 to 13 makes tiles
  // for indexes 7, 8 and 9; with five days its loop does not run and the group stays empty.
  const int end = std::min(dayEnd, rewards->size());
  for (int i = dayStart; i < end; ++i) {
    const Ref<PDailyRewardSmall> tile = New<PDailyRewardSmall>(MFactory::NULL_RECT(background));
    tile->SetSharedData(rewards->get(i), i, rewards->getRewardRow(), rewards->getNextTime()).Render();
    tile->SetName("day" + std::to_string(i + 1));
    dailyRewards.push_back(tile);
  }
}

PDailyRewards3x3& PDailyRewards3x3::AnimateClaimable() {
  for (const Ref<PDailyRewardSmall>& tile : dailyRewards) tile->CheckIfClaimable();
  return *this;
}

// Only the first tile is converted. In the group that starts at index 7 this is the eighth day; a
// short track leaves the group without tiles, hence the check.
PDailyRewards3x3& PDailyRewards3x3::ConvertToParticle() {
  if (!dailyRewards.empty()) dailyRewards.front()->ConvertToParticle();
  return *this;
}

PDailyRewards& PDailyRewards::SetSharedData(Ref<RewardsDaily> value) {
  rewards = std::move(value);
  return *this;
}

// The stored track is read here without a null check, so SetSharedData must have supplied one. The
// parts join a vertical layout in the order they are made, so moving a block moves it on the
// screen.
void PDailyRewards::RenderPipeline() {
  // The track covers the menus and their bars. A taller screen shows more above and below it: there the backdrop grows
  // by as much, and the tiles scroll on up to the top edge, where the menus' bar would otherwise show.
  bg = MFactory::CreateMImage(root, MSpriteCache::Get("Main_BG"), "bg", 0, 0, 3 * host::screen::CoverFactor())
           ->BlockInput();
  scrollView = MFactory::CreateMScrollView(root, MSpriteCache::Get(MSpriteCache::DEFAULT_SPRITE), "scrollView",
                                           Layout::VERTICAL, 0, -22, 1);
  // The extra height counts twice, once for the top and once for the bottom: 100 units below the
  // design make the view 2369 high.
  scrollView->SetSize(1120, 2169 + 2 * MCamera::BelowTheDesign()).MakeBaseTransparent();
  const Ref<MSVContent>& content = scrollView->Content();
  content->SetVerticalLayoutParams(Anchor::MiddleCenter, 10);

  // Only the tile groups take taps.
  const auto part = [&](const char* name, bool tiles) -> Ref<MCanvas> {
    const Ref<MCanvas> canvas = MFactory::NULL_WORLD(content)->SetName(name);
    if (tiles) canvas->AddRaycaster();
    return canvas;
  };
  New<PShopSectionDummy>(part("DummySection1", false))->Render();
  rewardsTitle = New<PDailyRewardsTitle>(part("DailyRewardsTitle", false));
  rewardsTitle->SetSharedData(rewards->getRewardRow()).Render();
  rewards1To6 = New<PDailyRewards3x3>(part("DailyRewards1-6", true));
  rewards1To6->SetSharedData(rewards, 0, kSmallDays).Render();
  // A track shorter than fourteen days leaves out the tiles it has no day for.
  if (rewards->size() > kFirstBigDay) {
    reward7 = New<PDailyRewardBig>(part("DailyReward7", true));
    reward7->SetSharedData(rewards->get(kFirstBigDay), 7).Render();
  }
  // Starts just after the first big day and stops before the second: indexes 7 to 12, shown as
  // days 8 to 13.
  rewards8To13 = New<PDailyRewards3x3>(part("DailyRewards8-13", true));
  rewards8To13->SetSharedData(rewards, kFirstBigDay + 1, kSecondBigDay).Render();
  if (rewards->size() > kSecondBigDay) {
    reward14 = New<PDailyRewardBig>(part("DailyReward14", true));
    reward14->SetSharedData(rewards->get(kSecondBigDay), 14).Render();
  }

  New<PShopSectionDummy>(part("DummySection2", false))->Render();

  // On a taller screen the bar keeps to its bottom edge, below the tiles.
  close = MFactory::CreateCloseBar(root, New<EVENT_POPUP_CLOSE>(*this));
  closeTxt = MFactory::CreateMText(close, "Close", "closeTxt", 0, 11, 70);
  // Has to wait until the group is rendered, as its tiles and their images do not exist before.
  rewards8To13->ConvertToParticle();
}

// Hides the screen without destroying it, so the tiles and the scroll position outlive it;
// ResetScroll is there to bring the list back to its start. The rest hands control back to the
// main menu, and without EnableSwipe a camera locked for this screen would stay locked.
PDailyRewards& PDailyRewards::Close() {
  Hide();
  SMainMenu::Instance().Show();
  SMainOverlay::Instance().ShowNavbar();
  LockCurrencyBar(false);
  SStaticObjects::Instance().ShowMask();
  MCamera::Main()->EnableSwipe();
  return *this;
}

// The two groups exist only after Render, so this must not be called earlier. The big tiles are
// tested because a short track has none.
PDailyRewards& PDailyRewards::AnimateClaimable() {
  rewards1To6->AnimateClaimable();
  if (reward7) reward7->CheckIfClaimable();
  rewards8To13->AnimateClaimable();
  if (reward14) reward14->CheckIfClaimable();
  return *this;
}

PDailyRewards& PDailyRewards::ResetScroll() { return After(scrollView->Content()->SetPosition(0, 0)); }

// Only stores the track. On a rendered button Update must follow, or a tap still opens the earlier
// one; before rendering that is not needed, as RenderPipeline calls Update itself.
PDailyRewardsBtn& PDailyRewardsBtn::SetSharedData(Ref<RewardsDaily> value) {
  rewards = std::move(value);
  return *this;
}

void PDailyRewardsBtn::RenderPipeline() {
  // The spawn clip plays on this outer canvas and the jump clip on the button inside it, so the
  // two can run without moving the same object. The shadow follows the spawn but not the jump.
  positionRoot = MFactory::NULL_WORLD(root)->AddRaycaster().SetName("PositionRoot").SetPosition(-382, 597);
  shadow = MFactory::CreateMImage(positionRoot, MSpriteCache::Get("Daily_Rewards_Icon_Shadow"), "shadow", 0, -42, 1);
  dailyRewardsBtn =
      MFactory::CreateMButton(positionRoot, MSpriteCache::Get("Daily_Rewards_Icon"), "button", nullptr, 0, 0, 1)
          ->EnableBloopAndTrackHolding("cardOnSelect");
  Update();
  dailyRewardsBtn->EnableAnimations()
      .Animations()
      .AddPreMadeAnimation("toonGlow/daliyRewardBtnJump")
      .PlayAutomatically(false);
  positionRoot->EnableAnimations()
      .Animations()
      .AddPreMadeAnimation("toonGlow/dailyRewardBtnSpawn")
      .PlayAutomatically(false);
}

PDailyRewardsBtn& PDailyRewardsBtn::Update() {
  return After(dailyRewardsBtn->AddScriptedEvent(New<EVENT_DAILY_REWARDS_SHOW>(rewards)));
}

PDailyRewardsBtn& PDailyRewardsBtn::AnimateSpawn() {
  return After(positionRoot->Animations().Play("dailyRewardBtnSpawn"));
}

// Plays the spawn clip backwards, so a change to that clip changes the hiding as well.
PDailyRewardsBtn& PDailyRewardsBtn::AnimateHide() {
  return After(positionRoot->Animations().Reverse("dailyRewardBtnSpawn"));
}

PDailyRewardsBtn& PDailyRewardsBtn::AnimationStart() {
  return After(dailyRewardsBtn->Animations().Play("daliyRewardBtnJump", WrapMode::Loop));
}

// Replaces the loop with a single run instead of stopping it, so the button finishes a jump and
// does not freeze halfway.
PDailyRewardsBtn& PDailyRewardsBtn::AnimationEnd() {
  return After(dailyRewardsBtn->Animations().Play("daliyRewardBtnJump", WrapMode::Once));
}

// Acts on the button alone; the shadow is its sibling under positionRoot and is not touched.
PDailyRewardsBtn& PDailyRewardsBtn::Lock() { return After(dailyRewardsBtn->Disable()); }

PDailyRewardsBtn& PDailyRewardsBtn::Unlock() { return After(dailyRewardsBtn->Enable()); }
