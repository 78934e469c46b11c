// The main function of the test programs. The game keeps its state in statics, so each test gets a process of its
// own: CTest starts one for each, and a program asked for several tests starts itself again for each of them.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <vector>

#include "host/core/log.h"

namespace {

void FailOnErrors(host::LogLevel level, std::string_view message) {
  if (level == host::LogLevel::Error) ADD_FAILURE() << "Logged error: " << message;
  if (level == host::LogLevel::MissingAsset) ADD_FAILURE() << "Missing asset: " << message;
}

std::vector<std::string> SelectedTests(const testing::UnitTest& program) {
  std::vector<std::string> names;
  for (int s = 0; s < program.total_test_suite_count(); ++s) {
    const testing::TestSuite& suite = *program.GetTestSuite(s);
    for (int t = 0; t < suite.total_test_count(); ++t) {
      const testing::TestInfo& test = *suite.GetTestInfo(t);
      if (test.should_run()) names.push_back(std::string(suite.name()) + "." + test.name());
    }
  }
  return names;
}

/// The parent has taken its share of a sharded run already; a child that took its share of its one test again would
/// run nothing and pass.
std::vector<char*> ChildEnvironment() {
  std::vector<char*> variables;
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view entry(*variable);
    if (!entry.starts_with("GTEST_TOTAL_SHARDS=") && !entry.starts_with("GTEST_SHARD_INDEX=")) {
      variables.push_back(*variable);
    }
  }
  variables.push_back(nullptr);
  return variables;
}

bool PassesAlone(const std::string& test) {
  // Under the name "/proc/self/exe" a child that draws crashes the leak checker as it exits.
  std::string self = std::filesystem::read_symlink("/proc/self/exe");
  std::string filter = "--gtest_filter=" + test;
  std::string brief = "--gtest_brief";
  char* const arguments[] = {self.data(), filter.data(), brief.data(), nullptr};
  pid_t child = 0;
  int status = -1;
  std::vector<char*> environment = ChildEnvironment();
  if (posix_spawn(&child, self.c_str(), nullptr, nullptr, arguments, environment.data()) == 0) {
    waitpid(child, &status, 0);
  }
  return status == 0;
}

class OneProcessEach final : public testing::EmptyTestEventListener {
  void OnTestProgramStart(const testing::UnitTest& program) override {
    const std::vector<std::string> tests = SelectedTests(program);
    if (tests.size() < 2) return;

    std::vector<std::string> failed;
    std::copy_if(tests.begin(), tests.end(), std::back_inserter(failed), std::not_fn(PassesAlone));
    for (const std::string& test : failed) std::cout << "FAILED " << test << "\n";
    std::cout << tests.size() - failed.size() << " passed, " << failed.size() << " failed" << std::endl;
    std::exit(failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
  }
};

}  // namespace

#ifdef __SANITIZE_ADDRESS__
// The leak checker reads the dynamic thread storage of libraries loaded at run time, as the software renderer's, and
// as a drawing test exited it now and then followed a block whose bounds no longer held, and crashed.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new OneProcessEach);
  host::SetLogSink(FailOnErrors);
  return RUN_ALL_TESTS();
}
