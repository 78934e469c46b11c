// The driver as a program: one command a line in, one line of JSON out.

#include <iostream>

#include "app/command_line.h"
#include "drive/console.h"

// Reads commands until the input ends; a failed one yields an answer with "ok" false and the loop
// goes on. The console is made only once the launch options are known.
int main(int argc, char** argv) {
  std::optional<std::int64_t> seed;
  std::optional<std::int64_t> now;
  const std::vector<NumberOption> ownOptions{{"--seed", "The seed of the game's chance; 1 by default", &seed},
                                             {"--now", "The time of the first frame, in seconds since 1970", &now}};
  const std::string description =
      "Plays Quillmar without a window. Commands, one to a line: frames N, until PATH, tap PATH, tap X Y,\n"
      "press X Y, move X Y, release, type TEXT, key NAME, latency N, tree, shot FILE,\n"
      "open SCENE (test-fight, element-fight[:TOURNAMENT] or direct-fight[:TOURNAMENT], once the menus are up).";

  return RunProgram(argc, argv, description, ownOptions, [&](const LaunchOptions& launch) {
    Console console({launch, std::uint64_t(seed.value_or(1)), now});
    // The endl flushes each answer, so a program at the other end of a pipe can wait for it before
    // sending its next command.
    for (std::string line; std::getline(std::cin, line);) std::cout << console.Answer(line).Dump() << std::endl;
  });
}
