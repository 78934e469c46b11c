// The game's settings. A new one takes a line here, a line in `Read` and a row in docs/settings.md.
#pragma once

#include <array>
#include <string>

namespace host {
class SettingsReader;
}

/// How server calls travel.
enum class SERVER_TYPES { REST, SOCKET, SOCKET_OLD };

/// Which developer machine is the local server.
enum class LOCALHOST_TYPES { FIRST, SECOND, THIRD };

struct ServerAddress {
  std::string ipv4;
  std::string ipv6;
  std::string domain;
};

/// Filled once at launch, before anything reads it: `Config::Current().clientToken`.
struct Config {
  static Config& Current();

  /// Takes the game's keys from the settings; throws one clear line for a bad value.
  void Read(host::SettingsReader& settings);
  /// Selects a server on this machine, whatever the settings say.
  void UseLocalServer(int port);

  const std::string& GetNameLocalhost(LOCALHOST_TYPES kind) const;
  const std::string& GetIPLocalhost(LOCALHOST_TYPES kind) const;

  /// Start-up only reads some sample records.
  bool parseSamples = false;

  // How the server is reached.
  SERVER_TYPES serverType = SERVER_TYPES::REST;
  bool callServer = true;
  bool dev = false;
  bool localhost = false;
  LOCALHOST_TYPES localhostType = LOCALHOST_TYPES::SECOND;
  /// The port of every server that is reached over plain HTTP.
  int localPort = 8080;
  std::string clientToken = "QuillmarLocalKey";

  // The servers' names, which must be those that the server lists give them.
  std::string MainServer = "main";
  std::string BrazilServer = "brazil";
  std::string DevServer = "development";
  std::string DevMachineOne = "machine-one";
  std::string DevMachineTwo = "machine-two";
  std::string DevMachineThree = "machine-three";

  ServerAddress mainServerAddress{"192.0.2.10", "2001:db8::10", "play.quillmar.example"};
  ServerAddress devServerAddress{"192.0.2.20", "2001:db8::20", "dev.quillmar.example"};
  std::array<std::string, 3> devMachineAddresses{"192.0.2.101", "localhost", "192.0.2.103"};

  // The socket transports. Both speak TLS, always checking the server's certificate against `socketServerName`.
  int socketPort = 4505;
  /// A PKCS#12 file with the client's certificate and key; none is built in.
  std::string socketCertificate;
  std::string socketCertificatePassword;
  std::string socketServerName = "game.quillmar.example";
  /// The roots that a game server's certificate must chain to; empty trusts the system's.
  std::string socketTrustRoot;
  /// Lets these links fall back to TLS 1.0.
  bool socketAllowTls10 = false;
  /// How often a request line that could not be written is tried again.
  int socketResends = 3;
  /// How long a socket request waits for its answer before it counts as failed.
  int socketAnswerSeconds = 20;
  /// The most bytes of one socket answer; a longer one spoils its request and closes its link. Well above the largest
  /// real answer, the chests' table of some 200 KB.
  int socketLongestAnswer = 8 << 20;
  /// The one server that the length-prefixed exchange speaks to.
  std::string exchangeServer = "development";
  std::string exchangeRegion = "EU";
  ServerAddress exchangeServerAddress{"192.0.2.20", "2001:db8::20", "dev.quillmar.example"};
  int exchangePort = 4505;

  // The mail that reports a server that cannot be reached. Without a relay nothing is sent.
  std::string mailRelay;
  int mailPort = 587;
  std::string mailSender;
  std::string mailRecipient;
  std::string mailPassword;
  /// The roots that the relay's certificate must chain to; empty trusts the system's.
  std::string mailTrustRoot;
  /// Where the test datagram goes.
  std::string udpTestAddress = "192.168.0.10";

  // Links and outside services.
  std::string googlePlayUri = "https://store.example/android/quillmar";
  std::string iosUri = "https://store.example/ios/quillmar";
  std::string termsOfService = "https://quillmar.example/terms";
  std::string privacyPolicy = "https://quillmar.example/privacy";
  std::string parentsGuide = "https://quillmar.example/parents";
  std::string supportMail = "support@quillmar.example";
  /// The picture that goes with a post about the game on the social network.
  std::string sharePicture = "https://quillmar.example/share.png";
  /// Answers a GET with the caller's public address. Without one, nothing is looked up.
  std::string addressService;
  std::string gpsAdsId = "quillmar-android";
  std::string iosAdsId = "quillmar-ios";
  /// The game services' id of the achievement for a first element upgrade.
  std::string achievementBendingTheElements = "achievement_bending_the_elements";

  // Who plays on a desktop. Without an id, the stored identity stays.
  std::string editorPlayerId;
  std::string editorUserName;
};
