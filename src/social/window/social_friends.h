// The friends of the social window, and the options bar for a chosen player. There are no friends yet: the sections
// are filled with samples.
#pragma once

#include <vector>

#include "framework/view_kit.h"

class MSVContent;
class PButtonText;
class PCommonButton;
class PBlocker;

/// Online, offline, or asking to be a friend.
class PSocialStatus final : public AMPrefab<PSocialStatus> {
 public:
  using AMPrefab::AMPrefab;

  PSocialStatus& UpdateStatus() { return SetIsOffline(); }
  PSocialStatus& SetIsOnline();
  PSocialStatus& SetIsOffline();
  PSocialStatus& ShowAcceptDecline();
  PSocialStatus& HideAcceptDecline();
  PSocialStatus& ShowOnlineStatus();
  PSocialStatus& HideOnlineStatus();

 private:
  void RenderPipeline() override;

  Ref<MImage> dot;
  Ref<MText> onlineStatus;
  Ref<PButtonText> accept;
  Ref<PButtonText> decline;
};

class PSocialFriend final : public AMPrefab<PSocialFriend> {
 public:
  using AMPrefab::AMPrefab;

  PSocialFriend& SetOnlineStatus();
  PSocialFriend& SetOfflineStatus();
  PSocialFriend& SetPendingStatus();

 private:
  void RenderPipeline() override;

  Ref<MButton> background;
  Ref<MImage> flag;
  Ref<MText> name;
  Ref<PSocialStatus> status;
};

/// A section of friends of one status.
template <class Self>
class APSocialFriendsSection : public AMPrefab<Self> {
 public:
  using AMPrefab<Self>::AMPrefab;

  Self& Add();
  /// Only out of the list: the row stays on screen.
  Self& Remove(const Ref<PSocialFriend>& row);
  const std::vector<Ref<PSocialFriend>>& Rows() const { return rows; }

 protected:
  void RenderPipeline() override;
  virtual const char* SectionName() const = 0;
  virtual void SetStatus(PSocialFriend& row) = 0;

  Ref<MSVContent> section;
  std::vector<Ref<PSocialFriend>> rows;
};

class PSocialFriendsPending final : public APSocialFriendsSection<PSocialFriendsPending> {
 public:
  using APSocialFriendsSection::APSocialFriendsSection;

 private:
  const char* SectionName() const override { return "pending"; }
  void SetStatus(PSocialFriend& row) override { row.SetPendingStatus(); }
};

class PSocialFriendsOnline final : public APSocialFriendsSection<PSocialFriendsOnline> {
 public:
  using APSocialFriendsSection::APSocialFriendsSection;

  PSocialFriendsOnline& Populate() { return *this; }

 private:
  const char* SectionName() const override { return "online"; }
  void SetStatus(PSocialFriend& row) override { row.SetOnlineStatus(); }
};

class PSocialFriendsOffline final : public APSocialFriendsSection<PSocialFriendsOffline> {
 public:
  using APSocialFriendsSection::APSocialFriendsSection;

 private:
  const char* SectionName() const override { return "offline"; }
  void SetStatus(PSocialFriend& row) override { row.SetOfflineStatus(); }
};

/// What can be done with a chosen player. None of its buttons acts yet.
class PSocialOptions final : public AMPrefab<PSocialOptions> {
 public:
  using AMPrefab::AMPrefab;

 private:
  void RenderPipeline() override;

  Ref<MImage> background;
  Ref<PButtonText> viewProfile;
  Ref<PButtonText> sendMessage;
  Ref<PButtonText> challenge;
  Ref<MButton> close;
};

/// Asks the player to link the game services' account. The connect flow takes it down when it ends.
class PSocialConnectBox final : public AMPrefab<PSocialConnectBox>, public IMPopup {
 public:
  using AMPrefab::AMPrefab;

  /// Runs the close button's command as a tap would.
  PSocialConnectBox& ExecuteClose();
  PSocialConnectBox& Close() override;
  PSocialConnectBox& Destroy() { return Close(); }
  /// Leaves the sheet, which goes on catching touches.
  PSocialConnectBox& DestroyFrame();

 private:
  void RenderPipeline() override;

  Ref<PBlocker> blocker;
  Ref<MImage> frame;
  Ref<MImage> sensei;
  Ref<MText> content;
  Ref<MText> rewardText;
  Ref<MImage> diamondIcon;
  Ref<PCommonButton> invite;
  Ref<MButton> close;
};
