#include "app/startup/load_app.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>

#include "app/exit/exit_mono.h"
#include "app/scenes/main_menu.h"
#include "app/scenes/main_overlay.h"
#include "app/startup/splash_progress.h"
#include "app/startup/splash_screen.h"
#include "chests/commands/opening_commands.h"
#include "chests/model/chest_base.h"
#include "chests/model/my_chests.h"
#include "chests/views/chest_opening_screens.h"
#include "customization/customization_scene.h"
#include "customization/views/active_abilities.h"
#include "customization/views/active_skins.h"
#include "customization/views/cb_chooser.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "fight/flow/retry_commands.h"
#include "fight/flow/versus_screen.h"
#include "framework/effects/animation.h"
#include "framework/effects/particle.h"
#include "framework/entities/asset_caches.h"
#include "framework/entities/camera.h"
#include "framework/entities/entity.h"
#include "framework/entities/entity_cache.h"
#include "host/animation/clip.h"
#include "host/assets/sprite.h"
#include "host/core/scope_exit.h"
#include "host/scene/node.h"
#include "host/ui/image.h"
#include "items/views/ability_card.h"
#include "items/views/item_info.h"
#include "shop/model/shop.h"
#include "shop/shop_scene.h"
#include "shop/views/dummy_special_offer.h"
#include "shop/views/page/shop_page.h"
#include "social/notices/load_notices.h"
#include "tutorial/guide/sequence.h"

