/*
 * Keeps the state of notices and searches lists of them. A notice starts neither seen nor
 * completed, and completing it marks it as seen as well.
 */
#include "social/model/notification.h"

// The parameter's value is ignored; its type alone selects this overload.
std::span<const std::string_view> MemberNames(NotificationCategory) {
  // The position of a name is the value of its enumerator, so WONCHALANGE is at 6 in both. The odd
  // spellings match the enumerators.
  static constexpr std::string_view kNames[] = {
      "DEFAULT",      "MESSAGE",     "FRIENDREQUEST", "CHALANGE", "ACHEVEMENT_COMPLETED",
      "FRIENDACCEPT", "WONCHALANGE", "LOSTCHALANGE"};
  return kNames;
}

Notification::Notification(NotificationCategory category, std::string title, std::string message, std::string forPlayer,
                           std::string from, Json parram, int id)
    : BaseObject(std::to_string(id)),
      category(category),
      title(std::move(title)),
      message(std::move(message)),
      forPlayer(std::move(forPlayer)),
      from(std::move(from)),
      parram(std::move(parram)) {}

Notification& Notification::Seen() {
  seen = true;
  return *this;
}

Notification& Notification::complete() {
  completed = true;
  return Seen();
}

void Notification::Describe(Fields& fields) {
  BaseObject::Describe(fields);
  fields("category", category);
  fields("title", title);
  fields("message", message);
  fields("forPlayer", forPlayer);
  fields("from", from);
  fields("completed", completed);
  fields("seen", seen);
  fields("parram", parram);
}

Ref<Notification> Notifications::getFriendRequest(std::string_view fromId) const {
  // The first match in list order wins, even if it was already seen or completed.
  for (const Ref<Notification>& notification : *this) {
    if (notification->isFriendRequest() && notification->isFrom(fromId)) return notification;
  }
  return nullptr;
}

Notifications::List Notifications::filterUnseen() {
  List fresh;
  for (const Ref<Notification>& notification : *this) {
    // Tests before marking, so a second call returns an empty list unless new notices arrive.
    if (!notification->isSeenOrCompleted()) fresh.push_back(notification->Seen());
  }
  return fresh;
}
