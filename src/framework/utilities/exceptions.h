// Failures that carry only a message.
#pragma once

#include <stdexcept>

class MatchException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SumException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
