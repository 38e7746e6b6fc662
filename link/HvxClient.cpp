#include "link/HvxClient.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>

#include "common/InstallationSettings.h"
#include "common/LogView.h"
#include "common/Wait.h"
#include "link/Modbus.h"
#include "link/ReplyMatch.h"
#include "link/StxFrame.h"
#include "vcl/Forms.h"

namespace {

constexpr int32_t kMaxReceive = HvxClient::kRecvBufferSize - 1;
constexpr int kConnectWaitMs = 50;
constexpr int64_t kDrainMs = 50;
constexpr int64_t kRestStepMs = 10;  // the rest of a reply is awaited in steps, messages pumped between

void Pump()
{
    if (vcl::Application) vcl::Application->ProcessMessages();
}

int64_t RealMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// 0 means "no socket" in a slot, so a socket never sits on a standard descriptor.
int AboveStandardFds(int fd)
{
    if (fd < 0 || fd >= 3) return fd;
    const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
    ::close(fd);
    return moved;
}

bool TransientError(int err)
{
    return err == EINTR || err == EAGAIN || err == EWOULDBLOCK;
}

}  // namespace

int HvxClient::Startup()
{
    ConnectFailure.clear();
    HasConnected = false;
    return 0;
}

int HvxClient::Cleanup()
{
    for (int slot = 0; slot < kSlots; ++slot) CloseSlot(slot);
    return 0;
}

void HvxClient::CloseSlot(int slot)
{
    if (!ValidSlot(slot) || Sockets[slot] == 0) return;
    ::close(Sockets[slot]);
    Sockets[slot] = 0;
}

int HvxClient::Connect(int slot, const char* host, const char* service)
{
    if (!ValidSlot(slot)) return -1;
    CloseSlot(slot);  // a socket left in the slot would leak
    ConnectFailure.clear();
    if (host == nullptr || service == nullptr) return -1;

    struct addrinfo hints;
    std::memset(&hints, 0, sizeof hints);
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    struct addrinfo* found = nullptr;
    const int resolved = ::getaddrinfo(host, service, &hints, &found);
    if (resolved != 0 || found == nullptr) {
        ConnectFailure = resolved == EAI_SYSTEM ? std::strerror(errno) : ::gai_strerror(resolved);
        if (found) ::freeaddrinfo(found);
        return -1;
    }

    // The socket takes the family of the address it connects to, so a name that resolves to
    // IPv6 first still connects.
    int fd = ::socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, found->ai_protocol);
    fd = AboveStandardFds(fd);
    if (fd < 0) {
        ConnectFailure = std::strerror(errno);
        ::freeaddrinfo(found);
        return -1;
    }
    Sockets[slot] = fd;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) {
        ConnectFailure = std::strerror(errno);
        ::freeaddrinfo(found);
        CloseSlot(slot);
        return -1;
    }
    // Not awaited: a refusal or a slow accept shows as a failing send.
    const int started = ::connect(fd, found->ai_addr, found->ai_addrlen);
    if (started != 0 && errno != EINPROGRESS && errno != EINTR) ConnectFailure = std::strerror(errno);
    ::freeaddrinfo(found);
    return 0;
}

