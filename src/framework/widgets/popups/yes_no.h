// The popup that asks for a yes or a no, and its commands.
#pragma once

#include <string>
#include <vector>

#include "framework/view_kit.h"

class PCommonButton;

/// A derived popup runs `PYesNo::RenderPipeline` first and then adds to `container`. The buttons do nothing until they
/// are given their events, and the dark sheet catches touches only if the root has a raycaster.
class PYesNo : public AMPrefab<PYesNo> {
 public:
  explicit PYesNo(Ref<MEntity> root) : AMPrefab(std::move(root)) {}

  PYesNo& SetContentText(std::string text);
  PYesNo& SetTextSize(int size);
  PYesNo& SetContentTextFont(FontID fontId);
  PYesNo& SetContentTextPosition(float x, float y);
  PYesNo& SetContainerLayer(int order);

  /// The button hides the popup and then runs the command, if there is one.
  PYesNo& SetYesEvent(Ref<AMScriptableEvent> scriptedEvent);
  PYesNo& SetNoEvent(Ref<AMScriptableEvent> scriptedEvent);
  /// "No" destroys the popup instead.
  PYesNo& SetDestroyNo();
  PYesNo& LockNo();
  PYesNo& SetBlueNo();

  /// What is bound is unbound when a button hides the popup.
  PYesNo& BindPrefab(Ref<IMBoundable> boundable);
  PYesNo& ClearBoundPrefabs();

  /// Grows it from nothing.
  PYesNo& Show();
  PYesNo& Destroy();

 protected:
  void RenderPipeline() override;

  Ref<MCanvas> container;
  Ref<MImage> blocker;
  Ref<MImage> background;
  Ref<PCommonButton> yes;
  Ref<PCommonButton> no;
  Ref<MText> contentText;
  std::vector<Ref<IMBoundable>> boundPrefabs;
};

/// Releases what is bound to the popup, hides it, and goes on with the given command.
class EVENT_YESNO_EXECUTE final : public AMScriptableEvent {
 public:
  EVENT_YESNO_EXECUTE(Ref<PYesNo> yesno, Ref<AMScriptableEvent> toExecute)
      : yesno(std::move(yesno)), toExecute(std::move(toExecute)) {}

 private:
  void ScriptedEvent() override { yesno->ClearBoundPrefabs().Hide(); }
  Ref<AMScriptableEvent> SetNext() override { return toExecute; }

  Ref<PYesNo> yesno;
  Ref<AMScriptableEvent> toExecute;
};

class EVENT_YES_NO_DESTRY final : public AMScriptableEvent {
 public:
  explicit EVENT_YES_NO_DESTRY(Ref<PYesNo> yesno) : yesno(std::move(yesno)) {}

 private:
  void ScriptedEvent() override { yesno->Destroy(); }

  Ref<PYesNo> yesno;
};
