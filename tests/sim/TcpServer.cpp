/*
 * Serves the test inverter over TCP on loopback from one server thread: Run polls a wake
 * descriptor, the listener and every client, reads bytes into each client's buffer, cuts frames
 * with the shared frame handlers, answers them from the register map and shapes each answer by the
 * front scripted fault. The test thread's calls (Refuse, Accept, DropConnections, the fault queue)
 * change the listener, clients and faults under mu_, and the first three then call Wake so the
 * next poll is built from the new state. Answers are built under the lock, but their pauses and
 * sends run after it is released.
 */
#include "sim/TcpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <stdexcept>

#include "sim/ModbusRtuHandler.h"

namespace sim {

namespace {

void Pause(int ms)
{
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// All of the bytes, or false when the peer is gone.
bool SendAll(int fd, const uint8_t* bytes, size_t size)
{
    // A full send buffer gives EAGAIN on these non-blocking sockets, so it waits up to 100 ms for
    // room and retries. MSG_NOSIGNAL turns a vanished peer into a failed send instead of SIGPIPE.
    // A size of 0 returns true without sending.
    size_t sent = 0;
    while (sent < size) {
        const ssize_t n = ::send(fd, bytes + sent, size - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            struct pollfd p = {fd, POLLOUT, 0};
            ::poll(&p, 1, 100);
            continue;
        }
        return false;
    }
    return true;
}

}  // namespace

TcpServer::TcpServer()
{
    if (ListenLocked() != 0) throw std::runtime_error("cannot listen on 127.0.0.1");
}

TcpServer::TcpServer(uint16_t port)
{
    port_ = port;
    if (ListenLocked() != 0) throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port));
}

TcpServer::~TcpServer()
{
    Stop();
    CloseClientsLocked();
    // Stop is called before the descriptors close, so the loop is not left polling closed ones.
    if (listenFd_ >= 0) ::close(listenFd_);
}

// Opens a non-blocking loopback listener on port_ and returns 0, or -1 with nothing changed.
// SO_REUSEADDR lets Accept bind the same port again after Refuse even while old connections
// linger.
int TcpServer::ListenLocked()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return -1;
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    struct sockaddr_in addr = {};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port_);  // 0 the first time: the system chooses, and we keep it
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 8) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(fd);
        return -1;
    }
    // The port actually bound is kept: with port_ 0 the system may give 41234, and every later
    // Accept binds 41234 again.
    port_ = ntohs(addr.sin_port);
    listenFd_ = fd;
    listening_ = true;
    return 0;
}

void TcpServer::Refuse()
{
    {
        std::lock_guard<std::mutex> lock(mu_);
        // Nothing listens on the port: every connection attempt is answered by a reset. Accept
        // listens on the same port again. Shut down first: a close alone leaves the listener
        // taking connections until the server thread returns from its poll on it, which a loaded
        // machine may put off well past the next connection attempt.
        if (listening_) {
            ::shutdown(listenFd_, SHUT_RDWR);
            ::close(listenFd_);
        }
        // With listening_ false, Run puts -1 in the listener slot, which poll ignores.
        listenFd_ = -1;
        listening_ = false;
        CloseClientsLocked();
    }
    Wake();
}

void TcpServer::Accept()
{
    {
        std::lock_guard<std::mutex> lock(mu_);
        // While still listening this only wakes the thread; ListenLocked runs only after a Refuse.
        if (!listening_ && ListenLocked() != 0) throw std::runtime_error("port " + std::to_string(port_) + " taken meanwhile");
    }
    Wake();
}

void TcpServer::DropConnections()
{
    {
        std::lock_guard<std::mutex> lock(mu_);
        CloseClientsLocked();
    }
    Wake();
}

void TcpServer::CloseClientsLocked()
{
    for (Client& c : clients_) ::close(c.Fd);
    clients_.clear();
}

void TcpServer::PushFault(TcpFault fault)
{
    std::lock_guard<std::mutex> lock(mu_);
    faults_.push_back(std::move(fault));
}

void TcpServer::ClearFaults()
{
    std::lock_guard<std::mutex> lock(mu_);
    faults_.clear();
}

int TcpServer::Accepted() const
{
    std::lock_guard<std::mutex> lock(mu_);
    return accepted_;
}

