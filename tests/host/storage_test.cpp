/*
 * Puts the preferences store through what can happen to its file: kills, failed writes, damaged or
 * oversized content, odd file types and folders that cannot be used. A store reads its file when
 * it is made, takes changes in memory and has them written by a flush or at its end. Most tests
 * therefore write a file, open a store in a short scope, and then look at the folder or open a
 * second store. Files that cannot be used are expected under a name ending in "unreadable", and
 * failures in the logged errors. The last test checks the messages for bad settings.
 */
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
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
  // The child sends a count through the pipe after its flush has returned, so whatever the parent
  // reads must already be stored.
  int confirmations[2];
  EXPECT_EQ(pipe(confirmations), 0);
  const pid_t child = fork();
  if (child == 0) {
    Preferences preferences(folder);
    // Goes on from the stored count, so repeated calls on one folder keep counting up.
    for (int count = preferences.GetInt("count") + 1;; ++count) {
      preferences.SetInt("count", count);
      preferences.Flush();
      // _exit leaves at once, without running the exit handlers the child inherited from the test
      // program.
      if (write(confirmations[1], &count, sizeof count) < 0) _exit(1);
    }
  }
  // While the parent held this end open, the read below would wait forever after the child's death
  // instead of returning 0.
  close(confirmations[1]);
  int confirmed = 0;
  while (read(confirmations[0], &confirmed, sizeof confirmed) > 0) {
    // Reaches zero once and then goes negative, so the kill is sent a single time. The loop reads
    // on to collect confirmations that were already in the pipe.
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
    // The child may have flushed one more count, or more, before the signal reached it, so the
    // stored one can be ahead of the last confirmed.
    EXPECT_GE(preferences.GetInt("count"), confirmed);
    EXPECT_EQ(preferences.GetString("name"), "Žofia \"Z\"");
    // A text is not converted to a number: the fallback comes back.
    EXPECT_EQ(preferences.GetInt("name", 7), 7);
  }
}

