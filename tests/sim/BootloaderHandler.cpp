/*
 * Simulates device bootloaders on the test bus, for frames made of a little-endian destination, FF
 * FF, a length byte, a command, data and a CRC. Each device's BootDevice settings and session
 * State live in devices_ under mu_: identity queries are answered in either firmware, and
 * unlocking takes command 0x05 then 0x06, which moves the device into its bootloader and takes its
 * Modbus unit off the RegisterMap. In the bootloader come processor select, bank open, block
 * writes, checksum and "done"; progress queries or SetTime then restart it and give the unit back.
 * Queued BootFaults reshape answers, probes_ and AnswerEveryUnit let plain units answer, and an
 * optional serial line supplies the rate RateOk checks.
 */
#include "sim/BootloaderHandler.h"

// termios2 reads any rate (the link sets its rate as a plain number); it cannot share a file
// with <termios.h>.
#include <asm/termbits.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "sim/BootMarkers.h"
#include "sim/RegisterMap.h"
#include "sim/SimPeer.h"
#include "sim/SimCrc.h"

namespace sim {

namespace {

// The longest frame Inspect accepts: 6 header bytes, an 8-byte block head, a 512-byte row and the
// 2-byte CRC.
constexpr size_t kLongestFrame = 528;
// Destination of group frames, which every device on the bus acts on.
constexpr uint16_t kGroup = 0xE000;
constexpr uint16_t kRegister802 = 801;  // wire address of register 802
// The test inverter's processor 9 is its communication processor: after a restart the identity
// registers show that processor's new firmware (word 0 of the identification window, 40963), so
// the Main page's Version panel reads back what the upgrade put there.
constexpr int kCommProcessor = 9;
constexpr uint16_t kCommRevision = 40962;  // wire address of register 40963

// Addresses and product IDs travel as little-endian 32-bit words, read here and written by Put32.
uint32_t Get32(const uint8_t* b)
{
    return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
           static_cast<uint32_t>(b[3]) << 24;
}

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// CRC-16/MODBUS bit by bit from a given register state.
uint16_t CrcFrom(uint16_t state, const uint8_t* data, size_t size)
{
    // Callers pass 0xFFFF for a fresh CRC; ChecksumLocked also passes a byte-swapped earlier
    // result to chain rows.
    for (size_t i = 0; i < size; ++i) {
        state ^= data[i];
        for (int bit = 0; bit < 8; ++bit) state = (state & 1) ? static_cast<uint16_t>((state >> 1) ^ 0xA001) : state >> 1;
    }
    return state;
}

// The bytes of a flash image in address order, as one run.
std::vector<uint8_t> Joined(const std::map<uint32_t, std::vector<uint8_t>>& flash)
{
    std::vector<uint8_t> bytes;
    // Blocks are joined with no regard to gaps; only FlashEqualsExpected checks that they are
    // contiguous.
    for (const auto& [address, block] : flash) bytes.insert(bytes.end(), block.begin(), block.end());
    return bytes;
}

// The software version (major, minor) of the last meta block in `bytes`: the 27 field bytes before
// the end marker, HEX little-endian (minor first) or BIN big-endian (major first).
bool MetaSoftware(const std::vector<uint8_t>& bytes, std::pair<int, int>& version)
{
    const std::vector<uint8_t>& hex = kMetaEndMarker;
    // The BIN marker is the first six bytes of the HEX end marker with each pair swapped.
    const std::vector<uint8_t> bin = {hex[1], hex[0], hex[3], hex[2], hex[5], hex[4]};
    // HEX is tried first and the last occurrence of a marker is taken; one with fewer than 27
    // bytes before it is passed over.
    for (const bool big : {false, true}) {
        const std::vector<uint8_t>& marker = big ? bin : hex;
        auto it = std::find_end(bytes.begin(), bytes.end(), marker.begin(), marker.end());
        if (it == bytes.end() || it - bytes.begin() < 27) continue;
        const uint8_t* f = &*(it - 27);
        // Example: field bytes f[9]=3 and f[10]=1 give version 1.3 for HEX and 3.1 for BIN.
        version = big ? std::pair<int, int>{f[9], f[10]} : std::pair<int, int>{f[10], f[9]};
        return true;
    }
    return false;
}

std::string Text16(const std::string& s)
{
    // Example: "ABC" becomes "ABC" and 13 spaces; longer text is cut to 16 bytes.
    std::string t = s.substr(0, 16);
    t.resize(16, ' ');
    return t;
}

}  // namespace

std::vector<uint8_t> BootAnswer(uint8_t id, uint8_t command, const std::vector<uint8_t>& data, int uncounted)
{
    // The length byte counts the command and the data, less `uncounted` data bytes; e.g. a
    // progress answer with one data byte and uncounted 1 carries length 1.
    std::vector<uint8_t> f = {0xFF, 0xFF, id, 0x00,
                              static_cast<uint8_t>(1 + static_cast<int>(data.size()) - uncounted), command};
    f.insert(f.end(), data.begin(), data.end());
    AppendCrc(f);
    return f;
}

std::vector<uint8_t> BootRetryRequest(uint8_t id, uint32_t address, uint8_t command)
{
    std::vector<uint8_t> d;
    Put32(d, address);
    return BootAnswer(id, command, d);
}

void AddBootDevice(SimPeer& peer, BootloaderHandler& handler, const BootDevice& device)
{
    handler.AddDevice(device);
    // A device placed in its bootloader has no Modbus unit; otherwise its unit is created with
    // register 802 set.
    if (device.InBootloader) {
        peer.RemoveUnit(device.Id);
    } else {
        peer.AddUnit(device.Id);
        peer.SetHolding(device.Id, kRegister802, device.Register802);
    }
}

bool ParseBootDevice(const std::string& text, int baud, BootDevice& device)
{
    // Accepts "id:version" or "id:version:boot", e.g. "7:3:boot" gives unit 7, protocol 3, in its
    // bootloader, serial "SIM-BOOT-007"; `device` is written only after every check passes.
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return false;
    const std::string idText = text.substr(0, colon);
    std::string rest = text.substr(colon + 1);
    bool boot = false;
    if (const size_t second = rest.find(':'); second != std::string::npos) {
        if (rest.substr(second + 1) != "boot") return false;
        boot = true;
        rest = rest.substr(0, second);
    }
    char* end = nullptr;
    const long id = std::strtol(idText.c_str(), &end, 10);
    // strtol must use up the whole text, so "7x" or an empty id is rejected; ids run from 1 to
    // 253.
    if (idText.empty() || *end != '\0' || id < 1 || id > 253) return false;
    const long version = std::strtol(rest.c_str(), &end, 10);
    if (rest.empty() || *end != '\0' || (version != 2 && version != 3)) return false;
    device = BootDevice{};
    device.Id = static_cast<uint8_t>(id);
    device.ProtocolVersion = static_cast<int>(version);
    device.InBootloader = boot;
    device.Bauds = {baud};
    device.Unlock1 = kMetaStartMarker;
    device.Unlock2 = kMetaEndMarker;
    char serial[17];
    std::snprintf(serial, sizeof serial, "SIM-BOOT-%03ld", id);
    device.Serial = serial;
    // Both version tables start with processor 9 at version 1.0.
    device.Hardware = {{9, {1, 0}}};
    device.Software = {{9, {1, 0}}};
    return true;
}

BootDevice UnitDevice(uint8_t id, uint32_t productId, std::set<int> bauds)
{
    BootDevice device;
    device.Id = id;
    device.Bauds = std::move(bauds);
    device.ProductId = productId;
    device.Unlock1 = kMetaStartMarker;
    device.Unlock2 = kMetaEndMarker;
    device.Hardware = {{9, {1, 0}}};
    device.Software = {{9, {1, 0}}};
    char serial[17];
    std::snprintf(serial, sizeof serial, "SIM%03d", id);
    device.Serial = serial;
    return device;
}

BootloaderHandler::BootloaderHandler(const std::string& linePath)
{
    // Opened non-blocking, and used here only to read its rate; LineBaud and RateOk treat a
    // negative fd_ as no line, which lets any rate pass.
    if (!linePath.empty()) fd_ = ::open(linePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
}

BootloaderHandler::~BootloaderHandler()
{
    if (fd_ >= 0) ::close(fd_);
}

void BootloaderHandler::AddDevice(const BootDevice& device)
{
    std::lock_guard<std::mutex> lock(mu_);
    State s;
    s.Config = device;
    // Query-driven progress set by FollowQueries is applied only here and when a unit becomes a
    // device, so FollowQueries must come before AddDevice to affect this device.
    FollowQueriesLocked(s.Config);
    // Adding an ID that is already present replaces its whole state, flash included.
    devices_[device.Id] = std::move(s);
}

void BootloaderHandler::RemoveDevice(uint8_t id)
{
    std::lock_guard<std::mutex> lock(mu_);
    devices_.erase(id);
}

BootDevice BootloaderHandler::Device(uint8_t id) const
{
    std::lock_guard<std::mutex> lock(mu_);
    auto it = devices_.find(id);
    // An unknown ID gives a default BootDevice.
    return it == devices_.end() ? BootDevice{} : it->second.Config;
}

bool BootloaderHandler::InBootloader(uint8_t id) const
{
    std::lock_guard<std::mutex> lock(mu_);
    auto it = devices_.find(id);
    return it != devices_.end() && it->second.Config.InBootloader;
}

std::map<uint32_t, std::vector<uint8_t>> BootloaderHandler::Flash(uint8_t id) const
{
    std::lock_guard<std::mutex> lock(mu_);
    auto it = devices_.find(id);
    return it == devices_.end() ? std::map<uint32_t, std::vector<uint8_t>>{} : it->second.Flash;
}

uint16_t BootloaderHandler::FlashChecksum(uint8_t id, uint32_t length) const
{
    std::lock_guard<std::mutex> lock(mu_);
    auto it = devices_.find(id);
    return it == devices_.end() ? 0 : ChecksumLocked(it->second, length);
}

int BootloaderHandler::ProcessorSelected(uint8_t id) const
{
    std::lock_guard<std::mutex> lock(mu_);
    auto it = devices_.find(id);
    // -1 for an unknown ID; a known device reports whatever its State holds, set by command 0x11.
    return it == devices_.end() ? -1 : it->second.Processor;
}

bool BootloaderHandler::FlashMatchesImage(uint8_t id) const
{
    std::lock_guard<std::mutex> lock(mu_);
    auto it = devices_.find(id);
    return it != devices_.end() && it->second.FlashMatches;
}

int BootloaderHandler::Restarts(uint8_t id) const
{
    std::lock_guard<std::mutex> lock(mu_);
    auto it = devices_.find(id);
    return it == devices_.end() ? 0 : it->second.Restarts;
}

bool BootloaderHandler::FlashEqualsExpected(const State& s)
{
    const BootDevice& c = s.Config;
    // Without an expected image nothing matches, so FlashMatches stays false.
    if (c.ExpectedImage.empty()) return false;
    uint32_t next = c.ExpectedBase;
    // The blocks must run back to back from ExpectedBase; e.g. a 256-byte block at 0x1000 must be
    // followed by one at 0x1100.
    for (const auto& [address, block] : s.Flash) {
        if (address != next) return false;  // a gap or an overlap
        next = address + static_cast<uint32_t>(block.size());
    }
    const std::vector<uint8_t> bytes = Joined(s.Flash);
    // The joined flash must start with the expected image and hold only ExpectedFill after it; a
    // shorter flash fails.
    if (bytes.size() < c.ExpectedImage.size() ||
        !std::equal(c.ExpectedImage.begin(), c.ExpectedImage.end(), bytes.begin()))
        return false;
    return std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(c.ExpectedImage.size()), bytes.end(),
                       [&](uint8_t b) { return b == c.ExpectedFill; });
}

int64_t BootloaderHandler::RestartAfterDoneMs(const BootDevice& device)
{
    // -1 means no timed restart: time-based progress is off, or progress follows query counts.
    if (device.ProgressMsPerPercent <= 0 || device.ProcessQueries > 0) return -1;
    // Example: 20 ms per percent and ReportsDoneMs 500 give a restart 2500 ms after "done"; a
    // negative ReportsDoneMs counts as 0.
    return 100 * static_cast<int64_t>(device.ProgressMsPerPercent) + std::max(0, device.ReportsDoneMs);
}

void BootloaderHandler::RestartLocked(State& s, RegisterMap& map)
{
    BootDevice& c = s.Config;
    // A device already in its normal firmware is left as it is, so a progress query after the
    // restart changes nothing here.
    if (!c.InBootloader) return;
    c.InBootloader = false;
    s.FollowsLine = false;
    ++s.Restarts;
    std::pair<int, int> version;
    // The new version is taken only when the device adopts versions, a processor was selected and
    // the joined flash holds a meta block.
    const bool adopted = c.AdoptsImageVersion && s.Processor >= 0 && MetaSoftware(Joined(s.Flash), version);
    if (adopted) c.Software[s.Processor] = version;
    // Back in its normal firmware it answers Modbus again, with the registers it had.
    UnitMap& unit = map.AddUnit(c.Id);
    // A device that had a unit when unlocked gets all its saved registers back, replacing the
    // unit; one that had none gets only register 802.
    if (s.HadUnit) unit = s.Registers;
    else unit.Holding[kRegister802] = c.Register802;
    // The communication processor's revision is written only if that input register already
    // exists, major in the high byte: version 2.5 becomes 0x0205.
    if (adopted && s.Processor == kCommProcessor && unit.Input.count(kCommRevision))
        unit.Input[kCommRevision] = static_cast<uint16_t>(version.first << 8 | version.second);
}

void BootloaderHandler::AddInverter(uint8_t id, uint32_t productId, std::set<int> bauds)
{
    std::lock_guard<std::mutex> lock(mu_);
    // A probe answers only the product-ID query, and with a line only at its rates.
    probes_[id] = Probe{productId, std::move(bauds)};
}

void BootloaderHandler::RemoveInverter(uint8_t id)
{
    std::lock_guard<std::mutex> lock(mu_);
    probes_.erase(id);
}

void BootloaderHandler::AnswerEveryUnit(uint32_t productId, std::set<int> bauds)
{
    std::lock_guard<std::mutex> lock(mu_);
    // Any map unit that is neither a device nor a probe becomes a device on its first frame, with
    // these settings.
    everyUnit_ = true;
    unitDefault_ = Probe{productId, std::move(bauds)};
}

void BootloaderHandler::FollowQueries(int bankReadyQueries, int processQueries)
{
    std::lock_guard<std::mutex> lock(mu_);
    bankQueries_ = bankReadyQueries;
    processQueries_ = processQueries;
}

void BootloaderHandler::FollowQueriesLocked(BootDevice& device) const
{
    // Zero or negative process queries leave each device's own progress settings; otherwise
    // time-based progress is turned off so progress follows query counts.
    if (processQueries_ <= 0) return;
    device.ProgressMsPerPercent = 0;
    device.BankReadyQueries = bankQueries_;
    device.ProcessQueries = processQueries_;
}

int BootloaderHandler::LineBaud() const
{
    // -1 when there is no line or its rate cannot be read; termios2 gives the output speed as a
    // plain number.
    if (fd_ < 0) return -1;
    struct termios2 tio;
    if (::ioctl(fd_, TCGETS2, &tio) != 0) return -1;
    return static_cast<int>(tio.c_ospeed);
}

void BootloaderHandler::PushFault(BootFault fault)
{
    std::lock_guard<std::mutex> lock(mu_);
    faults_.push_back(std::move(fault));
}

void BootloaderHandler::ClearFaults()
{
    std::lock_guard<std::mutex> lock(mu_);
    faults_.clear();
}

void BootloaderHandler::SetTime(int64_t nowMs, RegisterMap& map)
{
    std::lock_guard<std::mutex> lock(mu_);
    now_ = nowMs;
    // A finished device restarts in its new firmware once its internal process is over, asked or
    // not, and is back on the bus as a Modbus unit at that moment.
    for (auto& [id, s] : devices_) {
        // Only devices that reported "done" and are still in the bootloader can restart here, and
        // only those with timed progress.
        if (!s.Finished || !s.Config.InBootloader) continue;
        const int64_t after = RestartAfterDoneMs(s.Config);
        if (after >= 0 && now_ - s.DoneAtMs >= after) RestartLocked(s, map);
    }
}

int64_t BootloaderHandler::NextDueMs() const
{
    std::lock_guard<std::mutex> lock(mu_);
    // Gives the earliest time a pending timed restart is due, or -1 when none is pending.
    int64_t next = -1;
    for (const auto& [id, s] : devices_) {
        if (!s.Finished || !s.Config.InBootloader) continue;
        const int64_t after = RestartAfterDoneMs(s.Config);
        if (after < 0) continue;
        const int64_t due = s.DoneAtMs + after;
        if (next < 0 || due < next) next = due;
    }
    return next;
}

std::vector<FrameHandler::Later> BootloaderHandler::TakeLater()
{
    std::lock_guard<std::mutex> lock(mu_);
    std::vector<Later> out;
    // Swapping empties the queue and hands out its items in one step under the lock.
    out.swap(later_);
    return out;
}

FrameHandler::Scan BootloaderHandler::Inspect(const uint8_t* data, size_t size, size_t& length) const
{
    // Bytes 2 and 3 must both be FF; each is checked as soon as it has arrived.
    if ((size > 2 && data[2] != 0xFF) || (size > 3 && data[3] != 0xFF)) return Scan::NotMine;
    if (size < 6) return Scan::NeedMore;
    const uint8_t len = data[4];
    const uint8_t command = data[5];
    // A zero length byte is never a frame, since every frame counts at least its command.
    if (len == 0) return Scan::NotMine;
    if (command == 0x10 || command == 0x20) {
        // A long block's length byte is truncated: the frame ends where a CRC fits.
        for (size_t total = static_cast<size_t>(len) + 7; total <= kLongestFrame; total += 256) {
            if (size < total) return Scan::NeedMore;
            if (CrcOk(data, total)) {
                length = total;
                return Scan::Frame;
            }
        }
        // No candidate length up to 528 bytes had a good CRC.
        return Scan::NotMine;
    }
    size_t total = static_cast<size_t>(len) + 7;
    if (command == 0x90 && len == 1) ++total;  // the 0x00 after the command is not counted
    if (size < total) return Scan::NeedMore;
    length = total;
    return Scan::Frame;
}

bool BootloaderHandler::RateOk(const State& s, int baud) const
{
    // Without a line there is no rate to check.
    if (fd_ < 0) return true;
    // Unlocked, the bootloader takes the rate of the frames that follow (the image's rate).
    if (s.Config.InBootloader && s.FollowsLine && s.Config.BootBauds.empty()) return true;
    const std::set<int>& rates =
        s.Config.InBootloader && !s.Config.BootBauds.empty() ? s.Config.BootBauds : s.Config.Bauds;
    return rates.empty() || rates.count(baud) > 0;
}

std::vector<uint8_t> BootloaderHandler::Answer(const uint8_t* frame, size_t length, RegisterMap& map,
                                               RequestInfo& info)
{
    const uint16_t destination = static_cast<uint16_t>(frame[0] | frame[1] << 8);
    info.Unit = destination;
    info.Function = frame[5];
    info.CrcOk = CrcOk(frame, length);
    // A bad CRC gets no answer, but info is already filled so the caller sees what was sent.
    if (!info.CrcOk) return {};
    const int baud = LineBaud();
    std::lock_guard<std::mutex> lock(mu_);
    const uint8_t command = frame[5];
    if (destination == kGroup) {
        // Every device on the bus obeys; none answers but the first in its bootloader at this rate.
        std::vector<uint8_t> answer;
        // Devices are visited in ascending ID and each acts on the frame and uses up matching
        // faults, even when its answer is dropped; the first non-empty answer is the one returned.
        for (auto& [id, s] : devices_) {
            if (!RateOk(s, baud)) continue;
            std::vector<uint8_t> a = AnswerLocked(s, frame, length, map);
            a = ApplyFaultLocked(id, command, frame, length, std::move(a));
            if (answer.empty()) answer = std::move(a);
        }
        return answer;
    }
    // Only IDs 1 to 253 are addressed singly; any other destination gets no answer.
    if (destination > 0 && destination < 254) {
        const uint8_t id = static_cast<uint8_t>(destination);
        // A unit taken off the map in its normal firmware is gone from the bus.
        if (auto it = devices_.find(id); it != devices_.end() && it->second.FromUnit && !it->second.Config.InBootloader &&
                                         !map.Unit(id))
            devices_.erase(it);
        if (auto it = devices_.find(id); it != devices_.end()) {
            if (!RateOk(it->second, baud)) return {};
            std::vector<uint8_t> answer = AnswerLocked(it->second, frame, length, map);
            return ApplyFaultLocked(id, command, frame, length, std::move(answer));
        }
        // A unit of the map answers as its normal firmware does, from now on as a device.
        if (probes_.count(id) == 0 && everyUnit_ && map.Unit(id)) {
            State& s = devices_[id];
            s.Config = UnitDevice(id, unitDefault_.ProductId, unitDefault_.Bauds);
            FollowQueriesLocked(s.Config);
            s.FromUnit = true;
            // The new device stays in devices_ even when this frame's rate is refused.
            if (!RateOk(s, baud)) return {};
            std::vector<uint8_t> answer = AnswerLocked(s, frame, length, map);
            return ApplyFaultLocked(id, command, frame, length, std::move(answer));
        }
        // The older probe: product ID only.
        if (command != 0x00 || length != 8) return {};
        const Probe* probe = nullptr;
        if (auto it = probes_.find(id); it != probes_.end()) probe = &it->second;
        if (!probe || (fd_ >= 0 && probe->Bauds.count(baud) == 0)) return {};
        std::vector<uint8_t> d;
        Put32(d, probe->ProductId);
        return ApplyFaultLocked(id, command, frame, length, BootAnswer(id, 0x00, d));
    }
    return {};
}

std::vector<uint8_t> BootloaderHandler::AnswerLocked(State& s, const uint8_t* frame, size_t length, RegisterMap& map)
{
    BootDevice& c = s.Config;
    const uint8_t id = c.Id;
    const uint8_t command = frame[5];
    const uint8_t* data = frame + 6;
    // n counts the data bytes between the 6-byte header and the 2-byte CRC.
    const size_t n = length - 8;
    // Version answers carry processor, minor, major; a processor missing from the table reads as
    // 0.0, and a refusal sets bit 7 of the command and keeps the processor byte out of the length.
    auto version = [&](const std::map<int, std::pair<int, int>>& table, uint8_t cmd) -> std::vector<uint8_t> {
        if (n < 1) return {};
        const uint8_t p = data[0];
        if (c.Refuse.count(cmd)) return BootAnswer(id, static_cast<uint8_t>(cmd | 0x80), {p}, 1);
        auto it = table.find(p);
        const std::pair<int, int> v = it == table.end() ? std::pair<int, int>{0, 0} : it->second;
        return BootAnswer(id, cmd, {p, static_cast<uint8_t>(v.second), static_cast<uint8_t>(v.first)});
    };
    // A refused command answers with its code, bit 7 set, and no data.
    auto refusable = [&](uint8_t cmd, std::vector<uint8_t> d) {
        if (c.Refuse.count(cmd)) return BootAnswer(id, static_cast<uint8_t>(cmd | 0x80), {});
        return BootAnswer(id, cmd, d);
    };
    switch (command) {
    case 0x16:
        return BootAnswer(id, 0x16, {static_cast<uint8_t>(c.ProtocolVersion), 0, 0, 0, 0});
    case 0x00: {
        std::vector<uint8_t> d;
        Put32(d, c.ProductId);
        return refusable(0x00, d);
    }
    case 0x01:
    case 0x02: {
        const std::string t = Text16(command == 0x01 ? c.Serial : c.ModelName);
        return refusable(command, std::vector<uint8_t>(t.begin(), t.end()));
    }
    case 0x03:
        return version(c.Hardware, 0x03);
    case 0x04:
        return version(c.Software, 0x04);
    case 0x05:
        // Any other payload, or a wrong length, cancels an earlier mode 1.
        if (n != 7 || std::vector<uint8_t>(data, data + 7) != c.Unlock1) {
            s.Mode1 = false;
            return BootAnswer(id, 0x85, {});
        }
        s.Mode1 = true;
        return BootAnswer(id, 0x05, {});
    case 0x06:
        // Mode 2 needs mode 1 first unless the device is already in its bootloader.
        if (n != 7 || (!s.Mode1 && !c.InBootloader) || std::vector<uint8_t>(data, data + 7) != c.Unlock2)
            return BootAnswer(id, 0x86, {});
        s.Mode1 = false;
        if (!c.InBootloader) {
            c.InBootloader = true;
            // No Modbus from the bootloader; the registers come back with the new firmware.
            if (const UnitMap* unit = map.Unit(id)) {
                s.Registers = *unit;
                s.HadUnit = true;
            }
            map.RemoveUnit(id);
        }
        // FollowsLine lets the unlocked device take any rate until it restarts, when BootBauds is
        // empty; a new session also clears Finished.
        s.FollowsLine = true;
        s.Finished = false;
        return BootAnswer(id, 0x06, {});
    default:
        break;
    }
    // Outside the bootloader only the identity commands above and, after "done", the progress
    // query are answered; a restart does not clear Finished, so a restarted device keeps answering
    // 0x90.
    if (!c.InBootloader && !(command == 0x90 && s.Finished)) return {};
    // After "done" the device runs its internal process and answers only the progress query.
    if (s.Finished && command != 0x90) return {};
    switch (command) {
    case 0x11:
        if (n != 1) return {};
        s.Processor = data[0];
        return BootAnswer(id, 0x11, {0x00});
    case 0x12: {
        // Opening a bank needs a selected processor and clears any earlier flash.
        if (n != 5 || s.Processor < 0) return {};
        s.BankOpen = true;
        s.BankQueries = 0;
        s.Flash.clear();
        std::vector<uint8_t> d = {c.Bank};
        // The answered start address is the device's own StartAddress when set, else the one
        // requested in data bytes 1 to 4.
        Put32(d, c.StartAddress ? c.StartAddress : Get32(data + 1));
        return BootAnswer(id, 0x12, d);
    }
    case 0x10:
    case 0x20: {
        // Both block kinds begin with the 4-byte address; 0x20 has four more head bytes before its
        // data.
        const size_t head = command == 0x10 ? 4 : 8;
        if (!s.BankOpen || n < head) return {};
        // A matching drop fault loses the block and asks for it again with a 0x90 retry request
        // for that address.
        if (TakeDropLocked(id, command, Get32(data))) return BootRetryRequest(id, Get32(data), 0x90);
        // Blocks are keyed by address, so a resent block replaces the earlier one.
        s.Flash[Get32(data)] = std::vector<uint8_t>(data + head, data + n);
        if (fd_ >= 0 || command == 0x10) return {};  // over RS-485 blocks are not answered
        std::vector<uint8_t> d;
        Put32(d, Get32(data));
        return BootAnswer(id, 0xA0, d);
    }
    case 0x13: {
        if (n != 5) return {};
        // The checksum covers at most the length in data bytes 1 to 4 and is sent low byte first.
        const uint16_t sum = ChecksumLocked(s, Get32(data + 1));
        s.BankOpen = false;
        // A device that knows the image it should hold refuses a flash that is not that image.
        s.FlashMatches = FlashEqualsExpected(s);
        // 0x93 answers a flash that differs from a known expected image.
        const uint8_t answer = c.ExpectedImage.empty() || s.FlashMatches ? 0x13 : 0x93;
        return BootAnswer(id, answer, {0x00, static_cast<uint8_t>(sum), static_cast<uint8_t>(sum >> 8)});
    }
    case 0x14:
        if (n != 1) return {};
        s.Finished = true;
        s.DoneAtMs = now_;
        s.DoneQueries = 0;
        return BootAnswer(id, 0x14, {c.Bank});
    case 0x90: {
        if (!s.Finished) {
            if (!s.BankOpen) return {};
            // Readiness climbs with each query: with BankReadyQueries 3 the answers are 25, 50,
            // 75, then 100 from the fourth on; with 0 the first says 100.
            const int q = ++s.BankQueries;
            const int ready = q > c.BankReadyQueries ? 100 : q * 100 / (c.BankReadyQueries + 1);
            return BootAnswer(id, 0x90, {static_cast<uint8_t>(ready)}, 1);
        }
        // After "done" progress follows query counts when ProcessQueries is set (4 gives 25, 50,
        // 75, 100), else elapsed time per percent, else 100 at once; it is then clamped to 0 to
        // 100.
        const int64_t pct = c.ProcessQueries > 0 ? static_cast<int64_t>(++s.DoneQueries) * 100 / c.ProcessQueries
                            : c.ProgressMsPerPercent > 0 ? (now_ - s.DoneAtMs) / c.ProgressMsPerPercent
                                                         : 100;
        const int percent = static_cast<int>(std::min<int64_t>(100, std::max<int64_t>(0, pct)));
        // The process is over: the device restarts in its new firmware.
        if (percent >= 100) RestartLocked(s, map);
        return BootAnswer(id, 0x90, {static_cast<uint8_t>(percent)}, 1);
    }
    default:
        return {};
    }
}

std::vector<uint8_t> BootloaderHandler::ApplyFaultLocked(int device, int command, const uint8_t* frame,
                                                         size_t length, std::vector<uint8_t> answer)
{
    // The first matching fault in queue order applies; Command below 0 takes any command and
    // Device 0 any device, while drop faults are left to TakeDropLocked.
    auto it = std::find_if(faults_.begin(), faults_.end(), [&](const BootFault& f) {
        return f.Kind != BootFaultKind::DropFrame && (f.Command < 0 || f.Command == command) &&
               (f.Device == 0 || f.Device == device);
    });
    if (it == faults_.end()) return answer;
    // Copied before the erase below, which would invalidate the iterator; a Times of 0 or less
    // never runs out.
    const BootFault f = *it;
    if (f.Times > 0 && --it->Times == 0) faults_.erase(it);
    std::vector<uint8_t> out;
    switch (f.Kind) {
    case BootFaultKind::Silence:
        return {};
    case BootFaultKind::BadCrc:
        // Flipping bits of the last byte spoils the CRC.
        if (!answer.empty()) answer.back() ^= 0x5A;
        return answer;
    case BootFaultKind::Short:
        // A Value at or past the answer's length leaves it whole.
        if (f.Value >= 0 && static_cast<size_t>(f.Value) < answer.size()) answer.resize(static_cast<size_t>(f.Value));
        return answer;
    case BootFaultKind::Echo:
        // Echo, OtherFirst, After, Replace and RetryRequest apply even to an empty answer, so a
        // device that would stay silent still sends bytes.
        out.assign(frame, frame + length);
        out.insert(out.end(), answer.begin(), answer.end());
        return out;
    case BootFaultKind::OtherFirst:
        out = f.Bytes;
        out.insert(out.end(), answer.begin(), answer.end());
        return out;
    case BootFaultKind::After:
        answer.insert(answer.end(), f.Bytes.begin(), f.Bytes.end());
        return answer;
    case BootFaultKind::Replace:
        return f.Bytes;
    case BootFaultKind::DropFrame:  // taken where the frame is stored
        return answer;
    case BootFaultKind::RetryRequest:
        // The retry names the address in Value, under the command in Bytes[0], or 0x90 when Bytes
        // is empty.
        return BootRetryRequest(static_cast<uint8_t>(device), static_cast<uint32_t>(f.Value),
                                f.Bytes.empty() ? 0x90 : f.Bytes[0]);
    }
    return answer;
}

bool BootloaderHandler::TakeDropLocked(uint8_t id, uint8_t command, uint32_t address)
{
    auto it = std::find_if(faults_.begin(), faults_.end(), [&](const BootFault& f) {
        return f.Kind == BootFaultKind::DropFrame && (f.Command < 0 || f.Command == command) &&
               (f.Device == 0 || f.Device == id) && (f.Value == 0 || static_cast<uint32_t>(f.Value) == address);
    });
    if (it == faults_.end()) return false;
    if (it->Times > 0 && --it->Times == 0) faults_.erase(it);
    return true;
}

uint16_t BootloaderHandler::ChecksumLocked(const State& s, uint32_t length) const
{
    std::vector<uint8_t> bytes;
    for (const auto& [address, block] : s.Flash) bytes.insert(bytes.end(), block.begin(), block.end());
    // Only the first `length` bytes of the joined flash count; a shorter flash is summed as it is.
    if (bytes.size() > length) bytes.resize(length);
    BootChecksum kind = s.Config.Checksum;
    if (kind == BootChecksum::OfImage) {
        // The frames tell the image's kind: a HEX image's block size is one meta-block byte (at most
        // 255), while a BIN image goes in 512-byte rows.
        const bool binRows = std::any_of(s.Flash.begin(), s.Flash.end(),
                                         [](const auto& entry) { return entry.second.size() == 512; });
        kind = binRows ? BootChecksum::SeedChained : BootChecksum::Concatenated;
    }
    // Concatenated is one CRC over all the bytes.
    if (kind == BootChecksum::Concatenated) return CrcFrom(0xFFFF, bytes.data(), bytes.size());
    uint16_t crc = 0xFFFF;
    // Otherwise each 512-byte row is summed from the previous row's CRC with its bytes swapped;
    // the first row starts from 0xFFFF, which swapping leaves unchanged.
    for (size_t at = 0; at < bytes.size(); at += 512) {
        const size_t n = std::min<size_t>(512, bytes.size() - at);
        const uint16_t state = static_cast<uint16_t>((crc >> 8) | (crc << 8));
        crc = CrcFrom(state, bytes.data() + at, n);
    }
    return crc;
}

}  // namespace sim
