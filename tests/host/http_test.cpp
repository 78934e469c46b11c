/*
 * Runs the HTTP client against small servers on this machine, from plain requests to stalled
 * connections and untrusted certificates. A test sends a request and runs engine frames until the
 * completion callback has stored the answer; those frames run the callback on the test's own
 * thread, while the transfer goes on elsewhere. A failure also arrives as a response, with its
 * reason in the error text. Servers are declared before the engine, so the engine is destroyed
 * first.
 */
#include <gmock/gmock.h>

#include <dlfcn.h>
#include <sys/socket.h>

#include <chrono>
#include <latch>
#include <thread>

#include "host/core/background.h"
#include "host/engine.h"
#include "support/loopback_server.h"
#include "support/raw_server.h"

namespace {

using namespace host;
using namespace std::chrono_literals;

// Repeating the method and the body lets a test tell from the answer alone what reached the
// server.
LoopbackServer::Answer Echo(const LoopbackServer::Request& request) {
  return {request.target == "/missing" ? 404 : 200, request.method + request.body};
}

// The answer is stored by a callback that the frames run, so without RunFrame the loop would wait
// in vain. It gives up after 20000 frames, at least 20 seconds and so longer than the slowest
// answer here; value() then throws and the test fails instead of hanging.
HttpResponse RunUntilAnswered(Engine& engine, const std::optional<HttpResponse>& response) {
  for (int frame = 0; !response && frame < 20000; ++frame) {
    engine.RunFrame();
    std::this_thread::sleep_for(1ms);
  }
  return response.value();
}

HttpResponse Fetch(Engine& engine, HttpRequest request) {
  std::optional<HttpResponse> response;
  // The callback writes to a local variable, so Fetch has to keep running frames here until it has
  // been called.
  HttpClient::Current().Send(std::move(request), [&](const HttpResponse& answer) { response = answer; });
  return RunUntilAnswered(engine, response);
}

bool NetworkLibraryLoaded() {
  // RTLD_NOLOAD gives a handle only if the library is already in the process and does not load it.
  // A handle counts as one more use, so it is closed again; otherwise the check itself would keep
  // the library loaded.
  void* const library = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD);
  if (library) dlclose(library);
  return library != nullptr;
}