namespace {

constexpr float kMenuCameraSize = 960;
constexpr int kStartPercent = 5;
constexpr int kMainPagePercent = 80;
constexpr int kOtherScenesPercent = 95;
/// Has the pictures under a node decoded ahead, as those of a screen that is built out of sight and shown later. Those
/// of switched off parts, such as closed boxes, are left until they are shown.
void PreloadPictures(const host::Node& node) {
  if (const auto* image = node.Get<host::Image>(); image && image->GetSprite()) image->GetSprite()->Preload();
  for (const Ref<host::Node>& child : node.Children()) {
    if (child->IsActive()) PreloadPictures(*child);
  }
}

/// The frames of the menus' pop-ups that are built switched off or only at their first opening, as the dojo's boxes
/// and their tiles, a move's card, the small stones of the chests' and other questions, and the rankings' sheet. Their
/// first opening would otherwise wait for their decoding; they stay in the cache once shown, so reading them now only
/// brings that forward.
constexpr std::array kPopUpPictures{"Customization_Popup", "Customization_Popup_Tile", "Ability_Card",
                                    "Popup_Stone_Small_1", "Popup_Stone_Small_2",      "Rankings_BG"};

/// The pictures that the dojo's and the shop's steps at 95 % are the first to ask for, whatever the player holds. Each
/// would have its file looked up and its size read within those steps; they are asked for in frames that the main page
/// leaves idle, as the cache keeps them, and are decoded only once drawn, as before.
constexpr std::array kDojoPictures{"Icon_Highlight",
                                   "Cards_Button",
                                   "Cards_Button_Blue",
                                   "Customization_Stat_fire_Bg",
                                   "Customization_Stat_fire",
                                   "Customization_Stat_wind_Bg",
                                   "Customization_Stat_wind",
                                   "Customization_Stat_water_Bg",
                                   "Customization_Stat_water",
                                   "Customization_Stat_earth_Bg",
                                   "Customization_Stat_earth",
                                   "Customization_Icon_Elixir",
                                   "Customization_Icon_Karatekas",
                                   "Customization_Icon_Abilities",
                                   "Customization_Icon_Equipment",
                                   "Customization_Icon_Presets",
                                   "Customization_Popup",
                                   "X_Wood_Bg",
                                   "X_Wood",
                                   "Event_Arrow_R",
                                   "Cards_Bar_Empty",
                                   "Cards_Bar_Fill",
                                   "Upgrade_Arrow",
                                   "Cards_Button_Green",
                                   "Cards_Bar_Fill_Green",
                                   "Popup_Stone_Big_1",
                                   "Choose_Yellow_Button",
                                   "Choose_Gray_Button",
                                   "Ability_Ability_Block"};
constexpr std::array kShopPictures{"Shop_Section",
                                   "Shop_Section_Items_Title",
                                   "Reward_Spark",
                                   "Shop_Special_Offer_Value_BG",
                                   "Shop_Item_Gray",
                                   "Particle_Toon_Glow_Rays",
                                   "Shop_Chest_wood",
                                   "Icon_New",
                                   "Shop_Section_Chests_Title",
                                   "Shop_Section_Diamonds_Title",
                                   "Shop_Section_Particles_Title",
                                   "Shop_Section_Code",
                                   "Text_Box",
                                   "X_Mark"};

/// The clips that the dojo's and the shop's steps at 95 % load, each of which would have its file found and its name
/// looked up within them: they are loaded with those steps' pictures, as the clips are shared and kept by name.
constexpr std::array kDojoClips{"pcbOptions/pcbShow",
                                "stats/statAddLeft",
                                "stats/statAddRight",
                                "contentBox/cbBtnSelected",
                                "contentBox/cbScaleUp",
                                "arrow/arrowUpgrade",
                                "ability/abSwapBegin",
                                "ability/abSwapBeginFromActive",
                                "ability/abSwap0",
                                "ability/abSwap0FromActive",
                                "ability/abSwap1",
                                "ability/abSwap1FromActive",
                                "ability/abSwap2",
                                "ability/abSwap2FromActive",
                                "ability/abSwap3",
                                "ability/abSwap3FromActive",
                                "cardBar/cardBarNotEnughCards",
                                "ability/abMakeOffer"};
constexpr std::array kShopClips{"shop/itemPurchased", "shop/shopFreeChestGlow", "shop/shopFreeChestGlowScaleUp",
                                "shop/shopFreeChestJump", "shop/shopBuySpecialOffer"};

void LoadClipsAhead(std::span<const char* const> clips) {
  for (const char* clip : clips) MAnimation::LoadAhead(clip);
}

/// The same for the fight loading screen's step.
constexpr std::array kLoadingScreenPictures{"Loading_Scene_Bg_Player_L", "Loading_Scene_Bg_Player_R",
                                            "Loading_Scene_Line", "Loading_Scene_VS"};

/// The templates that the scenes built at 95 % copy most, and about how many copies of each they take, all three
/// together.
struct CopiedTemplate {
  int key;
  int copies;
};
constexpr std::array kCopiedAtNinetyFive{CopiedTemplate{MKey::mImage, 130}, CopiedTemplate{MKey::mButton, 81},
                                         CopiedTemplate{MKey::mText, 135}, CopiedTemplate{MKey::mCanvasWorld, 122},
                                         CopiedTemplate{MKey::MScrollView, 11}};

/// How many of those copies are still to be made ahead.
int CopiesLeftToMake() {
  int left = 0;
  for (const auto [key, copies] : kCopiedAtNinetyFive) {
    left += std::max(copies - MEntity::GetCached(key)->GetNode().CopiesAhead(), 0);
  }
  return left;
}

/// As finding how many are left costs about a copy itself.
constexpr int kCopiesAPiece = 8;

/// Makes a few more copies ahead, of the template that lacks the most.
void MakeCopiesAhead() {
  const host::Node* lacking = nullptr;
  int most = 0;
  for (const auto [key, copies] : kCopiedAtNinetyFive) {
    const host::Node& node = MEntity::GetCached(key)->GetNode();
    if (const int lack = copies - node.CopiesAhead(); lack > most) {
      most = lack;
      lacking = &node;
    }
  }
  if (lacking) lacking->CopyAhead(std::min(most, kCopiesAPiece));
}

void AskFor(std::span<const char* const> pictures) {
  for (const char* picture : pictures) MSpriteCache::Get(picture);
}

/// Has the pictures of the scenes that are built at 95 % decoded ahead. They would otherwise all be taken in with the
/// first frame that shows them: the pages beside the main one as the camera glides there, the versus screen as it
/// opens.
void PreloadTheNewScenes() {
  for (const AMSceneBase* scene :
       {static_cast<AMSceneBase*>(&SCustomization::Instance()), static_cast<AMSceneBase*>(&SShop::Instance()),
        static_cast<AMSceneBase*>(&SLoadingScreen::Instance())}) {
    if (scene->Root()) PreloadPictures(scene->Root()->GetNode());
  }
  for (const char* picture : kPopUpPictures) MSpriteCache::GetPreloaded(picture);
}

/// A step of the build with each count from `first` to `last`, each told how many frames are left for the rest of it,
/// its own counted, and `framesAfter` more.
std::vector<std::function<void()>> AStepACount(BuildSteps& steps, int first, int last, int framesAfter = 0) {
  std::vector<std::function<void()>> each;
  for (int shown = first; shown <= last; ++shown) {
    each.emplace_back([&steps, framesLeft = last - shown + 1 + framesAfter] { steps.RunNext(framesLeft); });
  }
  return each;
}

/// The frames of the splash's fade over which what is left of the dojo's catalogues is shared out, within the 60 that
/// it lasts.
constexpr int kFadeShareFrames = 50;

/// The scenes built at 95 % and the work beside them, which outlive the start-up's routine for the one that shares
/// out that work while the splash fades.
struct OtherScenes {
  bool built = true;
  BuildSteps steps{built};
};

/// Shares what is left of the work beside the scenes out over frames of the fade, all of it by the last.
Routine iShareOverTheFade(std::shared_ptr<OtherScenes> build) {
  for (int framesLeft = kFadeShareFrames; framesLeft > 0; --framesLeft) {
    co_await NextFrame();
    build->steps.RunNext(framesLeft);
  }
}

constexpr const char* kSpriteFolder = "textures";
constexpr const char* kClipFolder = "animations";

/// The fighters' skeleton, which the main page's fighter preview shows.
constexpr const char* kFighterSkeleton = "character/newHeavy";

}  // namespace

