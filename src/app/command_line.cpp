/*
 * Turns the command line into LaunchOptions and runs a program with them. RunProgram sets the
 * defaults, lets CLI11 write over them, and reads the settings file and the size only after the
 * parse has succeeded. A program's own options are written through the pointers it supplies,
 * before it is called.
 */
#include "app/command_line.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "host/core/string_utils.h"
#include "host/storage/files.h"

namespace {

constexpr int kMinScreenSide = 16;
constexpr int kMaxScreenSide = 8192;

std::string DefaultDataDir() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // An empty XDG_DATA_HOME counts as unset, as the XDG rules ask.
  if (dataHome && *dataHome) return fmt::format("{}/quillmar", dataHome);
  const char* home = std::getenv("HOME");
  return fmt::format("{}/.local/share/quillmar", home ? home : ".");
}

Json ReadSettings(const std::string& file) {
  try {
    return Json::Parse(host::files::Read(file));
  } catch (const JsonError& error) {
    throw std::runtime_error(fmt::format("{}: {}", file, error.what()));
  }
}

}  // namespace

Vec2 ReadScreenSize(const std::string& text) {
  const std::vector<std::string> sides = strings::Split(text, 'x');
  const auto side = [&](int index) {
    // A wrong number of parts or a side that is no number becomes 0, which is below the minimum,
    // so the range check refuses it too. 540x960 passes; 540 alone gives 0 and throws.
    const int pixels = sides.size() == 2 ? strings::ToInt(sides[index]).value_or(0) : 0;
    if (pixels < kMinScreenSide || pixels > kMaxScreenSide) {
      throw std::runtime_error(fmt::format("--size: \"{}\" is not a size like 540x960", text));
    }
    return float(pixels);
  };
  return {side(0), side(1)};
}

int RunProgram(int argc, char** argv, const std::string& description, const std::vector<NumberOption>& ownOptions,
               const std::function<void(const LaunchOptions&)>& program, const std::vector<TextOption>& textOptions) {
  LaunchOptions options{.dataDir = DefaultDataDir()};
  std::optional<std::string> settingsFile;
  std::optional<std::string> size;

  CLI::App app(description);
  app.add_option("--settings", settingsFile, "A JSON file of settings; docs/settings.md lists them")->type_name("FILE");
  app.add_option("--data-dir", options.dataDir, "Where the preferences are kept")->type_name("DIR");
  app.add_option("--local-port", options.localPort, "Play against the server at 127.0.0.1 on this port")
      ->check(CLI::Range(1, 65535));
  app.add_option("--size", size, "The screen in pixels; 540x960 by default")->type_name("WxH");
  for (const NumberOption& option : ownOptions) app.add_option(option.name, *option.value, option.help);
  for (const TextOption& option : textOptions) app.add_option(option.name, *option.value, option.help);

  try {
    app.parse(argc, argv);
    if (settingsFile) options.settings = ReadSettings(*settingsFile);
    if (size) options.screenSize = ReadScreenSize(*size);
    program(options);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& help) {
    // CLI11 reports --help by throwing this type. It also derives from std::exception, so this
    // handler must stay first, or help would end as a failure.
    return app.exit(help);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
