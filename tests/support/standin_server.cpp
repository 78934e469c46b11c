#include "support/standin_server.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <httplib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <random>
#include <thread>

namespace {

constexpr const char* kBasePath = "/QuillmarRest/webapi/";
constexpr int kPatienceSeconds = 60;
constexpr int kStartAttempts = 25;

/// Runs a program that dies with us, with its output going to `output`.
pid_t Spawn(std::vector<std::string> arguments, int output) {
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("Cannot start " + arguments.front());
  if (child > 0) return child;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  dup2(output, STDOUT_FILENO);
  execv(pointers.front(), pointers.data());
  _exit(EXIT_FAILURE);
}

std::string ReadLine(int input) {
  std::string line;
  for (char letter = 0; read(input, &letter, 1) == 1 && letter != '\n';) line += letter;
  return line;
}

httplib::Client Connect(int port, const std::string& token) {
  httplib::Client client("127.0.0.1", port);
  client.set_read_timeout(kPatienceSeconds);
  client.set_tcp_nodelay(true);
  client.set_default_headers({{"Authorization", "application/json." + token}});
  return client;
}

Json Envelope(const std::string& operation, const httplib::Result& result) {
  if (!result) throw std::runtime_error(operation + " got no answer");
  if (result->status != 200) throw std::runtime_error(fmt::format("{} got the status {}", operation, result->status));
  return Json::Parse(result->body);
}

Json Accepted(const Json& envelope) {
  if (envelope["parram"] == Json(false)) throw std::runtime_error(envelope["message"].AsString());
  return envelope["parram"];
}

/// Test programs run side by side, and each server keeps its ports while it is down between a kill and a restart. So
/// that no other test's server draws such a port in the meantime, every server locks its ports' bytes in one file of
/// the temporary folder that all of a user's servers share; the locks belong to the open file, so they hold between
/// two servers of one program as well, and go with the server, or with its program however it ends.
int OpenPortLocks() {
  // Each user has his own, as another user's file could not be written.
  const std::string path = std::filesystem::temp_directory_path() / fmt::format("quillmar-standin-ports-{}", getuid());
  const int locks = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (locks < 0) throw std::runtime_error(fmt::format("Cannot open {}: {}", path, std::strerror(errno)));
  return locks;
}

/// Locks or unlocks `port`; false when another server holds it.
bool LockPort(int locks, int port, short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = port;
  lock.l_len = 1;
  if (fcntl(locks, F_OFD_SETLK, &lock) == 0) return true;
  if (errno != EAGAIN && errno != EACCES) {
    throw std::runtime_error(fmt::format("Cannot lock a port in the ports' file: {}", std::strerror(errno)));
  }
  return false;
}

}  // namespace

bool IsPortKept(int port) {
  const int locks = OpenPortLocks();
  const bool kept = !LockPort(locks, port, F_WRLCK);
  close(locks);
  return kept;
}

StandinServer::StandinServer(StandinOptions options) : options(std::move(options)), portLocks(OpenPortLocks()) {
  try {
    Start();
  } catch (...) {
    // No destructor runs for a server that never started.
    close(portLocks);
    throw;
  }
}

StandinServer::~StandinServer() {
  Kill();
  close(portLocks);
}

Json StandinServer::Get(const std::string& operation) const {
  return Envelope(operation, Connect(port, options.token).Get(kBasePath + operation));
}

Json StandinServer::Post(const std::string& operation, const Json& body) const {
  return Envelope(operation, Connect(port, options.token).Post(kBasePath + operation, body.Dump(), "application/json"));
}

