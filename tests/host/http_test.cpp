#include <gmock/gmock.h>

#include <latch>
#include <thread>

#include "host/core/background.h"
#include "host/engine.h"
#include "support/loopback_server.h"

namespace {

using namespace host;
using namespace std::chrono_literals;

LoopbackServer::Answer Echo(const LoopbackServer::Request& request) {
  return {request.target == "/missing" ? 404 : 200, request.method + request.body};
}

HttpResponse RunUntilAnswered(Engine& engine, const std::optional<HttpResponse>& response) {
  for (int frame = 0; !response && frame < 20000; ++frame) {
    engine.RunFrame();
    std::this_thread::sleep_for(1ms);
  }
  return response.value();
}

HttpResponse Fetch(Engine& engine, HttpRequest request) {
  std::optional<HttpResponse> response;
  HttpClient::Current().Send(std::move(request), [&](const HttpResponse& answer) { response = answer; });
  return RunUntilAnswered(engine, response);
}

TEST(Http, CarriesBodiesAndStatusesOverOneConnection) {
  const LoopbackServer server(Echo);
  Engine engine;

  const std::string body(5000, 'x');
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
  EXPECT_FALSE(requests.at(1).headers.contains("Accept-Encoding"));
  EXPECT_FALSE(requests.at(0).headers.contains("Injected"));
  EXPECT_EQ(requests.at(0).clientPort, requests.at(1).clientPort);

  EXPECT_FALSE(Fetch(engine, {.url = "file:///etc/passwd"}).IsAnswered());
}

TEST(Http, FramesGoOnWhileAServerStallsUntilTheTimeOut) {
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
  engine.RunFrame();
  engine.RunFrame();
  EXPECT_FALSE(response);
  EXPECT_THAT(RunUntilAnswered(engine, response).error, testing::HasSubstr("Timeout"));
  released.count_down();
}

TEST(Http, TrustsOnlyTheRightCertificateForTheRightName) {
  const LoopbackServer trusted(Echo, LoopbackServer::Protocol::Https);
  const LoopbackServer impostor(Echo, LoopbackServer::Protocol::Https);
  Engine engine({.caFile = trusted.CertificateFile()});

  EXPECT_EQ(Fetch(engine, {.url = trusted.Origin()}).body, "GET");
  EXPECT_FALSE(Fetch(engine, {.url = impostor.Origin()}).IsAnswered());
  EXPECT_FALSE(Fetch(engine, {.url = "https://127.0.0.1:" + std::to_string(trusted.Port())}).IsAnswered());
}

}  // namespace
