#include "link/Tcomm.h"

// termios2 carries any rate (BOTHER), so rates beyond the classic table (76800, 307200 ...) work
// too; it cannot be mixed with <termios.h> in one file.
#include <asm/termbits.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/Wait.h"
#include "vcl/Forms.h"

namespace {

constexpr int32_t kRefusedWaiting = 8191;
constexpr int32_t kLineRate = 4800;
constexpr int kWaitStepMs = 40;
constexpr int kBitsPerByte = 10;  // 8N1: start, 8 data, stop

std::string SystemReason(int error)
{
    return std::strerror(error);
}

int WaitStepsFor(int32_t expected)
{
    if (expected < 10) return 4;
    if (expected <= 20) return 6;
    return 10;
}

}  // namespace

std::string Tcomm::DevicePath(const std::string& portName)
{
    if (portName.find('/') != std::string::npos) return portName;
    return "/dev/" + portName;
}

int Tcomm::Open(const std::string& portName)
{
    if (IsOpen()) Close();
    LostReason.clear();
    if (portName.empty()) {
        vcl::ShowMessage("COM Can't Open\nNo port chosen");
        return 1;
    }
    const std::string path = DevicePath(portName);
    int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    int error = fd < 0 ? errno : 0;
    if (fd >= 0 && fd < 3) {
        // 0 means "closed" here, so the port never sits on a standard descriptor.
        const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
        error = moved < 0 ? errno : 0;
        ::close(fd);
        fd = moved;
    }
    if (fd < 0) {
        // The user must be able to tell a wrong name from a port another program holds.
        vcl::ShowMessage("COM Can't Open\n" + path + ": " + SystemReason(error));
        return 1;
    }
    PortHandle = fd;
    if (::ioctl(fd, TIOCEXCL) != 0) return 1;
    if (ApplyLine(kLineRate) != 0) return 1;
    ::ioctl(fd, TCFLSH, TCIOFLUSH);
    SavedTimeouts = CommTimeouts{};
    // Ptys and some adapters have no modem lines: not an error.
    const int lines = TIOCM_DTR | TIOCM_RTS;
    ::ioctl(fd, TIOCMBIC, &lines);
    return 0;
}

int Tcomm::ApplyLine(int32_t rate)
{
    if (!IsOpen() || rate <= 0) return 1;
    struct termios2 tio;
    if (::ioctl(PortHandle, TCGETS2, &tio) != 0) return 1;
    tio.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF |
                                          IXANY | INPCK);
    tio.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    tio.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS | CBAUD | (CBAUD << IBSHIFT));
    tio.c_cflag |= CS8 | CREAD | CLOCAL | BOTHER | (BOTHER << IBSHIFT);
    tio.c_ispeed = static_cast<speed_t>(rate);
    tio.c_ospeed = static_cast<speed_t>(rate);
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (::ioctl(PortHandle, TCSETS2, &tio) != 0) return 1;
    struct termios2 back;
    if (::ioctl(PortHandle, TCGETS2, &back) != 0) return 1;
    // A driver that cannot run the rate reports another one: that is a failure, not a near miss.
    if (back.c_ospeed != static_cast<speed_t>(rate) || back.c_ispeed != static_cast<speed_t>(rate)) return 1;
    return 0;
}

int Tcomm::SetBaud(int32_t shift)
{
    if (shift < 0 || shift > 10) return 1;
    BaudRate = kLineRate << shift;
    return ApplyLine(BaudRate);
}

int Tcomm::Close()
{
    if (IsOpen()) {
        // The claim stays on the device while other descriptors hold it open; lift it so the
        // port can be opened again.
        ::ioctl(PortHandle, TIOCNXCL);
        ::close(PortHandle);
        PortHandle = 0;
    }
    return 0;
}

