/*
 * Supplies the small views that accompany the cards: a comparison of two items, the side panels
 * for characters and elixirs, and a section's title bar. The comparison and the panels take their
 * data through SetSharedData before Render, because their rendering already reads it. In the
 * comparison, differences computed from the two items pass into three one-line views, and Update
 * pushes them there again after new data. The title bar works the other way: it is rendered first,
 * then named, coloured and given its toggle button.
 */
#include "customization/views/content_box/card_extras.h"

#include <cmath>

#include "domain/constants/translation_defaults.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/entities/font_id.h"
#include "framework/widgets/buttons/toggle_button.h"
#include "items/model/character.h"
#include "items/model/skin.h"
#include "shop/model/elixir.h"

// One line of the comparison.

PCBSwapableItemStat& PCBSwapableItemStat::SetSharedData(int value, std::string element) {
  bonus = value;
  type = std::move(element);
  return *this;
}

void PCBSwapableItemStat::RenderPipeline() {
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(root)->SetName("statsText");
  bonusText = MFactory::CreateMText(canvas, "", "statCurrent", 60, 1.5f, 32)->RemoveMaterial();
  // The text is created empty, so this call gives it its first number and font.
  Update();
}

PCBSwapableItemStat& PCBSwapableItemStat::Update() {
  // A negative number brings its own sign, so only the plus is added: 5 reads "+5", 0 reads "+0"
  // and -3 reads "-3".
  bonusText->SetText(bonus >= 0 ? "+" + std::to_string(bonus) : std::to_string(bonus));
  bonusText->SetFont(bonus == 0 ? FontID::WHITE : bonus < 0 ? FontID::RED : FontID::GREEN);
  return *this;
}

// The comparison.

PCBSwapableItemStats& PCBSwapableItemStats::SetSharedData(const Ref<Item>& first, const Ref<Item>& second) {
  // The item is stored before the check below, because Update looks at it for any kind. An item
  // without these stats returns before a difference is computed.
  itemToEquip = second;
  if (!first->isCharacter() && !first->isSkin() && !first->isAbility()) return *this;
  const auto difference = [&](const char* element) {
    // A positive result means that the second item is stronger. The fraction is cut towards zero,
    // so 2.7 becomes 2 and -2.7 becomes -2, and a loss of 0.6 shows as a white "+0".
    return int(std::trunc(second->getCurrentStat(element) - first->getCurrentStat(element)));
  };
  fireDifference = difference("fire");
  waterDifference = difference("water");
  windDiffence = difference("wind");
  return *this;
}

Ref<PCBSwapableItemStat> PCBSwapableItemStats::Line(const std::string& canvasName, int value,
                                                    const std::string& element, float y) {
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(bg)->SetName(canvasName);
  // The value is set before Render, which draws it straight away. The canvas hangs under bg, so
  // the background must be created before the first line.
  return New<PCBSwapableItemStat>(canvas)->SetSharedData(value, element).Render().SetPosition(18, y);
}

void PCBSwapableItemStats::RenderPipeline() {
  bg = MFactory::CreateMImage(root, MSpriteCache::Get("Stats_Swap_Section"), "statsBg", 0, 0, 1);
  fire = Line("fireStat", fireDifference, "fire", 94);
  wind = Line("windStat", windDiffence, "wind", 2);
  water = Line("waterStat", waterDifference, "water", -95);

  equipedOnCanvas = MFactory::NULL_WORLD(root)->SetName("equipedOn");
  // This sprite is only a first one. Update puts in the bound character's icon or disables the
  // image, and the text is made a child of the image.
  equipedOn = MFactory::CreateMImage(equipedOnCanvas, MSpriteCache::Get("Char_Galdrin"), "equpedOn", -351, -109, 0.4f);
  equiedOnText = MFactory::CreateMText(equipedOn, "Is on:", "equiedOnTxt", -30, 177, 60);
  equipedOn->RemoveMaterial();
  equiedOnText->RemoveMaterial();
  bg->RemoveMaterial();
}

void PCBSwapableItemStats::Update() {
  fire->SetSharedData(fireDifference, "fire").Update();
  water->SetSharedData(waterDifference, "water").Update();
  wind->SetSharedData(windDiffence, "wind").Update();

  // Both a missing item and one that is no skin end up as null here, and the image is then
  // disabled.
  const Ref<Skin> skin = itemToEquip ? itemToEquip.As<Skin>() : nullptr;
  // The image appears only for a skin that is bound, has a usable icon and belongs to a character
  // other than the player's current one. The player is asked last, after the checks on the skin
  // itself.
  const bool onAnother = skin && !skin->isNotBinded() && !skin->isNotBindedToIconOK() &&
                         MDomainCache::player->getIdCharacter() != skin->getBindedTo();
  if (onAnother) {
    equipedOn->SetSprite(MSpriteCache::Get(skin->getBindedToIcon()));
    equipedOn->Enable();
  } else {
    equipedOn->Disable();
  }
}

