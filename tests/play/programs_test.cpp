// The programs' command lines, and the driver's commands as lines of text.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "drive/console.h"
#include "host/assets/pixels.h"
#include "host/storage/files.h"
#include "support/standin_server.h"
#include "support/temp_folder.h"

namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

// Runs the built programs through the shell and judges them by exit status, output and errors. The
// scratch folder is both working directory and data home, so relative paths in a command line are
// resolved there.
class Programs : public testing::Test {
 protected:
  struct Outcome {
    int status;
    std::string output;
    std::string errors;
  };

  /// Runs a command line of one of the built programs, in the scratch folder.
  Outcome Run(const std::string& commandLine, std::string_view input = "") {
    // The link leads to the running test program; the others are expected in the same directory.
    const std::string programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // Written even when empty, as the shell cannot redirect from a file that is absent. Each run
    // overwrites the files of the one before, which is why their contents are copied into the
    // Outcome.
    folder.Write("input", input);
    const std::string command =
        fmt::format("cd '{}' && XDG_DATA_HOME=. '{}'/{} <input >output 2>errors", folder.Path(), programs, commandLine);
    // system() gives a wait status and not the exit code: a program that exits with 1 yields 256,
    // which WEXITSTATUS turns back into 1.
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), host::files::Read(folder.Path() + "/output"),
            host::files::Read(folder.Path() + "/errors")};
  }

  TempFolder folder;
};

TEST_F(Programs, AnswerHelpAndRefuseMistakesWithOneLine) {
  folder.Write("broken.json", "{");
  folder.Write("misspelt.json", R"({"platfrom": "android"})");
  // Options, and what the error must name. Port 70000 is above the highest, 65535, and
  // input/quillmar cannot be made because Run writes "input" as a plain file.
  const std::pair<std::string, std::string> mistakes[] = {
      {"--colour", "--colour"},
      {"--size 540", "--size"},
      {"--local-port 70000", "--local-port"},
      {"--settings absent.json", "absent.json"},
      {"--settings broken.json", "broken.json"},
      {"--settings misspelt.json", "platfrom"},
      {"--data-dir input/quillmar", "The data folder input/quillmar cannot be made: Not a directory"},
  };
  for (const std::string program : {"quillmar", "quillmar-drive"}) {
    const Outcome help = Run(program + " --help");
    EXPECT_EQ(help.status, EXIT_SUCCESS) << program;
    EXPECT_THAT(help.output, HasSubstr("--data-dir"));

    for (const auto& [options, named] : mistakes) {
      const Outcome refusal = Run(program + " " + options);
      EXPECT_EQ(refusal.status, EXIT_FAILURE) << program << " " << options;
      // The pattern must match the whole text and its classes admit no line break, so exactly one
      // line is allowed, ended by a newline.
      EXPECT_THAT(refusal.errors, MatchesRegex("[^\n]*" + named + "[^\n]*\n"));
    }
  }
}

TEST_F(Programs, TheGameOpensADevelopmentSceneOnlyOneThatItKnows) {
  EXPECT_THAT(Run("quillmar --help").output, HasSubstr("--open"));
  for (const char* request : {"boss-fight", "test-fight:boss_white", "direct-fight:"}) {
    const Outcome refusal = Run(fmt::format("quillmar --open {}", request));
    EXPECT_EQ(refusal.status, EXIT_FAILURE) << request;
    EXPECT_THAT(refusal.errors, MatchesRegex("[^\n]*(scene|tournament)[^\n]*\n")) << request;
  }
}

TEST_F(Programs, TheDriverAnswersEachLineAndRepeatsItsRun) {
  const StandinServer server;
  // Port, time and seed are the same for both runs. Each gets a data folder of its own, so the
  // second does not start from what the first has saved.
  const auto drive = [&](std::string_view dataDir) {
    return Run(fmt::format("quillmar-drive --local-port {} --now {} --seed 7 --data-dir {}", server.Port(),
                           server.Now(), dataDir),
               "frames 3\nuntil TermsAndPrivacy\ntree\n");
  };
  const Outcome first = drive("first");
  EXPECT_EQ(first.status, EXIT_SUCCESS) << first.errors;
  EXPECT_THAT(first.output, testing::StartsWith(R"({"ok":true,"frame":3,"errors":[],"missingAssets":[]})"));
  // One line for each of the three commands, the whole tree included.
  EXPECT_EQ(std::ranges::count(first.output, '\n'), 3);
  EXPECT_TRUE(first.output == drive("second").output);
}

