#include "platform/Paths.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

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
    std::vector<char> buffer(16384);
    passwd pw;
    passwd* result = nullptr;
    if (getpwuid_r(getuid(), &pw, buffer.data(), buffer.size(), &result) == 0 && result &&
        result->pw_dir && result->pw_dir[0] == '/')
        return result->pw_dir;
    return "";
}

}  // namespace

std::string ExecutableFolder() {
    std::string path(256, '\0');
    for (;;) {
        const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
        if (n < 0) return "";
        if (static_cast<size_t>(n) < path.size()) {
            path.resize(static_cast<size_t>(n));
            break;
        }
        path.resize(path.size() * 2);  // may have been cut: try with more room
    }
    const auto slash = path.rfind('/');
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
