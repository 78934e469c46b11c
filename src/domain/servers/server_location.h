// Where a game server is, and the lists of such places.
#pragma once

#include <string>

#include "domain/model/item_collection.h"

struct ServerAddress;

class ServerLocation final : public BaseObject {
 public:
  /// The region of the main server and of those for development.
  static constexpr const char* kHomeRegion = "europe";

  ServerLocation() = default;
  /// Its id is its name.
  ServerLocation(std::string region, const std::string& name, std::string ipAddress, std::string ipv6Address,
                 std::string domain);
  /// One of the servers that the settings name.
  static Ref<ServerLocation> BuiltIn(const std::string& name, const ServerAddress& address);

  const std::string& getRegion() const { return region; }
  const std::string& getName() const { return name; }
  const std::string& getIpv4() const { return ipAddress; }
  const std::string& getIpv6() const { return ipv6Address; }
  const std::string& getDomain() const { return domain; }

  /// Compares everything but the ids.
  bool equal(const ServerLocation& location) const;

  /// The secure base when there is a domain, else the plain one. Requests take theirs from the connection instead,
  /// which allows plain HTTP only to a developer's machine.
  std::string getFullDomain() const;
  std::string getSecureBase() const;
  std::string getPlainBase() const;

  void Debug() const;

 private:
  void Describe(Fields& fields) override;

  std::string region;
  std::string name;
  std::string ipAddress;
  std::string ipv6Address;
  std::string domain;
};

/// Each search gives the first match, or nothing.
class ServerLocations final : public ItemCollection<ServerLocation> {
 public:
  using ItemCollection::ItemCollection;

  Ref<ServerLocation> getByRegion(std::string_view region) const;
  /// By the name, which the server's lists may give another id than.
  Ref<ServerLocation> getByName(std::string_view name) const;
};

/// A server list as it is stored on the device, which is without an id.
class ServerLocationsNonGeneric final : public Record {
 public:
  explicit ServerLocationsNonGeneric(ServerLocations::List collection) : collection(std::move(collection)) {}

  const ServerLocations::List& getCollection() const { return collection; }

 private:
  void Describe(Fields& fields) override { fields("collection", collection); }

  ServerLocations::List collection;
};
