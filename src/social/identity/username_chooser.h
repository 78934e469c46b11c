// The line in which a newcomer types a name.
#pragma once

#include <string>

#include "framework/view_kit.h"

class MInputBox;
class PLoadingCircles;

class PUsernameChooseNew final : public AMPrefab<PUsernameChooseNew> {
 public:
  using AMPrefab::AMPrefab;

  PUsernameChooseNew& SetText(const std::string& text);
  /// Leaves only the text of the box to be seen.
  PUsernameChooseNew& HideImage();
  /// Runs each time that editing ends.
  PUsernameChooseNew& SetScriptedEvent(Ref<AMScriptableEvent> mScriptableEvent);
  /// As of the end of the last edit.
  const std::string& GetEnteredText() const;
  PUsernameChooseNew& ForceFocus();

  PUsernameChooseNew& SetErrorTitle(std::string errorText);
  PUsernameChooseNew& StartLoading();
  PUsernameChooseNew& StopLoading();
  PUsernameChooseNew& Destroy() { return DestroyNew(); }

 private:
  void RenderPipeline() override;
  void RenderInputBox();

  Ref<MInputBox> inputBox;
  Ref<PLoadingCircles> loading;
  Ref<MImage> errorBoard;
  Ref<MText> errorTitle;
};
