#include "platform/SingleInstance.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

const char kRaise[] = "raise";
const size_t kMaxNameLength = 48;     // keeps folder + name within a socket address
const size_t kMaxClients = 8;         // half-sent requests kept across polls
const size_t kMaxRequestBytes = 32;

std::string ErrnoText(const std::string& what, int error) {
    return what + ": " + std::strerror(error);
}

bool IsDirectory(const char* path) {
    struct stat st;
    return path && path[0] == '/' && stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

void SleepMs(long ms) {
    timespec ts{ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

bool FillAddress(const std::string& path, sockaddr_un* addr) {
    std::memset(addr, 0, sizeof *addr);
    addr->sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof addr->sun_path) return false;
    std::memcpy(addr->sun_path, path.data(), path.size());
    return true;
}

}  // namespace

SingleInstance::SingleInstance(std::string folder) : Folder(std::move(folder)) {}

SingleInstance::~SingleInstance() { Release(); }

std::string SingleInstance::SafeName(const std::string& key) {
    std::string name;
    for (unsigned char c : key) {
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '.' || c == '_' || c == '-';
        name += safe ? static_cast<char>(c) : '_';
    }
    if (name.empty()) name = "helvion";
    if (name.size() > kMaxNameLength) {
        // Long titles: a readable head plus a hash of the whole key keeps them apart.
        unsigned long hash = 2166136261u;
        for (unsigned char c : key) hash = ((hash ^ c) * 16777619u) & 0xFFFFFFFFu;
        char tail[10];
        std::snprintf(tail, sizeof tail, "-%08lx", hash);
        name = name.substr(0, kMaxNameLength - 9) + tail;
    }
    return name;
}

bool SingleInstance::PrepareRuntimeFolder(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = path + ": " + why;
        return false;
    };
    if (path.empty() || path[0] != '/') return fail("not an absolute path");
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return fail(std::strerror(errno));
    // In a shared /tmp someone else may have made the folder first: use it only when
    // it is ours and closed to others, or they could read or replace our lock and socket.
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return fail(std::strerror(errno));
    if (!S_ISDIR(st.st_mode)) return fail("not a directory");
    if (st.st_uid != getuid()) return fail("owned by another user");
    if ((st.st_mode & 077) != 0) return fail("open to other users");
    return true;
}

bool SingleInstance::ChooseFolder() {
    std::string folder = Folder;
    if (folder.empty()) {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        if (IsDirectory(runtime)) {
            folder = runtime;  // made per user by the session manager, 0700
        } else {
            folder = "/tmp/helvion-" + std::to_string(getuid());
            if (!PrepareRuntimeFolder(folder, &Error)) return false;
        }
    } else if (!PrepareRuntimeFolder(folder, &Error)) {
        return false;
    }
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    Folder = folder;
    return true;
}

bool SingleInstance::Acquire(const std::string& key) {
    Release();
    Error.clear();
    if (!ChooseFolder()) return true;  // no lock possible: run anyway, Held() is false
    const std::string stem = Folder + "/" + SafeName(key);
    LockFile = stem + ".lock";
    SocketFile = stem + ".sock";

    const int fd = open(LockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        Error = ErrnoText(LockFile, errno);
        return true;
    }
    int rc;
    while ((rc = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
        const int error = errno;
        close(fd);
        if (error == EWOULDBLOCK) return false;  // another instance holds it
        Error = ErrnoText(LockFile, error);
        return true;
    }
    LockFd = fd;
    // Our pid in the lock file, for a person looking at who holds it.
    const std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd, 0) == 0) {
        const ssize_t written = write(fd, pid.data(), pid.size());
        (void)written;  // only informative
    }
    StartListening();  // without it we are still first; Error tells why no raise arrives
    return true;
}

