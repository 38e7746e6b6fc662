#pragma once
// The serial port of the link (RS-485 to the inverters, or the radio dongle): a tty device at
// 8N1 and 4800 x 2^n baud. Copies share the open descriptor (the upgrade engine works on a copy);
// destroying one closes nothing.
#include <cstdint>
#include <functional>
#include <string>

// The port's read and write time-outs, kept with the port.
struct CommTimeouts {
    int32_t ReadIntervalMs = 10;
    int32_t ReadTotalMultiplierMs = 10;
    int32_t ReadTotalConstantMs = 0;
    int32_t WriteTotalMultiplierMs = 10;  // a write of n bytes may take 10 x n ms
    int32_t WriteTotalConstantMs = 0;
};

class Tcomm {
public:
    // Reads never hold more: 8191 or more waiting bytes are refused.
    static constexpr int32_t kRxBufferSize = 8192;
    static constexpr int32_t kTxFrameSize = 512;

    int PortHandle = 0;  // the open descriptor (always 3 or more); 0 when closed
    CommTimeouts SavedTimeouts;
    char RxBuffer[kRxBufferSize] = {};  // bytes of the last read, NUL after them
    uint8_t TxFrame[kTxFrameSize] = {};
    std::string TextLine;  // the radio dongle's command text
    int32_t RxCount = 0;   // bytes of the last read
    int32_t BaudRate = 0;  // 4800 x 2^n
    // Why the open port stopped working (the device went away: a pulled adapter, a closed pty);
    // empty while it works. Open clears it.
    std::string LostReason;

    // The device of a port name: a name without a slash is a device under /dev/, a path is taken
    // as it stands (long names such as /dev/serial/by-id/... included).
    static std::string DevicePath(const std::string& portName);

    // Opens the device exclusively (close-on-exec), raw 8N1 at 4800 baud, both queues purged,
    // DTR and RTS cleared where the device has them. A device that cannot be opened (or no name)
    // shows "COM Can't Open" with the device and the system's reason on a second line; a device
    // that takes no line settings gives 1 with the port left open for the caller to close.
    // BaudRate is not changed. 0 on success.
    int Open(const std::string& portName);
    // BaudRate := 4800 << shift and the line set to it; 1 when the shift is out of 0..10, the port
    // is closed, or the rate read back differs from the rate asked.
    int SetBaud(int32_t shift);
    // Closes the port (lifting the exclusive claim first). Always 0.
    int Close();
    bool IsOpen() const { return PortHandle != 0; }

    // The writes: 1 when the port is closed or the write fails. A write that times out
    // (10 ms per byte) is not a failure: the count written is not compared.
    int WriteFrame(int32_t count);  // the first count bytes of TxFrame
    int WriteBuffer(const uint8_t* bytes, int32_t count);
    int WriteBuffer(const char* bytes, int32_t count);
    int WriteText();  // TextLine, one byte per character, no line end

    // Reads everything that has arrived into RxBuffer (RxCount bytes, NUL after them). 8191 or
    // more waiting: the message "Rx Size > Buffer " with the count, the input purged, RxCount 0,
    // 1. 1 also when the port is closed or the read fails.
    int ReadNow();
    // Waits in 40-ms steps (DelayMs, pumping messages) for the expected count: 4 steps below 10
    // bytes, 6 up to 20, 10 above; ends early when the count is waiting or when exactly 5 bytes
    // (an exception reply) were seen in two steps; then reads as ReadNow.
    int ReadExpected(int32_t expected);
    // What the bytes read so far are worth: how many at the start to drop (an answer to another
    // request), how long the reply is to be, and how many of the bytes may be that reply (-1: all).
    struct ReplyView {
        int32_t Drop = 0;
        int32_t Wanted = 0;
        int32_t Own = -1;
    };
    using ReplyJudge = std::function<ReplyView(const uint8_t* bytes, int32_t count)>;
    // ReadExpected for a request whose reply can be told from other bytes: what arrives is taken
    // in at each step and judged; dropped bytes are as if they had never come, and the wait goes
    // on. It ends as ReadExpected's does, at the length the judge wants (the reply's own length
    // when it tells one); past the step budget only while bytes that may be that reply keep
    // coming in, and at most for as long as the whole reply takes on the line.
    int ReadReply(int32_t expected, const ReplyJudge& judge);
    // Wait steps past the budget that a reply of `length` bytes may take: its time on the line at
    // BaudRate (10 bits a byte), rounded up to whole steps, and one step more.
    int32_t StepsOnLine(int32_t length) const;
    // Bytes in the input queue; 0 when the port is closed or cannot be asked.
    int32_t BytesWaiting();
    // Drops whatever waits in the input queue.
    void PurgeInput();

private:
    bool QueryWaiting(int32_t& count);
    int ReadWaiting(int32_t waiting);
    // Appends what is waiting to the first `have` bytes of RxBuffer; 1 when the read fails or
    // the buffer would overflow (as ReadNow refuses it).
    int TakeWaiting(int32_t waiting, int32_t& have);
    int ApplyLine(int32_t rate);
    int WriteRaw(const uint8_t* bytes, int32_t count);
};
