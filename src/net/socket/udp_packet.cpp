/*
 * Sends one position record as a JSON datagram, then leaves a coroutine to poll for a reply, which
 * it logs and stores for the owner to read.
 */
#include "net/socket/udp_packet.h"

#include <chrono>

#include "domain/config.h"
#include "framework/events/coroutine.h"
#include "host/core/log.h"
#include "host/json/json.h"
#include "host/net/tcp.h"

namespace {

constexpr int kTestPort = 9999;

}  // namespace

std::string MPacket::ToJson() const {
  return Json(Json::Object{{"timeStamp", timeStamp}, {"positionX", positionX}, {"direction", direction}}).Dump();
}

MUDPPacket::MUDPPacket(MPacket packet)
    : packet(std::move(packet)),
      client(std::make_shared<host::Datagrams>(Config::Current().udpTestAddress, kTestPort)) {}

MUDPPacket::~MUDPPacket() = default;

void MUDPPacket::Send() {
  const std::string json = packet.ToJson();
  host::Log(json);
  client->Send(json);
  host::Log("BEGIN SEND");
  host::Log("BEGIN RECEVIVE");
  MCoroutine::Instance().Init(iReceive(client, received));
}

// Static, with shared pointers taken by value, so the socket and the result string outlive the
// packet object if it is destroyed during the wait.
Routine MUDPPacket::iReceive(std::shared_ptr<host::Datagrams> client, std::shared_ptr<std::string> into) {
  std::optional<std::string> datagram;
  const auto arrived = [&] {
    // The zero timeout keeps each poll from blocking the thread that runs the coroutines.
    datagram = client->Receive(std::chrono::milliseconds(0));
    return datagram.has_value();
  };
  co_await WaitUntil(arrived);
  host::Log("ON RECEVIVE");
  host::Log(*datagram);
  *into = *datagram;
}
