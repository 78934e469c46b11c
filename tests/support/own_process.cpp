#include "support/own_process.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "host/storage/preferences.h"

void InOwnProcess(const std::function<void()>& part) {
  // A store's writer is not copied by the fork, so the child could neither flush nor end that store.
  ASSERT_FALSE(host::Preferences::Exists()) << "A part runs in its own process only while no engine runs";
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    EXPECT_NO_THROW(part());
    // The process ends without destroying what the part left, so the store's last changes are put on the disk first.
    if (host::Preferences::Exists()) host::Preferences::Current().Flush();
    std::fflush(nullptr);
    _exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(status, 0) << "The part that ran in its own process failed";
}
