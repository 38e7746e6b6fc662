#pragma once
// One running instance per user and window title: a lock file held with flock, and a
// local socket on which the running instance hears "raise" from a second start.
#include <string>
#include <vector>

namespace platform {

class SingleInstance {
public:
    // `folder` empty: $XDG_RUNTIME_DIR, else /tmp/helvion-<uid> (created 0700).
    explicit SingleInstance(std::string folder = "");
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True: no other instance holds `key` (the window title), so we are first and now
    // listen for raise requests. False: another instance runs; call NotifyRunning.
    // When no lock can be made at all (unusable folder) this gives true as well, so the
    // program still starts; Held() is then false and LastError() says why.
    bool Acquire(const std::string& key);
    // Second instance: asks the running one to raise its window. False when it could not
    // be reached (it may still be starting).
    bool NotifyRunning();
    // Gives the lock up (and stops listening), so that a relaunch can come up at once.
    void Release();

    // The listening socket (non-blocking, -1 when none): poll it for readability from the
    // message loop or a timer, then call PollRaiseRequest.
    int ListenFd() const { return ListenSocket; }
    // Never blocks. True when a complete "raise" request arrived since the last call.
    bool PollRaiseRequest();

    bool Held() const { return LockFd >= 0; }
    const std::string& LastError() const { return Error; }
    // The lock and socket paths for `key` (empty before Acquire chose a folder).
    const std::string& LockPath() const { return LockFile; }
    const std::string& SocketPath() const { return SocketFile; }

    // The file name stem made from a key: only [A-Za-z0-9._-], bounded in length.
    static std::string SafeName(const std::string& key);
    // Creates `path` with mode 0700, or accepts an existing one only when it is a real
    // directory owned by us that no one else may enter. False with a reason otherwise.
    static bool PrepareRuntimeFolder(const std::string& path, std::string* error);

private:
    struct Client {
        int Fd;
        std::string Received;
    };

    bool ChooseFolder();
    bool StartListening();
    bool ReadClient(Client& client, bool* raise);
    void CloseClients();

    std::string Folder;
    std::string LockFile;
    std::string SocketFile;
    std::string Error;
    int LockFd = -1;
    int ListenSocket = -1;
    std::vector<Client> Clients;
};

}  // namespace platform
