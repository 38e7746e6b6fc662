#pragma once
// What the test inverter's two faces (the pty line and the WiFi module's TCP port) share: the
// register map behind one lock, the protocol handlers, the request log, and a worker thread that
// an eventfd wakes. Each face brings its own Run().
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sim/FrameHandler.h"
#include "sim/RegisterMap.h"

namespace sim {

struct RequestRecord {
    std::vector<uint8_t> Bytes;
    std::string Handler;  // the protocol that took it, or "garbage"
    int Unit = -1;
    int Function = -1;
    bool CrcOk = false;
    bool Answered = false;
    int64_t TimeMs = 0;  // when the simulator took it (virtual or real ms)
};

// The builders of a scripted fault; Self is the fault struct (Kind, Value, Bytes, DelayMs, Times).
template <class Self, class Kind>
struct FaultBuilders {
    static Self Of(Kind kind, int value = 0, std::vector<uint8_t> bytes = {})
    {
        Self f;
        f.Kind = kind;
        f.Value = value;
        f.Bytes = std::move(bytes);
        return f;
    }
    static Self Late(int delayMs)
    {
        Self f;
        f.DelayMs = delayMs;
        return f;
    }
    // The same answer (or fault), sent this much later: with a delay past the link's wait, an
    // answer that lands in the wait of the next request.
    Self After(int delayMs) const
    {
        Self f = static_cast<const Self&>(*this);
        f.DelayMs = delayMs;
        return f;
    }
    Self Repeat(int times) const
    {
        Self f = static_cast<const Self&>(*this);
        f.Times = times;
        return f;
    }
};

class SimPeer {
public:
    // Bytes that stay incomplete this long are dropped, as a slave does after a line pause.
    static constexpr int kFrameGapMs = 50;

    SimPeer(const SimPeer&) = delete;
    SimPeer& operator=(const SimPeer&) = delete;

    // Protocols are asked in order; the Modbus RTU slave is there from the start.
    void AddHandler(std::unique_ptr<FrameHandler> handler, bool first = true);

    // ---- the register map (wire addresses, 0-based) ----
    void AddUnit(uint8_t id, bool strictAddresses = false);
    void RemoveUnit(uint8_t id);
    void SetHolding(uint8_t unit, uint16_t address, uint16_t value);
    void SetInput(uint8_t unit, uint16_t address, uint16_t value);
    void SetCoil(uint8_t unit, uint16_t address, bool value);
    // Paged windows: writing `page` to holding register `selector` fills the input registers from
    // `window` with `words` (word 0 included: put the page there for a window that echoes it).
    void SetPagedWindow(uint8_t unit, uint16_t selector, uint16_t page, uint16_t window, std::vector<uint16_t> words);
    // The next `times` selections of `page` leave `echo` in word 0 of `window` (a wrong echo).
    void ScriptWrongEcho(uint8_t unit, uint16_t selector, uint16_t page, uint16_t window, uint16_t echo, int times = 1);
    // Side effects of writes (see WriteHook); an empty function removes the hook.
    void SetWriteHook(uint8_t unit, WriteHook hook);
    // Holding registers that do not keep a written value (a setting the inverter refuses): the write
    // is answered, then a write hook puts back the value each held now. Replaces the unit's hook.
    void RefuseHoldingWrites(uint8_t unit, const std::vector<uint16_t>& addresses);
    // Coil reads answer one byte per coil.
    void SetOneBytePerCoil(uint8_t unit, bool on);
    // In one-byte mode the coil at `address` answers `byte` until SetCoil or a coil write sets it.
    void SetCoilByte(uint8_t unit, uint16_t address, uint8_t byte);
    // The units on this face, and a copy of one of another face's units (registers, paged windows,
    // write hook) put here under `to`: another transport serving the same inverter.
    std::vector<uint8_t> UnitIds() const;
    void CopyUnitFrom(const SimPeer& other, uint8_t from, uint8_t to);
    // `alias` answers from now on as `target` does, with its registers, and only while it is on the bus.
    void AliasUnit(uint8_t alias, uint8_t target);
    uint16_t Holding(uint8_t unit, uint16_t address) const;
    uint16_t Input(uint8_t unit, uint16_t address) const;
    bool Coil(uint8_t unit, uint16_t address) const;

    // ---- the thread ----
    void Start();
    void Stop();

    // ---- records ----
    std::vector<RequestRecord> Requests() const;
    size_t RequestCount() const;
    void ClearRequests();
    // The records so far, which are then forgotten.
    std::vector<RequestRecord> TakeRequests();
    // Real-time wait until at least `count` requests were taken.
    bool WaitForRequests(size_t count, int timeoutMs) const;

protected:
    // Throws std::runtime_error when the wake fd cannot be made.
    SimPeer();
    // A face's destructor calls Stop() first: its Run() uses the face's own members.
    virtual ~SimPeer();

    // The thread's body; returns once stop_ is set.
    virtual void Run() = 0;
    // Makes the thread's poll return.
    void Wake();
    // Empties the wake fd after its poll slot reported it readable.
    void DrainWake();
    static int64_t RealMs();

    // The handler that sees a whole request at the start of rx (its length in `length`), or
    // nullptr; `waiting` tells whether some handler may still see one when more bytes come.
    FrameHandler* FrameLocked(const std::vector<uint8_t>& rx, size_t& length, bool& waiting) const;
    // Moves every handler's time to `now`, with or without a request.
    void SetTimeLocked(int64_t now);
    // The earliest time a handler wants its time set without a request, or -1.
    int64_t NextDueLocked() const;
    // Logs one request (a handler's, or "garbage" with a default info) and wakes the waiters.
    void RecordLocked(const char* handler, std::vector<uint8_t> bytes, int64_t now, const RequestInfo& info,
                      bool answered);

    mutable std::mutex mu_;
    mutable std::condition_variable cv_;
    std::thread thread_;
    int wakeFd_ = -1;
    bool running_ = false;
    bool stop_ = false;

    std::vector<std::unique_ptr<FrameHandler>> handlers_;
    RegisterMap map_;
    std::vector<RequestRecord> records_;
};

}  // namespace sim
