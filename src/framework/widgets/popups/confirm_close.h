// The question before a popup closes, and the command that asks it.
#pragma once

#include "framework/view_kit.h"

class PBlocker;
class PButtonBloop;

class PPopupConfirmClose final : public AMPrefab<PPopupConfirmClose>, public IMPopup {
 public:
  using AMPrefab::AMPrefab;

  /// "Yes" closes that popup and then this one.
  PPopupConfirmClose& SetYesEvent(Ref<IMPopup> popup);
  PPopupConfirmClose& SetNoEvent(Ref<AMScriptableEvent> command);
  PPopupConfirmClose& Animate();
  PPopupConfirmClose& Close() override { return Hide(); }

 private:
  void RenderPipeline() override;
  Ref<PButtonBloop> RenderAnswer(const std::string& answer, float posX);

  Ref<PBlocker> blocker;
  Ref<MImage> bg;
  Ref<MText> title;
  Ref<MText> content;
  Ref<PButtonBloop> yes;
  Ref<PButtonBloop> no;
};

/// All popups share one question. It stays under the root of the first that asks, for as long as that root exists.
class EVENT_POPUP_CONFIRM_CLOSE_SHOW final : public AMScriptableEvent {
 public:
  EVENT_POPUP_CONFIRM_CLOSE_SHOW(Ref<IMPopup> popup, Ref<MEntity> root)
      : popup(std::move(popup)), root(std::move(root)) {}

 private:
  void ScriptedEvent() override;

  static inline Ref<PPopupConfirmClose> confirmClose;

  Ref<IMPopup> popup;
  Ref<MEntity> root;
};
