// The local game server: reads the options, then answers on the loopback address until it is killed.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <random>

#include "catalog/content.h"
#include "server/api.h"
#include "server/http.h"
#include "server/sockets.h"

int main(int argc, char** argv) {
  int port = 0;
  std::string database;
  std::string token;
  // A fresh random seed stands unless `--seed` overwrites it, so ids and prizes differ between
  // runs by default.
  std::uint64_t seed = std::random_device()();
  std::optional<std::int64_t> now;
  std::optional<int> linePort;
  std::optional<int> exchangePort;
  std::string tlsFolder;
  std::string tlsName = "game.quillmar.example";

  CLI::App options("A local game server for playing and testing Quillmar");
  options.add_option("--port", port, "Port on 127.0.0.1; 0 picks a free one")->required()->check(CLI::Range(0, 65535));
  options.add_option("--db", database, "SQLite file that keeps the accounts")->required();
  options.add_option("--token", token, "Refuse requests that do not carry this client token");
  options.add_option("--seed", seed, "Make player ids and prizes repeatable");
  options.add_option("--now", now, "Hold the clock at these seconds since 1970")->check(CLI::Range(0, INT32_MAX));
  options.add_option("--line-port", linePort, "Also speak the line protocol over TLS on this port; 0 picks one")
      ->check(CLI::Range(0, 65535));
  options.add_option("--exchange-port", exchangePort, "Also speak the length-prefixed exchange on this port")
      ->check(CLI::Range(0, 65535));
  options.add_option("--tls-dir", tlsFolder, "Where the socket transports' new authority and client certificate go");
  options.add_option("--tls-name", tlsName, "The name in the socket transports' server certificate");
  // Prints just the error's own message, without the usage hint that the library would add.
  options.failure_message([](const CLI::App*, const CLI::Error& error) { return fmt::format("{}\n", error.what()); });
  // The macro returns from `main` on a bad option and also after `--help`, so nothing below runs
  // in either case.
  CLI11_PARSE(options, argc, argv);

  // An exception from loading, the database or the transports ends here as one line on stderr and
  // exit code 1.
  try {
    const standin::Content content = standin::LoadContent(standin::ContentFolder());
    standin::Api api(content, database, seed, now);
    // Declared outside the `if` so that the transports live as long as `Serve` runs, and after
    // `api` so that they are destroyed before it.
    standin::SocketServers sockets;
    // This tests whether the options were given, not their values: `--line-port 0` still starts
    // the line protocol. The folder is checked before credentials are made.
    if (linePort || exchangePort) {
      if (tlsFolder.empty()) throw std::runtime_error("The socket transports need --tls-dir");
      // A new authority and client certificate each run; the client's password is new each run too.
      const std::string password = fmt::format("{:016x}", std::random_device()() * 0x9E3779B97F4A7C15ull);
      const standin::Credentials credentials = standin::MakeCredentials(tlsName, password);
      standin::WriteCredentials(credentials, tlsFolder);
      sockets = standin::ServeSockets(api, credentials, linePort, exchangePort);
      // The port is printed because a caller who passed 0 cannot know it beforehand.
      if (sockets.lines) fmt::print("line protocol on {}\n", sockets.lines->Port());
      if (sockets.exchange) fmt::print("exchange on {}\n", sockets.exchange->Port());
    }
    // Comes last, when the other transports are already up and their ports printed.
    standin::Serve(api, port, token);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
