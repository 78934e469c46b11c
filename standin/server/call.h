// One request as an operation sees it: its checked inputs, and the account that it is about.
#pragma once

#include "records/json.h"
#include "server/store.h"

namespace standin {

class Call {
 public:
  /// `segments` is the decoded rest of the path after the operation's name.
  Call(World world, Store& store, std::vector<std::string> segments, Json body);

  const std::string& Segment(size_t index) const;
  /// Empty when the path ends before it.
  std::string OptionalSegment(size_t index) const;
  /// A text of the body.
  std::string Text(const std::string& key) const;
  /// Empty when the key is missing or null.
  std::string OptionalText(const std::string& key) const;
  /// A whole number of the body, from 0 up.
  int Count(const std::string& key) const;
  bool Flag(const std::string& key) const;

  /// The account, caught up with the clock. It is saved when the operation has returned.
  Account& Player(const std::string& id);
  /// The account that the body's "playerId" names.
  Account& Sender() { return Player(Text("playerId")); }
  /// Makes a new account the one that is saved.
  Account& Adopt(Account created);
  /// Makes sure that the account stays deleted.
  void RemovePlayer(const std::string& id);

  void Save();
  /// The id of the account that the operation was about; empty when there was none.
  std::string PlayerId() const;

  const World world;
  Store& store;

 private:
  std::vector<std::string> segments;
  Json body;
  std::optional<Account> account;
  bool removed = false;
};

/// A whole number from 0 up, or a refusal.
int ParseCount(std::string_view text);

}  // namespace standin
