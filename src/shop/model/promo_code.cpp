/*
 * Judges a typed code by its length and by what was already tried in this run. The tried codes and
 * the counter are static, so all `PromoCode` objects share them.
 */
#include "shop/model/promo_code.h"

#include "host/core/string_utils.h"
#include "host/storage/preferences.h"

namespace {

constexpr const char* kRedeemCount = "redeemCount";

}  // namespace

bool PromoCode::isRedeemed() const {
  // `find` is used because `[]` would add each code asked about to the shared map.
  const auto tried = redeemedCodes.find(code);
  return tried != redeemedCodes.end() && tried->second;
}

bool PromoCode::isValid() const { return !isEmpty() && strings::Length(code) >= kLength && !isRedeemed(); }

void PromoCode::incrementTries() {
  ++tryCounter;
  host::Preferences::Current().SetInt(kRedeemCount, tryCounter);
}

void PromoCode::saveToRedemeed() const { redeemedCodes[code] = true; }

int PromoCode::getTotalFailAttempts() { return host::Preferences::Current().GetInt(kRedeemCount, 0); }

void PromoCode::Describe(Fields& fields) {
  BaseObject::Describe(fields);
  fields("code", code);
}
