// The player as the social network knows them.
#pragma once

#include <string>

struct FacebookUser {
  std::string ID;
  std::string Name;
  std::string Email;
  std::string Gender;
};