// Slot 0 is the wake descriptor, slot 1 the listener, then the clients in order. The timeout stays
// -1 (block) unless a handler has a due time or a client holds a partial frame. Example: due 1500
// at now 1480 gives 20 ms; a due time already past gives 0.
void TcpServer::Run()
{
    for (;;) {
        std::vector<struct pollfd> fds;
        int timeout = -1;
        {
            std::lock_guard<std::mutex> lock(mu_);
            if (stop_) break;
            fds.push_back({wakeFd_, POLLIN, 0});
            fds.push_back({listening_ ? listenFd_ : -1, POLLIN, 0});
            const int64_t now = RealMs();
            // A handler's own time moves without requests too (a device that restarts).
            if (const int64_t due = NextDueLocked(); due >= 0) timeout = static_cast<int>(due > now ? due - now : 0);
            for (const Client& c : clients_) {
                fds.push_back({c.Fd, POLLIN, 0});
                if (!c.Rx.empty()) {
                    // An incomplete frame is dropped after a pause, as on the serial line.
                    const int64_t left = c.LastRxMs + kFrameGapMs - now;
                    const int wait = static_cast<int>(left > 0 ? left : 0);
                    if (timeout < 0 || wait < timeout) timeout = wait;
                }
            }
        }
        // Every client is read after the poll whatever its revents, so a client list changed
        // meanwhile does not misread the slots.
        const int r = ::poll(fds.data(), fds.size(), timeout);
        if (r < 0 && errno != EINTR) break;
        if (fds[0].revents & POLLIN) DrainWake();
        std::vector<std::pair<int, std::vector<Delivery>>> work;
        {
            std::lock_guard<std::mutex> lock(mu_);
            // Stop may arrive during the poll, so it is checked again before any client is
            // touched.
            if (stop_) break;
            // listening_ is checked again because Refuse may have closed the listener while the
            // poll ran.
            if (listening_ && (fds[1].revents & POLLIN)) AcceptLocked();
            const int64_t now = RealMs();
            SetTimeLocked(now);
            for (size_t i = 0; i < clients_.size();) {
                Client& c = clients_[i];
                // Erasing moves the next client into slot i, so i is not advanced.
                if (!ReadLocked(c)) {
                    ::close(c.Fd);
                    clients_.erase(clients_.begin() + static_cast<std::ptrdiff_t>(i));
                    continue;
                }
                std::vector<Delivery> answers = ProcessLocked(c, now);
                if (!answers.empty()) work.emplace_back(c.Fd, std::move(answers));
                ++i;
            }
            // Waiters on cv_ are notified once per pass, after every buffered frame was answered
            // and recorded.
            cv_.notify_all();
        }
        // Pauses and sends happen unlocked, so a test may change the map meanwhile.
        for (auto& [fd, answers] : work) {
            for (const Delivery& d : answers) {
                // A failed delivery closes that client if it is still listed and drops its
                // remaining answers; if DropConnections already closed it, nothing is found.
                if (Deliver(fd, d)) continue;
                std::lock_guard<std::mutex> lock(mu_);
                for (size_t i = 0; i < clients_.size(); ++i) {
                    if (clients_[i].Fd != fd) continue;
                    ::close(fd);
                    clients_.erase(clients_.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                }
                break;
            }
        }
    }
    std::lock_guard<std::mutex> lock(mu_);
    cv_.notify_all();
}

void TcpServer::AcceptLocked()
{
    for (;;) {
        // The loop takes every pending connection until accept4 fails, normally with EAGAIN once
        // the backlog is empty.
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) return;
        const int one = 1;
        // Each send leaves as its own segment, so a split answer really arrives in two.
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        clients_.push_back(Client{fd, {}, RealMs()});
        ++accepted_;
    }
}

