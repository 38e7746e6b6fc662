#pragma once
// A relay on 127.0.0.1 between the link and a peer that answers whole and at once (pymodbus):
// requests go through unchanged, and each answer can be shaped on its way back: held back, cut
// into two pieces with a pause between, or cut short for good, as a WiFi module may deliver it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace linktest {

class TcpRelay {
public:
    // How the next answer travels back.
    struct Shape {
        int DelayMs = 0;      // before its first byte
        int FirstBytes = -1;  // only these go at once (-1: all of it)
        int RestAfterMs = -1; // the rest after this pause; -1: never
    };

    explicit TcpRelay(const std::string& upstreamService) : upstream_(static_cast<uint16_t>(std::stoi(upstreamService)))
    {
        listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        struct sockaddr_in addr = Loopback(0);
        socklen_t len = sizeof addr;
        if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listen_, 4) != 0 || ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            throw std::runtime_error("relay cannot listen on 127.0.0.1");
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Run(); });
    }
    ~TcpRelay()
    {
        stop_ = true;
        thread_.join();
        CloseBoth();
        ::close(listen_);
    }
    TcpRelay(const TcpRelay&) = delete;
    TcpRelay& operator=(const TcpRelay&) = delete;

    std::string Service() const { return std::to_string(port_); }
    void Push(Shape shape)
    {
        std::lock_guard<std::mutex> lock(mu_);
        shapes_.push_back(shape);
    }

private:
    static struct sockaddr_in Loopback(uint16_t port)
    {
        struct sockaddr_in addr = {};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(port);
        return addr;
    }
    static void Pause(int ms)
    {
        if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
    static bool SendAll(int fd, const uint8_t* bytes, size_t size)
    {
        size_t sent = 0;
        while (sent < size) {
            const ssize_t n = ::send(fd, bytes + sent, size - sent, MSG_NOSIGNAL);
            if (n > 0) {
                sent += static_cast<size_t>(n);
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else {
                return false;
            }
        }
        return true;
    }
    void CloseBoth()
    {
        if (client_ >= 0) ::close(client_);
        if (server_ >= 0) ::close(server_);
        client_ = server_ = -1;
    }
    void Run()
    {
        while (!stop_) {
            struct pollfd fds[3] = {{listen_, POLLIN, 0}, {client_, POLLIN, 0}, {server_, POLLIN, 0}};
            if (::poll(fds, 3, 20) <= 0) continue;
            if (fds[0].revents & POLLIN) Accept();
            else if (client_ >= 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) Forward(client_, server_, false);
            else if (server_ >= 0 && (fds[2].revents & (POLLIN | POLLHUP | POLLERR))) Forward(server_, client_, true);
        }
    }
    void Accept()
    {
        const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) return;
        CloseBoth();  // one link at a time: a new connection replaces the old one
        client_ = fd;
        server_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const struct sockaddr_in addr = Loopback(upstream_);
        const int one = 1;
        ::setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        if (server_ < 0 || ::connect(server_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) CloseBoth();
    }
    void Forward(int from, int to, bool answer)
    {
        uint8_t buf[2048];
        const ssize_t n = ::recv(from, buf, sizeof buf, 0);
        if (n <= 0) {
            CloseBoth();
            return;
        }
        const size_t size = static_cast<size_t>(n);
        Shape shape;
        if (answer) {
            std::lock_guard<std::mutex> lock(mu_);
            if (!shapes_.empty()) {
                shape = shapes_.front();
                shapes_.pop_front();
            }
        }
        Pause(shape.DelayMs);
        const size_t first = shape.FirstBytes < 0 ? size : std::min(size, static_cast<size_t>(shape.FirstBytes));
        bool ok = SendAll(to, buf, first);
        if (ok && first < size && shape.RestAfterMs >= 0) {
            Pause(shape.RestAfterMs);
            ok = SendAll(to, buf + first, size - first);
        }
        if (!ok) CloseBoth();
    }

    uint16_t upstream_;
    uint16_t port_ = 0;
    int listen_ = -1;
    int client_ = -1;  // the link
    int server_ = -1;  // the peer
    std::mutex mu_;
    std::deque<Shape> shapes_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace linktest