int Tcomm::WriteRaw(const uint8_t* bytes, int32_t count)
{
    if (!IsOpen()) return 1;
    if (count <= 0) return 0;
    if (bytes == nullptr) return 1;
    try {
        int remainingMs = SavedTimeouts.WriteTotalMultiplierMs * count + SavedTimeouts.WriteTotalConstantMs;
        int32_t done = 0;
        while (done < count) {
            const ssize_t n = ::write(PortHandle, bytes + done, static_cast<size_t>(count - done));
            if (n > 0) {
                done += static_cast<int32_t>(n);
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
                LostReason = SystemReason(errno);
                return 1;
            }
            if (remainingMs <= 0) return 0;  // timed out: what went out is not compared
            struct pollfd p = {PortHandle, POLLOUT, 0};
            const int step = remainingMs < 10 ? remainingMs : 10;
            const int r = ::poll(&p, 1, step);
            if (r < 0 && errno != EINTR) return 1;
            if (r > 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL))) {
                LostReason = SystemReason(p.revents & POLLNVAL ? EBADF : EIO);
                return 1;
            }
            remainingMs -= step;
        }
    } catch (...) {
        return 1;
    }
    return 0;
}

int Tcomm::WriteFrame(int32_t count)
{
    if (count > kTxFrameSize) return 1;
    return WriteRaw(TxFrame, count);
}

int Tcomm::WriteBuffer(const uint8_t* bytes, int32_t count)
{
    return WriteRaw(bytes, count);
}

int Tcomm::WriteBuffer(const char* bytes, int32_t count)
{
    return WriteRaw(reinterpret_cast<const uint8_t*>(bytes), count);
}

int Tcomm::WriteText()
{
    return WriteRaw(reinterpret_cast<const uint8_t*>(TextLine.data()), static_cast<int32_t>(TextLine.size()));
}

bool Tcomm::QueryWaiting(int32_t& count)
{
    count = 0;
    if (!IsOpen()) return false;
    // A zero poll first hands over bytes the tty layer still holds in its flip buffers, so the
    // count is up to date (a pty otherwise lags a write by a scheduler tick).
    struct pollfd p = {PortHandle, POLLIN, 0};
    if (::poll(&p, 1, 0) < 0 && errno != EINTR) return false;
    if (p.revents & POLLNVAL) return false;
    // The device is gone (adapter pulled, the other end of a pty closed) once nothing is left to read.
    if ((p.revents & (POLLHUP | POLLERR)) && !(p.revents & POLLIN)) {
        LostReason = SystemReason(EIO);
        return false;
    }
    int waiting = 0;
    if (::ioctl(PortHandle, FIONREAD, &waiting) != 0) {
        LostReason = SystemReason(errno);
        return false;
    }
    count = waiting < 0 ? 0 : waiting;
    return true;
}

int32_t Tcomm::BytesWaiting()
{
    int32_t count = 0;
    return QueryWaiting(count) ? count : 0;
}

void Tcomm::PurgeInput()
{
    if (!IsOpen()) return;
    if (::ioctl(PortHandle, TCFLSH, TCIFLUSH) == 0) return;
    // Not a tty (the port may be any descriptor): drop what is waiting by reading it.
    char sink[1024];
    while (::read(PortHandle, sink, sizeof sink) > 0) {
    }
}

int Tcomm::ReadWaiting(int32_t waiting)
{
    RxCount = waiting;
    if (waiting <= 0) {
        RxCount = 0;
        return 0;
    }
    if (waiting >= kRefusedWaiting) {
        RxCount = 0;
        vcl::ShowMessage("Rx Size > Buffer " + std::to_string(waiting));
        PurgeInput();
        std::memset(RxBuffer, 0, sizeof RxBuffer);
        return 1;
    }
    int32_t got = 0;
    while (got < waiting) {
        const ssize_t n = ::read(PortHandle, RxBuffer + got, static_cast<size_t>(waiting - got));
        if (n > 0) {
            got += static_cast<int32_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            LostReason = SystemReason(errno);
            RxCount = 0;
            std::memset(RxBuffer, 0, sizeof RxBuffer);
            return 1;
        } else {
            break;  // fewer than announced: keep what came
        }
    }
    RxCount = got;
    RxBuffer[got] = '\0';
    return 0;
}

int Tcomm::ReadNow()
{
    RxCount = 0;
    if (!IsOpen()) return 1;
    std::memset(RxBuffer, 0, sizeof RxBuffer);
    try {
        int32_t waiting = 0;
        if (!QueryWaiting(waiting)) return 1;
        return ReadWaiting(waiting);
    } catch (...) {
        return 1;
    }
}

