// Setting an access code at the console: typed on a real terminal (not echoed, asked twice) or given
// on standard input, never taken from the command line; and the real program doing it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "AppFixture.h"
#include "app/AccessCodeConsole.h"
#include "app/AccessCodes.h"
#include "common/InstallationSettings.h"

extern char** environ;

namespace {

using apptest::TempFolder;

constexpr const char* kEof = "\x04";  // the terminal's end-of-file character

// Everything the terminal shows, up to and including `text`; false when it did not come in 10 s.
bool ReadUntil(int master, const std::string& text, std::string& shown) {
  while (shown.find(text) == std::string::npos) {
    pollfd p{master, POLLIN, 0};
    if (::poll(&p, 1, 10000) <= 0) return false;
    char buf[256];
    const ssize_t n = ::read(master, buf, sizeof buf);
    if (n <= 0) return false;
    shown.append(buf, static_cast<size_t>(n));
  }
  return true;
}

struct TerminalCase {
  const char* What;
  const char* First;   // typed at the first prompt (kEof: Ctrl-D)
  const char* Second;  // typed at the second prompt, or nullptr when it must not come
  const char* Error;   // "" when the code is taken
};

TEST(AccessCodeConsole, TypedOnATerminalWithoutEchoAndTwice) {
  const TerminalCase cases[] = {
      {"the same code twice", "4711", "4711", ""},
      {"two different codes", "4711", "4712", "the two codes typed differ"},
      {"Ctrl-D at once", kEof, nullptr, "no access code was typed"},
      {"an empty line", "", "", "no access code was typed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    int master = -1, slave = -1;
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    std::string shown;
    bool promptsCame = true;
    // A person at the terminal: types only once asked, as echo is turned off just before.
    // Without a prompt the reader still gets an end of input, so the test ends rather than hangs.
    auto giveUp = [&] { (void)!::write(master, "\x04\x04", 2); };
    std::thread person([&] {
      promptsCame = ReadUntil(master, "(not shown): ", shown);
      if (!promptsCame) return giveUp();
      const std::string first = c.First == kEof ? std::string(kEof) : std::string(c.First) + "\n";
      (void)!::write(master, first.data(), first.size());
      if (!c.Second) return;
      promptsCame = ReadUntil(master, "again: ", shown);
      if (!promptsCame) return giveUp();
      const std::string second = std::string(c.Second) + "\n";
      (void)!::write(master, second.data(), second.size());
    });
    std::string code;
    const std::string error = ReadAccessCode(slave, slave, 2, code);
    person.join();
    EXPECT_TRUE(promptsCame) << shown;
    EXPECT_EQ(error, c.Error);
    EXPECT_EQ(code, c.Error[0] ? "" : c.First);
    // What the terminal showed: the prompts, never what was typed; its echo is back on afterwards.
    std::string rest;
    pollfd p{master, POLLIN, 0};
    while (::poll(&p, 1, 100) > 0) {
      char buf[256];
      const ssize_t n = ::read(master, buf, sizeof buf);
      if (n <= 0) break;
      rest.append(buf, static_cast<size_t>(n));
    }
    shown += rest;
    EXPECT_NE(shown.find("Access code of level 2"), std::string::npos) << shown;
    if (c.First[0]) {
      EXPECT_EQ(shown.find(c.First), std::string::npos) << shown;
    }
    if (c.Second && c.Second[0]) {
      EXPECT_EQ(shown.find(c.Second), std::string::npos) << shown;
    }
    termios after{};
    ASSERT_EQ(tcgetattr(slave, &after), 0);
    EXPECT_TRUE(after.c_lflag & ECHO);
    ::close(master);
    ::close(slave);
  }
}

TEST(AccessCodeConsole, OneLineFromStandardInput) {
  struct Case {
    const char* Input;
    const char* Code;  // nullptr: refused
  };
  const Case cases[] = {{"4711\n", "4711"},      {"4711", "4711"}, {"4711\r\n", "4711"},
                        {"4711\n9999\n", "4711"}, {"", nullptr},     {"\n", nullptr}};
  for (const auto& c : cases) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ASSERT_EQ(::write(fds[1], c.Input, std::strlen(c.Input)), static_cast<ssize_t>(std::strlen(c.Input)));
    ::close(fds[1]);
    std::string code;
    const std::string error = ReadAccessCode(fds[0], -1, 1, code);
    ::close(fds[0]);
    if (c.Code) {
      EXPECT_EQ(error, "") << c.Input;
      EXPECT_EQ(code, c.Code);
    } else {
      EXPECT_EQ(error, "no access code on standard input") << "'" << c.Input << "'";
    }
  }
}

// ---- the real program ----

struct ProgramRun {
  int Exit = -1;
  std::string Err;  // standard output and error
};

ProgramRun RunHelvion(const std::vector<std::string>& args, const std::string& input, const std::string& logs) {
  const std::string exe = HELVION_BINARY_DIR "/helvion";
  std::vector<std::string> all{exe};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string in = logs + "/in.txt", err = logs + "/err.txt";
  std::ofstream(in, std::ios::binary) << input;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, 2, 1);
  ProgramRun r;
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return r;
  // A run that opened the window would wait for a person: it is ended, and its exit stays -1.
  int status = 0;
  pid_t ended = 0;
  for (int waited = 0; waited < 30000 && (ended = ::waitpid(pid, &status, WNOHANG)) == 0; waited += 20)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  if (ended == 0) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
  } else if (ended == pid && WIFEXITED(status)) {
    r.Exit = WEXITSTATUS(status);
  }
  std::ifstream e(err);
  std::stringstream ss;
  ss << e.rdbuf();
  r.Err = ss.str();
  return r;
}

