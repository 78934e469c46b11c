#include "support/logged_errors.h"

LoggedErrors::LoggedErrors()
    : formerSink(host::SetLogSink([this](host::LogLevel level, std::string_view message) {
        if (level != host::LogLevel::Info) messages.emplace_back(message);
      })) {}

LoggedErrors::~LoggedErrors() { host::SetLogSink(std::move(formerSink)); }
