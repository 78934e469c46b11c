// The player as the social network knows them.
#pragma once

#include <string>

struct FacebookUser {
  std::string ID;
  std::string Name;
  std::string Email;
  std::string Gender;
};

/// Where the user comes from, as the network tells it. The game asks for no such thing yet.
struct FacebookUserHometown {
  std::string ID;
  std::string Name;
};