void EVENT_LOAD_APP::ScriptedEvent() {
  APP_LOADED = false;
  MenuBuild::Begin();
  LoadApp();
}

void EVENT_LOAD_APP::LoadApp() {
  if (!Splash().IsActive()) Splash().Show();
  MCoroutine::Instance().Init(iLoadAppLoadingScreen());
}

Routine EVENT_LOAD_APP::iLoadAppLoadingScreen() {
  MCamera::Main()->SetSize(kMenuCameraSize);
  MCamera::Main()->InitSwipe().DisableSwipe(/*toZero=*/true);
  SplashCounter counter(kStartPercent);
  SkeletonReadAhead fighter(kFighterSkeleton);
  // The chests' skeleton, which the main page's row of chests shows.
  SkeletonReadAhead chests(ChestBase::skeletonDataPath);
  // What the first opening of a move's screen reads, which would otherwise be most of that tap's frame.
  std::vector<SkeletonReadAhead> gems;
  for (std::string& gem : PGemNew::Skeletons()) gems.emplace_back(std::move(gem));
  PAbilityCard::ReadEffectsAhead();
  PItemInfo::ReadEffectsAhead();
  // And a chest's, whose effects' files were a third of the tap that opens it.
  PMSChestReward::ReadEffectsAhead();
  // The effects that the scenes' steps make, whose files would otherwise be read and parsed within them: the stories'
  // glow, the halo behind the fighters of the main page and the dojo, and the shop's packs' halo.
  MParticle::ReadAhead({"tournament/Story_Glow_Blue", "Halo_GUI", "shop/Icon_Halo_Particles"});

  // The scenes load hundreds of sprites, each of which would open its file for its size, and dozens of clips: both are
  // read ahead, each begun in a frame of its own after this one, as listing their files takes a part of a frame.
  const Routine countsToMainPage = counter.iCountTo(
      kMainPagePercent,
      {[] {}, [] { host::Sprite::ReadSizesAhead(kSpriteFolder); }, [] { host::Clip::ReadAhead(kClipFolder); }});
  co_await countsToMainPage;
  fighter.Keep();
  chests.Keep();
  for (SkeletonReadAhead& gem : gems) gem.Keep();

  // The main menu and its overlay are begun at 80 %, the other three at 95 %, and each group is built a step a frame,
  // in its order, over the frames that the splash counts through before the next of those moments, as a scene takes
  // longer than a frame: all of it lies under the splash until it fades, and all is whole at 100 %, as before.
  const auto others = std::make_shared<OtherScenes>();
  bool& built = others->built;
  BuildSteps mainPage(built);
  // The watcher of the back key is born switched on, but its question could not be answered yet: it is switched off
  // in the frame of the step that makes it, not once the whole menu is built.
  mainPage.Add(
      "Main Menu", [] { return SMainMenu::Instance().SetupRoot().InitializeInSteps(); },
      [](const BuildSteps::Step& step) {
        step();
        if (SMainMenu::Instance().Exit) SMainMenu::Instance().Exit->Disable();
      });
  mainPage.Add("Main Overlay", [] { return SMainOverlay::Instance().SetupRoot().InitializeInSteps(); });
  // The offer that the shop's card shows when the shop has none is read from its text once a run, which would
  // otherwise be a part of the shop's first step: it is read in a frame that the main page leaves idle.
  mainPage.Add("the shop's stand-in offer", [] {
    return std::vector<BuildSteps::Step>{[] {
      if (!MDomainCache::shop || !MDomainCache::shop->getSpecialOffer()) DUMMY_SPECIAL_OFFER();
    }};
  });

  // A frame each, as the counts up to 95 % leave several idle after the main page and each of these takes a part of
  // one.
  mainPage.Add("the dojo's pictures", [] {
    return std::vector<BuildSteps::Step>{[] {
                                           AskFor(std::span(kDojoPictures).first(kDojoPictures.size() / 2));
                                           LoadClipsAhead(std::span(kDojoClips).first(kDojoClips.size() / 2));
                                         },
                                         [] {
                                           AskFor(std::span(kDojoPictures).subspan(kDojoPictures.size() / 2));
                                           SCustomization::AskForCardPicturesAhead();
                                           LoadClipsAhead(std::span(kDojoClips).subspan(kDojoClips.size() / 2));
                                         }};
  });
  mainPage.Add("the shop's pictures", [] {
    return std::vector<BuildSteps::Step>{[] {
                                           AskFor(kShopPictures);
                                           LoadClipsAhead(kShopClips);
                                         },
                                         PShopNew::AskForCardPicturesAhead};
  });
  mainPage.Add("the fight loading screen's pictures",
               [] { return std::vector<BuildSteps::Step>{[] { AskFor(kLoadingScreenPictures); }}; });

  // Copying the templates that the steps at 95 % make their nodes from is about a tenth of those steps; what they
  // copy is copied ahead, shared out over the frames that the main page leaves idle, and taken by them as it is while
  // the templates are unchanged.
  mainPage.Beside(
      "copies ahead", [] { return std::optional(CopiesLeftToMake()); }, MakeCopiesAhead, /*afterTheSteps=*/true);

  BuildSteps& otherScenes = others->steps;
  otherScenes.Add(
      "Customization", [] { return SCustomization::Instance().SetupRoot().InitializeInSteps(); },
      [](const BuildSteps::Step& step) {
        PCBChooser::fillCataloguesLater = PActiveSkins::fillBoxesLater = PActiveAbilities::fillBoxLater = true;
        const ScopeExit filledAtOnce([] {
          PCBChooser::fillCataloguesLater = PActiveSkins::fillBoxesLater = PActiveAbilities::fillBoxLater = false;
        });
        step();
      });
  otherScenes.Add("Shop", [] { return SShop::Instance().SetupRoot().InitializeInSteps(); });
  otherScenes.Add("fight loading screen", [] { return std::vector<BuildSteps::Step>{SLoadingScreen::BuildHidden}; });
  // The dojo's boxes are closed and stay out of sight until the menus take input, so their swap boxes and catalogues
  // may come once the scenes are whole, shared out over the frames of the fade after the one at 100 %.
  otherScenes.Beside(
      "Customization",
      []() -> std::optional<int> {
        // A dojo that failed to build has a root but is never whole; one without a root never comes.
        if (!SCustomization::IsBuilt()) return SCustomization::Instance().Root() ? std::nullopt : std::optional(0);
        const SCustomization& dojo = SCustomization::Instance();
        return dojo.ActiveSkins->BoxWorkLeft() + dojo.ActiveAbilities->BoxWorkLeft() + dojo.PCBChooser->WorkLeft();
      },
      // The catalogues first, as their sets tell what a unit costs better than a whole box does.
      [] {
        const SCustomization& dojo = SCustomization::Instance();
        if (dojo.PCBChooser->HasWorkLeft()) return dojo.PCBChooser->FillSets(1);
        if (dojo.ActiveSkins->BoxWorkLeft() > 0) return dojo.ActiveSkins->FillNextBox();
        dojo.ActiveAbilities->FillLeftBox();
      },
      /*afterTheSteps=*/true);

  // The frame at 80 %, the one after it that does not count, and one a count up to 95 %; then the frame at 95 %, which
  // counts 96 %, one a count up to 100 %, and the one at 100 %, before it looks at what was built.
  mainPage.RunNext(kOtherScenesPercent - kMainPagePercent + 1);
  co_await WaitSeconds(SplashCounter::kStepSeconds);
  // Made before they are awaited, as this compiler mishandles temporaries within an awaiting expression.
  const Routine mainPageCounts =
      counter.iCountTo(kOtherScenesPercent, AStepACount(mainPage, kMainPagePercent + 1, kOtherScenesPercent));
  co_await mainPageCounts;
  mainPage.RunAll();
  const Routine otherScenesCounts = counter.iCountTo(
      100, AStepACount(otherScenes, kOtherScenesPercent + 1, 100, /*framesAfter=*/1 + kFadeShareFrames));
  co_await otherScenesCounts;
  otherScenes.FinishSteps(1 + kFadeShareFrames);
  // What the steps left of the copies made for them.
  host::Node::DropCopiesAhead();
  if (!built) {
    Splash().SetSupportTip();
    co_return;
  }
  // The scenes' pictures are walked for in the fade's first frame, as the scenes take all of those before it; they are
  // then decoded on threads long before the menus show. The work beside begins in the frame after.
  otherScenes.Add("the new scenes' pictures", [] { return std::vector<BuildSteps::Step>{PreloadTheNewScenes}; });
  MCoroutine::Instance().Init(iShareOverTheFade(others));
  co_await iFadeSplashAway();
  otherScenes.RunAll();
  // Work beside that failed while the splash faded stops the start as a scene's failure does, at 100 % with the tip.
  if (!built) {
    Splash().Show().SetSupportTip();
    co_return;
  }
  Reveal();
}

void EVENT_LOAD_APP::Reveal() {
  MFactory::DisposeAfterInit();
  APP_LOADED = true;
  New<EVENT_HACK_EXIT>()->Execute();

  load_notices::ShowAll();
  MCamera::Main()->EnableSwipe();
  PIPELINE_TUTORIAL_SEQUENCE::ResumeAtStartUp();
  if (MDomainCache::player->isWhiteBelt()) MCamera::Main()->DisableShopSwipe();
  // Not one of the start-up's own steps: the first chest of the bought queue (bought, redeemed or daily) that a quit
  // or a kill left with rows to take opens again over the shop once its page is up, so after any notice above it.
  ReopenLeftChest();
  // Input comes on last, once the page is as the player will find it.
  MenuBuild::End();
}
