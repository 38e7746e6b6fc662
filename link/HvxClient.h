#pragma once
// The TCP client of transport 2: the same RTU frames, CRC included and with no header, to the
// inverter's WiFi module. One connection per slot; a slot holds 0 or an open socket. Connecting
// does not wait; replies are awaited with select. Copies share the sockets; destroying one
// closes nothing (closing is the link's, when it is closed).
#include <cstdint>
#include <functional>
#include <string>

class Modbus;

class HvxClient {
public:
    static constexpr int kSlots = 256;
    static constexpr int32_t kRecvBufferSize = 1024;

    char RecvBuffer[kRecvBufferSize] = {};  // bytes of the last receive, NUL after them
    int32_t RecvLength = 0;
    int Sockets[kSlots] = {};  // one connection per slot; 0 = not connected
    // How long the link's exchange waits for a reply (the module may take its time).
    int ReplyWaitSeconds = 6;
    // Why the last connection could not be made, in the system's words ("Connection refused");
    // empty while none failed. A connection still being made when a send is tried is no failure.
    std::string ConnectFailure;
    // True once a send went out on a connection made since Startup.
    bool HasConnected = false;

    // Forgets how earlier connections went (ConnectFailure, HasConnected). Always 0.
    int Startup();
    // Closes and empties every slot that still holds a socket. Always 0.
    int Cleanup();
    // Resolves host and service, makes a non-blocking stream socket in the slot and starts
    // connecting to the first address, without waiting. -1 when the name cannot be resolved or
    // no socket can be made (the slot is then 0); a refused connection shows only at Send.
    int Connect(int slot, const char* host, const char* service);
    // Sends the bytes (a closed peer never raises SIGPIPE) and pumps messages once. 1 on a send
    // error, with the socket closed and the slot emptied.
    int Send(int slot, const uint8_t* bytes, int32_t length);
    // Waits up to `seconds` for the socket to become readable; not readable: the socket closed,
    // the slot emptied, 1. Otherwise one receive of at most 1023 bytes into RecvBuffer and 0;
    // a peer that has closed gives RecvLength 0 and its socket is closed and the slot emptied.
    int Receive(int slot, int seconds);
    // What the bytes received so far are worth: how many at the start to drop (an answer to
    // another request) and whether the rest is a whole reply.
    struct ReceiveView {
        int32_t Drop = 0;
        bool Complete = false;
    };
    using ReceiveJudge = std::function<ReceiveView(const uint8_t* bytes, int32_t count)>;
    // How long the rest of a reply that came in part is awaited after its last bytes.
    int RestGapMs = 300;
    // As Receive, then goes on reading until `judge` finds a whole reply, the peer closes or 1023
    // bytes are in. Dropped bytes are as if they had never come: with nothing else in, the wait
    // goes on until `seconds` have passed since the start, as for silence (1, socket closed). A
    // reply that came in part is awaited only while its bytes keep coming (RestGapMs), pumping
    // messages meanwhile; what came is then the reply. However fast bytes keep coming, the wait
    // ends once `seconds` have passed.
    int ReceiveUntil(int slot, int seconds, const ReceiveJudge& judge);
    // 0 readable, 1 time-out (messages pumped once), -1 error: waits seconds + 1 ms.
    int WaitReadable(int socket, int seconds);
    // Waits up to `seconds` for the connection the slot's socket is making, pumping messages
    // every 10 ms. 0 connected; 1 refused, broken or not made in time (the slot is then emptied).
    int WaitConnected(int slot, int seconds);
    // Drops what waits unread on the slot's socket (a late answer to an earlier request); it ends
    // within 50 ms however fast bytes keep coming. A peer that has closed meanwhile empties the slot.
    void Drain(int slot);

private:
    int WaitReadableMs(int socket, int64_t ms);
    void CloseSlot(int slot);
    bool ValidSlot(int slot) const { return slot >= 0 && slot < kSlots; }
};

// One TCP exchange of the link's request on the slot CurrentSlaveId, connecting first when the
// slot is empty. 0 whether or not a reply came; -1 when no socket can be built (the
// dispatcher's transport failure). The reply state is cleared first.
int ExchangeTcp(Modbus& link);

// True when the reply bytes so far make a whole answer to the request: as long as the request
// expects (ExpectedReplyLength), or shorter when the reply's own header says it is complete
// (an exception reply, a write's echo, a read of another count, an older-protocol frame).
bool TcpReplyComplete(const uint8_t* request, int32_t requestLength, const uint8_t* reply, int32_t length);
