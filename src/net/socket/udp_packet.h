// A test datagram of a fighter's position, and its sender. Nothing in the game sends one.
#pragma once

#include <memory>
#include <string>

#include "host/scene/routine.h"

namespace host {
class Datagrams;
}

struct MPacket {
  MPacket(float timeStamp, float positionX, std::string direction)
      : timeStamp(timeStamp), positionX(positionX), direction(std::move(direction)) {}

  /// {"timeStamp": ..., "positionX": ..., "direction": ...}
  std::string ToJson() const;

  float timeStamp;
  float positionX;
  std::string direction;
};

/// Sends its packet to the test address of the settings, port 9999, and logs the one datagram that comes back.
class MUDPPacket {
 public:
  explicit MUDPPacket(MPacket packet);
  ~MUDPPacket();

  /// The answer is awaited by a routine of the shared runner, so no thread is left waiting.
  void Send();

  /// What came back, once it has.
  const std::string& Received() const { return *received; }

 private:
  static Routine iReceive(std::shared_ptr<host::Datagrams> client, std::shared_ptr<std::string> into);

  MPacket packet;
  std::shared_ptr<host::Datagrams> client;
  std::shared_ptr<std::string> received = std::make_shared<std::string>();
};
