#pragma once
// Several inverters on one RS-485 bus that may all share one unit ID, told apart by their
// 16-byte serial numbers: the broadcast serial query (55 AA AC 0F + CRC) gets each inverter's
// 20-byte answer (55 AA, serial, CRC), and an assignment frame (AA 55 id, serial, 55 id) gives the
// inverter with that serial a new unit ID, acknowledged with AA 55 id. A new ID carries the
// inverter's registers to that unit of the register map, so Modbus requests reach it there.
// Rounds and acknowledgements can be scripted: noise, silence, collisions, cut answers, lost or
// wrong acknowledgements.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "sim/FrameHandler.h"

namespace sim {

class AutoIdBus : public FrameHandler {
public:
    using Registers = std::map<uint16_t, uint16_t>;  // wire addresses (register number - 1)
    // An inverter with its serial number (up to 16 bytes, NUL-filled to 16; any byte values), its
    // unit ID now, and the holding and input registers it brings to whatever unit ID it is given.
    // Its present unit is not touched: a test adds that unit itself when it wants Modbus answers there.
    void AddInverter(const std::string& serial, uint8_t id, Registers holding = {}, Registers input = {});
    // The unit ID the inverter with this serial has now; 0 when there is none.
    uint8_t IdOf(const std::string& serial) const;
    int QueryCount() const;   // broadcast queries taken
    int AssignCount() const;  // assignment frames taken (any serial)

    // How the next broadcast is answered (each script serves one broadcast, in order; broadcasts
    // without a script are answered normally: every inverter's answer, in the order added).
    struct Round {
        std::vector<uint8_t> Noise;                                 // bytes sent before the answers
        std::vector<std::string> Silent;                            // serials that do not answer
        std::vector<std::pair<std::string, std::string>> Collide;   // these two answers overlap into one garbled 20-byte run (bytes ORed)
        int TruncateLast = -1;                                      // the last answer cut to this many bytes
        std::vector<uint8_t> Trailing;                              // bytes after the answers
    };
    void ScriptRound(Round round);
    // The inverter does not answer its next `times` assignment frames (-1: never answers); it then
    // keeps its ID.
    void IgnoreAssignments(const std::string& serial, int times);
    // Its next `times` acknowledgements carry a wrong ID (the new ID + 1); it does take the ID.
    void AckWrongId(const std::string& serial, int times);

    const char* Name() const override { return "auto-id"; }
    // The query (6 bytes) or an assignment frame (21 bytes) at the start of the bytes.
    Scan Inspect(const uint8_t* data, size_t size, size_t& length) const override;
    // info: Unit 0 and Function 0xAC for the query, CrcOk its CRC; Unit the new ID and Function
    // 0x55 for an assignment, CrcOk whether the frame is well formed (it has no CRC).
    std::vector<uint8_t> Answer(const uint8_t* frame, size_t length, RegisterMap& map, RequestInfo& info) override;

private:
    using Serial = std::array<uint8_t, 16>;
    struct Inverter {
        Serial Number{};
        uint8_t Id = 0;
        Registers Holding;
        Registers Input;
        int Ignore = 0;    // assignment frames still to leave unanswered; -1 all
        int WrongAck = 0;  // acknowledgements still to give with a wrong ID
    };

    static Serial ToSerial(const std::string& text);
    static std::vector<uint8_t> AnswerOf(const Inverter& inverter);
    Inverter* FindLocked(const Serial& serial);
    std::vector<uint8_t> QueryAnswerLocked();
    std::vector<uint8_t> AssignLocked(const uint8_t* frame, RegisterMap& map);

    mutable std::mutex mu_;
    std::vector<Inverter> inverters_;
    std::deque<Round> rounds_;
    int queries_ = 0;
    int assigns_ = 0;
};

}  // namespace sim
