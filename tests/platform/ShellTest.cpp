/*
 * Tests opening a file with the desktop opener, waiting for it, and relaunching the running
 * program. Throwaway shell scripts stand in for the opener: each one writes the arguments it
 * received, NUL-separated, to the file named in HV_RECORD. The tests then poll until that file
 * appears and compare the arguments word for word. For relaunch, this test binary itself is the
 * child: a static initializer records /proc/self/cmdline and exits before any test runs whenever
 * kRecordEnv is set. ScopedEnv keeps each environment change confined to one block.
 */
#include "platform/Shell.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char kRecordEnv[] = "HELVION_TEST_RECORD_ARGV";

// When this test program is started by RelaunchSelf below, it only records the
// arguments it was given (NUL-separated, as the kernel holds them) and ends.
const bool RecordedAndExited = [] {
    // An empty value counts as unset. Because this runs during static initialization, the child
    // never reaches the test runner, and _Exit skips the exit handlers and static destructors.
    const char* record = std::getenv(kRecordEnv);
    if (!record || !record[0]) return false;
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const std::string cmdline((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string tmp = std::string(record) + ".part";
    std::ofstream(tmp, std::ios::binary) << cmdline;
    // The reader polls for the final name, so writing to ".part" and then renaming means it never
    // sees a half-written file.
    std::rename(tmp.c_str(), record);  // appears whole or not at all
    std::_Exit(0);
}();

// Only text ended by a NUL becomes a part. "a\0\0" gives {"a", ""}, which keeps empty arguments,
// while a trailing "b" with no NUL is dropped.
std::vector<std::string> SplitNul(const std::string& s) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] == '\0') {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

// Waits with sleeps (the child runs on its own) until `path` exists, then reads it.
bool ReadWhenThere(const std::string& path, std::string* content) {
    // The deadline makes a child that never writes fail the test instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(path)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::ifstream in(path, std::ios::binary);
    content->assign((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return true;
}

class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : Name(name) {
        const char* old = std::getenv(name);
        // Had tells "unset" apart from "empty", so the destructor unsets a variable that did not
        // exist before instead of leaving it empty.
        Had = old != nullptr;
        if (old) Old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (Had) setenv(Name, Old.c_str(), 1);
        else unsetenv(Name);
    }

private:
    const char* Name;
    bool Had = false;
    std::string Old;
};

class Shell : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/hv-shell-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        Folder = tmpl;
        // A stand-in opener that writes its arguments, NUL-separated, to $HV_RECORD.
        Opener = Folder + "/record opener";
        std::ofstream(Opener) << "#!/bin/sh\n"
                                 "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$HV_RECORD.part\"\n"
                                 "mv \"$HV_RECORD.part\" \"$HV_RECORD\"\n";
        chmod(Opener.c_str(), 0755);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(Folder, ec);
    }
    std::string Folder, Opener;
};

TEST_F(Shell, OpenPassesThePathAsOneArgument) {
    ScopedEnv command("HELVION_OPEN_COMMAND", Opener);
    const std::string hostile = "/opt/My Guides/it's \"new\"; rm -rf ~ $(id) `id` $HOME & |x| *.pdf";
    struct Case {
        std::string Path, Arrives;
    };
    // A path starting with '-' arrives prefixed with "./", so the opener cannot read it as an
    // option. Every other path, including the one full of shell syntax, must arrive byte for byte.
    const Case cases[] = {
        {hostile, hostile},
        {Folder + "/Hvx_Guide.pdf", Folder + "/Hvx_Guide.pdf"},
        {"--help", "./--help"},  // never taken for an option of the opener
        {"  lead and trail  ", "  lead and trail  "},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets its own record file, so a late write from an earlier case cannot be read
        // as this case's result.
        const std::string record = Folder + "/record" + std::to_string(n++);
        ScopedEnv out("HV_RECORD", record);
        ASSERT_TRUE(platform::ShellOpen(c.Path)) << c.Path;
        std::string got;
        ASSERT_TRUE(ReadWhenThere(record, &got)) << c.Path;
        EXPECT_EQ(SplitNul(got), std::vector<std::string>{c.Arrives});
    }
}

TEST_F(Shell, OpenFailsWhenNothingCanBeStarted) {
    EXPECT_FALSE(platform::ShellOpen(""));
    {
        ScopedEnv command("HELVION_OPEN_COMMAND", Folder + "/no-such-opener");
        EXPECT_FALSE(platform::ShellOpen(Folder + "/x.pdf"));
    }
    {
        // Without the override the desktop opener is looked up on PATH; here there is none.
        ScopedEnv command("HELVION_OPEN_COMMAND", "");
        ScopedEnv path("PATH", Folder + "/empty-bin");
        EXPECT_FALSE(platform::ShellOpen(Folder + "/x.pdf"));
    }
    {
        // A path with a NUL would reach the opener cut short: refused.
        ScopedEnv command("HELVION_OPEN_COMMAND", Opener);
        // A NUL in the path would cut it short in argv, so the call must return false.
        EXPECT_FALSE(platform::ShellOpen(std::string("a\0b", 3)));
    }
}