TEST(AccessCodeConsole, TheProgramTakesTheCodeFromStandardInputOnly) {
  ASSERT_TRUE(std::filesystem::exists(HELVION_BINARY_DIR "/helvion")) << "build the helvion target first";
  struct Case {
    const char* What;
    std::vector<std::string> Args;  // after --base
    const char* Input;
    int Exit;
    const char* Said;  // on standard error
    bool Set;          // the level-2 code is 4711 afterwards
  };
  const Case cases[] = {
      {"code on the command line", {"--set-access-code", "2", "4711"}, "4711\n", 2, "not taken from the command line",
       false},
      {"code on standard input", {"--set-access-code", "2"}, "4711\n", 0, "access code of level 2 set", true},
      {"nothing on standard input", {"--set-access-code", "2"}, "", 2, "no access code on standard input", false},
      {"not four digits", {"--set-access-code", "2"}, "47a1\n", 2, "four digits", false},
      {"no such level", {"--set-access-code", "4"}, "4711\n", 2, "must be 1, 2 or 3", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    TempFolder base, logs;
    std::vector<std::string> args{"--base", base.Path()};
    args.insert(args.end(), c.Args.begin(), c.Args.end());
    const ProgramRun r = RunHelvion(args, c.Input, logs.Path());
    EXPECT_EQ(r.Exit, c.Exit) << r.Err;
    EXPECT_NE(r.Err.find(c.Said), std::string::npos) << r.Err;
    const std::string ini = base.Path() + "/" + kInstallationFile;
    // Never in the clear: no line holds the code, except that the salted hash (random hex, which
    // may spell it by chance) is not searched; its form is checked below.
    std::ifstream f(ini);
    std::string line;
    while (std::getline(f, line)) {
      if (line.rfind("AccessCode2=", 0) != 0) {
        EXPECT_EQ(line.find("4711"), std::string::npos) << line;
      }
    }
    InstallationSettings loaded;
    loaded.Load(ini);
    EXPECT_EQ(loaded.AccessCodeLine[1], c.Set);
    EXPECT_EQ(c.Set && AccessCodeMatchesHash("4711", loaded.AccessCodeHash[1]), c.Set);
    if (c.Set) {
      EXPECT_TRUE(IsAccessCodeHash(loaded.AccessCodeHash[1]));
    }
  }
  TempFolder logs;
  const ProgramRun missing = RunHelvion({"--base", "/nonexistent/helvion-base", "--set-access-code", "1"}, "4711\n", logs.Path());
  EXPECT_EQ(missing.Exit, 2);
  EXPECT_NE(missing.Err.find("/nonexistent/helvion-base does not exist"), std::string::npos) << missing.Err;
}

// A code typed into the command line by mistake is never repeated (on the terminal, and so in no
// log), and no form of the option, right or wrong, opens the window.
TEST(AccessCodeConsole, NoArgumentVectorRepeatsACodeOrOpensTheWindow) {
  ASSERT_TRUE(std::filesystem::exists(HELVION_BINARY_DIR "/helvion")) << "build the helvion target first";
  const std::string code = "5802";  // not one of the defaults, which a new code must differ from
  struct Case {
    const char* What;
    std::vector<std::string> Args;  // BASE: the base folder
    int Exit;
    const char* Said;
    int SetLevel;  // the level whose code is the one on standard input afterwards, or 0
  };
  const Case cases[] = {
      {"the code after the base folder", {"--set-access-code", "1", "--base", "BASE", code}, 2,
       "not taken from the command line", 0},
      {"the code before the option", {"--base", "BASE", code, "--set-access-code", "1"}, 2,
       "not taken from the command line", 0},
      {"the code as an option", {"--base", "BASE", "--set-access-code", "1", "--" + code}, 2, "argument 5 is not an option", 0},
      {"the code as a one-dash option", {"--base", "BASE", "--set-access-code", "1", "-" + code}, 2,
       "argument 5 is not an option", 0},
      {"the code glued to the option", {"--base", "BASE", "--set-access-code" + code}, 2, "argument 3 is not an option", 0},
      {"the code as the level", {"--base", "BASE", "--set-access-code=" + code}, 2, "must be 1, 2 or 3", 0},
      {"level and code in one", {"--base", "BASE", "--set-access-code=1=" + code}, 2, "must be 1, 2 or 3", 0},
      {"a code as another option's value", {"--base=BASE", "--set-access-code", "1", "--mode=" + code}, 0,
       "access code of level 1 set", 1},
      {"the = form", {"--base", "BASE", "--set-access-code=1"}, 0, "access code of level 1 set", 1},
      {"the = form first", {"--set-access-code=3", "--base=BASE"}, 0, "access code of level 3 set", 3},
      {"no level", {"--base", "BASE", "--set-access-code"}, 2, "--set-access-code needs a value", 0},
      {"no level before another option", {"--set-access-code", "--base", "BASE"}, 2, "--set-access-code needs a value", 0},
      {"an empty level", {"--base", "BASE", "--set-access-code", ""}, 2, "must be 1, 2 or 3", 0},
      {"an empty level after =", {"--base", "BASE", "--set-access-code="}, 2, "must be 1, 2 or 3", 0},
      {"one dash", {"--base", "BASE", "-set-access-code", "1"}, 2, "unknown option -set-access-code", 0},
      {"another spelling", {"--base", "BASE", "--Set_Access_Code", "1"}, 2, "unknown option --Set_Access_Code", 0},
      {"a code in a run with the window", {"--base", "BASE", code}, 2, "argument 3 is not an option", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    TempFolder base, logs;
    std::vector<std::string> args;
    for (std::string a : c.Args) {
      if (const auto at = a.find("BASE"); at != std::string::npos) a.replace(at, 4, base.Path());
      args.push_back(a);
    }
    ProgramRun r = RunHelvion(args, code + "\n", logs.Path());
    EXPECT_EQ(r.Exit, c.Exit) << r.Err;
    EXPECT_NE(r.Err.find(c.Said), std::string::npos) << r.Err;
    // The folder's random name is the test's, not the program's words.
    for (auto at = r.Err.find(base.Path()); at != std::string::npos; at = r.Err.find(base.Path()))
      r.Err.erase(at, base.Path().size());
    EXPECT_EQ(r.Err.find(code), std::string::npos) << r.Err;
    InstallationSettings loaded;
    loaded.Load(base.Path() + "/" + kInstallationFile);
    for (int level = 1; level <= 3; ++level) {
      EXPECT_EQ(loaded.AccessCodeLine[level - 1], level == c.SetLevel) << level;
      EXPECT_EQ(AccessCodeMatchesHash(code, loaded.AccessCodeHash[level - 1]), level == c.SetLevel) << level;
    }
  }
}

// The commands the README and the quick-start guide tell an installer to run, run as written (DIR a
// base folder, N a level, the code on standard input): the program takes each of them.
TEST(AccessCodeConsole, TheCommandsTheDocsNameAreTakenAsWritten) {
  ASSERT_TRUE(std::filesystem::exists(HELVION_BINARY_DIR "/helvion")) << "build the helvion target first";
  for (const char* doc : {"README.md", "docs/QuickStart.md"}) {
    SCOPED_TRACE(doc);
    std::ifstream in(std::string(HELVION_SOURCE_DIR "/") + doc);
    ASSERT_TRUE(in) << doc;
    int commands = 0;
    std::string line;
    while (std::getline(in, line)) {
      // Command lines are indented code; the same command may stand in running text between backticks.
      for (size_t at = line.find("helvion "); at != std::string::npos; at = line.find("helvion ", at + 1)) {
        std::string command = line.substr(at);
        command = command.substr(0, command.find('`'));
        command = command.substr(0, command.find(')'));
        if (command.find("--set-access-code") == std::string::npos) continue;
        SCOPED_TRACE(command);
        ++commands;
        std::istringstream words(command);
        std::vector<std::string> args;
        std::string w;
        words >> w;  // the program
        TempFolder base, logs;
        while (words >> w) {
          if (w == "<") break;  // standard input comes from the run's input
          if (w == "DIR" || w == "<folder>") w = base.Path();
          else if (w == "N" || w == "LEVEL") w = "2";
          args.push_back(w);
        }
        const ProgramRun r = RunHelvion(args, "4711\n", logs.Path());
        EXPECT_EQ(r.Exit, 0) << r.Err;
        InstallationSettings loaded;
        loaded.Load(base.Path() + "/" + kInstallationFile);
        EXPECT_TRUE(AccessCodeMatchesHash("4711", loaded.AccessCodeHash[1]));
      }
    }
    EXPECT_GE(commands, 1) << "no access-code command in " << doc;
  }
}

}  // namespace
