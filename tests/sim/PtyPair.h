#pragma once
// A pseudo-terminal pair: the far end's program opens the slave by its path as it would a serial
// adapter; we talk on the master. The slave stays open here too, so the far end may close and
// reopen it without hanging the pair up.
#include <string>

namespace sim {

class PtyPair {
public:
    // Throws std::runtime_error when no pty can be made. Both ends raw, non-blocking, close-on-exec.
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    int Master() const { return master_; }
    int Slave() const { return slave_; }
    const std::string& SlavePath() const { return path_; }
    bool IsOpen() const { return master_ >= 0; }
    // Both ends closed: whoever has the slave open sees the device vanish.
    void Close();
    // The line rate the slave is set to (whoever set it), or -1.
    int SlaveBaud() const;

private:
    int master_ = -1;
    int slave_ = -1;
    std::string path_;
};

}  // namespace sim
