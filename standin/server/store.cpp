/*
 * Keeps accounts in SQLite as JSON texts, next to two tables of past answers and the shift of the
 * clock. The constructor makes the tables that are missing; after that an account is read whole,
 * changed by the caller and saved whole. Both tables of answers hold one row for a player and an
 * operation, but are searched by operation and body. The methods open no transaction of their own,
 * so a caller that needs several steps to stand or fall together uses `Begin`.
 */
#include "server/store.h"

#include <nlohmann/json.hpp>

namespace standin {

// An account is one JSON text. A field that a stored text lacks keeps its default, so fields can be added freely.
#define STORED NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT
// The member names are also the JSON keys. After a rename, the value stored under the old key is
// no longer read, the member starts from its default, and the next `Save` drops the old key.
STORED(Random, state)
STORED(Reward, id, count)
STORED(MoveCopy, level, element, refunds)
STORED(OwnedMove, cards, copies)
STORED(OwnedCard, id, level, cards)
STORED(OwnedCharacter, id, level, cards, worn)
STORED(ElixirStock, count, usedToday, resetTime)
STORED(Chest, id, type, belt, rewards, taken, opened, slot)
STORED(TimedChest, lastTaken, rewards, taken, opened, emptied)
STORED(Preset, character, moves)
STORED(StoryState, rounds, progress, bestRun, locked, lockedAt)
STORED(Badge, id, awarded, seen)
STORED(SocialLink, id, name, gender, email)
STORED(Account, id, name, country, platform, social, dice, belt, wins, losses, logins, blockLevel, balances, keyOnTimer,
       lastKey, medalsForChest, week, weekStartMedals, moves, characters, skins, elixirs, presets, activePreset, chests,
       emptiedChests, chestsWon, freeChest, medalChest, stories, doubleable, upgradeableChest, dailyRow, lastDailyClaim,
       owedChests, dailyChestAhead, shopRound, shopBought, redeemCodes, redeemedCodes, claimedAchievements, badges,
       gifts)
#undef STORED

Store::Store(const std::string& file) : database(file) {
  // NOCASE applies to the uniqueness and to comparisons with the column, so "Anna" and "anna" are
  // one name. SQLite folds ASCII letters only.
  database.Run(
      "CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, name TEXT UNIQUE COLLATE NOCASE, state TEXT)");
  database.Run(
      "CREATE TABLE IF NOT EXISTS receipts"
      " (player TEXT, operation TEXT, body TEXT, answer TEXT, time INTEGER, PRIMARY KEY (player, operation))");
  // No key limits this table to one row; `SetClockShift` sees to that.
  database.Run("CREATE TABLE IF NOT EXISTS clock (shift INTEGER)");
  database.Run(
      "CREATE TABLE IF NOT EXISTS unanswered"
      " (player TEXT, operation TEXT, body TEXT, answer TEXT, time INTEGER, PRIMARY KEY (player, operation))");
}

std::optional<Account> Store::Find(const std::string& id) {
  const auto state = database.Run("SELECT state FROM accounts WHERE id = ?", {id});
  if (!state) return std::nullopt;
  // Throws if the stored text is not valid JSON, so a damaged account is not mistaken for a
  // missing one.
  return nlohmann::json::parse(*state).get<Account>();
}

bool Store::HasName(const std::string& name) {
  return database.Run("SELECT id FROM accounts WHERE name = ?", {name}).has_value();
}

void Store::Save(const Account& account) {
  // An existing id has its state replaced and keeps the name column of its first insert. The
  // clause covers the id alone: a new id under a taken name fails instead of overwriting the other
  // account.
  database.Run("INSERT INTO accounts VALUES (?, ?, ?) ON CONFLICT (id) DO UPDATE SET state = excluded.state",
               {account.id, account.name, nlohmann::json(account).dump()});
}

void Store::Remove(const std::string& id) {
  // No foreign keys tie the tables together, so the answers have to be deleted here, or a search
  // by operation and body would still find them.
  database.Run("DELETE FROM accounts WHERE id = ?", {id});
  database.Run("DELETE FROM receipts WHERE player = ?", {id});
  database.Run("DELETE FROM unanswered WHERE player = ?", {id});
}

void Store::KeepReceipt(const std::string& player, const std::string& operation, const std::string& body,
                        const std::string& answer, Time now) {
  database.Run("REPLACE INTO receipts VALUES (?, ?, ?, ?, ?)", {player, operation, body, answer, std::to_string(now)});
}

std::optional<std::string> Store::FindReceipt(const std::string& operation, const std::string& body, Time since) {
  // The body must match exactly. `time` is an INTEGER column, so SQLite compares the bound text as
  // a number, and 1000 counts as later than "999".
  return database.Run("SELECT answer FROM receipts WHERE operation = ? AND body = ? AND time >= ?",
                      {operation, body, std::to_string(since)});
}

void Store::DropReceipt(const std::string& player, const std::string& operation) {
  database.Run("DELETE FROM receipts WHERE player = ? AND operation = ?", {player, operation});
}

Time Store::ClockShift() {
  const std::optional<std::string> shift = database.Run("SELECT shift FROM clock");
  return shift ? std::stoll(*shift) : 0;
}

void Store::SetClockShift(Time shift) {
  // Emptied first, because an insert alone would add a second row and `ClockShift` expects one.
  database.Run("DELETE FROM clock");
  database.Run("INSERT INTO clock VALUES (?)", {std::to_string(shift)});
}

void Store::KeepUnanswered(const std::string& player, const std::string& operation, const std::string& body,
                           const std::string& answer, Time now) {
  database.Run("REPLACE INTO unanswered VALUES (?, ?, ?, ?, ?)",
               {player, operation, body, answer, std::to_string(now)});
}

std::optional<std::string> Store::TakeUnanswered(const std::string& operation, const std::string& body, Time since) {
  const std::vector<std::string> request{operation, body, std::to_string(since)};
  const std::optional<std::string> answer =
      database.Run("SELECT answer FROM unanswered WHERE operation = ? AND body = ? AND time >= ?", request);
  // Deleted once read, so a second copy of the request finds nothing. An answer older than `since`
  // is not found and stays until it is replaced or its account is removed.
  if (answer) database.Run("DELETE FROM unanswered WHERE operation = ? AND body = ?", {operation, body});
  return answer;
}

}  // namespace standin
