/*
 * Holds the addresses of a game server, turns them into the base of its web API and finds a server
 * in a list. The domain decides the base: with one it is HTTPS on the domain, without one plain
 * HTTP on the IPv4 address and the configured local port.
 */
#include "domain/servers/server_location.h"

#include <fmt/format.h>

#include "domain/config.h"

namespace {

// Begins and ends with a slash, so it is joined straight to a domain or a port.
constexpr const char* kBasePath = "/QuillmarRest/webapi/";

}  // namespace

// The name is used twice, as the base's id and as a field, so it is copied where the other strings
// are moved.
ServerLocation::ServerLocation(std::string region, const std::string& name, std::string ipAddress,
                               std::string ipv6Address, std::string domain)
    : BaseObject(name),
      region(std::move(region)),
      name(name),
      ipAddress(std::move(ipAddress)),
      ipv6Address(std::move(ipv6Address)),
      domain(std::move(domain)) {}

// The region is the home one whatever the address, so a search by "europe" matches it.
Ref<ServerLocation> ServerLocation::BuiltIn(const std::string& name, const ServerAddress& address) {
  return New<ServerLocation>(kHomeRegion, name, address.ipv4, address.ipv6, address.domain);
}

bool ServerLocation::equal(const ServerLocation& location) const {
  return ipAddress == location.ipAddress && ipv6Address == location.ipv6Address && domain == location.domain &&
         name == location.name && region == location.region;
}

std::string ServerLocation::getFullDomain() const { return domain.empty() ? getPlainBase() : getSecureBase(); }

// Expects a domain: an empty one would leave the base without a host, which is why `getFullDomain`
// checks first.
std::string ServerLocation::getSecureBase() const { return "https://" + domain + kBasePath; }

// The port is read from the current settings at each call and not kept with the location.
std::string ServerLocation::getPlainBase() const {
  return fmt::format("http://{}:{}{}", ipAddress, Config::Current().localPort, kBasePath);
}

void ServerLocation::Debug() const {
  MDebug::Log("name: " + name);
  MDebug::Log("region: " + region);
  MDebug::Log("ipv4: " + ipAddress);
}

void ServerLocation::Describe(Fields& fields) {
  BaseObject::Describe(fields);
  fields("region", region);
  fields("name", name);
  fields("ipAddress", ipAddress);
  fields("ipv6Address", ipv6Address);
  fields("domain", domain);
}

// The match is exact and heeds case: "europe" does not find "Europe".
Ref<ServerLocation> ServerLocations::getByRegion(std::string_view region) const {
  for (const auto& location : *this) {
    if (location->getRegion() == region) return location;
  }
  return nullptr;
}

Ref<ServerLocation> ServerLocations::getByName(std::string_view name) const {
  for (const auto& location : *this) {
    if (location->getName() == name) return location;
  }
  return nullptr;
}
