// The runs are short unless the environment asks for more.
#pragma once

#include <cstdlib>

inline int RunSize(const char* variable, int usual) {
  const char* const value = std::getenv(variable);
  return value ? std::atoi(value) : usual;
}
