/*
 * Shows one message at a time by refilling the same text and band and playing their shared clip.
 */
#include "framework/widgets/popups/screen_message.h"

#include "framework/hooks.h"

namespace {

constexpr Vec2 kBandMargins{420, 70};

}  // namespace

void PScreenMessage::RenderPipeline() {
  msgHolder = MFactory::NULL_WORLD(root)->SetName("msgHolder");
  band = MFactory::CreateMImage(msgHolder, MSpriteCache::Get("Message_Band"), "band", 0, 0, 0);
  msg = MFactory::CreateMText(msgHolder, "", "message", 0, 0, 70);
  msgHolder->EnableAnimations().Animations().AddPreMadeAnimation("message/msgShow");
}

void PScreenMessage::ShowMessage(std::string message, int size, float posX, float posY) {
  msg->SetText(std::move(message)).SetFontSize(size).SetPosition(posX, posY);
  // Measured after the text and font size are set, so the band fits them: a label of 300 by 80
  // gets 720 by 150.
  const Vec2 bandSize = msg->GetLabel().PreferredSize() + kBandMargins;
  // The margins alone would leave a visible band, so an empty message scales it to 0.
  band->SetSize(bandSize.x, bandSize.y).SetPosition(posX, posY).SetScale(msg->GetText().empty() ? 0 : 1);
  msgHolder->Animations().Play("msgShow");
}

void EVENT_SHOW_MESSAGE::ScriptedEvent() { FrameworkHooks::screenMessage()->ShowMessage(message, 50, posX, posY); }
