#pragma once
// The test inverter behind a WiFi module: RTU frames (no header, CRC included) over TCP on
// 127.0.0.1, answered from a register map by the same protocol handlers as on the serial line.
// Tests script per request how the answer travels: whole, split in two segments, cut by a
// closing connection, or not at all; and whether the module accepts connections.
//
// Real time only: a TCP peer cannot follow a virtual clock, so scripted pauses are short.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "sim/SimPeer.h"

namespace sim {

enum class TcpFaultKind {
    None,          // the answer in one piece (after DelayMs)
    Silence,       // no answer; the connection stays
    WrongCrc,      // the answer with its last byte changed
    Exception,     // an exception reply with code Value
    Split,         // the first Value bytes, a pause of GapMs, then the rest
    CloseMidReply, // the first Value bytes, then the connection closes
    CloseNoReply,  // the connection closes without an answer
    ShortReply,    // only the first Value bytes; the connection stays open
    Garbage,       // Bytes instead of the answer
};

struct TcpFault : FaultBuilders<TcpFault, TcpFaultKind> {
    TcpFaultKind Kind = TcpFaultKind::None;
    int Value = 0;
    std::vector<uint8_t> Bytes;
    int DelayMs = 0;  // before the answer goes out
    int GapMs = 30;   // between the two segments of a split answer
    int Times = 1;    // requests it takes; -1: until cleared
    int Skip = 0;     // requests answered untouched before it takes effect (a fault at a chosen frame)
    TcpFault SkipFirst(int requests) const
    {
        TcpFault f = *this;
        f.Skip = requests;
        return f;
    }
};

class TcpServer : public SimPeer {
public:
    // Listens on 127.0.0.1 at a port the system chooses. Throws std::runtime_error when it cannot.
    TcpServer();
    // Listens on 127.0.0.1 at this port (0: the system chooses). Throws when it cannot.
    explicit TcpServer(uint16_t port);
    ~TcpServer() override;

    uint16_t Port() const { return port_; }
    std::string Service() const { return std::to_string(port_); }

    // Connections are refused from now on (nothing listens on the port); open ones close.
    void Refuse();
    // Accepts connections again on the same port (throws when another program took it meanwhile).
    void Accept();
    // Closes every open connection, as a module that restarts.
    void DropConnections();

    // ---- faults, connections ----
    void PushFault(TcpFault fault);
    void ClearFaults();
    // Connections accepted so far.
    int Accepted() const;

private:
    struct Client {
        int Fd = -1;
        std::vector<uint8_t> Rx;
        int64_t LastRxMs = 0;
    };
    struct Delivery {
        std::vector<uint8_t> Bytes;
        TcpFault Fault;
    };

    void Run() override;
    void AcceptLocked();
    // Reads what a client sent; false when it has gone.
    bool ReadLocked(Client& client);
    // Frames taken from the client's bytes and their deliveries, in order.
    std::vector<Delivery> ProcessLocked(Client& client, int64_t now);
    Delivery AnswerLocked(FrameHandler& handler, const std::vector<uint8_t>& frame, int64_t now);
    // Sends one answer as its fault says; false when the connection was closed.
    static bool Deliver(int fd, const Delivery& d);
    void CloseClientsLocked();
    int ListenLocked();

    int listenFd_ = -1;
    bool listening_ = false;
    uint16_t port_ = 0;
    int accepted_ = 0;

    std::deque<TcpFault> faults_;
    std::vector<Client> clients_;
};

}  // namespace sim
