/*
 * Holds the settings of the whole program in one shared object. Read fills the fields from a
 * settings reader and then checks the ports and socket limits, throwing if one is out of range.
 * UseLocalServer afterwards turns the loaded values towards a server on this machine. The two
 * getters pick a development machine's name or address by its kind.
 */
#include "domain/config.h"

#include <stdexcept>

#include "host/storage/settings_reader.h"

namespace {

constexpr int kHighestPort = 65535;

// The server's key is a prefix: "mainServer" reads "mainServerIpv4", "mainServerIpv6" and
// "mainServerDomain".
void ReadAddress(host::SettingsReader& settings, const std::string& server, ServerAddress& address) {
  settings.Read(server + "Ipv4", address.ipv4);
  settings.Read(server + "Ipv6", address.ipv6);
  settings.Read(server + "Domain", address.domain);
}

}  // namespace

Config& Config::Current() {
  // Created on the first call and returned by reference, so a change made through it is seen by
  // every caller.
  static Config config;
  return config;
}

void Config::Read(host::SettingsReader& settings) {
  settings.Read("parseSamples", parseSamples);
  settings.Read("transport", serverType, {"rest", "socket", "socketOld"});
  settings.Read("callServer", callServer);
  settings.Read("dev", dev);
  settings.Read("localhost", localhost);
  settings.Read("localMachine", localhostType, {"one", "two", "three"});
  settings.Read("localPort", localPort);
  settings.Read("clientToken", clientToken);

  // These bare keys are settings of their own, apart from the longer ones that ReadAddress builds
  // from the same words.
  settings.Read("mainServer", MainServer);
  settings.Read("brazilServer", BrazilServer);
  settings.Read("devServer", DevServer);
  settings.Read("devMachineOne", DevMachineOne);
  settings.Read("devMachineTwo", DevMachineTwo);
  settings.Read("devMachineThree", DevMachineThree);

  ReadAddress(settings, "mainServer", mainServerAddress);
  ReadAddress(settings, "devServer", devServerAddress);
  // The order matters: GetIPLocalhost and UseLocalServer use the machine's kind as the index into
  // this array.
  settings.Read("devMachineOneAddress", devMachineAddresses[0]);
  settings.Read("devMachineTwoAddress", devMachineAddresses[1]);
  settings.Read("devMachineThreeAddress", devMachineAddresses[2]);

  settings.Read("socketPort", socketPort);
  settings.Read("socketCertificate", socketCertificate);
  settings.Read("socketCertificatePassword", socketCertificatePassword);
  settings.Read("socketServerName", socketServerName);
  settings.Read("socketTrustRoot", socketTrustRoot);
  settings.Read("socketAllowTls10", socketAllowTls10);
  settings.Read("socketResends", socketResends);
  settings.Read("socketAnswerSeconds", socketAnswerSeconds);
  settings.Read("socketLongestAnswer", socketLongestAnswer);
  settings.Read("exchangeServer", exchangeServer);
  settings.Read("exchangeRegion", exchangeRegion);
  ReadAddress(settings, "exchangeServer", exchangeServerAddress);
  settings.Read("exchangePort", exchangePort);
  settings.Read("mailRelay", mailRelay);
  settings.Read("mailPort", mailPort);
  settings.Read("mailSender", mailSender);
  settings.Read("mailRecipient", mailRecipient);
  settings.Read("mailPassword", mailPassword);
  settings.Read("mailTrustRoot", mailTrustRoot);
  settings.Read("udpTestAddress", udpTestAddress);

  settings.Read("googlePlayUri", googlePlayUri);
  settings.Read("iosUri", iosUri);
  settings.Read("termsOfService", termsOfService);
  settings.Read("privacyPolicy", privacyPolicy);
  settings.Read("parentsGuide", parentsGuide);
  settings.Read("supportMail", supportMail);
  settings.Read("sharePicture", sharePicture);
  settings.Read("addressService", addressService);
  // Some keys differ from their fields, here and for the two "dev" keys below, so search for both
  // names when changing one.
  settings.Read("androidAdsId", gpsAdsId);
  settings.Read("iosAdsId", iosAdsId);
  settings.Read("achievementBendingTheElements", achievementBendingTheElements);

  settings.Read("devPlayerId", editorPlayerId);
  settings.Read("devUserName", editorUserName);

  // Checked after all reading, so the fields already hold the new values when this throws. Each
  // key travels with its port so that the message can name it.
  for (const auto& [key, port] : {std::pair{"localPort", localPort},
                                  {"socketPort", socketPort},
                                  {"exchangePort", exchangePort},
                                  {"mailPort", mailPort}}) {
    // 1 and 65535 pass, 0 and 65536 throw.
    if (port < 1 || port > kHighestPort) {
      throw std::runtime_error(std::string("The setting \"") + key + "\" must be from 1 to 65535");
    }
  }
  // Resends may be 0, but the answer time and the longest answer must be at least 1.
  if (socketResends < 0 || socketAnswerSeconds < 1 || socketLongestAnswer < 1) {
    throw std::runtime_error(
        "The settings \"socketResends\", \"socketAnswerSeconds\" and \"socketLongestAnswer\" must be positive");
  }
}

// Call it after Read, which could otherwise overwrite these values. The port must already be in
// range, since only Read checks it.
void Config::UseLocalServer(int port) {
  dev = true;
  localhost = true;
  localPort = port;
  // Only the chosen machine's address becomes the loopback one; the other two keep what was read.
  devMachineAddresses.at(int(localhostType)) = "127.0.0.1";
}

const std::string& Config::GetNameLocalhost(LOCALHOST_TYPES kind) const {
  if (kind == LOCALHOST_TYPES::SECOND) return DevMachineTwo;
  // Any kind but the second and third gives the first machine's name.
  return kind == LOCALHOST_TYPES::THIRD ? DevMachineThree : DevMachineOne;
}

// A kind outside the array makes at() throw rather than read past its end.
const std::string& Config::GetIPLocalhost(LOCALHOST_TYPES kind) const { return devMachineAddresses.at(int(kind)); }
