// The text of the socket transports: how a request's fields are joined, and which answer words the client knows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Joins the fields with ";". A ";", carriage return or line feed inside a field becomes a blank, so that no value
/// can add a field or a line of its own.
std::string FormServerString(const std::vector<std::string>& parrams);

/// Whether an answer's header is a type word that the client can read.
bool IsKnownTypeWord(std::string_view word);
/// Whether answers under these two words carry the same kind of record.
bool SameRecordType(std::string_view stored, std::string_view expected);

/// The command words that are not simply their own names.
struct ApiNames {
  static constexpr const char* GETMYNOTIFICATIONS = "GETNOTIFICATIONS";
  static constexpr const char* GETMYFRIENDS = "GETFRIENDLIST";
  static constexpr const char* TUTORIALCOMPLTED = "TUTORIALCOMPLETED";
  static constexpr const char* END = "END";
  static constexpr const char* TUTORIAL = "TUTORIAL";
  static constexpr const char* GETMYAI = "GETMYAI";
  static constexpr const char* GETAIHD = "GETAIHD";
  static constexpr const char* GETAIREACTIONTIME = "GETAIREACTIONTIME";
  static constexpr const char* GETALLFIRTMSG = "GETALLFIRTMSG";
  static constexpr const char* ANALYTICS = "ANALYTICS";
  static constexpr const char* PING = "PING";
};
