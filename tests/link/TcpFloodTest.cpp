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
// after the flood it answers each request at once. The flood sets off shortly after the first
// answer, or, with the next request, with that request. It counts every request it reads.
class FloodPeer {
public:
    enum class Start { AfterFirstAnswer, WithNextRequest };

    FloodPeer(int floodMs, int64_t floodCap, Start start = Start::AfterFirstAnswer)
        : floodMs_(floodMs), floodCap_(floodCap), start_(start)
    {
        const std::vector<uint8_t> stray = WithCrc({kOtherUnit, 0x03, 0x06, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03});
        static_assert(kStrayLength == 11);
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
    int Buried() const { return buried_; }  // requests lost in the flood
    bool Flooding() const { return flooding_; }
    bool FloodOver() const { return floodOver_; }

    static constexpr uint8_t kOtherUnit = 7;
    // Another unit's answers to reads of three registers. The link takes a full socket in
    // receives of 1023 bytes, 93 such frames: a wait that meets the flood at a frame's start holds
    // nothing but whole frames after each receive, drops them all and, at its end, holds nothing
    // (the next request then connects anew and meets a new flood from its start). A frame cut at
    // the start would be noise that ends the wait at once, long before any bound.
    static constexpr int kStrayLength = 11;
    static_assert((HvxClient::kRecvBufferSize - 1) % kStrayLength == 0);

private:
    static constexpr int kChunkFrames = 4096;
    static constexpr size_t kRequestLength = 8;  // a read request
    static constexpr int kPauseMs = 100;
    static constexpr int kSendQueueBytes = 4 << 20;

    void Run()
    {
        while (!stop_) {
            size_t noChunk = 0;
            UpdateFlood(noChunk);  // it ends on time also while no connection is open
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
        // A deep send queue: the kernel hands its bytes on as the link reads, so the socket seldom
        // runs dry while this thread waits for its turn on a loaded machine.
        ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &kSendQueueBytes, sizeof kSendQueueBytes);
        std::vector<uint8_t> in;
        int buriedHere = 0;
        bool shut = false;
        size_t chunkAt = 0;  // where the chunk being poured goes on, so frames stay whole on the wire
        while (!stop_) {
            UpdateFlood(chunkAt);
            const bool pouring = flooding_ && !shut;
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
                    if (floodStart_ < 0 && start_ == Start::WithNextRequest && requests_ > 1) floodStart_ = RealMs();
                    if (floodStart_ >= 0 && !floodOver_) {
                        // Lost in the flood. One such request to a connection, so that each wait
                        // meets the flood from a frame's start: the link keeps a connection only
                        // after a wait that ended on a cut frame, and a second request on it
                        // ends the flood there and closes this side (the link reads to the end
                        // and the next request connects anew).
                        ++buried_;
                        if (++buriedHere > 1 && !shut) {
                            ::shutdown(fd, SHUT_WR);
                            shut = true;
                        }
                        continue;
                    }
                    // As many registers as asked for.
                    std::vector<uint8_t> words = {request[0], 0x03, static_cast<uint8_t>(2 * request[5])};
                    for (int i = 0; i < request[5]; ++i) words.insert(words.end(), {0x12, 0x34});
                    const std::vector<uint8_t> answer = WithCrc(words);
                    if (shut)
                        return;  // no answer can go out on it any more
                    if (::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(answer.size()))
                        return;
                    // The flood follows after a pause, so that this answer comes on its own.
                    if (floodStart_ < 0 && start_ == Start::AfterFirstAnswer) floodStart_ = RealMs() + kPauseMs;
                }
            }
            // Whenever there is room, the queue is filled up to the brim, a chunk at a time
            // between looks at the requests.
            for (size_t round = 0; pouring && (p.revents & POLLOUT) && flooding_ && round < chunk_.size();) {
                const ssize_t n = ::send(fd, chunk_.data() + chunkAt, chunk_.size() - chunkAt, MSG_NOSIGNAL);
                if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return;  // the link closed it
                if (n <= 0) break;
                poured_ += n;
                round += static_cast<size_t>(n);
                chunkAt = (chunkAt + static_cast<size_t>(n)) % chunk_.size();
                UpdateFlood(chunkAt);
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
    const Start start_;
    std::vector<uint8_t> chunk_;
    int listen_ = -1;
    uint16_t port_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> flooding_{false};
    std::atomic<bool> floodOver_{false};
    std::atomic<int> requests_{0};
    std::atomic<int> buried_{0};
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
    // The module's 6 s, shortened for the test.
    constexpr int kWaitSeconds = 1;
    // Four registers, 13 bytes: the piece of a stray frame a wait may end with (7 bytes at most)
    // never passes for a whole answer.
    constexpr int32_t kCount = 4;
    // What one request may take: the drop of late bytes before it (or, after a failed wait closed
    // the socket, the 50 ms a new connection gets), its wait, and the link's pause after each
    // TCP request; the margin is for the scheduler only.
    constexpr int kDrainMs = 50;
    constexpr int kPauseMs = 250;
    constexpr int kMarginMs = 200;
    constexpr int kRequestBoundMs = kDrainMs + kWaitSeconds * 1000 + 1 + kPauseMs + kMarginMs;
    // The flood outlasts the bound five times over, so a wait that ends only when the bytes stop
    // cannot pass for one that ends on time.
    constexpr int kFloodMs = 5 * kRequestBoundMs;
    constexpr int64_t kFloodCap = int64_t{64} << 30;
    // The real clock: a new connection gets its real 50 ms before the request goes out.
    vcl::ScopedClock real(nullptr);
    FloodPeer peer(kFloodMs, kFloodCap, FloodPeer::Start::WithNextRequest);
    OpenWifi(peer.Service());
    // An inverter behind the module addressed by its own ID: the flood's frames answer another unit.
    Link->CurrentSlaveId = 1;
    Link->TcpClient.ReplyWaitSeconds = kWaitSeconds;

    ASSERT_EQ(SendRequest(*Link, 1, kCount, 3), 0);
    ASSERT_EQ(Link->ReplyOk, 1);
    ASSERT_NE(Link->TcpClient.Sockets[1], 0);
    ASSERT_FALSE(peer.Flooding());

    int sent = 1;
    int failed = 0;
    while (!peer.FloodOver() && sent < 8) {
        SCOPED_TRACE("request " + std::to_string(sent + 1));
        const int64_t start = RealMs();
        ASSERT_EQ(SendRequest(*Link, 1, kCount, 3), 0);
        const int64_t took = RealMs() - start;
        ++sent;
        if (sent == 2) {
            EXPECT_TRUE(peer.Flooding() || peer.FloodOver());  // this request set it off
        }
        EXPECT_LT(took, kRequestBoundMs);
        if (took >= kRequestBoundMs) break;
        EXPECT_EQ(CountLines("Error - Send"), 0);
        EXPECT_EQ(peer.Requests(), sent);  // it went out
        if (peer.Buried() < sent - 1) break;  // it came after the flood: see below
        // Nothing of the other unit passes for this one's answer.
        EXPECT_EQ(Link->ReplyOk, 0);
        ++failed;
    }
    EXPECT_GE(failed, 2);
    EXPECT_EQ(Link->NoReplyCount + Link->CrcErrorCount, failed);
    // Once the flood is over, the next request is answered.
    for (int i = 0; i < kFloodMs / 20 + 50 && !peer.FloodOver(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(peer.FloodOver());
    ASSERT_EQ(SendRequest(*Link, 1, kCount, 3), 0);
    ++sent;
    // The flood's last bytes may still have been on their way: the request after is answered.
    if (Link->ReplyOk == 0) {
        ASSERT_EQ(SendRequest(*Link, 1, kCount, 3), 0);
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