// Gives lines to a Console within this process, without the shell or a program in between.
class DriverCommands : public testing::Test {
 protected:
  // For commands that must succeed without logging an error. A failure is recorded with its line,
  // but the test goes on and still gets the answer.
  Json Do(const std::string& line) {
    const Json answer = console.Answer(line);
    EXPECT_EQ(answer["ok"], Json(true)) << line << ": " << answer["error"].Dump();
    EXPECT_EQ(answer["errors"].Dump(), "[]") << line;
    return answer;
  }

  /// The tree's entry of the first shown node whose path ends like this, or null.
  Json Shown(std::string_view path) {
    const Json answer = Do("tree");
    for (const Json& node : answer["nodes"].AsArray()) {
      if (node["shown"].AsBool() && node["path"].AsString().ends_with(path)) return node;
    }
    return nullptr;
  }

  std::string CenterOf(std::string_view path) {
    const Json rect = Shown(path)["rect"];
    // The rect holds x, y, width and height, so axis 0 reads entries 0 and 2, and axis 1 entries 1
    // and 3. A rect of 100, 200, 40, 20 has its middle at 120 210.
    const auto middle = [&](int axis) { return rect.At(axis).AsFloat() + rect.At(axis + 2).AsFloat() / 2; };
    return fmt::format("{} {}", middle(0), middle(1));
  }

  // Declared before the console, which needs its port and time, and therefore destroyed after it.
  StandinServer server;
  Console console{{.launch = {.localPort = server.Port()}, .now = server.Now()}};
};

TEST_F(DriverCommands, PlayFromTheTermsToAChosenName) {
  Do("until TermsAndPrivacy");
  Do("frames 30");
  const std::string accept = CenterOf("TermsAndPrivacy/bg/OK");
  Do("press " + accept);
  Do("move 1 1");
  Do("release");
  Do("frames 30");
  ASSERT_FALSE(Shown("TermsAndPrivacy/bg/OK").IsNull()) << "A press that leaves the button is no click";

  Do("tap " + accept);
  Do("until UsernameChoose/inputBox");
  Do("tap UsernameChoose/inputBox");
  Do("type Kestrels");
  Do("key backspace");
  EXPECT_THAT(Shown("UsernameChoose/inputBox/text")["text"].AsString(), testing::EndsWith("Kestrel"));

  // Answers now take 600 frames, so the next page cannot come sooner unless the game fails to wait
  // for the server.
  Do("latency 600");
  const int asked = Do("key return")["frame"].AsInt();
  EXPECT_GT(Do("until PlayerCreationNew/CountryChoose")["frame"].AsInt(), asked + 600);

  const TempFolder folder;
  // The blank in the name checks that the command takes the rest of the line as its path.
  Do("shot " + folder.Path() + "/with blank.png");
  EXPECT_EQ(host::ReadPng(folder.Path() + "/with blank.png").height, 960);
}

TEST_F(DriverCommands, ThatCannotBeDoneSayWhyAndWhatIsLoggedIsReportedOnce) {
  for (const char* line : {"", "jump", "frames", "frames -1", "latency soon", "press 1", "move a b", "tap nothing",
                           "open boss-fight", "open test-fight"}) {
    const Json answer = console.Answer(line);
    EXPECT_EQ(answer["ok"], Json(false)) << line;
    EXPECT_NE(answer["error"].StringOr(""), "") << line;
    // A refused command lets no frame pass, and the console goes on to answer the next line.
    EXPECT_EQ(answer["frame"], Json(0)) << line;
  }

  // The next answer carries both entries and is still ok; giving them clears them, so the one
  // after has none.
  host::LogError("broken");
  host::LogMissingAsset("absent");
  EXPECT_EQ(console.Answer("frames 0").Dump(),
            R"({"ok":true,"frame":0,"errors":["broken"],"missingAssets":["absent"]})");
  EXPECT_EQ(Do("frames 0")["missingAssets"].Dump(), "[]");

  const Json givenUp = console.Answer("until nothing");
  EXPECT_EQ(givenUp["ok"], Json(false));
  // The wait ends after 120 * 60 = 7200 frames, counted from 0 because nothing before it let a
  // frame pass.
  EXPECT_EQ(givenUp["frame"], Json(120 * 60));
}

}  // namespace
