// Where the shop's list stands when it shows each section.
#pragma once

class CONSTANTS_SWIPE {
 public:
  /// The height that the special offer takes from the list.
  static constexpr float SPECIAL_OFFER_DIFFERENCE = 424;

  /// Further down while an open special offer stands above the packs.
  static float TO_DIAMOND();
  /// Further down from the orange belt on, which brings the special offer.
  static float TO_PARTICLE();
  static float TO_REDEEM();
};
