/*
 * Builds the console over the test fight's display and hands each call down a chain: display,
 * settings button, box, command line. Each part makes the next while it renders, so the display
 * must be rendered before controllers are bound or the last command is asked for. Opening only
 * shows the box and focuses its line, while closing also updates the scene.
 */
#include "fight/test_fight/console_views.h"

#include "fight/test_fight/fight_commands.h"
#include "fight/test_fight/test_fight_scene.h"
#include "framework/entities/input_box.h"
#include "framework/view_kit.h"
#include "host/scene/node.h"
#include "host/ui/canvas.h"

namespace {

constexpr const char* kShowClip = "tournamentInfoShow";
constexpr const char* kBoxTitle = "Ask developers for syntax!";

}  // namespace

void PFightCommand::RenderPipeline() {
  mInputBox = MFactory::CreateMInputBox(root, MSpriteCache::Get("Text_Box"), "Insert Command", "inputBox", 0, 0, 0.85f);
  for (const Ref<MText>& label : {mInputBox->Hint(), mInputBox->Text()}) label->SetFontSize(50);
  mInputBox->ForceFocus();
}

PFightCommand& PFightCommand::BindControllers(const ConsoleControllers& controllers) {
  return After(mInputBox->AddScriptedEvent(New<EVENT_FIGHT_COMMAND>(*this, mInputBox, controllers)));
}

PFightCommand& PFightCommand::SaveLastCommand() {
  // EVENT_FIGHT_COMMAND calls this when an edit ends, before an accepted command clears the line,
  // so the text is still there to copy.
  lastCommand = mInputBox->GetInputField().Text();
  return *this;
}

PFightCommand& PFightCommand::SetLastInput() {
  // Before any command has been saved this writes an empty line.
  mInputBox->SetText(lastCommand);
  return FocusInputBox();
}

PFightCommand& PFightCommand::FocusInputBox() { return After(mInputBox->ForceFocus()); }

void PSettingsFightBox::RenderPipeline() {
  RootCanvas()->AddRaycaster();
  // A stone panel like the game's other boxes, not a bare rectangle.
  frame = MFactory::CreateMImage(root, MSpriteCache::Get("Popup_Stone_Big_1"), "frame", 0, 0, 1)->BlockInput();
  tittle = MFactory::CreateMText(frame, kBoxTitle, "title", 0, 100, 60)->SetFont(FontID::YELLOW);
  fightCommand = New<PFightCommand>(MFactory::NULL_WORLD(frame))->Render();
  xIcon = MFactory::CreateMButton(frame, MSpriteCache::Get("Close"), "X", New<EVENT_SETTINGS_FIGHT_CLOSE>(*this), 398,
                                  252, -0.4f);
  // The last part of this path is the name under which Open plays the clip, so the two change
  // together.
  root->EnableAnimations().Animations().AddPreMadeAnimation("tournament/tournamentInfoShow");
}

PSettingsFightBox& PSettingsFightBox::Open() {
  // IsOpened reports this flag and not what is visible, so a bare Show or Hide from outside would
  // leave it out of step.
  opened = true;
  Show();
  fightCommand->FocusInputBox();
  return After(root->Animations().Play(kShowClip));
}

PSettingsFightBox& PSettingsFightBox::Close() {
  // Cleared before the scene updates, so that anything asking during the update already finds the
  // box closed.
  opened = false;
  SFightTest::Instance().Update();
  return Hide();
}

PSettingsFightBox& PSettingsFightBox::BindControllers(const ConsoleControllers& controllers) {
  return After(fightCommand->BindControllers(controllers));
}

PSettingsFightBox& PSettingsFightBox::SetLastCommand() { return After(fightCommand->SetLastInput()); }

void PSettingsFight::RenderPipeline() {
  const Ref<MCanvas> boxCanvas = MFactory::NULL_WORLD(root)->AddRaycaster();
  // Rendered at once but hidden, to match a box that starts unopened: the command line then exists
  // for BindControllers and SetLastCommand before the first opening.
  settingsBox = New<PSettingsFightBox>(boxCanvas)->Render().SetName("SettingsBox").Hide();
  // The button has a canvas apart from the box's, so anchoring it to an edge does not move the
  // box.
  const Ref<MCanvas> button = MFactory::NULL_WORLD(root)->AddRaycaster().OverrideSorting(1);
  button->SetName("settings");
  // It belongs beside the move queue, which keeps to the top of a taller screen.
  button->GetNode().GetOrAdd<host::EdgeAnchor>().SetEdge({0, 1});
  icon = MFactory::CreateMButton(button, MSpriteCache::Get("Button_Settings"), "settings",
                                 New<EVENT_SETTINGS_FIGHT_OPEN>(*this), -210, 485, 1);
  icon->MImage()->SetColor(0, 0, 0, 255);
}

PSettingsFight& PSettingsFight::Open() { return After(settingsBox->Open()); }

bool PSettingsFight::IsOpened() const { return settingsBox->IsOpened(); }

PSettingsFight& PSettingsFight::BindControllers(const ConsoleControllers& controllers) {
  return After(settingsBox->BindControllers(controllers));
}

PSettingsFight& PSettingsFight::ExecuteEvent() {
  // Runs the event that the button runs, so both ways of opening stay alike.
  New<EVENT_SETTINGS_FIGHT_OPEN>(*this)->Execute();
  return *this;
}

PSettingsFight& PSettingsFight::SetLastCommand() { return After(settingsBox->SetLastCommand()); }

void PFightTestUI::RenderPipeline() {
  // The test bout drives the usual display's controls, clock and countdown, which must therefore exist: the console
  // comes on top of that display rather than in its place.
  PFightUI::RenderPipeline();
  const Ref<MCanvas> settings = MFactory::NULL_WORLD(root)->OverrideSorting(1);
  settings->SetName("Settings");
  settingsFight = New<PSettingsFight>(settings)->Render();
}

bool PFightTestUI::SettingsOpened() const { return settingsFight->IsOpened(); }

PFightTestUI& PFightTestUI::LastCommand() {
  settingsFight->SetLastCommand();
  return *this;
}

PFightTestUI& PFightTestUI::BindControllers(const ConsoleControllers& controllers) {
  settingsFight->BindControllers(controllers);
  return *this;
}

PFightTestUI& PFightTestUI::ExecuteEvent() {
  settingsFight->ExecuteEvent();
  return *this;
}

// The fighters are ignored: a reset leaves the console and its last command as they stand.
PFightTestUI& PFightTestUI::Reset(const Ref<PPlayer>& /*playerL*/, const Ref<PPlayer>& /*playerR*/) { return *this; }
