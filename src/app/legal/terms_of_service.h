// The terms that a newcomer must accept, and the links to the legal documents.
#pragma once

#include <string>

#include "framework/view_kit.h"

class PBlocker;
class PButtonBloop;

/// "OK" is the only way out. The root must be a canvas with a raycaster.
class PTermsOfService final : public AMPrefab<PTermsOfService> {
 public:
  using AMPrefab::AMPrefab;

  /// It counts only before `Render`.
  PTermsOfService& SetSharedData(bool exists) { return After(playerExists = exists); }
  PTermsOfService& Animate();

 private:
  void RenderPipeline() override;
  /// An invisible button over some words of the content.
  Ref<MButton> RenderLink(const std::string& name, const std::string& url, Vec2 position, Vec2 size);

  Ref<PBlocker> blocker;
  Ref<MImage> bg;
  Ref<MText> title;
  Ref<MText> content;
  Ref<MButton> terms;
  Ref<MButton> privacy;
  Ref<PButtonBloop> ok;
  bool playerExists = false;
};

/// Takes the popup away and carries the first run on.
class EVENT_ACCEPT_TERMS_AND_PRIVACY final : public AMScriptableEvent {
 public:
  EVENT_ACCEPT_TERMS_AND_PRIVACY(Ref<PTermsOfService> termsOfService, bool playerExists)
      : termsOfService(std::move(termsOfService)), playerExists(playerExists) {}

 private:
  void ScriptedEvent() override;

  Ref<PTermsOfService> termsOfService;
  bool playerExists;
};

/// Opens a document in the device's browser.
class EVENT_LEGAL final : public AMScriptableEvent {
 public:
  explicit EVENT_LEGAL(std::string url) : url(std::move(url)) {}

 private:
  void ScriptedEvent() override;

  std::string url;
};
