// The local game server: reads the options, then answers on the loopback address until it is killed.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <random>

#include "catalog/content.h"
#include "server/api.h"
#include "server/http.h"

int main(int argc, char** argv) {
  int port = 0;
  std::string database;
  std::string token;
  std::uint64_t seed = std::random_device()();
  std::optional<std::int64_t> now;

  CLI::App options("A local game server for playing and testing Quillmar");
  options.add_option("--port", port, "Port on 127.0.0.1; 0 picks a free one")->required()->check(CLI::Range(0, 65535));
  options.add_option("--db", database, "SQLite file that keeps the accounts")->required();
  options.add_option("--token", token, "Refuse requests that do not carry this client token");
  options.add_option("--seed", seed, "Make player ids and prizes repeatable");
  options.add_option("--now", now, "Hold the clock at these seconds since 1970")->check(CLI::Range(0, INT32_MAX));
  options.failure_message([](const CLI::App*, const CLI::Error& error) { return fmt::format("{}\n", error.what()); });
  CLI11_PARSE(options, argc, argv);

  try {
    const standin::Content content = standin::LoadContent(standin::ContentFolder());
    standin::Api api(content, database, seed, now);
    standin::Serve(api, port, token);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
