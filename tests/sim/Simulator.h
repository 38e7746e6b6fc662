#pragma once
// The test inverter: a bus of Modbus units behind a pty, answering on its own thread. Tests script
// faults per request (silence, wrong CRC, exception, short reply, extra bytes, garbage, delay) and
// read back every request in wire order.
//
// Time is real by default. In virtual time (SimClock) the simulator moves only when the test's
// clock settles it: each settle reads what the link has written, answers what is due by then and
// hands the answer to the link's side of the pty, so virtual waits and real bytes stay in step.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sim/FrameHandler.h"
#include "sim/PtyPair.h"
#include "sim/RegisterMap.h"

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

struct Fault {
    FaultKind Kind = FaultKind::None;
    int Value = 0;
    std::vector<uint8_t> Bytes;
    int DelayMs = 0;    // the answer goes out this much later
    int Unit = -1;      // only requests to this unit (-1: any)
    int Function = -1;  // only requests with this function code (-1: any)
    int Times = 1;      // how many requests it takes; -1: until cleared

    static Fault Of(FaultKind kind, int value = 0, std::vector<uint8_t> bytes = {})
    {
        Fault f;
        f.Kind = kind;
        f.Value = value;
        f.Bytes = std::move(bytes);
        return f;
    }
    static Fault Late(int delayMs)
    {
        Fault f;
        f.DelayMs = delayMs;
        return f;
    }
    Fault Repeat(int times) const
    {
        Fault f = *this;
        f.Times = times;
        return f;
    }
};

struct RequestRecord {
    std::vector<uint8_t> Bytes;
    std::string Handler;  // the protocol that took it, or "garbage"
    int Unit = -1;
    int Function = -1;
    bool CrcOk = false;
    bool Answered = false;
    int64_t TimeMs = 0;  // when the simulator took it (virtual or real ms)
};

class Simulator {
public:
    // Bytes that stay incomplete this long are dropped, as a slave does after a line pause.
    static constexpr int kFrameGapMs = 50;

    Simulator();
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // Protocols are asked in order; the Modbus RTU slave is there from the start.
    void AddHandler(std::unique_ptr<FrameHandler> handler, bool first = true);

    // ---- the register map (wire addresses, 0-based) ----
    void AddUnit(uint8_t id, bool strictAddresses = false);
    void RemoveUnit(uint8_t id);
    void SetHolding(uint8_t unit, uint16_t address, uint16_t value);
    void SetInput(uint8_t unit, uint16_t address, uint16_t value);
    void SetCoil(uint8_t unit, uint16_t address, bool value);
    uint16_t Holding(uint8_t unit, uint16_t address) const;
    uint16_t Input(uint8_t unit, uint16_t address) const;
    bool Coil(uint8_t unit, uint16_t address) const;

    // ---- the line ----
    // Makes the pty and returns the slave's path (call before Start).
    std::string OpenPty();
    std::string PortPath() const;
    // The line rate the link has set on the pty, or -1.
    int LineBaud() const;
    void Start();
    // Ends the thread; the pty stays until the simulator is destroyed or ClosePort.
    void Stop();
    // The device vanishes under the link: both pty ends close.
    void ClosePort();
    // Bytes sent to the link now, unasked.
    void SendRaw(std::vector<uint8_t> bytes);

    // ---- faults, records ----
    void PushFault(Fault fault);
    void ClearFaults();
    std::vector<RequestRecord> Requests() const;
    size_t RequestCount() const;
    void ClearRequests();
    // The records so far, which are then forgotten.
    std::vector<RequestRecord> TakeRequests();
    // Real-time wait until at least `count` requests were taken.
    bool WaitForRequests(size_t count, int timeoutMs) const;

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

    void Run();
    void Wake();
    int64_t NowLocked() const;
    int PollTimeoutLocked() const;
    void ReadLineLocked();
    void ProcessLocked(int64_t now);
    void TakeFrameLocked(FrameHandler& handler, size_t length, int64_t now);
    void DropLocked(size_t length, int64_t now);
    bool SendDueLocked(int64_t now);
    std::vector<uint8_t> ApplyFaultLocked(const RequestInfo& info, std::vector<uint8_t> answer, int& delayMs);

    mutable std::mutex mu_;
    mutable std::condition_variable cv_;
    std::thread thread_;
    int wakeFd_ = -1;
    bool running_ = false;
    bool stop_ = false;

    std::unique_ptr<PtyPair> pty_;
    std::vector<std::unique_ptr<FrameHandler>> handlers_;
    RegisterMap map_;
    std::deque<Fault> faults_;
    std::vector<RequestRecord> records_;
    std::vector<uint8_t> rx_;
    int64_t lastRxMs_ = 0;
    std::deque<Outgoing> out_;
    bool writeBlocked_ = false;

    bool virtual_ = false;
    int64_t virtualNow_ = 0;
    int64_t settleTo_ = 0;  // virtual time a pending settle moves to, once earlier bytes are read
    uint64_t settleAsked_ = 0;
    uint64_t settleDone_ = 0;
};

}  // namespace sim
