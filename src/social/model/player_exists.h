// The server's answer to whether an account exists.
#pragma once

#include <string>

#include "domain/model/record.h"

class PlayerExists final : public Record {
 public:
  bool doesExist() const { return exists; }
  /// The name of the server that holds the account.
  const std::string& getServer() const { return server; }
  const std::string& getCountryName() const { return countryName; }

 private:
  void Describe(Fields& fields) override {
    fields("server", server);
    fields("exists", exists);
    fields("countryName", countryName);
  }

  std::string server;
  bool exists = false;
  std::string countryName;
};
