#pragma once
// The test inverter: a bus of Modbus units behind a pty, answering on its own thread. Tests script
// faults per request (silence, wrong CRC, exception, short reply, extra bytes, garbage, delay) and
// read back every request in wire order.
//
// Time is real by default. In virtual time (SimClock) the simulator moves only when the test's
// clock settles it: each settle reads what the link has written, answers what is due by then and
// hands the answer to the link's side of the pty, so virtual waits and real bytes stay in step.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "sim/PtyPair.h"
#include "sim/SimPeer.h"

namespace sim {

enum class FaultKind {
    None,        // answer normally (a delay may still apply)
    Silence,     // no answer
    WrongCrc,    // the answer with its last byte changed
    Exception,   // an exception reply with code Value instead of the answer
    ShortReply,  // only the first Value bytes of the answer
    ExtraBytes,  // the answer followed by Bytes
    Garbage,     // Bytes instead of the answer
};

struct Fault : FaultBuilders<Fault, FaultKind> {
    FaultKind Kind = FaultKind::None;
    int Value = 0;
    std::vector<uint8_t> Bytes;
    int DelayMs = 0;    // the answer goes out this much later
    int Unit = -1;      // only requests to this unit (-1: any)
    int Function = -1;  // only requests with this function code (-1: any)
    int Times = 1;      // how many requests it takes; -1: until cleared
};

class Simulator : public SimPeer {
public:
    Simulator();
    ~Simulator() override;

    // ---- the line ----
    // Makes the pty and returns the slave's path (call before Start).
    std::string OpenPty();
    std::string PortPath() const;
    // The line rate the link has set on the pty, or -1.
    int LineBaud() const;
    // The pty outlives Stop(); it goes when the simulator is destroyed or on ClosePort.
    // The device vanishes under the link: both pty ends close.
    void ClosePort();
    // Bytes sent to the link now, unasked.
    void SendRaw(std::vector<uint8_t> bytes);
    // Answers leave byte by byte at the rate the link set on the line (10 bits a byte), as on
    // a real RS-485 line, instead of all at once.
    void PaceAtLineRate(bool on);
    // Other traffic on the bus (another master and the units it polls): the frames in turn, one
    // every everyMs, for forMs from afterMs on. A frame waits while an answer is on the line; paced
    // as answers are. Empty frames or forMs 0 end the traffic.
    void Flood(std::vector<std::vector<uint8_t>> frames, int everyMs, int forMs, int afterMs = 0);

    // ---- faults ----
    void PushFault(Fault fault);
    void ClearFaults();

    // ---- time ----
    void UseVirtualTime(int64_t nowMs);
    // Moves virtual time to nowMs and returns once the simulator has caught up with it.
    void Settle(int64_t nowMs);

private:
    struct Outgoing {
        int64_t DueMs = 0;
        std::vector<uint8_t> Bytes;
        size_t Sent = 0;
    };

    void Run() override;
    int64_t NowLocked() const;
    int PollTimeoutLocked() const;
    void ReadLineLocked();
    void ProcessLocked(int64_t now);
    void TakeFrameLocked(FrameHandler& handler, size_t length, int64_t now);
    void DropLocked(size_t length, int64_t now);
    bool SendDueLocked(int64_t now);
    // Queues what is due of the other traffic, never in the middle of an answer.
    void QueueFloodLocked(int64_t now);
    // Queues bytes due at dueMs in order of due time, byte by byte when paced at `baud`; returns
    // when the last byte is due.
    int64_t QueueLocked(std::vector<uint8_t> bytes, int64_t dueMs, int baud);
    std::vector<uint8_t> ApplyFaultLocked(const RequestInfo& info, std::vector<uint8_t> answer, int& delayMs);

    std::unique_ptr<PtyPair> pty_;
    std::deque<Fault> faults_;
    std::vector<uint8_t> rx_;
    int64_t lastRxMs_ = 0;
    std::deque<Outgoing> out_;
    bool writeBlocked_ = false;
    bool paced_ = false;
    int64_t lineBusyUntil_ = 0;  // when the last answer queued is all on the line

    std::vector<std::vector<uint8_t>> flood_;
    size_t floodNext_ = 0;
    int floodEveryMs_ = 0;
    int64_t floodDueMs_ = 0;
    int64_t floodEndMs_ = 0;

    bool virtual_ = false;
    int64_t virtualNow_ = 0;
    int64_t settleTo_ = 0;  // virtual time a pending settle moves to, once earlier bytes are read
    uint64_t settleAsked_ = 0;
    uint64_t settleDone_ = 0;
};

}  // namespace sim