int HvxClient::Send(int slot, const uint8_t* bytes, int32_t length)
{
    if (!ValidSlot(slot) || Sockets[slot] == 0 || bytes == nullptr || length < 0) {
        Pump();
        return 1;
    }
    int32_t sent = 0;
    bool failed = false;
    while (sent < length) {
        // MSG_NOSIGNAL: a module that dropped the connection must not end the program.
        const ssize_t n = ::send(Sockets[slot], bytes + sent, static_cast<size_t>(length - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<int32_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // A socket that has not finished connecting refuses the first byte; later bytes that
        // find no room are left, as one send would have left them.
        failed = sent == 0;
        // A connection still being made is the module's slow accept; anything else says why none came.
        if (failed && n < 0 && !TransientError(errno) && errno != ENOTCONN && ConnectFailure.empty())
            ConnectFailure = std::strerror(errno);
        break;
    }
    Pump();
    if (failed) {
        CloseSlot(slot);
        return 1;
    }
    HasConnected = true;
    ConnectFailure.clear();
    return 0;
}

int HvxClient::WaitReadableMs(int socket, int64_t ms)
{
    if (socket < 0 || socket >= FD_SETSIZE) return -1;  // select cannot watch it
    const int64_t deadline = RealMs() + (ms > 0 ? ms : 0);
    for (;;) {
        const int64_t left = deadline - RealMs();
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(socket, &readable);
        struct timeval tv;
        tv.tv_sec = static_cast<time_t>(left > 0 ? left / 1000 : 0);
        tv.tv_usec = static_cast<suseconds_t>(left > 0 ? (left % 1000) * 1000 : 0);
        const int r = ::select(socket + 1, &readable, nullptr, nullptr, &tv);
        if (r > 0 && FD_ISSET(socket, &readable)) return 0;
        if (r == 0) return 1;
        if (r < 0 && errno == EINTR && left > 0) continue;
        return r < 0 ? -1 : 1;
    }
}

int HvxClient::WaitReadable(int socket, int seconds)
{
    const int r = WaitReadableMs(socket, static_cast<int64_t>(seconds) * 1000 + 1);
    if (r == 1) Pump();
    return r;
}

int HvxClient::Receive(int slot, int seconds)
{
    return ReceiveUntil(slot, seconds, [](const uint8_t*, int32_t) { return ReceiveView{0, true}; });
}

int HvxClient::ReceiveUntil(int slot, int seconds, const ReceiveJudge& judge)
{
    std::memset(RecvBuffer, 0, sizeof RecvBuffer);
    RecvLength = 0;
    if (!ValidSlot(slot) || Sockets[slot] == 0) {
        Pump();
        return 1;
    }
    const int64_t deadline = RealMs() + static_cast<int64_t>(seconds) * 1000 + 1;
    const int ready = WaitReadable(Sockets[slot], seconds);
    Pump();
    if (ready != 0) {
        CloseSlot(slot);
        return 1;
    }
    auto* buffer = reinterpret_cast<uint8_t*>(RecvBuffer);
    int64_t lastBytesMs = RealMs();
    while (RecvLength < kMaxReceive && Sockets[slot] != 0) {
        const ssize_t n = ::recv(Sockets[slot], buffer + RecvLength, static_cast<size_t>(kMaxReceive - RecvLength), 0);
        if (n > 0) {
            RecvLength += static_cast<int32_t>(n);
            lastBytesMs = RealMs();
            ReceiveView view = judge(buffer, RecvLength);
            while (view.Drop > 0 && RecvLength > 0) {
                const int32_t drop = view.Drop < RecvLength ? view.Drop : RecvLength;
                std::memmove(buffer, buffer + drop, static_cast<size_t>(RecvLength - drop));
                RecvLength -= drop;
                std::memset(buffer + RecvLength, 0, static_cast<size_t>(drop));
                view = judge(buffer, RecvLength);
            }
            if (RecvLength > 0 && view.Complete) break;
            // A peer that never lets the socket run dry must not hold the wait past its time.
            if (lastBytesMs >= deadline) {
                if (RecvLength > 0) break;
                Pump();
                CloseSlot(slot);
                return 1;
            }
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n == 0 || !TransientError(errno)) {
            // The peer has closed or the connection broke: the next request connects anew.
            CloseSlot(slot);
            break;
        }
        const int64_t now = RealMs();
        if (RecvLength == 0) {
            // Only bytes that answered another request: wait on as for silence.
            const int64_t left = deadline - now;
            if (left <= 0 || WaitReadableMs(Sockets[slot], left) != 0) {
                Pump();
                CloseSlot(slot);
                return 1;
            }
            continue;
        }
        // Part of a reply: the rest only while it keeps coming, with the window kept alive.
        int64_t left = lastBytesMs + RestGapMs - now;
        if (deadline - now < left) left = deadline - now;
        if (left <= 0) break;
        const int r = WaitReadableMs(Sockets[slot], left < kRestStepMs ? left : kRestStepMs);
        Pump();
        if (r < 0) break;
    }
    RecvBuffer[RecvLength] = '\0';
    return 0;
}

int HvxClient::WaitConnected(int slot, int seconds)
{
    if (!ValidSlot(slot) || Sockets[slot] == 0) return 1;
    const int fd = Sockets[slot];
    const int64_t deadline = RealMs() + static_cast<int64_t>(seconds) * 1000;
    for (;;) {
        struct pollfd p = {fd, POLLOUT, 0};
        const int64_t left = deadline - RealMs();
        const int r = ::poll(&p, 1, static_cast<int>(left < kRestStepMs ? (left > 0 ? left : 0) : kRestStepMs));
        if (r > 0) {
            int error = 0;
            socklen_t size = sizeof error;
            if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0 ||
                (p.revents & (POLLERR | POLLHUP))) {
                CloseSlot(slot);
                return 1;
            }
            return 0;
        }
        if (r < 0 && errno != EINTR) break;
        Pump();
        if (left <= 0) break;
    }
    CloseSlot(slot);
    return 1;
}

void HvxClient::Drain(int slot)
{
    if (!ValidSlot(slot) || Sockets[slot] == 0) return;
    // A late answer is a few frames and is gone at once; bytes that still keep coming after a
    // short while are a flood, left to the reply's own wait, which drops them within its time.
    const int64_t until = RealMs() + kDrainMs;
    uint8_t scratch[512];
    for (;;) {
        const ssize_t n = ::recv(Sockets[slot], scratch, sizeof scratch, MSG_DONTWAIT);
        if (n > 0) {
            if (RealMs() >= until) return;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        CloseSlot(slot);  // closed by the peer or broken meanwhile
        return;
    }
}

bool TcpReplyComplete(const uint8_t* request, int32_t requestLength, const uint8_t* reply, int32_t length)
{
    if (reply == nullptr || length <= 0) return false;
    if (IsStxRequest(request, requestLength)) {
        // STX, ACK, unit, L, then L bytes, CRC low, CRC high, ETX.
        return length >= 4 && length >= 7 + reply[3];
    }
    if (length >= ExpectedReplyLength(request, requestLength)) return true;
    if (length < 2) return false;
    const uint8_t fc = reply[1];
    if (fc & 0x80) return length >= 5;
    switch (fc) {
    case 1:
    case 2:
    case 3:
    case 4:
        return length >= 3 && length >= 5 + reply[2];
    case 5:
    case 6:
    case 15:
    case 16:
        return length >= 8;
    default:
        return false;
    }
}

int ExchangeTcp(Modbus& link)
{
    HvxClient& client = link.TcpClient;
    const int slot = link.CurrentSlaveId;
    ClearReply(link);
    // Late bytes of an earlier reply must not pass for this one's; a connection the module
    // dropped meanwhile is found here and made anew below.
    client.Drain(slot);
    if (client.Sockets[slot] == 0) {
        const InstallationSettings& settings = Installation();
        const int built = client.Connect(slot, settings.WifiModuleAddress.c_str(), settings.WifiModuleService.c_str());
        DelayMs(kConnectWaitMs);
        if (built == -1) {
            LogEvent(link.Window.EventLog, "Error - Build Socket");
            return -1;
        }
    }

    ++link.TxCount;
    if (client.Send(slot, link.SerialPort.TxFrame, link.TxLength) != 0) {
        LogEvent(link.Window.EventLog, "Error - Send");
        ++link.NoConnectCount;
    } else {
        LogTxFrame(link);
        const uint8_t* request = link.SerialPort.TxFrame;
        const int32_t requestLength = link.TxLength;
        // A late answer to an earlier request is dropped and the wait goes on, as for silence.
        const int received = client.ReceiveUntil(slot, client.ReplyWaitSeconds, [&](const uint8_t* bytes, int32_t n) {
            return HvxClient::ReceiveView{BytesBeforeReply(request, requestLength, bytes, n),
                                          TcpReplyComplete(request, requestLength, bytes, n)};
        });
        if (received != 0) {
            LogEvent(link.Window.EventLog, "Error - Receive");
        } else {
            Tcomm& port = link.SerialPort;
            // Another request's answer close behind this one's is not part of it.
            const int32_t kept = ReplyWithoutStraysAfter(request, requestLength,
                                                         reinterpret_cast<const uint8_t*>(client.RecvBuffer), client.RecvLength);
            std::memset(client.RecvBuffer + kept, 0, static_cast<size_t>(client.RecvLength - kept));
            client.RecvLength = kept;
            port.RxCount = client.RecvLength;
            if (client.RecvLength > 0) {
                const auto n = static_cast<size_t>(client.RecvLength);
                link.ReplyLength = client.RecvLength;
                std::memcpy(port.RxBuffer, client.RecvBuffer, n);
                port.RxBuffer[n] = '\0';
                std::memcpy(link.ReplyFrame, client.RecvBuffer, n);
                LogRxFrame(link);
                link.ReplyOk = static_cast<uint8_t>(CheckResponseCrc(link));
            }
        }
    }
    ShowLinkStatus(link, 3, std::to_string(link.TxCount));
    ShowLinkStatus(link, 5,
                   "NoCon/NoRx/Error:" + std::to_string(link.NoConnectCount) + "/" + std::to_string(link.NoReplyCount) +
                       "/" + std::to_string(link.CrcErrorCount));
    return 0;
}