// The side panels.

PCBCustomAdditionalDataCharacter& PCBCustomAdditionalDataCharacter::SetSharedData(const Ref<BaseObject>& sharedData) {
  character = sharedData.To<Character>();
  return *this;
}

void PCBCustomAdditionalDataCharacter::RenderPipeline() {
  // The description and the flag are read once, here, so the character must be set before Render.
  description = MFactory::CreateMText(root, character->getDescription(), "characterDescription", 787, -46, 80);
  description->SetAlignment(Anchor::MiddleLeft).SetFont(FontID::WHITE).RemoveMaterial().SetSize(990, 598);
  flag = MFactory::CreateMImage(root, MSpriteCache::Get("flags/" + character->getCountryFlag()), "flag", 1286, -229, 3);
  flag->RemoveMaterial();
}

PCBCustomAdditionalDataCharacter& PCBCustomAdditionalDataCharacter::HidDescription() {
  // Only the text goes; the flag stays. The text exists only after Render.
  description->Disable();
  return *this;
}

PCBCustomAdditionalDataElixir& PCBCustomAdditionalDataElixir::SetSharedData(const Ref<BaseObject>& sharedData) {
  elixir = sharedData.To<Elixir>();
  return *this;
}

void PCBCustomAdditionalDataElixir::RenderPipeline() {
  description = MFactory::CreateMText(root, elixir->getDescription(), "elixirDescrtion", 700, 126, 80);
  description->SetAlignment(Anchor::MiddleLeft).SetFont(FontID::WHITE).RemoveMaterial();
  canDrink = MFactory::CreateMText(root, "", "elixirDaily", 951, -222, 68);
  canDrink->SetAlignment(Anchor::MiddleRight).SetFont(FontID::YELLOW).RemoveMaterial();
  Update();
}

void PCBCustomAdditionalDataElixir::Update() {
  // Only this line is refreshed, since the count of the day changes with use: 2 of 5 puts "2/5"
  // after the label. The description stays as rendered.
  canDrink->SetText(std::string(TranslationDefaults::lblElixirDailyLimit) + std::to_string(elixir->getUsedToday()) +
                    "/" + std::to_string(elixir->getDailyLimit()));
}

// The title bar.

void PCBSectionSplitter::RenderPipeline() {
  splitter = MFactory::CreateMImage(root, nullptr, "splitter", 0, 0, 1);
  // The bar takes part in the section's layout and claims a height of at least 230. The name below
  // ignores the layout, so it keeps its own place on the bar.
  splitter->AddLayoutElement(/*ignoreLayout=*/false).SetLayoutElementMinHeight(230).RemoveMaterial();
  sectionName = MFactory::CreateMText(splitter, TranslationDefaults::lblSection, "sectionName", 0, 5, 70);
  sectionName->SetFontSize(90).AddLayoutElement(/*ignoreLayout=*/true);
}

PCBSectionSplitter& PCBSectionSplitter::SetSectionName(const std::string& value) {
  sectionName->SetText(value);
  return *this;
}

PCBSectionSplitter& PCBSectionSplitter::ColorSpliter(Color color) {
  // The colour is made opaque whatever alpha it came with, so one with alpha 0 does not make the
  // bar and its name vanish.
  color.a = 255;
  // Before Render neither part exists, and the call then does nothing; the colour is not kept for
  // later.
  if (splitter) splitter->SetColor(color);
  if (sectionName) sectionName->SetColor(color);
  return *this;
}

PCBSectionSplitter& PCBSectionSplitter::Hide() {
  splitter->Disable();
  sectionName->Disable();
  return *this;
}

PCBSectionSplitter& PCBSectionSplitter::SetToggables(std::vector<Ref<IMToggable>> sections) {
  toggables = std::move(sections);
  // The button is built at the first call only, so that a second list does not lay another button
  // over it. It hangs under the splitter, so Render must come first.
  if (toggleButton) return *this;
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(splitter)->AddRaycaster().SetName("toggleButton");
  toggleButton = New<PToggleButton>(canvas);
  toggleButton->SetToggable(toggables).Render().RemoveMaterials().SetScale(0.65f).SetPosition(405, 0);
  return *this;
}
