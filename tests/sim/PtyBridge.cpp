/*
 * Runs one thread that polls an eventfd and both pty masters and copies whatever arrives on one
 * master to the other, until the destructor signals the eventfd or a copy fails. The eventfd
 * exists before the thread starts. The destructor writes to it before joining, so the blocking
 * poll wakes and Run returns.
 */
#include "sim/PtyBridge.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <vector>

namespace sim {

namespace {

// Copies what one master has into the other; false when the line is gone.
bool Pump(int from, int to)
{
    uint8_t buf[4096];
    for (;;) {
        const ssize_t n = ::read(from, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        // A read of 0 or EAGAIN means this master is drained and counts as success. Any other read
        // error ends the bridge.
        if (n <= 0) return n == 0 || errno == EAGAIN || errno == EWOULDBLOCK;
        ssize_t done = 0;
        while (done < n) {
            const ssize_t w = ::write(to, buf + done, static_cast<size_t>(n - done));
            if (w > 0) {
                done += w;
            } else if (w < 0 && (errno == EAGAIN || errno == EINTR)) {
                // The far master is full: wait up to 100 ms for room, then retry the same
                // remainder, so no bytes are dropped.
                struct pollfd p = {to, POLLOUT, 0};
                ::poll(&p, 1, 100);
            } else {
                return false;
            }
        }
    }
}

}  // namespace

PtyBridge::PtyBridge()
{
    wakeFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd_ < 0) throw std::runtime_error("eventfd failed");
    thread_ = std::thread([this] { Run(); });
}

PtyBridge::~PtyBridge()
{
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(wakeFd_, &one, sizeof one);
    thread_.join();
    ::close(wakeFd_);
}

void PtyBridge::Run()
{
    for (;;) {
        struct pollfd fds[3] = {{wakeFd_, POLLIN, 0}, {a_.Master(), POLLIN, 0}, {b_.Master(), POLLIN, 0}};
        if (::poll(fds, 3, -1) < 0 && errno != EINTR) return;
        // The wake fd is checked before the masters, so shutdown wins over data still pending.
        if (fds[0].revents & POLLIN) return;
        if ((fds[1].revents & POLLIN) && !Pump(a_.Master(), b_.Master())) return;
        if ((fds[2].revents & POLLIN) && !Pump(b_.Master(), a_.Master())) return;
        // Hand the bytes over to both slave sides at once (the tty layer would a tick later).
        struct pollfd s[2] = {{a_.Slave(), POLLIN, 0}, {b_.Slave(), POLLIN, 0}};
        ::poll(s, 2, 0);
    }
}

}  // namespace sim
