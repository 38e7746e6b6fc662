#pragma once
// One protocol the test inverter speaks on its line. The simulator offers the bytes received so
// far to each handler in turn; the one that recognises a whole request answers it.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sim {

class RegisterMap;

// What a handler learnt about a request, for the record and for matching scripted faults.
struct RequestInfo {
    int Unit = -1;
    int Function = -1;
    bool CrcOk = false;
};

class FrameHandler {
public:
    enum class Scan { NeedMore, Frame, NotMine };

    virtual ~FrameHandler() = default;
    virtual const char* Name() const = 0;
    // Looks at the start of the received bytes. Frame: the first `length` bytes are one request
    // of this protocol. NeedMore: they may become one. NotMine: they are not this protocol's.
    virtual Scan Inspect(const uint8_t* data, size_t size, size_t& length) const = 0;
    // The answer to one request; empty means the inverter stays silent. Runs on the simulator's
    // thread with its state locked.
    virtual std::vector<uint8_t> Answer(const uint8_t* frame, size_t length, RegisterMap& map, RequestInfo& info) = 0;

    // Bytes a handler sends later on its own (a radio dongle's report some time after it starts
    // listening), each due DelayMs after the request; the simulator takes them right after Answer.
    struct Later {
        int DelayMs = 0;
        std::vector<uint8_t> Bytes;
    };
    virtual std::vector<Later> TakeLater() { return {}; }
    // The simulator's time (virtual or real ms), given to every handler whether requests come or
    // not: before each request is taken and whenever the time a handler asked for (NextDueMs) has
    // come. What the handler does on its own then (a device that restarts and is back on the bus)
    // goes into `map`. Runs on the simulator's thread with its state locked.
    virtual void SetTime(int64_t /*nowMs*/, RegisterMap& /*map*/) {}
    // When the handler next needs its time set although no request comes, or -1: never.
    virtual int64_t NextDueMs() const { return -1; }
};

}  // namespace sim
