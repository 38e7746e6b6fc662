#pragma once
// The inverters' device protocol: frames [destination 2][source FF FF][length][command][data][CRC],
// answered [FF FF][id 00][length][command][data][CRC]. Each device answers only at its own line
// rates (read from the pty's line settings); a device in its normal firmware answers Modbus from
// the register map and the identity commands, one in its bootloader only this protocol. The
// bootloader takes 0x05/0x06 with the configured unlock payloads, 0x11, 0x12, programming frames
// (0x10/0x20, also from the group address 0xE000) into a flash image, 0x13 with the checksum of
// what it holds, 0x14, and reports the progress of its internal process (0x90) rising over time;
// once that is over it restarts in the new firmware on the simulator's clock, asked or not.
// Tests script retry requests, echoes, other devices' frames, short or bad-CRC answers, silence
// and a foreign master's traffic.
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "sim/FrameHandler.h"
#include "sim/RegisterMap.h"

namespace sim {

enum class BootChecksum {
    OfImage,       // as the image it received: SeedChained for BIN rows (512-byte blocks), else Concatenated
    Concatenated,  // one CRC-16/MODBUS over the programmed bytes in address order (as the HEX loader)
    SeedChained,   // per 512-byte block, each seeded by the last result with its bytes swapped (BIN)
};

struct BootDevice {
    uint8_t Id = 1;
    std::set<int> Bauds = {9600};  // line rates it answers at; empty: any
    std::set<int> BootBauds;       // in its bootloader; empty: the same as Bauds
    bool InBootloader = false;
    int ProtocolVersion = 2;
    uint32_t ProductId = 1;
    std::string Serial = "SIM-BOOT-000001";
    std::string ModelName = "HV-SIM-10K";
    std::map<int, std::pair<int, int>> Hardware;  // processor -> major, minor
    std::map<int, std::pair<int, int>> Software;
    std::set<int> Refuse;  // discovery commands 0x00..0x04 answered with their refusal
    std::vector<uint8_t> Unlock1;
    std::vector<uint8_t> Unlock2;
    BootChecksum Checksum = BootChecksum::OfImage;
    uint8_t Bank = 1;
    uint32_t StartAddress = 0;  // what bank select reports; 0: the address asked
    int ProgressMsPerPercent = 100;
    // After its internal process the device reports 100 % this long, so that a progress query in
    // time hears it, then restarts in its new firmware on its own.
    int ReportsDoneMs = 5000;
    // Over TCP, which runs in real time, progress follows the queries instead of the clock:
    // after bank select the first BankReadyQueries progress queries answer below 100 % (the bank
    // being prepared), later ones 100 %; after "done", with ProcessQueries > 0, the internal
    // process reaches 100 % at the ProcessQueries-th query.
    int BankReadyQueries = 0;
    int ProcessQueries = 0;
    uint16_t Register802 = 1;  // the Modbus register answered in normal mode
    // On restart the device reports the software version of the image it holds; false: it keeps
    // reporting the old one (a device whose new firmware did not take).
    bool AdoptsImageVersion = true;
    // The image the device should receive, from ExpectedBase on (bytes past its end must hold
    // ExpectedFill). When set, bank close compares the programmed flash with it and refuses
    // (command 0x93) a flash that differs; FlashMatchesImage tells the verdict.
    std::vector<uint8_t> ExpectedImage;
    uint32_t ExpectedBase = 0;
    uint8_t ExpectedFill = 0xFF;
};

// Scripted behaviour of the next requests with a command (-1: any) to a device (0: any).
enum class BootFaultKind {
    Silence,
    BadCrc,       // the answer with its last byte changed
    Short,        // only the first Value bytes
    Echo,         // the request itself first, then the answer
    OtherFirst,   // Bytes (another device's frame) first, then the answer
    After,        // the answer, then Bytes
    Replace,      // Bytes instead of the answer
    RetryRequest, // after a programming frame: a retry request for address Value (command Bytes[0] or 0x90)
    DropFrame,    // a programming frame (the one at address Value; 0: the next) lost: not stored, and the
                  // device asks for it again with a retry request
};

struct BootFault {
    BootFaultKind Kind = BootFaultKind::Silence;
    int Command = -1;
    int Device = 0;
    int Value = 0;
    std::vector<uint8_t> Bytes;
    int Times = 1;  // -1: until cleared
};

class BootloaderHandler : public FrameHandler {
public:
    // linePath: the pty slave whose line rate the link sets; opened here (before the link takes
    // the port exclusively) only to read that rate. Empty: no line (TCP), every rate is taken.
    explicit BootloaderHandler(const std::string& linePath);
    ~BootloaderHandler() override;
    BootloaderHandler(const BootloaderHandler&) = delete;
    BootloaderHandler& operator=(const BootloaderHandler&) = delete;

