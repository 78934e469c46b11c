// A development check that the records can be read on this build.
#pragma once

class ParsingSamples {
 public:
  ParsingSamples() = delete;

  /// Reads five fixed texts, and writes how each went to the host's log.
  static void Test();
};