bool SingleInstance::StartListening() {
    sockaddr_un addr;
    if (!FillAddress(SocketFile, &addr)) {
        Error = SocketFile + ": path too long for a local socket";
        return false;
    }
    // A socket file left by a crashed owner: we hold the lock, so it is ours to replace.
    if (unlink(SocketFile.c_str()) != 0 && errno != ENOENT) {
        Error = ErrnoText(SocketFile, errno);
        return false;
    }
    const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (s < 0) {
        Error = ErrnoText("socket", errno);
        return false;
    }
    if (bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(s, 8) != 0) {
        Error = ErrnoText(SocketFile, errno);
        close(s);
        return false;
    }
    chmod(SocketFile.c_str(), 0600);
    ListenSocket = s;
    return true;
}

bool SingleInstance::NotifyRunning() {
    sockaddr_un addr;
    if (!FillAddress(SocketFile, &addr)) return false;
    // The first instance takes the lock a moment before it listens; give it that moment.
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (attempt > 0) SleepMs(50);
        const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (s < 0) {
            Error = ErrnoText("socket", errno);
            return false;
        }
        if (connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            const int error = errno;
            close(s);
            if (error == ENOENT || error == ECONNREFUSED || error == EAGAIN || error == EINTR) continue;
            Error = ErrnoText(SocketFile, error);
            return false;
        }
        const std::string request = std::string(kRaise) + "\n";
        const ssize_t sent = send(s, request.data(), request.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        const int error = errno;
        close(s);
        if (sent == static_cast<ssize_t>(request.size())) return true;
        Error = sent < 0 ? ErrnoText(SocketFile, error) : SocketFile + ": request cut short";
        return false;
    }
    Error = SocketFile + ": the running instance does not answer";
    return false;
}

bool SingleInstance::ReadClient(Client& client, bool* raise) {
    char buffer[kMaxRequestBytes];
    for (;;) {
        const ssize_t n = read(client.Fd, buffer, sizeof buffer);
        if (n > 0) {
            client.Received.append(buffer, static_cast<size_t>(n));
            if (client.Received.size() > kMaxRequestBytes) return true;  // not ours: drop
            const auto newline = client.Received.find('\n');
            if (newline != std::string::npos) {
                *raise = client.Received.compare(0, newline, kRaise) == 0 && newline == sizeof kRaise - 1;
                return true;
            }
            continue;
        }
        if (n == 0) {  // sender closed: what it sent is the whole request
            *raise = client.Received == kRaise;
            return true;
        }
        if (errno == EINTR) continue;
        return errno != EAGAIN && errno != EWOULDBLOCK;  // nothing yet: keep it for the next poll
    }
}

bool SingleInstance::PollRaiseRequest() {
    if (ListenSocket < 0) return false;
    for (;;) {
        const int c = accept4(ListenSocket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (c < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            break;  // EAGAIN: no more waiting, or an error the next poll may not have
        }
        ucred cred{};
        socklen_t len = sizeof cred;
        if (getsockopt(c, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || cred.uid != getuid()) {
            close(c);
            continue;
        }
        if (Clients.size() >= kMaxClients) {
            close(Clients.front().Fd);
            Clients.erase(Clients.begin());
        }
        Clients.push_back({c, {}});
    }
    bool raise = false;
    for (size_t i = 0; i < Clients.size();) {
        bool thisRaise = false;
        if (ReadClient(Clients[i], &thisRaise)) {
            raise = raise || thisRaise;
            close(Clients[i].Fd);
            Clients.erase(Clients.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    return raise;
}

void SingleInstance::CloseClients() {
    for (const Client& c : Clients) close(c.Fd);
    Clients.clear();
}

void SingleInstance::Release() {
    CloseClients();
    if (ListenSocket >= 0) {
        close(ListenSocket);
        ListenSocket = -1;
        // Removed while the lock is still ours, so a new owner's socket is never touched.
        unlink(SocketFile.c_str());
    }
    if (LockFd >= 0) {
        // The lock file itself stays: removing it would let two processes lock two files.
        flock(LockFd, LOCK_UN);
        close(LockFd);
        LockFd = -1;
    }
}

}  // namespace platform