TEST(Preferences, ARunInItsOwnProcessLeavesWhatItStoredForTheNext) {
  const TempFolder folder;
  // As a test's game outlives its run, the store is still there when the run's process ends.
  std::optional<Preferences> store;
  for (int run = 1; run <= 10; ++run) {
    // The store is declared outside the lambda, so the lambda's end does not destroy it, and
    // nothing calls Flush. Each run still has to find the number of the run before, starting from
    // 0 for a missing key.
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
  // The failure must not leave an empty or partial file under the real name.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/preferences.json"));

  std::filesystem::remove(draft);
  // The new change is what sets off another attempt, now that the draft's name is free.
  preferences.SetInt("count", 2);
  preferences.Flush();
  EXPECT_EQ(Json::Parse(files::Read(folder.Path() + "/preferences.json"))["count"], Json(2));
}

TEST(Preferences, UnreadableFilesAreSetAsideNotOverwritten) {
  const TempFolder folder;
  const LoggedErrors errors;
  // The first text is cut off in the middle; the second is valid JSON but not an object.
  for (const char* content : {"{\"playerId\": \"4", "[]"}) {
    folder.Write("preferences.json", content);
    // The temporary store saves as it is destroyed, and the next round then overwrites that file
    // with its own content.
    Preferences(folder.Path()).SetInt("fresh", 1);
  }
  EXPECT_EQ(files::Read(folder.Path() + "/preferences.json.unreadable"), "{\"playerId\": \"4");
  // The first name was taken, so a number was added rather than losing the earlier file.
  EXPECT_EQ(files::Read(folder.Path() + "/preferences.json.unreadable2"), "[]");
  EXPECT_EQ(Preferences(folder.Path()).GetInt("fresh"), 1);
}

TEST(Preferences, AFileWhereAKeyThatMustBeATextHoldsAnythingElseIsSetAside) {
  const TempFolder folder;
  const LoggedErrors errors;
  const std::string aside = folder.Path() + "/preferences.json.unreadable";
  struct Case {
    const char* content;
    bool setAside;
  };
  // An empty text still counts as a text, while null does not. "count" may hold anything, as it is
  // not among the keys named to the store.
  for (const auto& [content, setAside] : {Case{R"({"count": 1, "playerId": 42})", true},
                                          {R"({"playerId": "42", "userName": null})", true},
                                          {R"({"userName": ["Ana"]})", true},
                                          {R"({"playerId": "42", "userName": "", "count": 1})", false},
                                          {R"({"count": "one"})", false}}) {
    folder.Write("preferences.json", content);
    {
      Preferences preferences(folder.Path(), {"playerId", "userName"});
      // Either key shows that the content was taken over; a file set aside must contribute
      // nothing, not even its good keys.
      EXPECT_EQ(preferences.Has("count") || preferences.Has("playerId"), !setAside) << content;
      preferences.SetString("later", "x");
    }
    EXPECT_EQ(std::filesystem::exists(aside), setAside) << content;
    if (setAside) {
      EXPECT_EQ(files::Read(aside), content);
      // Frees the name, so that the next case is not set aside under a numbered one.
      std::filesystem::remove(aside);
    }
  }
  EXPECT_THAT(errors.Messages(),
              testing::ElementsAre(HasSubstr("\"playerId\" is not a text"), HasSubstr("\"userName\" is not a text"),
                                   HasSubstr("\"userName\" is not a text")));
}

TEST(Preferences, AKeyThatStandsTwiceHoldsItsLastValueAndKeepsTheOneFlushed) {
  const TempFolder folder;
  folder.Write("preferences.json", R"({"playerId": "first", "count": 1, "playerId": "last"})");
  {
    Preferences preferences(folder.Path());
    EXPECT_EQ(preferences.GetString("playerId"), "last");
    preferences.SetString("playerId", "mine");
    preferences.Flush();
  }
  // If the old copies stayed in the file beside the new value, "last" could win again on this
  // second reading.
  const Preferences again(folder.Path());
  EXPECT_EQ(again.GetString("playerId"), "mine");
  EXPECT_EQ(again.GetInt("count"), 1);
}

TEST(Preferences, OnlyARegularFileWithinTheBoundIsReadAndTheRestIsSetAside) {
  // A store that waits for a pipe ends the test here rather than hanging it.
  alarm(60);
  const TempFolder folder;
  const LoggedErrors errors;
  const std::string file = folder.Path() + "/preferences.json";
  const std::string aside = file + ".unreadable";
  // Makes the file, opens a store on it and checks that it starts empty, moves the file away and
  // can save a new one.
  const auto setsAside = [&](const std::string& what, const std::function<void()>& make) {
    make();
    {
      Preferences preferences(folder.Path());
      EXPECT_FALSE(preferences.Has("count")) << what;
      preferences.SetInt("count", 1);
    }
    // symlink_status looks at the link itself and not at the device it points to.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(aside))) << what;
    EXPECT_EQ(Preferences(folder.Path()).GetInt("count"), 1) << what;
    std::filesystem::remove(aside);
  };
  setsAside("a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); });
  setsAside("a link to an endless device", [&] {
    // The case before left a regular file here, and a link cannot be created under a name in use.
    std::filesystem::remove(file);
    std::filesystem::create_symlink("/dev/zero", file);
  });
  setsAside("a file past the bound", [&] {
    // The text before the x's is 9 bytes long, so they end exactly at the bound and the rest goes
    // 14 bytes past it. The JSON is valid, so size is the sole reason to refuse it.
    const std::string big(Preferences::kMaxFileBytes - 9, 'x');
    folder.Write("preferences.json", R"({"big": ")" + big + R"(", "count": 2})");
  });
  EXPECT_THAT(errors.Messages(), testing::ElementsAre(HasSubstr("not a regular file"), HasSubstr("not a regular file"),
                                                      HasSubstr("larger than")));
}

TEST(Preferences, TheFileAndAFolderMadeForItAreThePlayersAlone) {
  const TempFolder folder;
  const std::string made = folder.Path() + "/share/quillmar";
  Preferences(made).SetInt("count", 1);
  // Neither level of the path existed, so the store had to create this folder itself.
  EXPECT_EQ(std::filesystem::status(made).permissions(), std::filesystem::perms::owner_all);
  const auto fileMode = [&] { return std::filesystem::status(made + "/preferences.json").permissions(); };
  EXPECT_EQ(fileMode(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  // A file of an older version is the player's alone from its first change.
  std::filesystem::permissions(made + "/preferences.json", std::filesystem::perms::all);
  // A leftover draft open to everyone: the mode given on opening applies just to a file being
  // created, so reusing this one as it is would pass its mode on.
  folder.Write("share/quillmar/preferences.json.new", "");
  std::filesystem::permissions(made + "/preferences.json.new", std::filesystem::perms::all);
  Preferences(made).SetInt("count", 2);
  EXPECT_EQ(fileMode(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(Preferences, AChangeLeavesTheTextOfABigFileToTheWriter) {
  const TempFolder folder;
  Preferences preferences(folder.Path());
  preferences.SetString("big", std::string(4 << 20, 'x'));
  const auto start = std::chrono::steady_clock::now();
  for (int count = 1; count <= 100; ++count) preferences.SetInt("count", count);
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  // The text of 4 MiB takes about 20 ms to make, so a hundred of them would take seconds.
  EXPECT_LT(spent.count(), 0.2);
  // Waits for the writer outside the measured time. The file must then hold the last of the
  // hundred changes.
  preferences.Flush();
  const Json written = Json::Parse(files::Read(folder.Path() + "/preferences.json"));
  EXPECT_EQ(written["count"], Json(100));
  EXPECT_EQ(written["big"].AsString().size(), std::size_t(4 << 20));
}

TEST(Preferences, AStoreTooBigToBeReadBackLeavesTheFileAsItWas) {
  const TempFolder folder;
  const LoggedErrors errors;
  Preferences preferences(folder.Path());
  preferences.SetString("playerId", "4");
  preferences.Flush();
  // The value alone fills the bound, so with its key and quotes the text must exceed it.
  preferences.SetString("big", std::string(Preferences::kMaxFileBytes, 'x'));
  preferences.Flush();
  EXPECT_THAT(errors.Messages(), testing::ElementsAre(HasSubstr("read back")));
  const Json written = Json::Parse(files::Read(folder.Path() + "/preferences.json"));
  EXPECT_EQ(written["playerId"], Json("4"));
  // A missing key reads as null.
  EXPECT_TRUE(written["big"].IsNull());
}

/// Makes the folder read-only for this process alone: with a read-only view of it for the superuser, whom modes do not
/// stop, and with its mode for anyone else.
void MakeReadOnly(const std::string& path) {
  // Call this in a process of its own: the superuser's branch changes the mounts that the whole
  // process sees.
  if (geteuid() != 0) {
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    return;
  }
  // A mount namespace of its own keeps the view from other processes, and it ends with this one.
  ASSERT_EQ(unshare(CLONE_NEWNS), 0);
  // Without this, a new mount could spread back to the namespace it was copied from.
  ASSERT_EQ(mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr), 0);
  // Binding the folder to itself makes it a mount that can have its own flags. Linux ignores the
  // read-only flag on a first bind, hence the separate remount.
  ASSERT_EQ(mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr), 0);
  ASSERT_EQ(mount(nullptr, path.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr), 0);
}

TEST(Preferences, ADataFolderThatCannotBeMadeOrWrittenIsOneLineThatNamesIt) {
  const TempFolder folder;
  folder.Write("file", "");
  const std::string underFile = folder.Path() + "/file/quillmar";
  EXPECT_THAT([&] { Preferences{underFile}; },
              ThrowsMessage<std::runtime_error>("The data folder " + underFile + " cannot be made: Not a directory"));

  const std::string readOnly = folder.Path() + "/read-only";
  // Damaged content, which the store would normally move aside; here it has to stay as it is.
  folder.Write("read-only/preferences.json", "{\"playerId\": \"4");
  InOwnProcess([&] {
    MakeReadOnly(readOnly);
    EXPECT_THAT([&] { Preferences{readOnly}; },
                ThrowsMessage<std::runtime_error>(
                    testing::AllOf(testing::StartsWith("The data folder " + readOnly + " cannot be written to"),
                                   testing::Not(HasSubstr("\n")))));
  });
  // A mode set by the other process stays on disk, unlike its mounts, and would keep the folder
  // from being cleaned up.
  std::filesystem::permissions(readOnly, std::filesystem::perms::owner_all);
  EXPECT_EQ(files::Read(readOnly + "/preferences.json"), "{\"playerId\": \"4");
}

TEST(Preferences, AFileThatCanBeNeitherReadNorSetAsideIsIgnoredAndKept) {
  const TempFolder root;
  const LoggedErrors errors;
  // So long a path that the file's name fits and the name to set it aside under does not.
  std::string folder = root.Path();
  while (folder.size() < 4070 - 200) folder += "/" + std::string(199, 'd');
  // Brings the folder to exactly 4070 characters. The file's path is then 4087, within Linux's
  // limit of 4096 with its final zero, while ".unreadable" would make it 4098.
  folder += "/" + std::string(4070 - 1 - folder.size(), 'd');
  std::filesystem::create_directories(folder);
  const std::string file = folder + "/preferences.json";
  std::ofstream(file) << "{\"playerId\": \"4";

  Preferences preferences(folder);
  EXPECT_FALSE(preferences.Has("playerId"));
  preferences.SetString("playerId", "5");
  // A draft's name, four characters longer than the file's, would still fit. It is the store that
  // must hold back from replacing a file it could not keep, while the value lives on in memory.
  preferences.Flush();
  EXPECT_EQ(preferences.GetString("playerId"), "5");
  EXPECT_EQ(files::Read(file), "{\"playerId\": \"4");
  EXPECT_THAT(errors.Messages(), testing::ElementsAre(HasSubstr("nor set aside")));
}

TEST(Settings, ABadOneIsRefusedByName) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"platform": "toaster"})", "\"platform\" must be one of android, iphone, desktop"},
      {R"({"online": 1})", "\"online\" must be true or false"},
      {R"({"onlin": true})", "no setting \"onlin\""},
      {R"([])", "must be a JSON object"}};
  for (const auto& [text, message] : cases) {
    // The copy is needed because C++17 does not let a lambda capture a structured binding
    // directly.
    const auto read = [text = text] {
      SettingsReader settings(Json::Parse(text));
      EngineOptions().Read(settings);
      // Comes after Read, once the known settings have been asked for, so that a misspelt key such
      // as "onlin" is reported by name.
      settings.RefuseUnknownKeys();
    };
    EXPECT_THAT(read, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
  }
}

}  // namespace
