// The test fight's display and its console: a settings button that opens a box with one line for commands.
#pragma once

#include <string>

#include "fight/presentation/hud/fight_ui.h"
#include "framework/events/scriptable_event.h"
#include "framework/views/prefab.h"

class AIController;
class FightResolverTest;
class MButton;
class MImage;
class MInputBox;
class MText;
class PSettingsFight;
class PSettingsFightBox;
template <class T>
class MMonoBehaviour;

/// What the console's commands act through.
struct ConsoleControllers {
  Ref<MMonoBehaviour<AIController>> aiControllerL;
  Ref<MMonoBehaviour<AIController>> aiControllerR;
  Ref<MMonoBehaviour<FightResolverTest>> fightResolverTest;
};

/// The line in which a command is typed; ending the edit carries it out.
class PFightCommand final : public AMPrefab<PFightCommand> {
 public:
  using AMPrefab::AMPrefab;

  PFightCommand& BindControllers(const ConsoleControllers& controllers);
  PFightCommand& SaveLastCommand();
  /// Writes the last command back into the line, for another go.
  PFightCommand& SetLastInput();
  PFightCommand& FocusInputBox();
  const std::string& LastCommand() const { return lastCommand; }
  const Ref<MInputBox>& InputBox() const { return mInputBox; }

 private:
  void RenderPipeline() override;

  Ref<MInputBox> mInputBox;
  std::string lastCommand;
};

/// The box over the stage; while it is open the bout stands still.
class PSettingsFightBox final : public AMPrefab<PSettingsFightBox> {
 public:
  using AMPrefab::AMPrefab;

  PSettingsFightBox& Open();
  /// Re-binds the scene to what the commands changed, which starts the next bout.
  PSettingsFightBox& Close();
  bool IsOpened() const { return opened; }
  PSettingsFightBox& BindControllers(const ConsoleControllers& controllers);
  PSettingsFightBox& SetLastCommand();

 private:
  void RenderPipeline() override;

  Ref<MImage> frame;
  Ref<MButton> xIcon;
  Ref<PFightCommand> fightCommand;
  Ref<MText> tittle;
  bool opened = false;
};

/// The settings button, and the box that it opens.
class PSettingsFight final : public AMPrefab<PSettingsFight> {
 public:
  using AMPrefab::AMPrefab;

  PSettingsFight& Open();
  bool IsOpened() const;
  PSettingsFight& BindControllers(const ConsoleControllers& controllers);
  /// Opens the box as the button does.
  PSettingsFight& ExecuteEvent();
  PSettingsFight& SetLastCommand();

 private:
  void RenderPipeline() override;

  Ref<MButton> icon;
  Ref<PSettingsFightBox> settingsBox;
};

/// The bout's usual display with the console over it.
class PFightTestUI final : public PFightUI {
 public:
  using PFightUI::PFightUI;

  bool SettingsOpened() const;
  /// Puts the last command back into the line.
  PFightTestUI& LastCommand();
  PFightTestUI& BindControllers(const ConsoleControllers& controllers);
  /// Opens the console.
  PFightTestUI& ExecuteEvent();
  PFightTestUI& Reset(const Ref<PPlayer>& playerL, const Ref<PPlayer>& playerR);

 private:
  void RenderPipeline() override;

  Ref<PSettingsFight> settingsFight;
};

/// Opens the console.
class EVENT_SETTINGS_FIGHT_OPEN final : public AMScriptableEvent {
 public:
  explicit EVENT_SETTINGS_FIGHT_OPEN(WeakRef<PSettingsFight> settings) : settings(std::move(settings)) {}

 private:
  void ScriptedEvent() override { settings->Open(); }

  WeakRef<PSettingsFight> settings;
};

/// Closes it.
class EVENT_SETTINGS_FIGHT_CLOSE final : public AMScriptableEvent {
 public:
  explicit EVENT_SETTINGS_FIGHT_CLOSE(WeakRef<PSettingsFightBox> settingsBox) : settingsBox(std::move(settingsBox)) {}

 private:
  void ScriptedEvent() override { settingsBox->Close(); }

  WeakRef<PSettingsFightBox> settingsBox;
};