int Tcomm::ReadExpected(int32_t expected)
{
    RxCount = 0;
    if (!IsOpen()) return 1;
    std::memset(RxBuffer, 0, sizeof RxBuffer);
    int32_t waiting = 0;
    if (!QueryWaiting(waiting)) return 1;
    const int steps = WaitStepsFor(expected);
    int stepsWithFive = 0;
    for (int i = 0; i < steps; ++i) {
        DelayMs(kWaitStepMs);
        // Handlers run inside the wait and may have closed the port.
        if (!QueryWaiting(waiting)) return 1;
        if (waiting >= expected) break;
        if (waiting == 5 && ++stepsWithFive == 2) break;
    }
    try {
        return ReadWaiting(waiting);
    } catch (...) {
        return 1;
    }
}

int Tcomm::TakeWaiting(int32_t waiting, int32_t& have)
{
    if (waiting <= 0) return 0;
    if (have + waiting >= kRefusedWaiting) {
        const int32_t total = have + waiting;
        have = 0;
        RxCount = 0;
        vcl::ShowMessage("Rx Size > Buffer " + std::to_string(total));
        PurgeInput();
        std::memset(RxBuffer, 0, sizeof RxBuffer);
        return 1;
    }
    int32_t got = 0;
    while (got < waiting) {
        const ssize_t n = ::read(PortHandle, RxBuffer + have + got, static_cast<size_t>(waiting - got));
        if (n > 0) {
            got += static_cast<int32_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            have = 0;
            RxCount = 0;
            std::memset(RxBuffer, 0, sizeof RxBuffer);
            return 1;
        } else {
            break;  // fewer than announced: keep what came
        }
    }
    have += got;
    RxBuffer[have] = '\0';
    return 0;
}

int32_t Tcomm::StepsOnLine(int32_t length) const
{
    const int64_t rate = BaudRate > 0 ? BaudRate : kLineRate;
    const int64_t lineMs = (static_cast<int64_t>(length > 0 ? length : 0) * kBitsPerByte * 1000 + rate - 1) / rate;
    return static_cast<int32_t>((lineMs + kWaitStepMs - 1) / kWaitStepMs) + 1;
}

int Tcomm::ReadReply(int32_t expected, const ReplyJudge& judge)
{
    RxCount = 0;
    if (!IsOpen()) return 1;
    std::memset(RxBuffer, 0, sizeof RxBuffer);
    int32_t waiting = 0;
    if (!QueryWaiting(waiting)) return 1;
    auto* bytes = reinterpret_cast<uint8_t*>(RxBuffer);
    const int steps = WaitStepsFor(expected);
    int32_t have = 0;
    int32_t wanted = expected;
    int32_t own = 0;  // of the bytes kept, those that may be the reply
    int stepsWithFive = 0;
    bool grew = false;
    for (int step = 0;; ++step) {
        // Past the budget only while the reply itself keeps coming in (a long reply at a slow
        // rate), so it is read whole rather than cut; other traffic on the line never counts,
        // and no reply takes longer than its own time on the line.
        if (step >= steps && !(grew && wanted > own && step < steps + StepsOnLine(wanted))) break;
        DelayMs(kWaitStepMs);
        // Handlers run inside the wait and may have closed the port.
        if (!QueryWaiting(waiting)) return 1;
        try {
            if (TakeWaiting(waiting, have) != 0) return 1;
        } catch (...) {
            return 1;
        }
        ReplyView view;
        for (;;) {
            view = judge ? judge(bytes, have) : ReplyView{0, expected, -1};
            wanted = view.Wanted;
            if (view.Drop <= 0) break;
            const int32_t drop = view.Drop < have ? view.Drop : have;
            std::memmove(bytes, bytes + drop, static_cast<size_t>(have - drop));
            std::memset(bytes + have - drop, 0, static_cast<size_t>(drop));
            have -= drop;
            stepsWithFive = 0;
        }
        const int32_t nowOwn = view.Own < 0 ? have : view.Own;
        grew = nowOwn > own;
        own = nowOwn;
        if (have > 0 && have >= wanted) break;
        // Five bytes that cannot be the reply are no exception reply either.
        if (have == 5 && own == 5 && ++stepsWithFive == 2) break;
    }
    RxCount = have;
    return 0;
}
