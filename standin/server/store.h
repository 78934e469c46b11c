// The accounts, and the last answer to each of their actions, in SQLite.
#pragma once

#include "rules/account.h"
#include "server/database.h"

namespace standin {

class Store {
 public:
  explicit Store(const std::string& file);

  Transaction Begin() { return Transaction(database); }

  std::optional<Account> Find(const std::string& id);
  /// Without regard to case.
  bool HasName(const std::string& name);
  void Save(const Account& account);
  void Remove(const std::string& id);

  /// Replaces the player's earlier receipt for that operation.
  void KeepReceipt(const std::string& player, const std::string& operation, const std::string& body,
                   const std::string& answer, Time now);
  /// The answer that this very request was given no earlier than `since`.
  std::optional<std::string> FindReceipt(const std::string& operation, const std::string& body, Time since);
  void DropReceipt(const std::string& player, const std::string& operation);

  /// Seconds by which the clock has been moved on, for tests and development.
  Time ClockShift();
  void SetClockShift(Time shift);

  /// Keeps an answer that was committed after its sender had gone, for the copy that the game sends in its place.
  void KeepUnanswered(const std::string& player, const std::string& operation, const std::string& body,
                      const std::string& answer, Time now);
  /// The answer kept, no earlier than `since`, for a copy of this very request. It is given once.
  std::optional<std::string> TakeUnanswered(const std::string& operation, const std::string& body, Time since);

 private:
  Database database;
};

}  // namespace standin
