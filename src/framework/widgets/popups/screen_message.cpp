#include "framework/widgets/popups/screen_message.h"

#include "framework/hooks.h"

void PScreenMessage::RenderPipeline() {
  msgHolder = MFactory::NULL_WORLD(root)->SetName("msgHolder");
  msg = MFactory::CreateMText(msgHolder, "", "message", 0, 0, 70);
  msgHolder->EnableAnimations().Animations().AddPreMadeAnimation("message/msgShow");
}

void PScreenMessage::ShowMessage(std::string message, int size, float posX, float posY) {
  msg->SetText(std::move(message)).SetFontSize(size).SetPosition(posX, posY);
  msgHolder->Animations().Play("msgShow");
}

void EVENT_SHOW_MESSAGE::ScriptedEvent() { FrameworkHooks::screenMessage()->ShowMessage(message, 50, posX, posY); }
