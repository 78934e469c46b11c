// What the model raises for malformed data.
#pragma once

#include <stdexcept>
#include <string>

/// A kind word or slot number that the model does not know.
class NotSupportedTypeException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  explicit NotSupportedTypeException(int message) : runtime_error(std::to_string(message)) {}
};

/// A list of the wrong length.
class SizeNotValidException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Two lists whose lengths should agree.
class SizesDontMatchException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