StandinAccount StandinServer::CreateAccount(const std::string& belt, bool withBossRewards) {
  const std::string name = fmt::format("Tester{}", ++accountsCreated);
  const Json::Object newcomer{
      {"name", name}, {"idCharacter", "ch_32"}, {"countryName", "Serbia"}, {"platform", "EDITOR"}};
  const std::string id = Accepted(Post("player/create", newcomer))["id"].AsString();
  const Json::Object firstFight{{"playerId", id}, {"tournamentId", "tutorial_white_1"}, {"belt", "white"}};
  Accepted(Post("tournament/wonmatch", firstFight));
  const Json::Object promotion{{"playerId", id}, {"beltId", belt}};
  Accepted(Post(withBossRewards ? "init/addbeltwithrewards" : "debug/addbelt", promotion));
  return {id, name};
}

void StandinServer::Kill() {
  if (process == 0) return;
  kill(process, SIGKILL);
  waitpid(process, nullptr, 0);
  process = 0;
}

void StandinServer::Restart(std::int64_t secondsLater) {
  Kill();
  options.now += secondsLater;
  Start();
}

void StandinServer::ServeSockets() {
  options.sockets = true;
  Restart();
}

void StandinServer::Start() {
  const char* chosen = std::getenv("QUILLMAR_STANDIN");
  const std::string program =
      chosen && *chosen ? chosen : std::filesystem::read_symlink("/proc/self/exe").replace_filename("quillmar-standin");
  // The kernel hands the ports above 32767 to outgoing links, and one of those can take a port that a restart just
  // freed: the stand-in's ports are chosen below that range, and a start that cannot listen tries again.
  std::vector<int*> toChoose;
  for (int* chosenPort : {&port, &linePort, &exchangePort}) {
    if (*chosenPort == 0 && (chosenPort == &port || options.sockets)) toChoose.push_back(chosenPort);
  }
  std::mt19937 draw(std::random_device{}());
  std::uniform_int_distribution<int> ports(20000, 32767);
  const auto isOwn = [this](int drawn) { return drawn == port || drawn == linePort || drawn == exchangePort; };
  for (int attempt = 1;; ++attempt) {
    for (int* chosenPort : toChoose) {
      int drawn = 0;
      do drawn = ports(draw);
      while (isOwn(drawn) || !LockPort(portLocks, drawn, F_WRLCK));
      *chosenPort = drawn;
    }
    if (TryStart(program)) return;
    for (int* chosenPort : toChoose) {
      LockPort(portLocks, *chosenPort, F_UNLCK);
      *chosenPort = 0;
    }
    if (attempt == kStartAttempts) throw std::runtime_error(program + " did not start; is it built?");
    // A port kept from the last start may still be held for a moment; fresh ones are simply drawn again.
    if (toChoose.size() < (options.sockets ? 3U : 1U)) std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
}

bool StandinServer::TryStart(const std::string& program) {
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
  std::vector<std::string> arguments = {program,
                                        "--port",
                                        std::to_string(port),
                                        "--db",
                                        folder.Path() + "/standin.sqlite",
                                        "--seed",
                                        std::to_string(options.seed),
                                        "--now",
                                        std::to_string(options.now),
                                        "--token",
                                        options.token};
  if (options.sockets) {
    arguments.insert(arguments.end(), {"--line-port", std::to_string(linePort), "--exchange-port",
                                       std::to_string(exchangePort), "--tls-dir", folder.Path()});
  }
  process = Spawn(arguments, pipeEnds[1]);
  close(pipeEnds[1]);
  std::string line = ReadLine(pipeEnds[0]);
  for (const auto& [prefix, kept] : {std::pair{std::string_view("line protocol on "), &linePort},
                                     std::pair{std::string_view("exchange on "), &exchangePort}}) {
    if (!line.starts_with(prefix)) continue;
    *kept = std::stoi(line.substr(prefix.size()));
    line = ReadLine(pipeEnds[0]);
  }
  close(pipeEnds[0]);

  constexpr std::string_view kReady = "listening on ";
  if (!line.starts_with(kReady)) {
    Kill();
    return false;
  }
  port = std::stoi(line.substr(kReady.size()));
  return true;
}
