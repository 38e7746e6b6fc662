// The TCP transport while the socket never runs dry: a peer on 127.0.0.1 that pours out frames of
// another unit faster than the link can read them. Each request must still end in its own time.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "TcpTestSupport.h"
#include "link/HvxClient.h"

namespace {

using linktest::WithCrc;

int64_t RealMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Answers the first request, then floods every connection with another unit's read answers for
// FloodMs (or until FloodCap bytes went out, whichever comes first), answering nothing meanwhile;
// after the flood it answers each request at once. It counts every request it reads.
class FloodPeer {
public:
    FloodPeer(int floodMs, int64_t floodCap) : floodMs_(floodMs), floodCap_(floodCap)
    {
        const std::vector<uint8_t> stray = WithCrc({kOtherUnit, 0x03, 0x02, 0x55, 0xAA});
        for (int i = 0; i < kChunkFrames; ++i) chunk_.insert(chunk_.end(), stray.begin(), stray.end());
        listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        struct sockaddr_in addr = {};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listen_, 4) != 0 || ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            throw std::runtime_error("flood peer cannot listen on 127.0.0.1");
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Run(); });
    }
    ~FloodPeer()
    {
        stop_ = true;
        thread_.join();
        ::close(listen_);
    }
    FloodPeer(const FloodPeer&) = delete;
    FloodPeer& operator=(const FloodPeer&) = delete;

    std::string Service() const { return std::to_string(port_); }
    int Requests() const { return requests_; }
    bool Flooding() const { return flooding_; }
    bool FloodOver() const { return floodOver_; }

    static constexpr uint8_t kOtherUnit = 7;

private:
    static constexpr int kChunkFrames = 4096;
    static constexpr size_t kRequestLength = 8;  // a read request
    static constexpr int kPauseMs = 100;

    void Run()
    {
        while (!stop_) {
            struct pollfd p = {listen_, POLLIN, 0};
            if (::poll(&p, 1, 10) <= 0) continue;
            const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd < 0) continue;
            Serve(fd);
            ::close(fd);
        }
    }

    // One connection, until the link lets it go or the test ends.
    void Serve(int fd)
    {
        std::vector<uint8_t> in;
        size_t chunkAt = 0;  // where the chunk being poured goes on, so frames stay whole on the wire
        while (!stop_) {
            UpdateFlood(chunkAt);
            const bool pouring = flooding_;
            struct pollfd p = {fd, static_cast<short>(POLLIN | (pouring ? POLLOUT : 0)), 0};
            if (::poll(&p, 1, 10) < 0 && errno != EINTR) return;
            if (p.revents & (POLLERR | POLLHUP)) return;
            if (p.revents & POLLIN) {
                uint8_t buf[256];
                const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
                if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) return;
                if (n > 0) in.insert(in.end(), buf, buf + n);
                while (in.size() >= kRequestLength) {
                    const std::vector<uint8_t> request(in.begin(), in.begin() + kRequestLength);
                    in.erase(in.begin(), in.begin() + kRequestLength);
                    ++requests_;
                    if (floodStart_ >= 0 && !floodOver_) continue;  // lost in the flood
                    const std::vector<uint8_t> answer = WithCrc({request[0], 0x03, 0x02, 0x12, 0x34});
                    if (::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(answer.size()))
                        return;
                    // The flood follows after a pause, so that this answer comes on its own.
                    if (floodStart_ < 0) floodStart_ = RealMs() + kPauseMs;
                }
            }
            if (pouring && (p.revents & POLLOUT)) {
                const ssize_t n = ::send(fd, chunk_.data() + chunkAt, chunk_.size() - chunkAt, MSG_NOSIGNAL);
                if (n < 0 && errno != EAGAIN && errno != EINTR) return;  // the link closed it
                if (n > 0) {
                    poured_ += n;
                    chunkAt = (chunkAt + static_cast<size_t>(n)) % chunk_.size();
                }
            }
        }
    }

    // The flood ends on time even when the link stopped reading, mid-chunk if need be.
    void UpdateFlood(size_t& chunkAt)
    {
        if (floodStart_ < 0 || floodOver_) return;
        const int64_t now = RealMs();
        if (now - floodStart_ >= floodMs_ || poured_ >= floodCap_) {
            flooding_ = false;
            floodOver_ = true;
            chunkAt = 0;
        } else if (now >= floodStart_) {
            flooding_ = true;
        }
    }

    const int floodMs_;
    const int64_t floodCap_;
    std::vector<uint8_t> chunk_;
    int listen_ = -1;
    uint16_t port_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> flooding_{false};
    std::atomic<bool> floodOver_{false};
    std::atomic<int> requests_{0};
    std::atomic<int64_t> floodStart_{-1};
    int64_t poured_ = 0;
};