TEST_F(Shell, OpenFindsTheOpenerOnPath) {
    const std::string bin = Folder + "/bin";
    fs::create_directories(bin);
    // With HELVION_OPEN_COMMAND empty, the opener is looked up on PATH under the name xdg-open,
    // and this copy comes first on PATH.
    fs::copy_file(Opener, bin + "/xdg-open");
    const std::string record = Folder + "/record";
    ScopedEnv command("HELVION_OPEN_COMMAND", "");
    ScopedEnv path("PATH", bin + ":/usr/bin:/bin");
    ScopedEnv out("HV_RECORD", record);
    ASSERT_TRUE(platform::ShellOpen("/tmp/a b.pdf"));
    std::string got;
    ASSERT_TRUE(ReadWhenThere(record, &got));
    EXPECT_EQ(SplitNul(got), std::vector<std::string>{"/tmp/a b.pdf"});
}

TEST_F(Shell, RelaunchStartsOwnExecutableWithTheArguments) {
    ASSERT_FALSE(RecordedAndExited);
    const std::string record = Folder + "/relaunch";
    // The arguments include an empty string and shell metacharacters. The size check below shows
    // that the empty argument survives as its own element.
    const std::vector<std::string> args = {"--base", "/srv/helvion base", "semi;colon $HOME `id` 'q' \"d\"",
                                           "", "--lang=1"};
    {
        ScopedEnv out(kRecordEnv, record);
        ASSERT_TRUE(platform::RelaunchSelf(args));
    }
    std::string got;
    ASSERT_TRUE(ReadWhenThere(record, &got));
    const std::vector<std::string> argv = SplitNul(got);
    ASSERT_EQ(argv.size(), args.size() + 1);
    // The child's argv[0] must lie in the running executable's own folder.
    EXPECT_EQ(fs::path(argv[0]).parent_path().string() + "/", platform::ExecutableFolder());
    EXPECT_EQ(std::vector<std::string>(argv.begin() + 1, argv.end()), args);

    EXPECT_FALSE(platform::RelaunchSelf({std::string("x\0y", 3)}));
}

}  // namespace

namespace {

TEST_F(Shell, OpenAndWaitGivesTheOpenersExitStatus) {
    struct Case {
        const char* script;
        platform::OpenOutcome::Result kind;
        int code;
    };
    // A zero exit gives Opened, and any other exit gives Failed with that code. Death by SIGTERM
    // is reported as 128 + 15. An opener still running when the wait ends gives StillRunning with
    // code 0.
    const Case cases[] = {
        {"exit 0", platform::OpenOutcome::Opened, 0},
        {"exit 3", platform::OpenOutcome::Failed, 3},
        {"sleep 0.1; exit 4", platform::OpenOutcome::Failed, 4},
        {"kill -TERM $$", platform::OpenOutcome::Failed, 128 + 15},
        {"exec >/dev/null 2>&1; sleep 3", platform::OpenOutcome::StillRunning, 0},  // a viewer in the foreground
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const std::string opener = Folder + "/opener" + std::to_string(n++);
        std::ofstream(opener) << "#!/bin/sh\n" << c.script << "\n";
        chmod(opener.c_str(), 0755);
        ScopedEnv command("HELVION_OPEN_COMMAND", opener);
        int pumps = 0;
        const auto started = std::chrono::steady_clock::now();
        // The third argument caps the wait in milliseconds, as the elapsed-time check shows. The
        // lambda counts how often it is pumped while waiting, and a StillRunning outcome must have
        // pumped it at least once.
        const platform::OpenOutcome r = platform::ShellOpenAndWait(Folder + "/x.pdf", [&] { ++pumps; }, 1000);
        EXPECT_EQ(r.Kind, c.kind);
        EXPECT_EQ(r.ExitCode, c.code);
        EXPECT_EQ(r.Opener, opener);
        if (c.kind == platform::OpenOutcome::StillRunning) {
            EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1000));
            EXPECT_GT(pumps, 0);
        }
    }
    {
        ScopedEnv command("HELVION_OPEN_COMMAND", Folder + "/no-such-opener");
        // A null pump is accepted. An opener that cannot be started, or an empty path, gives
        // NotStarted.
        EXPECT_EQ(platform::ShellOpenAndWait(Folder + "/x.pdf", nullptr).Kind, platform::OpenOutcome::NotStarted);
    }
    EXPECT_EQ(platform::ShellOpenAndWait("", nullptr).Kind, platform::OpenOutcome::NotStarted);
}

}  // namespace
