// The popup that tells where to write for help, and the command that shows it.
#pragma once

#include "framework/view_kit.h"

class PBlocker;
class PButtonBloop;

class PHelpAndSupport final : public AMPrefab<PHelpAndSupport>, public IMPopup {
 public:
  using AMPrefab::AMPrefab;

  PHelpAndSupport& Animate();
  PHelpAndSupport& Close() override { return Hide(); }

 private:
  void RenderPipeline() override;

  Ref<PBlocker> blocker;
  Ref<MImage> bg;
  Ref<MText> title;
  Ref<MText> content;
  Ref<PButtonBloop> close;
};

/// The popup is built once, under the settings popup.
class EVENT_HELP_AND_SUPPORT_SHOW final : public AMScriptableEvent {
 public:
  explicit EVENT_HELP_AND_SUPPORT_SHOW(Ref<AMPrefabBase> settingsPopup) : settingsPopup(std::move(settingsPopup)) {}

 private:
  void ScriptedEvent() override;

  static inline Ref<PHelpAndSupport> helpAndSupport;

  Ref<AMPrefabBase> settingsPopup;
};
