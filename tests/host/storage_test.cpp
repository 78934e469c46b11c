#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <optional>

#include "host/engine.h"
#include "host/storage/files.h"
#include "host/storage/settings_reader.h"
#include "support/logged_errors.h"
#include "support/own_process.h"
#include "support/temp_folder.h"

namespace {

using namespace host;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Has a child count up in the preferences, kills it after some flushed writes, and returns the last count it
/// confirmed.
int CountUntilKilled(const std::string& folder, int writes) {
  int confirmations[2];
  EXPECT_EQ(pipe(confirmations), 0);
  const pid_t child = fork();
  if (child == 0) {
    Preferences preferences(folder);
    for (int count = preferences.GetInt("count") + 1;; ++count) {
      preferences.SetInt("count", count);
      preferences.Flush();
      if (write(confirmations[1], &count, sizeof count) < 0) _exit(1);
    }
  }
  close(confirmations[1]);
  int confirmed = 0;
  while (read(confirmations[0], &confirmed, sizeof confirmed) > 0) {
    if (--writes == 0) kill(child, SIGKILL);
  }
  close(confirmations[0]);
  waitpid(child, nullptr, 0);
  return confirmed;
}

TEST(Preferences, AKillLosesNothingThatWasFlushed) {
  const TempFolder folder;
  Preferences(folder.Path()).SetString("name", "Žofia \"Z\"");
  for (int writes = 1; writes <= 10; ++writes) {
    const int confirmed = CountUntilKilled(folder.Path(), writes);
    const Preferences preferences(folder.Path());
    EXPECT_GE(preferences.GetInt("count"), confirmed);
    EXPECT_EQ(preferences.GetString("name"), "Žofia \"Z\"");
    EXPECT_EQ(preferences.GetInt("name", 7), 7);
  }
}

TEST(Preferences, ARunInItsOwnProcessLeavesWhatItStoredForTheNext) {
  const TempFolder folder;
  // As a test's game outlives its run, the store is still there when the run's process ends.
  std::optional<Preferences> store;
  for (int run = 1; run <= 10; ++run) {
    InOwnProcess([&] {
      store.emplace(folder.Path());
      EXPECT_EQ(store->GetInt("run"), run - 1);
      store->SetInt("run", run);
    });
  }
  EXPECT_EQ(Preferences(folder.Path()).GetInt("run"), 10);
}

TEST(Preferences, AFailedWriteIsLoggedAndTheNextChangeTriesAgain) {
  const TempFolder folder;
  const LoggedErrors errors;
  Preferences preferences(folder.Path());
  // No draft can be made where a folder has its name.
  const std::string draft = folder.Path() + "/preferences.json.new";
  std::filesystem::create_directory(draft);
  preferences.SetInt("count", 1);
  preferences.Flush();
  EXPECT_THAT(errors.Messages(), testing::ElementsAre(HasSubstr("Saving the preferences")));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/preferences.json"));

  std::filesystem::remove(draft);
  preferences.SetInt("count", 2);
  preferences.Flush();
  EXPECT_EQ(Json::Parse(files::Read(folder.Path() + "/preferences.json"))["count"], Json(2));
}

TEST(Preferences, UnreadableFilesAreSetAsideNotOverwritten) {
  const TempFolder folder;
  const LoggedErrors errors;
  for (const char* content : {"{\"playerId\": \"4", "[]"}) {
    folder.Write("preferences.json", content);
    Preferences(folder.Path()).SetInt("fresh", 1);
  }
  EXPECT_EQ(files::Read(folder.Path() + "/preferences.json.unreadable"), "{\"playerId\": \"4");
  EXPECT_EQ(files::Read(folder.Path() + "/preferences.json.unreadable2"), "[]");
  EXPECT_EQ(Preferences(folder.Path()).GetInt("fresh"), 1);
}

TEST(Settings, ABadOneIsRefusedByName) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"platform": "toaster"})", "\"platform\" must be one of android, iphone, desktop"},
      {R"({"online": 1})", "\"online\" must be true or false"},
      {R"({"onlin": true})", "no setting \"onlin\""},
      {R"([])", "must be a JSON object"}};
  for (const auto& [text, message] : cases) {
    const auto read = [text = text] {
      SettingsReader settings(Json::Parse(text));
      EngineOptions().Read(settings);
      settings.RefuseUnknownKeys();
    };
    EXPECT_THAT(read, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
  }
}

}  // namespace
