/*
 * Turns a line of text into a call on the driver and a JSON answer. Answer splits off the command,
 * and Run finds it in a table and carries it out, with the helpers below reading its argument. A
 * failure is thrown as an exception and becomes part of the answer, so the console can go on.
 * Meanwhile a log sink gathers messages, which the next answer takes away.
 */
#include "drive/console.h"

#include <fmt/format.h>

#include "host/core/string_utils.h"
#include "host/scene/frame_time.h"

namespace {

int ReadCount(const std::string& text) {
  // Text that is no number becomes -1 and is refused along with the negative ones. Zero passes.
  const int count = strings::ToInt(text).value_or(-1);
  if (count < 0) throw std::runtime_error(fmt::format("\"{}\" is not a count", text));
  return count;
}

// Returns nothing rather than throwing, so that tap can take other text for a path: "12 40" is a
// point, "Menu/Play" is not.
std::optional<Vec2> AsPoint(const std::string& text) {
  const std::vector<std::string> words = strings::Split(text, ' ');
  if (words.size() != 2) return std::nullopt;
  const std::optional<double> x = strings::ToDouble(words[0]);
  const std::optional<double> y = strings::ToDouble(words[1]);
  return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

Vec2 ReadPoint(const std::string& text) {
  const std::optional<Vec2> point = AsPoint(text);
  if (!point) throw std::runtime_error(fmt::format("\"{}\" is not a point", text));
  return *point;
}

// The sink refers to the caller's mutex and arrays, so these must outlive it, until the returned
// guard puts the former sink back.
ScopeExit CollectLog(std::mutex& logging, Json::Array& errors, Json::Array& missingAssets) {
  const host::LogSink former = host::SetLogSink([&](host::LogLevel level, std::string_view message) {
    const std::scoped_lock hold(logging);
    if (level == host::LogLevel::Error) errors.emplace_back(std::string(message));
    if (level == host::LogLevel::MissingAsset) missingAssets.emplace_back(std::string(message));
  });
  return ScopeExit([former] { host::SetLogSink(former); });
}

}  // namespace

// Members are built in the order of their declaration: the lists, then the sink, then the driver.
// What the game logs while starting is therefore in the first answer.
Console::Console(const DriveOptions& options)
    : restoreSink(CollectLog(logging, errors, missingAssets)), driver(options) {}

Json Console::Answer(std::string_view line) {
  const std::size_t blank = line.find(' ');
  Json answer = Json::Object{{"ok", true}, {"frame", 0}};
  try {
    // Only the first space separates, so text to be typed keeps the rest of its spaces. A command
    // without one gets an empty argument.
    Run(line.substr(0, blank), blank == line.npos ? "" : std::string(line.substr(blank + 1)), answer);
  } catch (const std::exception& error) {
    answer.Set("ok", false).Set("error", error.what());
  }
  answer.Set("frame", host::time::Frame());
  const std::scoped_lock hold(logging);
  // The lists are emptied under the same lock that the sink takes, so a message from another
  // thread is neither lost nor reported twice.
  answer.Set("errors", std::exchange(errors, {}));
  answer.Set("missingAssets", std::exchange(missingAssets, {}));
  return answer;
}

void Console::Run(std::string_view command, const std::string& argument, Json& answer) {
  // Built anew for each command because the entries refer to this call's argument and answer.
  // Nothing runs until the entry found is called.
  const std::map<std::string_view, std::function<void()>> commands{
      {"frames", [&] { driver.Frames(ReadCount(argument)); }},
      {"until", [&] { driver.Until(argument); }},
      {"tap", [&] { driver.Tap(AsPoint(argument) ? ReadPoint(argument) : driver.CenterOf(argument)); }},
      {"press", [&] { driver.Press(ReadPoint(argument)); }},
      {"move", [&] { driver.Move(ReadPoint(argument)); }},
      {"release", [&] { driver.Release(); }},
      {"type", [&] { driver.Type(argument); }},
      {"key", [&] { driver.Key(argument); }},
      {"latency", [&] { driver.Network().latency = ReadCount(argument); }},
      {"tree", [&] { answer.Set("nodes", driver.Tree()); }},
      {"shot", [&] { driver.Shot(argument); }},
      {"open", [&] { driver.Open(argument); }},
  };
  const auto found = commands.find(command);
  if (found == commands.end()) throw std::runtime_error(fmt::format("There is no command \"{}\"", command));
  found->second();
}