// Until the peer pours and the socket is full of strays.
bool WaitForFlood(const FloodPeer& peer)
{
    for (int i = 0; i < 100 && !peer.Flooding(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return peer.Flooding();
}

class TcpStrayFlood : public linktest::WifiLinkTest {};

TEST_F(TcpStrayFlood, EachRequestEndsInItsTimeAndTheNextIsSent)
{
    // The module's 6 s, shortened for the test; the flood outlasts several such waits.
    constexpr int kWaitSeconds = 1;
    constexpr int kFloodMs = 4000;
    constexpr int64_t kFloodCap = int64_t{4} << 30;
    constexpr int kSlack = 1200;  // the link's 250-ms pause after each request, and a loaded machine
    // The real clock: a new connection gets its real 50 ms before the request goes out.
    vcl::ScopedClock real(nullptr);
    FloodPeer peer(kFloodMs, kFloodCap);
    OpenWifi(peer.Service());
    // An inverter behind the module addressed by its own ID: the flood's frames answer another unit.
    Link->CurrentSlaveId = 1;
    Link->TcpClient.ReplyWaitSeconds = kWaitSeconds;

    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    ASSERT_EQ(Link->ReplyOk, 1);
    ASSERT_TRUE(WaitForFlood(peer));
    // The connection stays, so the next request first meets the flood where late bytes are dropped.
    ASSERT_NE(Link->TcpClient.Sockets[1], 0);

    int sent = 1;
    int failed = 0;
    while (!peer.FloodOver() && sent < 8) {
        SCOPED_TRACE("request " + std::to_string(sent + 1));
        const int64_t start = RealMs();
        ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
        const int64_t took = RealMs() - start;
        ++sent;
        EXPECT_LT(took, kWaitSeconds * 1000 + kSlack);
        if (took >= kWaitSeconds * 1000 + kSlack) break;
        EXPECT_EQ(CountLines("Error - Send"), 0);
        EXPECT_EQ(peer.Requests(), sent);  // it went out
        // Nothing of the other unit passes for this one's answer.
        EXPECT_EQ(Link->ReplyOk, 0);
        ++failed;
    }
    EXPECT_GE(failed, 2);
    EXPECT_EQ(Link->NoReplyCount + Link->CrcErrorCount, failed);
    // Once the flood is over, the next request is answered.
    for (int i = 0; i < 200 && !peer.FloodOver(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(peer.FloodOver());
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    ++sent;
    // The flood's last bytes may still have been on their way: the request after is answered.
    if (Link->ReplyOk == 0) {
        ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
        ++sent;
    }
    EXPECT_EQ(Link->ReplyOk, 1);
    EXPECT_EQ(Link->ReplyFrame[0], 1);
    EXPECT_EQ(peer.Requests(), sent);
}

// A drop of what waits unread ends in its short time, however fast more comes.
TEST_F(TcpStrayFlood, DrainEndsWhileBytesKeepComing)
{
    FloodPeer peer(1500, int64_t{4} << 30);
    OpenWifi(peer.Service());
    Link->CurrentSlaveId = 1;
    ASSERT_EQ(SendRequest(*Link, 1, 1, 3), 0);
    ASSERT_EQ(Link->ReplyOk, 1);
    ASSERT_TRUE(WaitForFlood(peer));
    HvxClient& client = Link->TcpClient;
    for (int i = 0; i < 3; ++i) {
        const int64_t start = RealMs();
        client.Drain(1);
        EXPECT_LT(RealMs() - start, 500);  // 50 ms, loose for a loaded machine
        EXPECT_NE(client.Sockets[1], 0);
    }
}

}  // namespace