// It and what it brings are much of what the program's start would load, and its loading would hold up the graphics
// driver's and the threads of the first pictures.
TEST(Http, LoadsTheNetworkLibraryWhileTheGameRunsRatherThanWithTheProgram) {
  // This looks at the whole process, so it holds only as long as nothing has loaded the library
  // before this test.
  EXPECT_FALSE(NetworkLibraryLoaded());
  Engine engine;
  engine.RunFrame();
  EXPECT_FALSE(NetworkLibraryLoaded());
  for (int frame = 0; !NetworkLibraryLoaded() && frame < 10000; ++frame) {
    engine.RunFrame();
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_TRUE(NetworkLibraryLoaded());
}

TEST(Http, ARequestBeforeTheNetworkLibraryIsLoadedAheadLoadsItItself) {
  const LoopbackServer server(Echo);
  Engine engine;
  // No frame has run when the request is sent, so it cannot count on the loading that the engine
  // does during its frames.
  EXPECT_EQ(Fetch(engine, {.url = server.Origin() + "/"}).body, "GET");
}

TEST(Http, CarriesBodiesAndStatusesOverOneConnection) {
  const LoopbackServer server(Echo);
  Engine engine;

  const std::string body(5000, 'x');
  // The path's slash becomes %2F, the two UTF-8 bytes of é %C3%A9, the space %20 and the question
  // mark %3F. The line break in the token must not begin a header of its own.
  const HttpResponse posted = Fetch(engine, {HttpRequest::Method::Post,
                                             server.Origin() + "/" + PercentEncode("a/é ?"),
                                             {{"Accept-Encoding", "gzip"}, {"Token", "1\r\nInjected: 2"}},
                                             body});
  EXPECT_EQ(posted.body, "POST" + body);

  const HttpResponse missing = Fetch(engine, {.url = server.Origin() + "/missing"});
  EXPECT_TRUE(missing.IsAnswered());
  EXPECT_FALSE(missing.IsSuccess());
  EXPECT_EQ(missing.statusText, "Not Found");

  const auto requests = server.Requests();
  EXPECT_EQ(requests.at(0).target, "/a%2F%C3%A9%20%3F");
  EXPECT_EQ(requests.at(0).headers.at("Accept-Encoding"), "gzip");
  // A header of the first request must not linger for the second, although both use one
  // connection, as their equal client ports show.
  EXPECT_FALSE(requests.at(1).headers.contains("Accept-Encoding"));
  EXPECT_FALSE(requests.at(0).headers.contains("Injected"));
  EXPECT_EQ(requests.at(0).clientPort, requests.at(1).clientPort);

  // Neither a file's address nor one without a scheme is fetched, but the request still completes,
  // so the caller is not left waiting.
  EXPECT_FALSE(Fetch(engine, {.url = "file:///etc/passwd"}).IsAnswered());
  EXPECT_EQ(Fetch(engine, {.url = "localhost:" + std::to_string(server.Port())}).error,
            "Not a web address: localhost:" + std::to_string(server.Port()));
}

TEST(Http, FramesGoOnWhileAServerStallsUntilTheTimeOut) {
  // Declared before the server, whose handler waits on it, so that it outlives the server.
  std::latch released(1);
  const LoopbackServer server([&](const LoopbackServer::Request& request) {
    released.wait();
    return Echo(request);
  });
  Engine engine;

  std::optional<HttpResponse> response;
  const std::thread::id mainThread = std::this_thread::get_id();
  background::Start([&] {
    HttpClient::Current().Send({.url = server.Origin(), .timeoutMilliseconds = 300}, [&](const HttpResponse& answer) {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      response = answer;
    });
  });
  // If a frame waited for the server, the 300 ms would run out inside it and the response could be
  // there already.
  engine.RunFrame();
  engine.RunFrame();
  EXPECT_FALSE(response);
  EXPECT_THAT(RunUntilAnswered(engine, response).error, testing::HasSubstr("timed out"));
  // Lets the handler finish; it would otherwise still be waiting when the server is destroyed.
  released.count_down();
}

TEST(Http, ReadsAnAnswerWhereItArrivesBeforeItsCompletion) {
  const LoopbackServer server(Echo);
  Engine engine;

  const std::thread::id mainThread = std::this_thread::get_id();
  std::optional<std::thread::id> readOn;
  std::string read;
  HttpRequest request{.url = server.Origin() + "/read"};
  // Runs on another thread and writes without a lock. That works because it has finished before
  // the completion is called, and the main thread reads these variables only from then on.
  request.onArrival = [&](const HttpResponse& arrived) {
    readOn = std::this_thread::get_id();
    read = arrived.body;
  };
  std::optional<HttpResponse> response;
  HttpClient::Current().Send(std::move(request), [&](const HttpResponse& answer) {
    // Already read, and on the thread that carried it.
    EXPECT_EQ(read, answer.body);
    EXPECT_NE(readOn, mainThread);
    response = answer;
  });
  EXPECT_EQ(RunUntilAnswered(engine, response).body, "GET");
  // An empty readOn would also differ from the main thread's id, so this shows that onArrival was
  // called at all.
  EXPECT_TRUE(readOn);
}

/// Answers eight bytes, one a second.
void Trickle(int socket, std::stop_token stop) {
  std::string request;
  // Reads up to the blank line that ends the request's head, or until the client closes the
  // connection or an error comes.
  for (char letter; !request.ends_with("\r\n\r\n") && recv(socket, &letter, 1, 0) == 1;) request += letter;
  const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n";
  // With MSG_NOSIGNAL a client that has gone away makes send fail, where a SIGPIPE would end the
  // whole test program.
  send(socket, head.data(), head.size(), MSG_NOSIGNAL);
  for (char letter : std::string("trickled")) {
    std::this_thread::sleep_for(1s);
    // Asked once a second, so a server being stopped waits for one more letter's pause at most.
    if (stop.stop_requested()) return;
    send(socket, &letter, 1, MSG_NOSIGNAL);
  }
}

TEST(Http, AnAttemptFailsWhenNothingArrivesForFiveSecondsButNotWhileItStillReceives) {
  const RawServer silent;
  const RawServer slow(Trickle);
  Engine engine;
  const std::string silentAddress = "localhost:" + std::to_string(silent.Port());

  std::optional<HttpResponse> waiting, handshaking, trickled;
  const auto start = std::chrono::steady_clock::now();
  // The three requests run side by side. The first gets no answer to its request, the second none
  // to its TLS handshake.
  HttpClient::Current().Send({.url = "http://" + silentAddress}, [&](const auto& answer) { waiting = answer; });
  HttpClient::Current().Send({.url = "https://" + silentAddress}, [&](const auto& answer) { handshaking = answer; });
  HttpClient::Current().Send({.url = "http://localhost:" + std::to_string(slow.Port())},
                             [&](const auto& answer) { trickled = answer; });

  for (const std::optional<HttpResponse>* stalled : {&waiting, &handshaking}) {
    EXPECT_THAT(RunUntilAnswered(engine, *stalled).error, testing::HasSubstr("Nothing arrived for 5000 ms"));
    // Both waits are measured from the common start, so the second would exceed the limit if it
    // began only after the first had failed.
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
    EXPECT_GT(waited.count(), 4.5);
    EXPECT_LT(waited.count(), 7.5);
  }
  // Eight letters take eight seconds, longer than the five allowed without data, so the limit must
  // start again with what arrives.
  EXPECT_EQ(RunUntilAnswered(engine, trickled).body, "trickled");
  // One connection for each request: neither was tried again after it stalled.
  EXPECT_EQ(silent.Accepted(), 2);
}

TEST(Http, TrustsOnlyTheRightCertificateForTheRightName) {
  const LoopbackServer trusted(Echo, LoopbackServer::Protocol::Https);
  const LoopbackServer impostor(Echo, LoopbackServer::Protocol::Https);
  // Only the first server's certificate is made known to the engine, so the second server's counts
  // as self-signed.
  Engine engine({.caFile = trusted.CertificateFile()});

  EXPECT_EQ(Fetch(engine, {.url = trusted.Origin()}).body, "GET");
  EXPECT_THAT(Fetch(engine, {.url = impostor.Origin()}).error, testing::HasSubstr("self-signed certificate"));
  // The right server and certificate again, but under a host that the certificate is not for.
  EXPECT_FALSE(Fetch(engine, {.url = "https://127.0.0.1:" + std::to_string(trusted.Port())}).IsAnswered());
}

}  // namespace
