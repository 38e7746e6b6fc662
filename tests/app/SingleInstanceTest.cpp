// One running instance: a second start raises the first and ends; closing the first window gives the
// lock up at once. In-process with the main window headless, and with two real processes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "AppFixture.h"
#include "platform/SingleInstance.h"

extern char** environ;

namespace {

using SingleInstance = apptest::MainWindowTest;
using apptest::TempFolder;

TEST_F(SingleInstance, SecondStartIsRefusedAndRaisesTheRunningWindow) {
  TForm_Main* form = MakeWindow();
  form->FormCreate(form);
  ASSERT_FALSE(form->SecondInstance());
  form->WindowState = vcl::wsMinimized;

  platform::SingleInstance second;
  EXPECT_FALSE(second.Acquire(key_)) << "the window holds the key";
  ASSERT_TRUE(second.NotifyRunning()) << second.LastError();

  clock_.Advance(1000);
  vcl::Application->ProcessMessages();
  EXPECT_NE(form->WindowState, vcl::wsMinimized) << "restored by the raise request";
}

TEST_F(SingleInstance, ClosingTheWindowReleasesTheLockAtOnce) {
  TForm_Main* form = MakeWindow();
  form->FormCreate(form);
  platform::SingleInstance other;
  EXPECT_FALSE(other.Acquire(key_));

  vcl::TCloseAction action = vcl::caHide;
  form->FormClose(form, action);
  EXPECT_EQ(form->StopRequested, 1);
  // The window object still exists (its close may go on), yet a relaunch comes up.
  EXPECT_TRUE(other.Acquire(key_));
}

// ---- two real processes ----

struct Child {
  pid_t Pid = -1;
  std::string ErrFile;
};

Child Start(const std::vector<std::string>& env, const std::string& errFile, const std::string& base,
            const std::string& outFile = "/dev/null") {
  const std::string exe = HELVION_BINARY_DIR "/helvion";
  std::vector<std::string> args{exe, "--base", base};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // Ours replace any inherited entry of the same name (getenv takes the first one).
  std::vector<std::string> envCopy;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('=') + 1);
    bool replaced = false;
    for (const auto& mine : env) replaced = replaced || mine.rfind(name, 0) == 0;
    if (!replaced) envCopy.push_back(entry);
  }
  for (const auto& e : env) envCopy.push_back(e);
  std::vector<char*> envp;
  for (auto& e : envCopy) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  Child c;
  c.ErrFile = errFile;
  const int rc = posix_spawn(&c.Pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) c.Pid = -1;
  return c;
}

// Waits for the child to end; its exit status, or -1 when it still runs after `ms`.
int WaitExit(Child& c, int ms) {
  for (int waited = 0; waited <= ms; waited += 20) {
    int status = 0;
    const pid_t r = waitpid(c.Pid, &status, WNOHANG);
    if (r == c.Pid) {
      c.Pid = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return -1;
}

void Kill(Child& c) {
  if (c.Pid <= 0) return;
  kill(c.Pid, SIGKILL);
  waitpid(c.Pid, nullptr, 0);
  c.Pid = -1;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool WaitFor(const std::function<bool()>& done, int ms) {
  for (int waited = 0; waited <= ms; waited += 20) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

TEST_F(SingleInstance, SecondProcessRaisesTheFirstAndEnds) {
  ASSERT_TRUE(std::filesystem::exists(HELVION_BINARY_DIR "/helvion")) << "build the helvion target first";
  TempFolder runtime, base, otherBase, logs;
  // A real start finds its state file: the shipped base folder, so no folder prompt holds the window.
  std::filesystem::copy(HELVION_SOURCE_DIR "/data", base.Path(),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  const std::string key = apptest::UniqueKey("process");
  const std::vector<std::string> env{"XDG_RUNTIME_DIR=" + runtime.Path(), "HELVION_INSTANCE_KEY=" + key,
                                     "QT_QPA_PLATFORM=offscreen"};
  const std::string socket = runtime.Path() + "/" + platform::SingleInstance::SafeName(key) + ".sock";

  Child first = Start(env, logs.Path() + "/first.err", base.Path());
  ASSERT_GT(first.Pid, 0);
  const bool listening = WaitFor([&] { return std::filesystem::exists(socket); }, 20000);
  if (!listening) Kill(first);
  ASSERT_TRUE(listening) << ReadFile(first.ErrFile);

  // A second start on another base folder, as a user following another route: it only raises the
  // running window, says nothing on its own terminal and leaves its base folder as it was.
  std::filesystem::copy(HELVION_SOURCE_DIR "/data", otherBase.Path(),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  const std::string otherState = otherBase.Path() + "/profile/PreviousSet.ZRV";
  const std::string stateBefore = ReadFile(otherState);
  Child second = Start(env, logs.Path() + "/second.err", otherBase.Path(), logs.Path() + "/second.out");
  ASSERT_GT(second.Pid, 0);
  const int secondExit = WaitExit(second, 20000);
  if (secondExit < 0) Kill(second);
  EXPECT_EQ(secondExit, 0) << ReadFile(second.ErrFile);
  EXPECT_EQ(ReadFile(second.ErrFile), "");
  EXPECT_EQ(ReadFile(logs.Path() + "/second.out"), "");
  EXPECT_EQ(ReadFile(otherState), stateBefore);
  EXPECT_TRUE(WaitFor([&] { return ReadFile(first.ErrFile).find("raised by a second start") != std::string::npos; },
                      10000))
      << ReadFile(first.ErrFile);
  EXPECT_EQ(WaitExit(first, 0), -1) << "the first instance keeps running";

  // Closing the first window ends it normally and frees the key for the next start.
  kill(first.Pid, SIGTERM);
  const int firstExit = WaitExit(first, 20000);
  if (firstExit < 0) Kill(first);
  EXPECT_EQ(firstExit, 0) << ReadFile(first.ErrFile);

  Child third = Start(env, logs.Path() + "/third.err", base.Path());
  ASSERT_GT(third.Pid, 0);
  EXPECT_TRUE(WaitFor([&] { return std::filesystem::exists(socket); }, 20000)) << ReadFile(third.ErrFile);
  EXPECT_EQ(WaitExit(third, 300), -1) << "the next start comes up as the running instance";
  kill(third.Pid, SIGTERM);
  if (WaitExit(third, 20000) < 0) Kill(third);
}

}  // namespace
