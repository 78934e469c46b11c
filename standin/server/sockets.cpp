/*
 * Answers the game's commands over two TLS transports by turning them into the REST operations of
 * `Api`. A request text is split at ";", its first field picks a mapping that builds a `Request`,
 * and the REST answer is wrapped again as an envelope named for the command. Before the request is
 * acted on, the fault source that the links share decides whether its answer is delayed, dropped
 * or replaced. The line transport wants a greeting and then takes one request a line; the exchange
 * wants a length and a text, and puts a marker after its answer. A handler that returns gives up
 * its link.
 */
#include "server/sockets.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <thread>

#include "catalog/words.h"
#include "records/json.h"

namespace standin {
namespace {

// Half a minute, for the greeting, a request line, the length line and a later text on the
// exchange alike.
constexpr int kIdleMs = 30000;
// 65536 has five digits, which `kLongestLength` must match: with a limit of 100000 or more here,
// `Length` would turn down the six-digit lengths.
constexpr size_t kLongestText = 64 * 1024;
/// The digits of the longest text's length.
constexpr size_t kLongestLength = 5;
constexpr const char* kMarker = "#####";

// Percent-encodes what is not a letter, a digit, "-", "_" or ".", byte by byte: "a b/c" becomes
// "a%20b%2Fc", and a two-byte UTF-8 character becomes two escapes.
std::string Encoded(const std::string& segment) {
  std::string encoded;
  // The byte has to be unsigned: `std::isalnum` is undefined for the negative values that a plain
  // `char` can hold above 127, and the format would not give two hex digits for them.
  for (const unsigned char byte : segment) {
    if (std::isalnum(byte) || byte == '-' || byte == '_' || byte == '.') {
      encoded += static_cast<char>(byte);
    } else {
      encoded += fmt::format("%{:02X}", byte);
    }
  }
  return encoded;
}

// The operation goes in as it stands, so its slashes divide the path, while the segments are
// encoded and cannot add a division. "ai/getai" with the segment "a/b" ends in "/ai/getai/a%2Fb".
std::string Path(const std::string& operation, const std::vector<std::string>& segments = {}) {
  std::string path = "/QuillmarRest/webapi/" + operation;
  for (const std::string& segment : segments) path += "/" + Encoded(segment);
  return path;
}

// The arguments travel in the path and the body stays empty, the reverse of `Post`.
Request Get(const std::string& operation, const std::vector<std::string>& segments = {}) {
  return {"GET", Path(operation, segments), "", [] { return true; }};
}

// The operation is not encoded here, so a caller that builds it from a request's field has to
// encode that part first, as EQUIP does.
Request Post(const std::string& operation, Json body) {
  return {"POST", Path(operation), body.dump(), [] { return true; }};
}

// `std::stoi` stops at the first character that is no digit, so "12x" gives 12. Text without a
// leading number, or a number too large for an int, gives -1, which goes on to the operation as a
// value instead of failing the line.
int Number(const std::string& text) {
  try {
    return std::stoi(text);
  } catch (const std::exception&) {
    return -1;
  }
}

/// The commands that carry a slot row after their word.
std::optional<std::pair<std::string, int>> WithRow(const std::string& word) {
  // The row is whatever follows the prefix: "ACCEPTITEM2" gives "ACCEPTITEM" and 2, and
  // "ACCEPTITEMx" gives row -1. A bare "ACCEPTITEM" gives nothing, and as the table has no such
  // key either, it ends as an unknown command. No prefix here begins another, so their order does
  // not matter.
  for (const char* prefix : {"ACCEPTITEM", "GETITEMFREECHEST", "GETITEMMEDALCHEST"}) {
    if (word.starts_with(prefix) && word.size() > std::string_view(prefix).size()) {
      return std::pair{std::string(prefix), Number(word.substr(std::string_view(prefix).size()))};
    }
  }
  return std::nullopt;
}

/// A length line of digits alone, as the game writes it: no sign, blank or anything after them.
std::optional<size_t> Length(const std::string& line) {
  // The checks come before `std::stoul`, which would throw on an empty line and accept a sign or
  // leading blanks. Five digits at most also rule out an overflow. Leading zeros pass, so "00012"
  // is 12, and "0" is left for the caller to refuse.
  if (line.empty() || line.size() > kLongestLength ||
      !std::ranges::all_of(line, [](unsigned char character) { return std::isdigit(character); })) {
    return std::nullopt;
  }
  return std::stoul(line);
}

using Fields = std::vector<std::string>;
using Mapping = Request (*)(const Fields&);

/// A line names the currency, "diamond" or a particle's.
Request BuyItem(const std::string& kind, const Fields& f) {
  // Anything other than "diamond" is taken for the name of a particle and handed on.
  // "BUYSKIN;bool;p1;s7;diamond" becomes a POST to skin/buy, and with another word in the last
  // field a POST to skin/buywithparticles that carries the word.
  if (f.at(4) == "diamond") return Post(kind + "/buy", {{"playerId", f.at(2)}, {"id", f.at(3)}});
  return Post(kind + "/buywithparticles", {{"playerId", f.at(2)}, {"id", f.at(3)}, {"particles", f.at(4)}});
}

// Built on the first call, which C++ makes safe between threads, and only read afterwards, so the
// links can use it without a lock. The mappings read their fields with `at`, not `[]`: a line that
// is too short then throws `std::out_of_range`, which `RequestForLine` turns into an unknown
// command. A new mapping has to do the same. Lambdas here cannot capture, because `Mapping` is a
// plain function pointer.
const std::map<std::string, Mapping>& Mappings() {
  // f[0] is the command, f[1] the kind of answer, then the arguments; most begin with the player's id.
  static const std::map<std::string, Mapping> mappings = {
      {"GETMYPLAYER", [](const Fields& f) { return Get("player/getmy", {f.at(2)}); }},
      {"VIEWPROFILE", [](const Fields& f) { return Get("player/getglobaly", {f.at(2)}); }},
      {"GETMYABILITIES", [](const Fields& f) { return Get("ability/getmy", {f.at(2)}); }},
      {"GETMYCHARACTERS", [](const Fields& f) { return Get("character/getmy", {f.at(2)}); }},
      {"GETMYSKINS", [](const Fields& f) { return Get("skin/getmy", {f.at(2)}); }},
      {"GETMYBELTS", [](const Fields& f) { return Get("belt/getmy", {f.at(2)}); }},
      {"GETMYCHESTS", [](const Fields& f) { return Get("chest/getmy", {f.at(2)}); }},
      {"GETMYFREECHESTS", [](const Fields& f) { return Get("chestfree/getmy", {f.at(2)}); }},
      {"GETMYMEDALCHESTS", [](const Fields& f) { return Get("chestmedal/getmy", {f.at(2)}); }},
      {"GETMYDAILYREWARDS", [](const Fields& f) { return Get("dailyreward/getmy", {f.at(2)}); }},
      {"GETMYELIXIRS", [](const Fields& f) { return Get("elixir/getmy", {f.at(2)}); }},
      {"GETMYTOURNAMENTSINFO", [](const Fields&) { return Get("tournament/getinfo"); }},
      {"GETMYTOURNAMENTS", [](const Fields& f) { return Get("tournament/getmy", {f.at(2)}); }},
      {"GETMYAIS", [](const Fields& f) { return Get("ai/getmy", {f.at(2)}); }},
      {"GETMYACHIEVEMENTS", [](const Fields& f) { return Get("achievement/getmy", {f.at(2)}); }},
      {"GETMYPRESETS", [](const Fields& f) { return Get("preset/getmy", {f.at(2)}); }},
      // The load's answers of these two are what the game shows once; the first is asked of a rival's profile too.
      {"GETMYMEDALS", [](const Fields& f) { return Get("init/medalsatload", {f.at(2)}); }},
      {"GETMYGIFTS", [](const Fields& f) { return Get("init/giftsatload", {f.at(2)}); }},
      {"GETSHOP", [](const Fields& f) { return Get("shop/getmy", {f.at(2)}); }},
      {"GETALLABILITIES", [](const Fields&) { return Get("ability/getall"); }},
      {"GETALLSKINS", [](const Fields&) { return Get("skin/getall"); }},
      {"GETALLCHARACTERS", [](const Fields&) { return Get("character/getall"); }},
      {"GETALLBELTS", [](const Fields&) { return Get("belt/getall"); }},
      {"GETALLCHESTDEFFINITIONS", [](const Fields&) { return Get("chestdeffinition/getall"); }},
      {"GETPLAYERSRANKS", [](const Fields&) { return Get("rank/getmy", {"top10players_Global"}); }},
      {"GETCOUNTRYRANKS", [](const Fields&) { return Get("rank/getmy", {"top10countries_Global"}); }},
      {"GETWEEKLYPLAYERSRANKS", [](const Fields&) { return Get("rank/getmy", {"top10playersWeekly_Global"}); }},
      // The client keeps this one as the week's players of its own country.
      {"GETWEEKLYCOUNTRIESRANKS", [](const Fields& f) { return Get("rank/weeklyinmycountry", {f.at(2)}); }},
      {"GETMYCOUNTRYRANKS",
       [](const Fields& f) { return Get("rank/getmy", {"top10playersIn" + f.at(2) + "_Global"}); }},
      {"GETLASTWEEKRANKS", [](const Fields& f) { return Get("rank/lastweek", {f.at(2)}); }},
      {"GETLASTWEEKRANKSBYCOUNTRY", [](const Fields& f) { return Get("rank/lastweekinmycountry", {f.at(2)}); }},
      {"GETLASTSEASONPLAYERSRANKS",
       [](const Fields&) { return Get("rank/getmyold", {"lastSeasonPlayersRankTop100Ranks"}); }},
      {"GETLASTSEASONCOUNTRIESRANKS",
       [](const Fields&) { return Get("rank/getmyold", {"lastSeasonCountriesRankTop100"}); }},
      {"GETRANKRESETDATE", [](const Fields&) { return Get("rank/resetdate"); }},
      {"GETLANGUAGES", [](const Fields&) { return Get("localization/languages"); }},
      {"GETSERVERLIST", [](const Fields&) { return Get("server/list"); }},
      {"GETALLSERVERLIST", [](const Fields&) { return Get("server/alllist"); }},
      {"PING", [](const Fields&) { return Get("server/ping"); }},
      {"NEEDSUPDATE", [](const Fields& f) { return Get("debug/needsupdate", {f.at(2)}); }},
      {"GETTUTORIALFIGHTPLAYER", [](const Fields&) { return Get("tutorial/player"); }},
      {"GETTUTORIALFIGHTAI", [](const Fields&) { return Get("tutorial/ai"); }},
      {"GETTUTORIALCHARACTERS", [](const Fields&) { return Get("tutorial/starters"); }},
      {"PLAYEREXISTS", [](const Fields& f) { return Get("player/playerexists", {f.at(2)}); }},
      {"USERNAMEEXISTS", [](const Fields& f) { return Get("player/usernameexists", {f.at(2)}); }},
      {"GETAI",
       [](const Fields& f) {
         // The five arguments become five path segments in the order in which the line gives them.
         return Get("ai/getai", {f.at(2), f.at(3), f.at(4), f.at(5), f.at(6)});
       }},
      {"CREATENEWPLAYER",
       [](const Fields& f) {
         return Post("player/create",
                     {{"name", f.at(2)}, {"idCharacter", f.at(3)}, {"countryName", f.at(4)}, {"platform", f.at(5)}});
       }},
      {"SERVICECONNECT",
       [](const Fields& f) {
         return Post("player/serviceconnect", {{"oldId", f.at(2)}, {"newId", f.at(3)}});
       }},
      {"OVERRIDEACCOUNT",
       [](const Fields& f) {
         return Post("player/overrideaccount", {{"currentId", f.at(2)}, {"serviceId", f.at(3)}});
       }},
      {"REMOVENEWACCOUNT",
       [](const Fields& f) {
         return Post("player/removenewaccount", {{"id", f.at(2)}});
       }},
      {"CHANGECOUNTRY",
       [](const Fields& f) {
         return Post("player/changecountry", {{"playerId", f.at(2)}, {"newCountryName", f.at(3)}});
       }},
      {"FACEBOOKCONNECT",
       [](const Fields& f) {
         // The key is "playerID" here, but "playerId" or "id" in other bodies. JSON keys are
         // case-sensitive, so the spellings cannot be evened out in this table alone.
         return Post("player/fbconnect", {{"playerID", f.at(2)},
                                          {"fbId", f.at(3)},
                                          {"fbEmail", f.at(4)},
                                          {"fbGender", f.at(5)},
                                          {"fbName", f.at(6)}});
       }},
      {"LOADERROR",
       [](const Fields& f) {
         return Post("debug/loaderror", {{"playerId", f.at(2)}, {"errorMessage", f.at(3)}});
       }},
      {"ENCHANTABILITY",
       [](const Fields& f) {
         // The row goes on as the text that the line held, whereas `SlotRequest` sends its row as
         // a number.
         return Post("ability/enchant", {{"id", f.at(2)}, {"gem", f.at(3)}, {"idAbility", f.at(4)}, {"row", f.at(5)}});
       }},
      {"ENCHANTBLOCK",
       [](const Fields& f) {
         return Post("ability/block/enchant", {{"id", f.at(2)}});
       }},
      {"DISENCHANT",
       [](const Fields& f) {
         return Post("ability/disenchant", {{"id", f.at(2)}, {"idAbility", f.at(3)}, {"row", f.at(4)}});
       }},
      {"CONVERT",
       [](const Fields& f) {
         return Post("ability/convert",
                     {{"id", f.at(2)}, {"idAbility", f.at(3)}, {"row", f.at(4)}, {"enchantment", f.at(5)}});
       }},
      {"CHARACTERENCHANT",
       [](const Fields& f) {
         return Post("character/enchant", {{"playerId", f.at(2)}, {"id", f.at(3)}});
       }},
      {"SKINENCHANT",
       [](const Fields& f) {
         return Post("skin/enchant", {{"playerId", f.at(2)}, {"id", f.at(3)}});
       }},
      {"EQUIP",
       [](const Fields& f) {
         // The kind goes into the path as one segment, so that no "/" or "?" in it can reach another operation.
         return Post(Encoded(f.at(5)) + "/equip", {{"playerId", f.at(2)}, {"idOn", f.at(3)}, {"idOff", f.at(4)}});
       }},
      {"BINDSKIN",
       [](const Fields& f) {
         // The id to take off is in field 5 here, not in field 4 as for EQUIP, so a line of five
         // fields is answered as unknown.
         return Post("skin/equip", {{"playerId", f.at(2)}, {"idOn", f.at(3)}, {"idOff", f.at(5)}});
       }},
      {"UNLOCKWITHDIAMONDS",
       [](const Fields& f) {
         return Post("chest/unlockdiamond", {{"playerId", f.at(2)}, {"slotId", f.at(3)}});
       }},
      {"UNLOCKWITHKEYS",
       [](const Fields& f) {
         return Post("chest/unlockkey", {{"playerId", f.at(2)}, {"slotId", f.at(3)}});
       }},
      {"REDEEMCHEST",
       [](const Fields& f) {
         return Post("shop/redeemchest", {{"playerId", f.at(2)}, {"chestType", f.at(3)}});
       }},
      {"BUYCHEST",
       [](const Fields& f) {
         return Post("chest/buy", {{"playerId", f.at(2)}, {"id", f.at(3)}});
       }},
      {"BUYCHARACTER", [](const Fields& f) { return BuyItem("character", f); }},
      {"BUYSKIN", [](const Fields& f) { return BuyItem("skin", f); }},
      {"BUYELIXIR", [](const Fields& f) { return BuyItem("elixir", f); }},
      {"BUYABILITY", [](const Fields& f) { return BuyItem("ability", f); }},
      {"REDEEMCODE",
       [](const Fields& f) {
         return Post("shop/redeemcode", {{"playerId", f.at(2)}, {"code", f.at(3)}});
       }},
      {"BUYPARTICLEBUNDLE",
       [](const Fields& f) {
         // The index becomes a JSON number; text that is no number arrives as -1.
         return Post("shop/buyparticlebundle", {{"playerId", f.at(2)}, {"belt", f.at(3)}, {"index", Number(f.at(4))}});
       }},
      {"BUYVALUTE",
       [](const Fields& f) {
         // The line has no say in `isAd` here: it is false for this command, while BUYVALUTES
         // reads it from its last field.
         return Post("shop/buyvalute",
                     {{"playerId", f.at(2)}, {"type", f.at(3)}, {"diamondAmount", Number(f.at(4))}, {"isAd", false}});
       }},
      {"BUYVALUTES",
       [](const Fields& f) {
         // Three amounts in one request, each turned into a number on its own, so one bad amount
         // becomes -1 and leaves the others as they were. `isAd` is true for the exact text "true"
         // alone; "True" or "1" counts as false.
         return Post("shop/buyvalutes", {{"playerId", f.at(2)},
                                         {"sparkAmount", Number(f.at(3))},
                                         {"dropAmount", Number(f.at(4))},
                                         {"leafAmount", Number(f.at(5))},
                                         {"isAd", f.at(6) == "true"}});
       }},
      {"CHANGEPRESET",
       [](const Fields& f) {
         return Post("preset/use", {{"playerId", f.at(2)}, {"itemId", f.at(3)}});
       }},
      {"UNLOCKPRESET",
       [](const Fields& f) {
         return Post("preset/buy", {{"playerId", f.at(2)}, {"itemId", f.at(3)}});
       }},
      {"CLAIMACHIEVEMENT",
       [](const Fields& f) {
         return Post("achievement/use", {{"playerId", f.at(2)}, {"itemId", f.at(3)}});
       }},
      {"OPENGIFT",
       [](const Fields& f) {
         return Post("gift/use", {{"playerId", f.at(2)}, {"itemId", f.at(3)}});
       }},
      {"WONMATCH",
       [](const Fields& f) {
         return Post("tournament/wonmatch", {{"playerId", f.at(2)}, {"tournamentId", f.at(3)}, {"belt", f.at(4)}});
       }},
      {"LOSEMATCH",
       [](const Fields& f) {
         return Post("tournament/losematch", {{"playerId", f.at(2)}, {"tournamentId", f.at(3)}, {"belt", f.at(4)}});
       }},
      {"ACTIVATEELIXIR",
       [](const Fields& f) {
         return Post("elixir/activate", {{"playerId", f.at(2)}, {"elixirId", f.at(3)}, {"parrams", f.at(4)}});
       }},
      {"ADDBELT",
       [](const Fields& f) {
         return Post("debug/addbelt", {{"playerId", f.at(2)}, {"beltId", f.at(3)}});
       }},
      {"GETCHEST",
       [](const Fields& f) {
         // A POST in spite of the word's "GET": it adds a chest through a debug operation, where
         // the GETMY commands read.
         return Post("debug/addchest", {{"playerId", f.at(2)}, {"chestType", f.at(3)}});
       }},
      {"ADDMEDAL",
       [](const Fields& f) {
         return Post("debug/addmedal", {{"id", f.at(2)}});
       }},
  };
  return mappings;
}

// The prefix has to be one that `WithRow` gives, since anything but the first two falls to the
// medal chest. "ACCEPTITEM2;bool;p1;c3" becomes a POST to chest/getitem with slotId "c3" and
// slotRow 2. Called inside the `try` of `RequestForLine`, which catches what `at` throws for a
// missing field.
Request SlotRequest(const std::string& prefix, int row, const Fields& f) {
  const char* operation = prefix == "ACCEPTITEM"         ? "chest/getitem"
                          : prefix == "GETITEMFREECHEST" ? "chestfree/getitem"
                                                         : "chestmedal/getitem";
  return Post(operation, {{"playerId", f.at(2)}, {"slotId", f.at(3)}, {"slotRow", row}});
}

std::string Envelope(const std::string& name, const std::string& message, Json payload) {
  const Json envelope = {{"name", name}, {"message", message}, {"parram", std::move(payload)}};
  // An indent of -1 keeps the envelope on one line, and line breaks inside strings are escaped, so
  // the line transport can end it with "\n". The `replace` handler puts a replacement character
  // where bytes are not valid UTF-8; the default would throw, and the name and message can hold
  // bytes straight from the request.
  return envelope.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::vector<std::string> SplitFields(const std::string& text) { return Split(text, ';'); }

/// The start of a chest's timed opening, which only the sockets have a form for.
constexpr const char* kStartTimedOpening = "STARTCHESTCHANNELING";

}  // namespace

// Gives nothing both for an unknown command and for a known one with too few fields, so callers
// cannot tell the two apart. Fields beyond those that a mapping reads are ignored.
std::optional<Request> RequestForLine(const Fields& fields) {
  if (fields.empty()) return std::nullopt;
  try {
    // The commands with a row come first because their word changes with the row and so cannot be
    // a key of the table.
    if (const auto slot = WithRow(fields[0])) return SlotRequest(slot->first, slot->second, fields);
    const auto found = Mappings().find(fields[0]);
    if (found == Mappings().end()) return std::nullopt;
    return found->second(fields);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

// The REST answer's own name is dropped for the command's. A missing message becomes an empty one,
// and a missing "parram" becomes null.
std::string SocketAnswer(const Fields& fields, const std::string& restAnswer) {
  // With exceptions off, text that is not JSON gives a discarded value, which is no object, so it
  // ends in the same "The server failed" as a JSON list or number would.
  const Json rest = Json::parse(restAnswer, nullptr, false);
  const std::string name = fields.empty() ? "" : fields[0];
  if (!rest.is_object()) return Envelope(name, "The server failed", false);
  const std::string message = rest.value("message", "");
  Json parram = rest.contains("parram") ? rest.at("parram") : Json(nullptr);
  // These two answer yes or no over the sockets; the server that holds the account comes as the message.
  if ((name == "PLAYEREXISTS" || name == "USERNAMEEXISTS") && parram.is_object()) {
    // A REST payload of {"exists": true, "server": "eu"} becomes the message "eu" and the payload
    // true. Without a "server" the REST message stays, and without "exists" the answer is false.
    return Envelope(name, parram.value("server", message), parram.value("exists", false));
  }
  return Envelope(name, message, std::move(parram));
}

// Both transports come through here, faults or not, so a command acts the same on either. What
// goes wrong with the command's form is told in an envelope whose payload is false, and the link
// can go on.
std::string AnswerLine(Api& api, const std::string& text) {
  const Fields fields = SplitFields(text);
  // The sockets alone know how to start a chest's countdown, and no chest here opens on a timer: one stays shut until
  // it is paid for. So the start is refused in words the player can read.
  if (!fields.empty() && fields[0] == kStartTimedOpening) {
    return Envelope(fields[0], "Chests open with a key or diamonds.", false);
  }
  const std::optional<Request> request = RequestForLine(fields);
  // The echo is cut to 40 bytes, which keeps the answer short for a long text. The cut can fall
  // inside a UTF-8 character, which `Envelope` then replaces.
  if (!request) return Envelope(fields.empty() ? "" : fields[0], "Unknown operation: " + text.substr(0, 40), false);
  return SocketAnswer(fields, api.Answer(*request));
}

namespace {

/// The answer to one line as the faults asked for make it: the bytes to write, or nothing when the link is to close.
/// `silent` says that nothing is written and the link stays.
struct Outcome {
  // Empty with `silent` unset means that the link closes. A silent outcome has no bytes either, so
  // callers must look at `silent` first, or they would close a link that is to stay open.
  std::optional<std::string> bytes;
  bool silent = false;
};

/// What the faults make of one request. `frame` wraps an answer as its transport sends it; `garbage` is what the
/// transport sends in place of one.
Outcome FaultyOutcome(Api& api, const std::string& request, const std::string& name,
                      const std::function<std::string(const std::string&)>& frame,
                      const std::function<std::string()>& garbage) {
  // One draw decides the whole request. Without a seed it is `kNone`, and the request takes the
  // plain way at the end. The cases differ in whether `AnswerLine` runs, that is, whether the
  // server's state can change before the client sees trouble.
  SocketFaults& faults = api.Faults();
  switch (faults.ForRequest()) {
    case SocketFault::kLate:
      // Sleeps on the link's own thread. `Delay` has released the fault lock by then, so other
      // links go on drawing their faults. Afterwards the request is answered as usual.
      std::this_thread::sleep_for(faults.Delay());
      break;
    case SocketFault::kSilent:
      return {.silent = true};
    case SocketFault::kDropUnheard:
      return {};
    case SocketFault::kDropHeard:
      // Called for its effect; the answer is thrown away. A client that repeats the request meets
      // a server that has already acted on it.
      AnswerLine(api, request);
      return {};
    case SocketFault::kGarbage:
      // The request is carried out before the garbage is made, so here too the client has to find
      // out that its action went through.
      AnswerLine(api, request);
      return {garbage()};
    case SocketFault::kRefusal:
      // `AnswerLine` is not called, so nothing has changed when the client reads this, and the
      // same holds for the failure below. Both are well-formed envelopes in the transport's usual
      // frame, unlike garbage.
      return {frame(Envelope(name, "Not now.", false))};
    case SocketFault::kFailure:
      return {frame(Envelope(name, "The server failed", false))};
    case SocketFault::kNone:
    // `ForRequest` does not give this one, which belongs to new links; it is listed so that the
    // switch names each value of the enum.
    case SocketFault::kRefuseLink:
      break;
  }
  return {frame(AnswerLine(api, request))};
}

// The second field is the kind of answer that the client expects, and it goes back as a line
// before the envelope: "PING;string" is answered with "string", then the JSON. A line without that
// field gets "bool".
Outcome LineOutcome(Api& api, const std::string& line) {
  const Fields fields = SplitFields(line);
  const std::string word = fields.size() > 1 ? fields[1] : "bool";
  return FaultyOutcome(
      api, line, fields.empty() ? "" : fields[0],
      [&](const std::string& answer) { return word + "\n" + answer + "\n"; },
      [&] { return api.Faults().GarbageLines(word); });
}

/// The same for the exchange, whose answer is followed by the end marker in a write of its own.
Outcome ExchangeOutcome(Api& api, const std::string& text) {
  // The frame adds nothing, because `ServeSockets` writes the marker itself. That holds for
  // garbage as well, so even a garbage text is followed by the marker.
  const Fields fields = SplitFields(text);
  return FaultyOutcome(
      api, text, fields.empty() ? "" : fields[0], [](const std::string& answer) { return answer; },
      [&] { return api.Faults().GarbageText(); });
}

}  // namespace

// A port that is not given leaves its pointer null and starts no listener. The handlers keep `api`
// by reference, so it has to outlive the servers returned.
SocketServers ServeSockets(Api& api, const Credentials& credentials, std::optional<int> linePort,
                           std::optional<int> exchangePort) {
  SocketServers servers;
  if (linePort) {
    servers.lines = std::make_unique<TlsListener>(credentials, *linePort, [&api](TlsLink& link) {
      // Drawn before anything is read, so a refused link closes without its greeting being looked
      // at. The exchange does the same.
      if (api.Faults().ForLink() == SocketFault::kRefuseLink) return;
      std::string greeting;
      // The greeting gets no answer, and what follows "connect;" is not examined. Any other first
      // line, or none within the idle time, ends the link.
      if (!link.ReadLine(greeting, kIdleMs) || !greeting.starts_with("connect;")) return;
      std::string line;
      while (link.ReadLine(line, kIdleMs)) {
        const Outcome outcome = LineOutcome(api, line);
        // Goes on to the next line with nothing written, so the client may still send another
        // request on this link.
        if (outcome.silent) continue;
        if (!outcome.bytes || !link.Write(*outcome.bytes)) return;
      }
    });
  }
  if (exchangePort) {
    servers.exchange = std::make_unique<TlsListener>(credentials, *exchangePort, [&api](TlsLink& link) {
      if (api.Faults().ForLink() == SocketFault::kRefuseLink) return;
      std::string length;
      if (!link.ReadLine(length, kIdleMs, kLongestLength)) return;
      const std::optional<size_t> size = Length(length);
      // `Length` lets five digits through, so 70000 gets this far and is refused here, before any
      // of the text is read. Zero is refused too, as there would be no request to answer.
      if (!size || *size == 0 || *size > kLongestText) return;
      // The text belongs to the request that its length began, and comes within that request's time.
      std::optional<std::string> text = link.ReadRest(*size);
      // The declared length bounds the first text alone; later ones are what `ReadSome` gives, up
      // to the same limit. The loop ends when a read gives nothing.
      while (text) {
        const Outcome outcome = ExchangeOutcome(api, *text);
        if (!outcome.silent) {
          if (!outcome.bytes) return;
          // The answer and the end marker go in writes of their own.
          if (!link.Write(*outcome.bytes) || !link.Write(kMarker)) return;
        }
        // A later request on the same link comes without its length.
        text = link.ReadSome(kLongestText, kIdleMs);
      }
    });
  }
  return servers;
}

}  // namespace standin
