/*
 * Finds file system locations on Linux. The executable's folder comes from /proc/self/exe, and the
 * per-user cache folder comes from XDG_CACHE_HOME, else HOME, else the password database. A path
 * whose exact spelling is missing is looked up one component at a time, ignoring letter case.
 * Backslashes in Windows-style paths are turned into slashes.
 */
#include "platform/Paths.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// Trailing slashes collapse to one and "/" stays "/": "a//" becomes "a/", and an empty string
// becomes "/".
std::string WithSlash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (folder != "/") folder += '/';
    return folder;
}

// Relative values are invalid for the XDG variables and for HOME: ignore them.
const char* AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : nullptr;
}

std::string HomeFolder() {
    if (const char* home = AbsoluteEnv("HOME")) return home;
    // If the password entry's strings do not fit in 16384 bytes, getpwuid_r fails and the home
    // folder is "".
    std::vector<char> buffer(16384);
    passwd pw;
    passwd* result = nullptr;
    if (getpwuid_r(getuid(), &pw, buffer.data(), buffer.size(), &result) == 0 && result &&
        result->pw_dir && result->pw_dir[0] == '/')
        return result->pw_dir;
    return "";
}

bool Exists(const std::string& path) {
    struct stat st {};
    // lstat is used, so a dangling symbolic link still counts as existing.
    return ::lstat(path.c_str(), &st) == 0;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    // Only ASCII letters are folded; any other byte must match exactly.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The first entry of `folder` (by name) spelled like `name` but for letter case; empty when none.
std::string MatchInFolder(const std::string& folder, const std::string& name) {
    std::string best;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        // When several case variants exist, the lexically smallest wins, so the result does not
        // depend on directory order.
        if (SameIgnoringCase(entry, name) && (best.empty() || entry < best)) best = entry;
    }
    return best;
}

}  // namespace

std::string FindPathIgnoringCase(const std::string& path) {
    if (path.empty() || Exists(path)) return path;
    // A relative path starts from "", which MatchInFolder reads as the current folder.
    std::string resolved = path[0] == '/' ? "/" : "";
    size_t start = 0;
    while (start < path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        const std::string name = path.substr(start, slash - start);
        start = slash + 1;
        // "." and ".." are kept as they stand, while empty components are dropped, so "a//b"
        // resolves as "a/b".
        if (name.empty() || name == "." || name == "..") {
            if (!name.empty()) resolved += name + "/";
            continue;
        }
        std::string next = resolved + name;
        if (!Exists(next)) {
            const std::string match = MatchInFolder(resolved, name);
            // As soon as one component has no match, the input is returned unchanged.
            if (match.empty()) return path;
            next = resolved + match;
        }
        resolved = next;
        // A slash is added only where the input had one, so a trailing slash survives.
        if (slash < path.size()) resolved += '/';
    }
    return resolved;
}

std::string ExecutableFolder() {
    std::string path(256, '\0');
    for (;;) {
        const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
        if (n < 0) return "";
        // A result that fills the buffer may have been cut off, so the buffer is doubled (256,
        // 512, ...) and the link read again.
        if (static_cast<size_t>(n) < path.size()) {
            path.resize(static_cast<size_t>(n));
            break;
        }
        path.resize(path.size() * 2);  // may have been cut: try with more room
    }
    const auto slash = path.rfind('/');
    // The folder keeps its trailing slash, "/usr/bin/app" giving "/usr/bin/".
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string UserCacheFolder() {
    if (const char* cache = AbsoluteEnv("XDG_CACHE_HOME")) return WithSlash(cache) + "helvion/";
    const std::string home = HomeFolder();
    if (home.empty()) return "";
    return WithSlash(home) + ".cache/helvion/";
}

std::string ToPosixPath(const std::string& windowsStylePath) {
    std::string path = windowsStylePath;
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

}  // namespace platform
