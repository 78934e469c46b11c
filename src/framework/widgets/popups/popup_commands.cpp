/*
 * Runs two popup steps in a fixed order as one command.
 */
#include "framework/widgets/popups/popup_commands.h"

void EVENT_POPUP_CONFIRM_CLOSE::ScriptedEvent() {
  close1->Close();
  close2->Close();
}

void EVENT_STATIC_POPUP_CLOSE::ScriptedEvent() {
  if (toOpen) toOpen->Open();
  if (toClose) toClose->Close();
}
