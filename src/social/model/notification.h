// Notices from the server and from other players.
#pragma once

#include <string>

#include "domain/model/item_collection.h"

// The order must match the list in MemberNames, entry for entry. A new category needs a name at
// the same position there.
enum class NotificationCategory {
  DEFAULT,
  MESSAGE,
  FRIENDREQUEST,
  CHALANGE,
  ACHEVEMENT_COMPLETED,
  FRIENDACCEPT,
  WONCHALANGE,
  LOSTCHALANGE
};

std::span<const std::string_view> MemberNames(NotificationCategory);

class Notification final : public BaseObject {
 public:
  Notification() = default;
  Notification(NotificationCategory category, std::string title, std::string message, std::string forPlayer,
               std::string from, Json parram, int id);

  // Friend requests are found by this together with isFrom, which compares the sender's id
  // exactly.
  bool isFriendRequest() const { return category == NotificationCategory::FRIENDREQUEST; }
  bool isFrom(std::string_view fromId) const { return from == fromId; }
  // Refers to the notice's own data, so the result must not outlive the notice.
  const Json& getParram() const { return parram; }
  // Checks both flags, since they are separate fields in the data and either may be set without
  // the other.
  bool isSeenOrCompleted() const { return seen || completed; }
  Notification& Seen();
  Notification& complete();

 private:
  void Describe(Fields& fields) override;

  NotificationCategory category = NotificationCategory::DEFAULT;
  std::string title;
  std::string message;
  std::string forPlayer;
  std::string from;
  bool completed = false;
  bool seen = false;
  Json parram;
};

class Notifications final : public ItemCollection<Notification> {
 public:
  using ItemCollection::ItemCollection;

  Ref<Notification> getFriendRequest(std::string_view fromId) const;
  /// The fresh ones, which count as seen from now on.
  List filterUnseen();
};
