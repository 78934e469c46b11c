// The names of the moves, their kinds of hit and their elements.
#pragma once

// Holds the shared words by which moves, hits and elements are told apart, and the fractions at
// which some two-strike moves change over. The move tables use the ids as keys, and the upgrade
// checks compare element words with these.
struct CONSTANTS_ABILITY {
  // Each id has to be unique, since it keys a map, and free of '-', because a copy's id is split
  // at the first one to find its move.
  static constexpr const char* KIZAMI_TSUKI_ID = "ab_11";
  static constexpr const char* GYAKU_TSUKI_ID = "ab_12";
  static constexpr const char* MAE_GERI_ID = "ab_13";
  static constexpr const char* MAWASHI_CHUDAN_ID = "ab_21";
  static constexpr const char* KIZAMI_GYAKU_TSUKI_ID = "ab_22";
  static constexpr const char* MAWASHI_JODAN_ID = "ab_23";
  static constexpr const char* ASHI_MAWASHI_ID = "ab_31";
  static constexpr const char* DOUBLE_MAWASHI_ID = "ab_32";
  static constexpr const char* USHIRO_MAWASHI_ID = "ab_33";
  static constexpr const char* USHIRO_GERI_ID = "ab_41";
  static constexpr const char* GYAKU_KIZAMI_ID = "ab_42";
  static constexpr const char* GYAKU_MAWASHI_ID = "ab_43";
  static constexpr const char* FLYING_USHIRO_MAWASHI_ID = "ab_51";
  static constexpr const char* USHIRO_GERI_KIZAMI_ID = "ab_52";
  static constexpr const char* ASHI_MAWASHI_GYAKU_ID = "ab_53";
  static constexpr const char* FLYING_ASHI_MAWASHI_ID = "ab_61";

  static constexpr const char* punch_head = "PunchHead";
  static constexpr const char* punch_body = "PunchBody";
  static constexpr const char* kick_head = "KickHead";
  static constexpr const char* kick_body = "KickBody";

  /// The element of a card that has none.
  static constexpr const char* TYPE_DISENCHANT = "no";
  static constexpr const char* TYPE_FIRE = "fire";
  static constexpr const char* TYPE_WATER = "water";
  static constexpr const char* TYPE_WIND = "wind";
  static constexpr const char* TYPE_EARTH = "earth";

  /// The fraction of a combination at which its second strike takes over.
  static constexpr float USHIRO_GERI_KIZAMI_COMBO = 0.41f;
  // A fraction equal to the threshold already counts as the second strike: 0.31 is still the first
  // here, 0.311 is the second.
  static constexpr float GYAKU_MAWASHI_COMBO = 0.311f;
  static constexpr float ASHI_MAWASHI_GYAKU_COMBO = 0.5f;
  static constexpr float DOUBLE_MAWASHI_COMBO = 0.5f;
};
