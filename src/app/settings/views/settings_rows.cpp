/*
 * Builds the settings rows from one shared piece, a button with a title and a content text, which
 * the option and toggle rows wrap. Data arrives in two steps: SetSharedData only stores what to
 * show, and Render or a later Update puts it on the screen. Whatever touches the button, such as a
 * colour or a command, needs Render first. An option's Update leaves the colour to its caller,
 * while a toggle derives it from the switch.
 */
#include "app/settings/views/settings_rows.h"

#include "app/settings/settings.h"
#include "app/settings/settings_commands.h"

namespace {

constexpr int kFontSize = 48;

}  // namespace

void PSettingsButton::RenderPipeline() {
  // Made without a command; the owner binds one later through SetScriptedEvent.
  button = MFactory::CreateMButton(root, MSpriteCache::Get("Settings_Button_Yellow"), "button", nullptr, 0, 0, 1);
  button->EnableBloopAndTrackHolding("cardOnSelect");
  titleTxt = MFactory::CreateMText(root, title, "title", 168, 107, kFontSize)->SetAlignment(Anchor::MiddleLeft);
  titleTxt->SetColor(173, 223, 255, 255);
  // A child of the button, unlike the title, so its position is relative to the button.
  contentTxt = MFactory::CreateMText(button, content, "content", 0, 8, kFontSize);
}

PSettingsButton& PSettingsButton::SetSharedData(std::string newTitle, std::string newContent) {
  title = std::move(newTitle);
  content = std::move(newContent);
  return *this;
}

PSettingsButton& PSettingsButton::Update() {
  titleTxt->SetText(title);
  contentTxt->SetText(content);
  return *this;
}

PSettingsButton& PSettingsButton::SetScriptedEvent(Ref<AMScriptableEvent> command) {
  return After(button->AddScriptedEvent(std::move(command)));
}

PSettingsButton& PSettingsButton::SetGreen() {
  return After(button->MImage()->SetSprite(MSpriteCache::Get("Settings_Button_Green")));
}

PSettingsButton& PSettingsButton::SetYellow() {
  return After(button->MImage()->SetSprite(MSpriteCache::Get("Settings_Button_Yellow")));
}

PSettingsButton& PSettingsButton::SetRed() {
  return After(button->MImage()->SetSprite(MSpriteCache::Get("Settings_Button_Red")));
}

void PSettingsOption::RenderPipeline() {
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(root)->AddRaycaster();
  button = New<PSettingsButton>(canvas)->SetSharedData(settings->getTitle(), settings->getStatus()).Render();
  // Green is only the starting colour: the popup paints its options right after rendering them.
  button->SetName("Button").SetGreen();
}

PSettingsOption& PSettingsOption::SetShareddata(Ref<Settings> newSettings) { return After(settings = newSettings); }

PSettingsOption& PSettingsOption::Update() {
  // The button holds copies of the texts, so a changed entry shows only after they are handed over
  // again.
  return After(button->SetSharedData(settings->getTitle(), settings->getStatus()).Update());
}

PSettingsOption& PSettingsOption::SetScriptedEvent(Ref<AMScriptableEvent> command) {
  return After(button->SetScriptedEvent(std::move(command)));
}

PSettingsOption& PSettingsOption::SetButtonYellow() { return After(button->SetYellow()); }
PSettingsOption& PSettingsOption::SetButtonGreen() { return After(button->SetGreen()); }
PSettingsOption& PSettingsOption::SetButtonRed() { return After(button->SetRed()); }

void PSettingsToggle::RenderPipeline() {
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(root)->AddRaycaster();
  button = New<PSettingsButton>(canvas)->SetSharedData(settings->title, settings->subtitle).Render().SetName("Button");
  // The command keeps the switch given here: a later SetSharedData changes what the row shows, but
  // not what a tap flips, until another command is bound.
  button->SetScriptedEvent(New<EVENT_SETTINGS_TOGGLE>(*this, settings));
  if (settings->enabled) {
    SetButtonGreen();
  } else {
    SetButtonRed();
  }
}

PSettingsToggle& PSettingsToggle::SetSharedData(Ref<SettingsToggle> newSettings) {
  return After(settings = newSettings);
}

PSettingsToggle& PSettingsToggle::OverrideToggleEvent(Ref<AMScriptableEvent> command) {
  return After(button->SetScriptedEvent(std::move(command)));
}

PSettingsToggle& PSettingsToggle::Update() {
  button->SetSharedData(settings->title, settings->subtitle).Update();
  // With the switch off, for example, the content reads "Off" and the button turns red.
  return settings->enabled ? SetButtonGreen() : SetButtonRed();
}

PSettingsToggle& PSettingsToggle::SetButtonGreen() { return After(button->SetGreen()); }
PSettingsToggle& PSettingsToggle::SetButtonRed() { return After(button->SetRed()); }