    // ---- devices ----
    void AddDevice(const BootDevice& device);
    void RemoveDevice(uint8_t id);
    BootDevice Device(uint8_t id) const;
    bool InBootloader(uint8_t id) const;
    // The flash image of a device: address -> the bytes of the block programmed there.
    std::map<uint32_t, std::vector<uint8_t>> Flash(uint8_t id) const;
    // The checksum the device computes over its first `length` programmed bytes.
    uint16_t FlashChecksum(uint8_t id, uint32_t length) const;
    int ProcessorSelected(uint8_t id) const;
    // The verdict of the last bank close on a device with an ExpectedImage: false before any.
    bool FlashMatchesImage(uint8_t id) const;
    // How often the device restarted in a new firmware (after "done" and its internal process;
    // the software version of the selected processor is then the one of the image's meta block).
    int Restarts(uint8_t id) const;
    // How long after its "done" answer a finished device restarts on its own, unasked: its internal
    // process (100 steps of ProgressMsPerPercent) and then the time it reports 100 %. -1: it never
    // does (its process follows the progress queries).
    static int64_t RestartAfterDoneMs(const BootDevice& device);

    // The older product-ID probe: an inverter that answers only command 0x00 at the given rates.
    void AddInverter(uint8_t id, uint32_t productId, std::set<int> bauds);
    void RemoveInverter(uint8_t id);
    // Every unit of the register map that has no device of its own answers as an inverter's
    // normal firmware (UnitDevice) at these rates with this product ID: the bus scan's probe, the
    // Upgrade page's discovery and the unlock into its bootloader (units that appear later, such as
    // an ID given by serial number, too).
    void AnswerEveryUnit(uint32_t productId, std::set<int> bauds);
    // Every device added from then on, and the units' firmware, reports its progress by the queries,
    // not by the clock (BootDevice::BankReadyQueries, ProcessQueries): a peer in real time for a tool
    // on another clock.
    void FollowQueries(int bankReadyQueries, int processQueries);
    // The rate the line is at now, or -1 (no line).
    int LineBaud() const;

    // ---- faults ----
    void PushFault(BootFault fault);
    void ClearFaults();

    const char* Name() const override { return "device"; }
    Scan Inspect(const uint8_t* data, size_t size, size_t& length) const override;
    std::vector<uint8_t> Answer(const uint8_t* frame, size_t length, RegisterMap& map, RequestInfo& info) override;
    std::vector<Later> TakeLater() override;
    void SetTime(int64_t nowMs, RegisterMap& map) override;
    int64_t NextDueMs() const override;

private:
    struct State {
        BootDevice Config;
        bool Mode1 = false;
        int Processor = -1;
        bool BankOpen = false;
        std::map<uint32_t, std::vector<uint8_t>> Flash;
        bool Finished = false;
        int64_t DoneAtMs = 0;
        int BankQueries = 0;
        int DoneQueries = 0;
        bool FlashMatches = false;
        int Restarts = 0;
        // Unlocked into its bootloader: it follows the line to the rate the tool switches to.
        bool FollowsLine = false;
        // A unit's registers, kept while it is in its bootloader and given back when it restarts.
        bool HadUnit = false;
        UnitMap Registers;
        bool FromUnit = false;  // made for a unit of the map (AnswerEveryUnit)
    };
    struct Probe {
        uint32_t ProductId = 0;
        std::set<int> Bauds;
    };

    std::vector<uint8_t> AnswerLocked(State& s, const uint8_t* frame, size_t length, RegisterMap& map);
    std::vector<uint8_t> ApplyFaultLocked(int device, int command, const uint8_t* frame, size_t length,
                                          std::vector<uint8_t> answer);
    uint16_t ChecksumLocked(const State& s, uint32_t length) const;
    static bool FlashEqualsExpected(const State& s);
    bool TakeDropLocked(uint8_t id, uint8_t command, uint32_t address);
    // Leaves the bootloader in the new firmware: its meta block's software version for the
    // selected processor, and its Modbus unit back on the map at once.
    static void RestartLocked(State& s, RegisterMap& map);
    bool RateOk(const State& s, int baud) const;
    // A device's progress made to follow the queries, when FollowQueries asked for it.
    void FollowQueriesLocked(BootDevice& device) const;

    int fd_ = -1;
    mutable std::mutex mu_;
    std::map<uint8_t, State> devices_;
    std::map<uint8_t, Probe> probes_;
    bool everyUnit_ = false;
    Probe unitDefault_;
    int bankQueries_ = 0;
    int processQueries_ = 0;  // 0: progress follows each device's own setting
    std::vector<BootFault> faults_;
    std::vector<Later> later_;
    int64_t now_ = 0;
};

class SimPeer;
// Puts a device on the bus: into the handler, and in normal mode also as a Modbus unit that
// answers register 802 (a device in its bootloader has none).
void AddBootDevice(SimPeer& peer, BootloaderHandler& handler, const BootDevice& device);
// "ID:VERSION" or "ID:VERSION:boot" (starts in its bootloader) into a device that answers at
// `baud`, with the test inverter's unlock payloads; false when the text is not one.
bool ParseBootDevice(const std::string& text, int baud, BootDevice& device);
// A unit of the test inverter in its normal firmware: protocol version 2, serial "SIM" and its ID
// in three digits (the same as its identity registers hold), model "HV-SIM-10K", hardware and software 1.00 of processor 9.
BootDevice UnitDevice(uint8_t id, uint32_t productId, std::set<int> bauds);

// Answers [FF FF][id 00][length][command][data][CRC].
std::vector<uint8_t> BootAnswer(uint8_t id, uint8_t command, const std::vector<uint8_t>& data,
                                int uncounted = 0);
// A device's retry request for `address` (command 0x90 or 0xA0).
std::vector<uint8_t> BootRetryRequest(uint8_t id, uint32_t address, uint8_t command = 0x90);

}  // namespace sim
