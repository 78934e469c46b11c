/*
 * Builds the page once from settings stored beforehand: `Push` renders it, and `RenderPipeline`
 * reads the list and the country flag while it creates the parts. `Pop` and `Close` both destroy
 * the root, so the page is not hidden for reuse. The command on Back follows `onBackDestroy`,
 * which may be chosen before or after rendering.
 */
#include "social/rankings/last_week.h"

#include "domain/constants/translation_defaults.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/effects/particle.h"
#include "framework/widgets/buttons/common_button.h"
#include "framework/widgets/popups/middle_screen_commands.h"
#include "framework/widgets/popups/popup_commands.h"
#include "social/model/rank.h"
#include "social/rankings/social_rank.h"

namespace {

/// The shop's page, where the screen stands when it is not shown on the main page.
constexpr float kShopPageX = 1152;
/// The background is drawn at a third of the design's size.
constexpr float kBackgroundScale = 3;
/// The headings run across the page on one line each.
constexpr float kHeadingWidth = 1040;
constexpr int kSubtitleSize = 70;

}  // namespace

PMSRankingsShow& PMSRankingsShow::SetSharedData(Ref<Ranks> shown, std::string newTitle) {
  ranks = std::move(shown);
  ranksTitle = std::move(newTitle);
  return *this;
}

PMSRankingsShow& PMSRankingsShow::SetInMainMenu(bool value) { return After(inMainMenu = value); }

// Call it before `Push`: the subtitle is put together once, during rendering. There is no setter
// that turns it off again.
PMSRankingsShow& PMSRankingsShow::SetIsCountry() { return After(isInCountry = true); }

void PMSRankingsShow::RenderPipeline() {
  background =
      MFactory::CreateMImage(root, MSpriteCache::Get("Main_BG"), "background", 0, 0, kBackgroundScale)->BlockInput();
  title = MFactory::CreateMText(root, TranslationDefaults::lblCongratulations, "title", 0, 665, 130);
  title->SetFont(FontID::YELLOW).SetSize(kHeadingWidth, 200);
  std::string heading = TranslationDefaults::lblLastWeekRewardedPlayers;
  if (isInCountry)
    heading += std::string(" ") + TranslationDefaults::lblIn + " " + MDomainCache::player->getCountryName();
  subtitle = MFactory::CreateMText(root, heading, "subtitle", 0, 515, kSubtitleSize);
  subtitle->SetSize(kHeadingWidth, 120);
  // A long country name makes the line smaller, where a second line would lie on the first row.
  const float needed = subtitle->GetLabel().PreferredSize().x;
  // Shrinks the font in proportion to the excess width. A line that needs 1300 gets 70 * 1040 /
  // 1300 = 56; the cast drops any fraction, so the size is not rounded up past the limit.
  if (needed > kHeadingWidth) subtitle->SetFontSize(static_cast<int>(kSubtitleSize * kHeadingWidth / needed));

  const auto rows = New<PSocialRankTab>(MFactory::NULL_WORLD(root)->AddRaycaster());
  rows->SetSharedData(ranks, true, false, nullptr, nullptr).Render().SetPosition(0, 395);
  rows->Populate(true).Show();

  confetti = MParticle::Create(root, "shop/Confetti_02", true, true, -391, -755);
  fireworks = MParticle::Create(root, "shop/Firework_02", true, true, -42, 168);

  back = New<PCommonButton>(MFactory::NULL_WORLD(root))->Render().SetName("Back").SetPosition(0, -766);
  back->SetText(TranslationDefaults::lblMenu);
  // Applies a choice that was made while the button did not exist yet.
  BindBack();
  root->EnableAnimations().Animations().AddPreMadeAnimation("shop/afterBuy").Play("afterBuy");
}

void PMSRankingsShow::BindBack() {
  // Both public setters can run before rendering. The flag then holds the choice until
  // `RenderPipeline` calls this again.
  if (!back) return;
  if (onBackDestroy) {
    back->SetScriptedEvent(New<EVENT_POPUP_CLOSE>(*this));
  } else {
    back->SetScriptedEvent(New<EVENT_MIDDLESCREEN_CLOSE>(*this));
  }
}

void PMSRankingsShow::Push(const Ref<BaseObject>& /*sharedData*/) {
  // The argument is ignored, so the list must already be set through `SetSharedData`. The page
  // stands at x 0 on the main page and at 1152 otherwise.
  Render().SetName("ItemBoughtMiddleScreen").SetPosition(inMainMenu ? 0 : kShopPageX, 0);
}

void PMSRankingsShow::Pop() { root->Destroy(); }

PMSRankingsShow& PMSRankingsShow::Close() {
  root->Destroy();
  return *this;
}

void PMSRankingsShow::SetDestroyThisBackButton() {
  onBackDestroy = true;
  BindBack();
}

void PMSRankingsShow::SetCloseMiddleScreenBackButton() {
  onBackDestroy = false;
  BindBack();
}
