// A redeem code as the player typed it, and the tries of this run.
#pragma once

#include <map>
#include <string>

#include "domain/model/base_object.h"

class PromoCode final : public BaseObject {
 public:
  /// A code is exactly this long.
  static constexpr int kLength = 16;
  /// More failed tries than this lock the entry until the game starts again.
  static constexpr int kMostTries = 3;

  PromoCode() = default;
  explicit PromoCode(const std::string& id) : BaseObject(id) {}
  PromoCode(std::string code, const std::string& id) : BaseObject(id), code(std::move(code)) {}

  const std::string& getCode() const { return code; }
  void setCode(std::string value) { code = std::move(value); }
  bool isEmpty() const { return code.empty(); }
  /// Sent or refused before in this run.
  bool isRedeemed() const;
  bool isValid() const;
  static bool exceededLimit() { return tryCounter > kMostTries; }
  /// Also stores the count, which nothing reads back.
  static void incrementTries();
  void saveToRedemeed() const;
  static int getTotalFailAttempts();

  /// Starts at 1 in every run.
  static inline int tryCounter = 1;
  static inline std::map<std::string, bool> redeemedCodes;

 private:
  void Describe(Fields& fields) override;

  std::string code;
};
