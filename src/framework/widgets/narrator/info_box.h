// The speech box of the narrator and of fighters.
#pragma once

#include <string>

#include "framework/view_kit.h"

/// What holds a lesson back until the player taps the speech box.
class IMTutorialResolver {
 public:
  virtual ~IMTutorialResolver() = default;

  virtual void SetCanContinue() = 0;
};

/// It starts closed. Playing "infoBoxAppear" opens it, and reversing that closes it.
class PInfoBoxNew final : public AMPrefab<PInfoBoxNew> {
 public:
  using AMPrefab::AMPrefab;

  PInfoBoxNew& SetTitle(std::string text, int fontSize);
  PInfoBoxNew& SetContent(std::string text, int fontSize);
  PInfoBoxNew& SetTextLineSpacing(float lineSpacing);
  PInfoBoxNew& SetTextPosition(float posX, float posY);

  PInfoBoxNew& PlayAnimation(const std::string& animationName);
  PInfoBoxNew& ReverseAnimation(const std::string& animationName);
  /// Brings in the "ok", which then stays.
  PInfoBoxNew& AnimateOk();

  /// A tap lets that resolver go on, unless the box is locked.
  PInfoBoxNew& SetTutorialEvent(Ref<IMTutorialResolver> resolver);
  PInfoBoxNew& Lock();
  PInfoBoxNew& Unlock();

 private:
  void RenderPipeline() override;

  Ref<MButton> frame;
  Ref<MText> title;
  Ref<MText> content;
  Ref<MText> ok;
};

class EVENT_TUTORIAL_CAN_CONTINUE final : public AMScriptableEvent {
 public:
  explicit EVENT_TUTORIAL_CAN_CONTINUE(Ref<IMTutorialResolver> resolver) : resolver(std::move(resolver)) {}

 private:
  void ScriptedEvent() override { resolver->SetCanContinue(); }

  Ref<IMTutorialResolver> resolver;
};
