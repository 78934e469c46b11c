/*
 * Collects log messages for a test by swapping the log's sink for one that appends to a list. The
 * former sink is kept and put back at the end, so collectors that overlap must end in reverse
 * order.
 */
#include "support/logged_errors.h"

LoggedErrors::LoggedErrors()
    : formerSink(host::SetLogSink([this](host::LogLevel level, std::string_view message) {
        const std::scoped_lock hold(collecting);
        if (level != host::LogLevel::Info) messages.emplace_back(message);
      })) {}

std::vector<std::string> LoggedErrors::Messages() const {
  const std::scoped_lock hold(collecting);
  return messages;
}

LoggedErrors::~LoggedErrors() { host::SetLogSink(std::move(formerSink)); }

LoggedLines::LoggedLines()
    : formerSink(host::SetLogSink([this](host::LogLevel level, std::string_view message) {
        // Passed on before the lock is taken, so the former sink runs without it.
        if (level != host::LogLevel::Info) return formerSink(level, message);
        const std::scoped_lock hold(collecting);
        lines.emplace_back(message);
      })) {}

std::vector<std::string> LoggedLines::Lines() const {
  const std::scoped_lock hold(collecting);
  return lines;
}

LoggedLines::~LoggedLines() { host::SetLogSink(std::move(formerSink)); }
