// The buttons that lead away from the win and lose screens.
#pragma once

#include "framework/events/scriptable_event.h"
#include "host/scene/routine.h"

class Ai;
class PLosingScreen;
class PWinningScreen;
class Tournament;

/// On to the tournament's next match.
class EVENT_WIN_NEXT final : public AMScriptableEvent {
 public:
  EVENT_WIN_NEXT(Ref<PWinningScreen> winningScreen, Ref<Tournament> tournament, Ref<Ai> ai);

 private:
  void ScriptedEvent() override;

  Ref<PWinningScreen> winningScreen;
  Ref<Tournament> tournament;
  Ref<Ai> ai;
};

/// To the menus, after the win that finished a tournament.
class EVENT_WIN_MAINMENU final : public AMScriptableEvent {
 public:
  EVENT_WIN_MAINMENU(Ref<PWinningScreen> winningScreen, Ref<Tournament> tournament);

 private:
  void ScriptedEvent() override;

  Ref<PWinningScreen> winningScreen;
  Ref<Tournament> tournament;
};

/// To the menus, after any other win.
class EVENT_WIN_MAIN_MENU_NOT_FINISH final : public AMScriptableEvent {
 public:
  EVENT_WIN_MAIN_MENU_NOT_FINISH(Ref<PWinningScreen> winningScreen, Ref<Tournament> tournament);

 private:
  void ScriptedEvent() override;

  Ref<PWinningScreen> winningScreen;
  Ref<Tournament> tournament;
};

/// Reports the loss and returns to the menus.
class EVENT_LOSE_MAINMENU final : public AMScriptableEvent {
 public:
  EVENT_LOSE_MAINMENU(Ref<PLosingScreen> losingScreen, Ref<Tournament> tournament);

 private:
  void ScriptedEvent() override;

  Ref<PLosingScreen> losingScreen;
  Ref<Tournament> tournament;
};

/// The same after an endless run that won a chest, which is fetched first.
class EVENT_LOSE_MAINMENU_CHEST_UPDATE final : public AMScriptableEvent {
 public:
  EVENT_LOSE_MAINMENU_CHEST_UPDATE(Ref<PLosingScreen> losingScreen, Ref<Tournament> tournament);

 private:
  void ScriptedEvent() override;
  Routine iLeave();

  Ref<PLosingScreen> losingScreen;
  Ref<Tournament> tournament;
};
