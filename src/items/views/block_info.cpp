/*
 * Builds the block's upgrade popup and keeps its button in step with level, price and purse. The
 * data must be set before rendering, because the button's command is built with `block` at that
 * point. Rendering ends with Update and UpdatePrice; after new data the same two have to be called
 * again, since SetSharedData draws nothing. Lock and Unlock bracket a time in which neither the
 * button nor the blocker should react.
 */
#include "items/views/block_info.h"

#include "domain/constants/constants_sounds.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "fight/model/fighter_base.h"
#include "framework/audio/audio_player.h"
#include "framework/effects/particle.h"
#include "framework/view_kit.h"
#include "framework/widgets/buttons/button_bloop.h"
#include "framework/widgets/popups/blocker.h"
#include "framework/widgets/popups/popup_commands.h"
#include "items/commands/block_commands.h"
#include "items/model/ability.h"

namespace {

// The purse is asked with this name, while the button's price takes the element name below; the
// two are not interchangeable.
constexpr const char* kRock = "rock";
/// The glyph of the block's particle is that of its element.
constexpr const char* kEarth = "earth";

}  // namespace

PBlockInfo& PBlockInfo::SetSharedData(Ref<Ability> value, int newCost, int newBlockLvl) {
  block = std::move(value);
  cost = newCost;
  blockLvl = newBlockLvl;
  return *this;
}

void PBlockInfo::RenderPipeline() {
  blocker = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("blocker");
  // The blocker closes the popup through its IMPopup side, so a tap on it ends in Close, which
  // hides.
  blocker->SetScriptedEvent(New<EVENT_POPUP_CLOSE>(Ref<IMPopup>(Ref(*this))));
  frame = MFactory::CreateMImage(root, MSpriteCache::Get("Popup_Stone_Small_1"), "frame", 0, 0, 1)->BlockInput();
  icon = MFactory::CreateMImage(frame, MSpriteCache::Get("Ability_Ability_Block"), "icon", -282, 28, 1.1f);
  title = MFactory::CreateMText(frame, "Block", "title", 0, 245, 56);
  level = MFactory::CreateMText(icon, "", "level", 0, -143, 45)->SetColor(148, 148, 148, 255);
  upgrade = New<PButtonBloop>(MFactory::NULL_WORLD(frame))->Render().SetName("Use").SetPosition(0, -235);
  upgrade->SetTextPos(0, 13).SetTextSpacing(1.1f).SetFontSize(78).SetGreen();
  upgrade->SetScriptedEvent(New<EVENT_BLOCK_ENCHANT>(*this, block));
  stunIcon = MFactory::CreateMImage(frame, MSpriteCache::Get("Stun"), "stunIcon", -83, 109, 0.69f);
  stunText = MFactory::CreateMText(frame, "Stun:", "stunText", 359, 114, 42)->SetColor(143, 143, 143, 255);
  stunText->SetAlignment(Anchor::MiddleLeft);
  blockDesc = MFactory::CreateMText(frame, "Increases chance to\nstun low lvl strikes.", "desc", 147, 39, 40);
  blockDesc->SetColor(0, 223, 255, 255);
  upgradeParticle = MParticle::Create(icon, "Card_Common_Glow", true, false, 0, 0);
  // The clip is loaded by its path but played by its last part, "itemInfoShow". It does not start
  // by itself and waits for Animate.
  root->EnableAnimations().Animations().AddPreMadeAnimation("itemInfo/itemInfoShow").PlayAutomatically(false);
  Update();
  UpdatePrice();
}

PBlockInfo& PBlockInfo::Update() { return After(level->SetText("Level " + std::to_string(blockLvl))); }

PBlockInfo& PBlockInfo::Animate() { return After(root->Animations().Play("itemInfoShow")); }

// From the highest level on, the button is grey, reads "Max lvl" and gets no price. Below it the
// grey is cleared first, since Lock may have left it on, and then the price is drawn with whether
// the player can pay.
PBlockInfo& PBlockInfo::UpdatePrice() {
  if (blockLvl >= FighterBase::kMaxBlockLvl) return After(upgrade->SetGrayescaleOn().SetText("Max lvl"));
  upgrade->SetGrayescaleOff();
  return After(upgrade->SetUpgradeCost(cost, kEarth, MDomainCache::player->hasMoney(cost, kRock)));
}

// The blocker is switched off along with the button, so the popup cannot be closed by a tap on it
// while locked.
PBlockInfo& PBlockInfo::Lock() {
  blocker->Disable();
  return After(upgrade->SetGrayescaleOn().DisableBtn());
}

// The level is not looked at here; choosing grey for the highest level belongs to UpdatePrice.
PBlockInfo& PBlockInfo::Unlock() {
  blocker->Enable();
  return After(upgrade->SetGrayescaleOff().EnableBtn());
}

PBlockInfo& PBlockInfo::PlayUpgradeParticle() {
  upgradeParticle->Play();
  MAudioPlayer::Play(CONSTANTS_SOUNDS::HALO);
  return *this;
}

PBlockInfo& PBlockInfo::StopUpgradeParticle() { return After(upgradeParticle->Stop()); }
