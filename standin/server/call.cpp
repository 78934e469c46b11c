/*
 * Checks an operation's inputs, refusing what is missing or of the wrong type, and holds the one
 * account that the operation works on. Player or Adopt fills that place, the operation changes it
 * through the reference, and Save writes it back once the operation has returned.
 */
#include "server/call.h"

#include <charconv>
#include <limits>

#include "catalog/refusal.h"

namespace standin {

Call::Call(World world, Store& store, std::vector<std::string> segments, Json body)
    : world(world), store(store), segments(std::move(segments)), body(std::move(body)) {}

const std::string& Call::Segment(size_t index) const {
  Require(index < segments.size(), "The path is too short");
  return segments[index];
}

std::string Call::OptionalSegment(size_t index) const { return index < segments.size() ? segments[index] : ""; }

std::string Call::Text(const std::string& key) const {
  Require(body.contains(key) && body.at(key).is_string(), "The body needs the text \"" + key + "\"");
  return body.at(key);
}

std::string Call::OptionalText(const std::string& key) const {
  return body.contains(key) && !body.at(key).is_null() ? Text(key) : "";
}

int Call::Count(const std::string& key) const {
  // The upper bound comes before the conversion to int: 2147483648 is refused instead of wrapping.
  const bool isCount = body.contains(key) && body.at(key).is_number_integer() && body.at(key) >= 0 &&
                       body.at(key) <= std::numeric_limits<int>::max();
  Require(isCount, "The body needs the whole number \"" + key + "\"");
  return body.at(key);
}

bool Call::Flag(const std::string& key) const {
  Require(body.contains(key) && body.at(key).is_boolean(), "The body needs the flag \"" + key + "\"");
  return body.at(key);
}

Account& Call::Player(const std::string& id) {
  // Replaces the account held so far, so a second call drops unsaved changes to the first, and
  // earlier references then show the new one.
  account = store.Find(id);
  Require(account.has_value(), "Unknown player");
  Refresh(world, *account);
  return *account;
}

Account& Call::Adopt(Account created) { return account.emplace(std::move(created)); }

void Call::RemovePlayer(const std::string& id) {
  // Player refuses an unknown id and keeps the account loaded, so PlayerId still names it after
  // the removal.
  store.Remove(Player(id).id);
  removed = true;
}

void Call::Save() {
  if (account && !removed) store.Save(*account);
}

std::string Call::PlayerId() const { return account ? account->id : ""; }

int ParseCount(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text must be the number: "", "12a", "-1" and "2147483648" are all refused.
  Require(error == std::errc() && end == text.end() && number >= 0, "Not a number: " + std::string(text));
  return number;
}

}  // namespace standin
