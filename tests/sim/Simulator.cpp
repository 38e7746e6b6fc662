#include "sim/Simulator.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <stdexcept>

#include "sim/ModbusRtuHandler.h"

namespace sim {

namespace {

bool Matches(const Fault& f, const RequestInfo& info)
{
    return (f.Unit < 0 || f.Unit == info.Unit) && (f.Function < 0 || f.Function == info.Function);
}

}  // namespace

Simulator::Simulator() = default;

Simulator::~Simulator()
{
    Stop();
}

// ---- line ----

std::string Simulator::OpenPty()
{
    std::lock_guard<std::mutex> lock(mu_);
    if (running_) throw std::logic_error("OpenPty while running");
    pty_ = std::make_unique<PtyPair>();
    return pty_->SlavePath();
}

std::string Simulator::PortPath() const
{
    std::lock_guard<std::mutex> lock(mu_);
    return pty_ ? pty_->SlavePath() : std::string();
}

int Simulator::LineBaud() const
{
    std::lock_guard<std::mutex> lock(mu_);
    return pty_ && pty_->IsOpen() ? pty_->SlaveBaud() : -1;
}

void Simulator::ClosePort()
{
    {
        std::lock_guard<std::mutex> lock(mu_);
        if (pty_) pty_->Close();
        out_.clear();
        rx_.clear();
    }
    Wake();
}

void Simulator::SendRaw(std::vector<uint8_t> bytes)
{
    {
        std::lock_guard<std::mutex> lock(mu_);
        out_.push_back(Outgoing{NowLocked(), std::move(bytes), 0});
    }
    Wake();
}

void Simulator::PaceAtLineRate(bool on)
{
    std::lock_guard<std::mutex> lock(mu_);
    paced_ = on;
}

void Simulator::Flood(std::vector<std::vector<uint8_t>> frames, int everyMs, int forMs, int afterMs)
{
    {
        std::lock_guard<std::mutex> lock(mu_);
        const int64_t start = NowLocked() + afterMs;
        flood_ = std::move(frames);
        floodNext_ = 0;
        floodEveryMs_ = everyMs > 0 ? everyMs : 1;
        floodDueMs_ = start;
        floodEndMs_ = flood_.empty() ? start : start + forMs;
    }
    Wake();
}

// ---- faults ----

void Simulator::PushFault(Fault fault)
{
    std::lock_guard<std::mutex> lock(mu_);
    faults_.push_back(std::move(fault));
}

void Simulator::ClearFaults()
{
    std::lock_guard<std::mutex> lock(mu_);
    faults_.clear();
}

// ---- time ----

void Simulator::UseVirtualTime(int64_t nowMs)
{
    std::lock_guard<std::mutex> lock(mu_);
    virtual_ = true;
    virtualNow_ = nowMs;
}

void Simulator::Settle(int64_t nowMs)
{
    uint64_t ticket = 0;
    {
        std::lock_guard<std::mutex> lock(mu_);
        virtual_ = true;
        if (!running_) {
            if (nowMs > virtualNow_) virtualNow_ = nowMs;
            return;
        }
        if (nowMs > settleTo_) settleTo_ = nowMs;
        ticket = ++settleAsked_;
    }
    Wake();
    std::unique_lock<std::mutex> lock(mu_);
    // A generous bound: only a wedged simulator thread would take this long.
    cv_.wait_for(lock, std::chrono::seconds(10), [&] { return settleDone_ >= ticket || !running_ || stop_; });
}

int64_t Simulator::NowLocked() const
{
    return virtual_ ? virtualNow_ : RealMs();
}

// ---- the thread ----

int Simulator::PollTimeoutLocked() const
{
    if (virtual_) return -1;  // in virtual time only a settle or a byte moves anything
    const int64_t now = RealMs();
    int64_t wait = -1;
    auto consider = [&](int64_t due) {
        const int64_t d = due > now ? due - now : 0;
        if (wait < 0 || d < wait) wait = d;
    };
    if (!out_.empty() && !writeBlocked_) consider(out_.front().DueMs);
    if (!rx_.empty()) consider(lastRxMs_ + kFrameGapMs);
    if (!flood_.empty() && floodDueMs_ < floodEndMs_) consider(std::max(floodDueMs_, lineBusyUntil_));
    // A handler's own time (a device that restarts once its internal process is over) moves
    // without requests: wake when it is due rather than when the next request comes.
    if (const int64_t due = NextDueLocked(); due >= 0) consider(due);
    return static_cast<int>(wait);
}

void Simulator::Run()
{
    for (;;) {
        struct pollfd fds[2] = {{wakeFd_, POLLIN, 0}, {-1, 0, 0}};
        int timeout = -1;
        {
            std::lock_guard<std::mutex> lock(mu_);
            if (stop_) break;
            if (pty_ && pty_->IsOpen()) {
                fds[1].fd = pty_->Master();
                fds[1].events = POLLIN;
                // The link is slow to read: wait for room rather than spin.
                if (!out_.empty() && writeBlocked_) fds[1].events |= POLLOUT;
            }
            timeout = PollTimeoutLocked();
        }
        const int r = ::poll(fds, fds[1].fd >= 0 ? 2 : 1, timeout);
        if (r < 0 && errno != EINTR) break;
        if (fds[0].revents & POLLIN) DrainWake();
        std::lock_guard<std::mutex> lock(mu_);
        if (stop_) break;
        const uint64_t ticket = settleAsked_;
        // What the link wrote before it slept was written at the earlier time: take it in first.
        ReadLineLocked();
        if (virtual_ && settleTo_ > virtualNow_) virtualNow_ = settleTo_;
        const int64_t now = NowLocked();
        SetTimeLocked(now);
        ProcessLocked(now);
        QueueFloodLocked(now);
        if (SendDueLocked(now) && pty_ && pty_->IsOpen()) {
            // Hand the answer over to the slave side now, so the link's next count sees it.
            struct pollfd p = {pty_->Slave(), POLLIN, 0};
            ::poll(&p, 1, 0);
        }
        settleDone_ = ticket;
        cv_.notify_all();
    }
    std::lock_guard<std::mutex> lock(mu_);
    settleDone_ = settleAsked_;
    cv_.notify_all();
}

void Simulator::ReadLineLocked()
{
    if (!pty_ || !pty_->IsOpen()) return;
    // A zero poll first takes over what the link wrote but the tty layer still holds back.
    struct pollfd p = {pty_->Master(), POLLIN, 0};
    ::poll(&p, 1, 0);
    uint8_t buf[4096];
    for (;;) {
        const ssize_t n = ::read(pty_->Master(), buf, sizeof buf);
        if (n > 0) {
            rx_.insert(rx_.end(), buf, buf + n);
            lastRxMs_ = NowLocked();
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        break;  // EAGAIN: all read; EIO: nobody on the slave side
    }
}

void Simulator::ProcessLocked(int64_t now)
{
    while (!rx_.empty()) {
        size_t length = 0;
        bool waiting = false;
        if (FrameHandler* handler = FrameLocked(rx_, length, waiting)) {
            TakeFrameLocked(*handler, length, now);
            continue;
        }
        if (!waiting || now - lastRxMs_ >= kFrameGapMs) DropLocked(rx_.size(), now);
        break;
    }
}

void Simulator::TakeFrameLocked(FrameHandler& handler, size_t length, int64_t now)
{
    std::vector<uint8_t> frame(rx_.begin(), rx_.begin() + static_cast<std::ptrdiff_t>(length));
    rx_.erase(rx_.begin(), rx_.begin() + static_cast<std::ptrdiff_t>(length));
    RequestInfo info;
    std::vector<uint8_t> answer = handler.Answer(frame.data(), frame.size(), map_, info);
    int delayMs = 0;
    answer = ApplyFaultLocked(info, std::move(answer), delayMs);
    RecordLocked(handler.Name(), std::move(frame), now, info, !answer.empty());
    const int baud = paced_ && pty_ && pty_->IsOpen() ? pty_->SlaveBaud() : 0;
    if (!answer.empty() && baud > 0) {
        // Byte i is on the wire i character times after the first.
        for (size_t i = 0; i < answer.size(); ++i)
            out_.push_back(Outgoing{now + delayMs + static_cast<int64_t>(i) * 10000 / baud, {answer[i]}, 0});
        lineBusyUntil_ = std::max(lineBusyUntil_, out_.back().DueMs + 1);
    } else if (!answer.empty()) {
        out_.push_back(Outgoing{now + delayMs, std::move(answer), 0});
        lineBusyUntil_ = std::max(lineBusyUntil_, out_.back().DueMs + 1);
    }
    for (FrameHandler::Later& later : handler.TakeLater()) {
        // In order of due time, never ahead of an answer already half sent.
        const int64_t due = now + later.DelayMs;
        auto at = out_.begin();
        if (at != out_.end() && at->Sent > 0) ++at;
        while (at != out_.end() && at->DueMs <= due) ++at;
        out_.insert(at, Outgoing{due, std::move(later.Bytes), 0});
        lineBusyUntil_ = std::max(lineBusyUntil_, due + 1);
    }
}

int64_t Simulator::QueueLocked(std::vector<uint8_t> bytes, int64_t dueMs, int baud)
{
    int64_t last = dueMs;
    auto insert = [&](int64_t due, std::vector<uint8_t> piece) {
        auto at = out_.begin();
        if (at != out_.end() && at->Sent > 0) ++at;
        while (at != out_.end() && at->DueMs <= due) ++at;
        out_.insert(at, Outgoing{due, std::move(piece), 0});
        last = due;
    };
    if (baud > 0) {
        for (size_t i = 0; i < bytes.size(); ++i) insert(dueMs + static_cast<int64_t>(i) * 10000 / baud, {bytes[i]});
    } else {
        insert(dueMs, std::move(bytes));
    }
    return last;
}

void Simulator::QueueFloodLocked(int64_t now)
{
    if (flood_.empty()) return;
    const int baud = paced_ && pty_ && pty_->IsOpen() ? pty_->SlaveBaud() : 0;
    while (floodDueMs_ < floodEndMs_ && floodDueMs_ <= now) {
        // Another master waits for a quiet line; its slot is lost, not made up later.
        if (lineBusyUntil_ > floodDueMs_) {
            floodDueMs_ += floodEveryMs_;
            continue;
        }
        const std::vector<uint8_t>& frame = flood_[floodNext_++ % flood_.size()];
        const int64_t last = QueueLocked(frame, floodDueMs_, baud);
        // Its own frame keeps the line until it is out, so frames never overlap.
        lineBusyUntil_ = std::max(lineBusyUntil_, last + 1);
        floodDueMs_ += floodEveryMs_;
    }
}

void Simulator::DropLocked(size_t length, int64_t now)
{
    std::vector<uint8_t> bytes(rx_.begin(), rx_.begin() + static_cast<std::ptrdiff_t>(length));
    rx_.erase(rx_.begin(), rx_.begin() + static_cast<std::ptrdiff_t>(length));
    RecordLocked("garbage", std::move(bytes), now, RequestInfo{}, false);
}

std::vector<uint8_t> Simulator::ApplyFaultLocked(const RequestInfo& info, std::vector<uint8_t> answer, int& delayMs)
{
    auto it = faults_.begin();
    while (it != faults_.end() && !Matches(*it, info)) ++it;
    if (it == faults_.end()) return answer;
    const Fault fault = *it;
    if (fault.Times > 0 && --it->Times == 0) faults_.erase(it);
    delayMs = fault.DelayMs;
    switch (fault.Kind) {
    case FaultKind::None:
        break;
    case FaultKind::Silence:
        answer.clear();
        break;
    case FaultKind::WrongCrc:
        if (!answer.empty()) answer.back() ^= 0x5A;
        break;
    case FaultKind::Exception:
        answer = ExceptionReply(static_cast<uint8_t>(info.Unit), static_cast<uint8_t>(info.Function),
                                static_cast<uint8_t>(fault.Value));
        break;
    case FaultKind::ShortReply:
        if (fault.Value >= 0 && static_cast<size_t>(fault.Value) < answer.size()) answer.resize(static_cast<size_t>(fault.Value));
        break;
    case FaultKind::ExtraBytes:
        answer.insert(answer.end(), fault.Bytes.begin(), fault.Bytes.end());
        break;
    case FaultKind::Garbage:
        answer = fault.Bytes;
        break;
    }
    return answer;
}

bool Simulator::SendDueLocked(int64_t now)
{
    bool sent = false;
    writeBlocked_ = false;
    int waitingBefore = -1;
    if (virtual_ && pty_ && pty_->IsOpen() && !out_.empty() && out_.front().DueMs <= now &&
        ::ioctl(pty_->Slave(), FIONREAD, &waitingBefore) != 0)
        waitingBefore = -1;
    size_t written = 0;
    while (!out_.empty() && out_.front().DueMs <= now) {
        if (!pty_ || !pty_->IsOpen()) {
            out_.clear();
            break;
        }
        Outgoing& o = out_.front();
        const ssize_t n = ::write(pty_->Master(), o.Bytes.data() + o.Sent, o.Bytes.size() - o.Sent);
        if (n > 0) {
            o.Sent += static_cast<size_t>(n);
            written += static_cast<size_t>(n);
            sent = true;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            writeBlocked_ = true;  // the rest when there is room
            break;
        } else {
            out_.pop_front();  // the line is gone: the answer is lost
            continue;
        }
        if (o.Sent >= o.Bytes.size()) out_.pop_front();
    }
    // In virtual time the link reads as soon as the settle ends; the kernel hands bytes from the
    // master to the slave side in its own time, so wait (briefly, bounded) until they are there.
    if (waitingBefore >= 0 && written > 0) {
        for (int i = 0; i < 500; ++i) {
            int waiting = 0;
            if (::ioctl(pty_->Slave(), FIONREAD, &waiting) != 0) break;
            if (waiting >= waitingBefore + static_cast<int>(written) || waiting >= 4095) break;
            ::usleep(200);
        }
    }
    return sent;
}

}  // namespace sim
