#include "items/views/ability_converter.h"

#include "chests/model/reward.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/view_kit.h"
#include "framework/widgets/buttons/button_bloop.h"
#include "framework/widgets/popups/blocker.h"
#include "framework/widgets/popups/popup_commands.h"
#include "host/scene/node.h"
#include "items/model/ability.h"
#include "items/model/enchantment.h"

namespace {

constexpr int kIconSize = 512;

bool IsDisenchant(const std::string& type) { return type == CONSTANTS_ABILITY::TYPE_DISENCHANT; }

}  // namespace

PAbilityConverter& PAbilityConverter::SetSharedData(Ref<Ability> value, std::string newType) {
  ability = std::move(value);
  type = std::move(newType);
  reward = ability->getDisenchantReward();
  cost = ability->getPreviousCostEchantment();
  return *this;
}

void PAbilityConverter::RenderPipeline() {
  blocker = New<PBlocker>(MFactory::NULL_WORLD(root))->Render().SetName("blocker").SetScale(1.05f);
  blocker->SetPosition(0, -134).SetScriptedEvent(New<EVENT_POPUP_CLOSE>(Ref<IMPopup>(Ref(*this))));
  frame = MFactory::CreateMImage(root, MSpriteCache::Get("Popup_Stone_Small_1"), "frame", 0, -237, 1.15f)->BlockInput();
  title = MFactory::CreateMText(frame, "Convert", "title", -3, 249, 58);
  // The parts stand on the frame: on the root, at these places, the line and the cards would cover the title and
  // stand out above the frame, which lies 237 lower.
  particlesBack = MFactory::CreateMText(frame, "", "particles", 0, 110, 48);
  originalAb = MFactory::CreateMImage(frame, nullptr, "originalAb", -270, 11, 0.65f);
  lvl1 = MFactory::CreateMText(originalAb, "", "lvl", 145, 0, 50);
  convertedAb = MFactory::CreateMImage(frame, nullptr, "convertedAb", 270, 11, 0.65f);
  lvl2 = MFactory::CreateMText(convertedAb, "", "lvl", 145, 0, 50);
  convertedCount = MFactory::CreateMText(convertedAb, "", "count", -13, -125, 90);
  arrow = MFactory::CreateMImage(frame, MSpriteCache::Get("Arrow_Popup"), "arrow", 0, 0, 1);
  confirm = New<PButtonBloop>(MFactory::NULL_WORLD(frame))->Render().SetName("Confirm").SetPosition(2, -236);
  confirm->SetGreen();
  root->EnableAnimations().Animations().AddPreMadeAnimation("itemInfo/itemInfoShow").PlayAutomatically(false);
  Update();
}

PAbilityConverter& PAbilityConverter::Update() {
  particlesBack->SetText("+" + std::to_string(reward ? reward->getCount() : 0) + ability->getEnchantmentIconText());
  originalAb->SetSprite(MSpriteCache::Get(ability->getIcon()), kIconSize, kIconSize);
  DrawLevel(*lvl1, std::to_string(ability->getLevel()));
  convertedAb->SetSprite(MSpriteCache::Get(ability->getConvertedIcon(type)), kIconSize, kIconSize);
  // The level that a disenchant leaves, which is the table's first: a fixed "1" was one above the server's tables.
  const int levelAfter = IsDisenchant(type) ? ability->getEnchantmentValue()->getStartingLvl() : ability->getLevel();
  DrawLevel(*lvl2, std::to_string(levelAfter));
  // What the action gives back: a disenchant every card that the levels took, not those of the last level alone, and
  // a conversion none, so it shows no count.
  convertedCount->SetText("x" + std::to_string(ability->getPreviousCostCards()));
  convertedCount->GetNode().SetActive(IsDisenchant(type));
  return UpdatePrice();
}

void PAbilityConverter::DrawLevel(MText& level, const std::string& text) {
  level.SetText(text);
  level.SetColor(ability->getLvlColor());
  level.SetPosition(145, ability->getLvlYPosition());
}

PAbilityConverter& PAbilityConverter::Animate() { return After(root->Animations().Play("itemInfoShow")); }

PAbilityConverter& PAbilityConverter::SetConfirmEvent(Ref<AMScriptableEvent> scriptableEvent) {
  return After(confirm->SetScriptedEvent(std::move(scriptableEvent)));
}

PAbilityConverter& PAbilityConverter::UpdatePrice() {
  if (IsDisenchant(type)) return After(confirm->SetTextProperties("Confirm", 0, 15, 100));
  confirm->SetTextPos(0, 15).SetFontSize(120);
  return After(confirm->SetCost(cost, type, MDomainCache::player->hasMoney(cost, type)));
}

PAbilityConverter& PAbilityConverter::Lock() {
  blocker->Disable();
  return After(confirm->DisableBtn());
}

PAbilityConverter& PAbilityConverter::Unlock() {
  blocker->Enable();
  return After(confirm->EnableBtn());
}
