// The popups that ask the player to invite friends or to share the game on the social network.
#pragma once

#include "framework/view_kit.h"
#include "social/offers/social_offer.h"

class PCommonButton;

class PFBInvite final : public AMPrefab<PFBInvite> {
 public:
  using AMPrefab::AMPrefab;

  PFBInvite& Destroy();
  PFBInvite& SetText(std::string text);
  PFBInvite& SetTextColor(FontID fontID);
  /// Leaves a plain message with its close button.
  PFBInvite& HideFBStuff();

 private:
  void RenderPipeline() override;

  Ref<MImage> frame;
  Ref<MImage> sensei;
  Ref<MText> content;
  Ref<MText> rewardText;
  Ref<MImage> diamondIcon;
  Ref<PCommonButton> invite;
  Ref<MButton> close;
};

class PFBShare final : public PSocialOffer {
 public:
  using PSocialOffer::PSocialOffer;

 private:
  void RenderPipeline() override;

  Ref<MText> rewardTxt;
  Ref<MImage> rewardIcon;
};

/// The new belt's congratulation, in the frame of the offers.
class PCongratulations final : public PSocialOffer {
 public:
  using PSocialOffer::PSocialOffer;

 private:
  void RenderPipeline() override;
};

class EVENT_FACE_OFFER_INVITE final : public AMScriptableEvent {
 private:
  void ScriptedEvent() override;
};

/// Its successor offers the share.
class EVENT_FACEBOOK_INVITE final : public AMScriptableEvent {
 public:
  explicit EVENT_FACEBOOK_INVITE(Ref<PFBInvite> invite) : invite(std::move(invite)) {}

 private:
  void ScriptedEvent() override;
  Ref<AMScriptableEvent> SetNext() override;

  Ref<PFBInvite> invite;
};

class EVENT_FACE_OFFER_SHARE final : public AMScriptableEvent {
 public:
  explicit EVENT_FACE_OFFER_SHARE(Ref<PFBInvite> invite) : invite(std::move(invite)) {}

 private:
  void ScriptedEvent() override;

  Ref<PFBInvite> invite;
};

class EVENT_FACEBOOK_SHARE final : public AMScriptableEvent {
 public:
  explicit EVENT_FACEBOOK_SHARE(Ref<PFBShare> share) : share(std::move(share)) {}

 private:
  void ScriptedEvent() override;

  Ref<PFBShare> share;
};

class EVENT_FACE_DESTROY_SHARE final : public AMScriptableEvent {
 public:
  explicit EVENT_FACE_DESTROY_SHARE(Ref<PFBShare> share) : share(std::move(share)) {}

 private:
  void ScriptedEvent() override { share->DestroyNew(); }

  Ref<PFBShare> share;
};
