/*
 * Checks the path helpers against the live process, the environment and a scratch folder tree:
 * where the executable sits, how the per-user cache folder is chosen, how backslashes become
 * slashes, and how a name written with Windows-style casing is matched to a real file. Tests that
 * change HOME or XDG_CACHE_HOME put back what they found, so later tests in the same process see
 * the original environment.
 */
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <cstdio>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(Paths, ExecutableFolderHoldsThisProgram) {
    const std::string folder = platform::ExecutableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.front(), '/');
    // The trailing slash lets a bare file name be appended directly, as the next line does with
    // glibc's program_invocation_short_name.
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(fs::exists(folder + program_invocation_short_name)) << folder;
}

TEST(Paths, UserCacheFolderFollowsXdgThenHome) {
    const char* oldCache = std::getenv("XDG_CACHE_HOME");
    const char* oldHome = std::getenv("HOME");
    // The values are copied because the pointers from getenv may be overwritten by the setenv and
    // unsetenv calls below.
    const std::string savedCache = oldCache ? oldCache : "", savedHome = oldHome ? oldHome : "";

    struct Case {
        const char* Cache;  // nullptr: unset
        const char* Home;
        std::string Expected;
    };
    // Trailing slashes on either variable collapse to one, and an empty or relative XDG value
    // falls back to HOME plus ".cache". A home of "/" gives "/.cache/helvion/", not
    // "//.cache/helvion/".
    const Case cases[] = {
        {"/x/cache", "/home/u", "/x/cache/helvion/"},
        {"/x/cache//", "/home/u", "/x/cache/helvion/"},
        {"relative/cache", "/home/u", "/home/u/.cache/helvion/"},  // relative XDG values are invalid
        {"", "/home/u", "/home/u/.cache/helvion/"},
        {nullptr, "/home/u/", "/home/u/.cache/helvion/"},
        {nullptr, "/", "/.cache/helvion/"},
    };
    for (const Case& c : cases) {
        // A null Cache unsets the variable, so an unset variable and an empty one are tested as
        // separate cases.
        if (c.Cache) setenv("XDG_CACHE_HOME", c.Cache, 1);
        else unsetenv("XDG_CACHE_HOME");
        setenv("HOME", c.Home, 1);
        EXPECT_EQ(platform::UserCacheFolder(), c.Expected) << (c.Cache ? c.Cache : "(unset)") << " " << c.Home;
    }
    // No usable HOME: the account's home folder from the user database.
    unsetenv("XDG_CACHE_HOME");
    unsetenv("HOME");
    const std::string fromDb = platform::UserCacheFolder();
    // An empty result is accepted when the user database has no entry. Otherwise the result must
    // be absolute and end in the 16-character "/.cache/helvion/", with more before it.
    EXPECT_TRUE(fromDb.empty() || (fromDb.front() == '/' && fromDb.size() > 16 &&
                                   fromDb.compare(fromDb.size() - 16, 16, "/.cache/helvion/") == 0))
        << fromDb;

    if (oldCache) setenv("XDG_CACHE_HOME", savedCache.c_str(), 1);
    else unsetenv("XDG_CACHE_HOME");
    if (oldHome) setenv("HOME", savedHome.c_str(), 1);
    else unsetenv("HOME");
}

TEST(Paths, ToPosixPathTurnsBackslashesOnly) {
    struct Case {
        std::string In, Out;
    };
    // Each backslash becomes exactly one slash, with no collapsing, so "\\\\server" becomes
    // "//server".
    const Case cases[] = {
        {"profile\\LangTable.ZRV", "profile/LangTable.ZRV"},
        {"Mode A\\MonitorSet3.ZRV", "Mode A/MonitorSet3.ZRV"},
        {"\\\\server\\share\\", "//server/share/"},
        {"already/posix.csv", "already/posix.csv"},
        {"", ""},
        {"ConfigLog\\Config_ID12.csv", "ConfigLog/Config_ID12.csv"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::ToPosixPath(c.In), c.Out) << c.In;
}

TEST(Paths, NamesCopiedFromWindowsAreFoundWithoutRegardToCase) {
    char pattern[] = "/tmp/helvion-case-XXXXXX";
    // mkdtemp fills in the X's in place, so pattern then holds the name of the created folder.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string root = pattern;
    for (const char* file : {"Profile/previousset.zrv", "Monitor/monitorset3.zrv", "Monitor/MonitorSet0.ZRV",
                             "Both/monitorset.zrv", "Both/MONITORSET.ZRV", "LogicCountry/LOGICID.ZRV"}) {
        fs::create_directories(fs::path(root + "/" + file).parent_path());
        std::FILE* f = std::fopen((root + "/" + file).c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    // An exact match wins. Among several case-insensitive matches, the first by name wins, and in
    // ASCII "MONITORSET" sorts before "monitorset". A name with no match, whether the file, its
    // folder or an extended suffix is missing, is returned unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"/profile/PreviousSet.ZRV", "/Profile/previousset.zrv"},
        {"/Monitor/MonitorSet3.ZRV", "/Monitor/monitorset3.zrv"},
        {"/Monitor/MonitorSet0.ZRV", "/Monitor/MonitorSet0.ZRV"},  // the exact name first
        {"/monitor/MonitorSet0.ZRV", "/Monitor/MonitorSet0.ZRV"},
        {"/Both/MonitorSet.ZRV", "/Both/MONITORSET.ZRV"},          // of several, the first by name
        {"/LogicCountry/LogicID.ZRV", "/LogicCountry/LOGICID.ZRV"},
        {"/logiccountry/", "/LogicCountry/"},
        {"/Monitor/MonitorSet4.ZRV", "/Monitor/MonitorSet4.ZRV"},  // not there at all: as given
        {"/Nowhere/MonitorSet3.ZRV", "/Nowhere/MonitorSet3.ZRV"},
        {"/Monitor/MonitorSet3.ZRVX", "/Monitor/MonitorSet3.ZRVX"},
    };
    for (const auto& [asked, found] : cases)
        EXPECT_EQ(platform::FindPathIgnoringCase(root + asked), root + found) << asked;
    EXPECT_EQ(platform::FindPathIgnoringCase(""), "");
    fs::remove_all(root);
}

}  // namespace
