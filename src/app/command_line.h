// The options that the game and its driver share.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/launch_options.h"

/// A further option of one program, which takes a whole number.
struct NumberOption {
  std::string name;
  std::string help;
  std::optional<std::int64_t>* value;
};

/// A further option of one program, which takes a text.
struct TextOption {
  std::string name;
  std::string help;
  std::optional<std::string>* value;
};

/// Reads a size like 540x960; throws one clear line for anything else.
Vec2 ReadScreenSize(const std::string& text);

/// Reads the command line and runs the program with it. Answers --help; a bad option, a bad settings file or a failure
/// of the program is one line on the error stream. Returns the exit status.
int RunProgram(int argc, char** argv, const std::string& description, const std::vector<NumberOption>& ownOptions,
               const std::function<void(const LaunchOptions&)>& program,
               const std::vector<TextOption>& textOptions = {});