// Drains the socket until EAGAIN; a recv of 0 (peer closed) or any other error returns false.
// LastRxMs is set per chunk, so the frame gap counts from the last byte received.
bool TcpServer::ReadLocked(Client& client)
{
    uint8_t buf[2048];
    for (;;) {
        const ssize_t n = ::recv(client.Fd, buf, sizeof buf, MSG_DONTWAIT);
        if (n > 0) {
            client.Rx.insert(client.Rx.end(), buf, buf + n);
            client.LastRxMs = RealMs();
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        return false;  // closed by the link, or broken
    }
}

// Several frames in one read give several deliveries in order. When no handler takes the bytes,
// they stay only while a handler is still waiting for more of them and less than kFrameGapMs has
// passed since the last byte; otherwise the whole buffer is recorded as garbage. A half frame with
// no more bytes is dropped when Run's timeout wakes after the gap.
std::vector<TcpServer::Delivery> TcpServer::ProcessLocked(Client& client, int64_t now)
{
    std::vector<Delivery> out;
    while (!client.Rx.empty()) {
        size_t length = 0;
        bool waiting = false;
        if (FrameHandler* handler = FrameLocked(client.Rx, length, waiting)) {
            std::vector<uint8_t> frame(client.Rx.begin(), client.Rx.begin() + static_cast<std::ptrdiff_t>(length));
            client.Rx.erase(client.Rx.begin(), client.Rx.begin() + static_cast<std::ptrdiff_t>(length));
            out.push_back(AnswerLocked(*handler, frame, now));
            continue;
        }
        if (!waiting || now - client.LastRxMs >= kFrameGapMs) {
            RecordLocked("garbage", std::move(client.Rx), now, RequestInfo{}, false);
            // The buffer is cleared after the move, since a moved-from vector is not guaranteed to
            // be empty.
            client.Rx.clear();
        }
        break;
    }
    return out;
}

TcpServer::Delivery TcpServer::AnswerLocked(FrameHandler& handler, const std::vector<uint8_t>& frame, int64_t now)
{
    RequestInfo info;
    Delivery d;
    // The handler answers first, so its effects on the map happen even when the fault then
    // withholds the reply.
    d.Bytes = handler.Answer(frame.data(), frame.size(), map_, info);
    // A front fault with Skip 2 and Times 1 leaves two requests untouched, takes the third, then
    // is popped. A Times of 0 or below never reaches 0 here, so that fault stays until
    // ClearFaults.
    if (!faults_.empty() && faults_.front().Skip > 0) {
        --faults_.front().Skip;
    } else if (!faults_.empty()) {
        d.Fault = faults_.front();
        if (faults_.front().Times > 0 && --faults_.front().Times == 0) faults_.pop_front();
    }
    switch (d.Fault.Kind) {
    case TcpFaultKind::Silence:
    case TcpFaultKind::CloseNoReply:
        d.Bytes.clear();
        break;
    case TcpFaultKind::WrongCrc:
        if (!d.Bytes.empty()) d.Bytes.back() ^= 0x5A;
        break;
    case TcpFaultKind::Exception:
        // Only when the handler set a non-negative info.Function; otherwise the normal answer goes
        // out.
        if (info.Function >= 0)
            d.Bytes = ExceptionReply(static_cast<uint8_t>(info.Unit), static_cast<uint8_t>(info.Function),
                                     static_cast<uint8_t>(d.Fault.Value));
        break;
    case TcpFaultKind::Garbage:
        d.Bytes = d.Fault.Bytes;
        break;
    default:
        break;
    }
    // Recorded with whether any bytes go out, which is true for a partial reply as well.
    RecordLocked(handler.Name(), frame, now, info, !d.Bytes.empty());
    return d;
}

bool TcpServer::Deliver(int fd, const Delivery& d)
{
    // DelayMs applies to every kind, CloseNoReply included.
    Pause(d.Fault.DelayMs);
    const uint8_t* bytes = d.Bytes.data();
    const size_t size = d.Bytes.size();
    switch (d.Fault.Kind) {
    case TcpFaultKind::CloseNoReply:
        return false;
    case TcpFaultKind::Split: {
        // Value is clamped to 0 and the answer size: with 8 bytes and Value 3, 3 bytes go out,
        // then GapMs later the other 5. TCP_NODELAY keeps them separate segments.
        const size_t first = d.Fault.Value < 0 ? 0 : std::min(size, static_cast<size_t>(d.Fault.Value));
        if (!SendAll(fd, bytes, first)) return false;
        Pause(d.Fault.GapMs);
        return SendAll(fd, bytes + first, size - first);
    }
    case TcpFaultKind::ShortReply:
        return SendAll(fd, bytes, d.Fault.Value < 0 ? 0 : std::min(size, static_cast<size_t>(d.Fault.Value)));
    case TcpFaultKind::CloseMidReply: {
        const size_t first = d.Fault.Value < 0 ? 0 : std::min(size, static_cast<size_t>(d.Fault.Value));
        // The send result is ignored because false is returned either way, so Run closes the
        // connection.
        SendAll(fd, bytes, first);
        return false;
    }
    default:
        // An empty answer (Silence, or a Garbage fault with no bytes) sends nothing and keeps the
        // connection.
        return size == 0 || SendAll(fd, bytes, size);
    }
}

}  // namespace sim
