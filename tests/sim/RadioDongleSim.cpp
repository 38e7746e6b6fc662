/*
 * Recognises the dongle's text commands by fixed-length patterns, logs each framed command and
 * answers it with an "Ok" or "Error" line, all under one mutex shared with the scene setters. An
 * "rf tx" frame is decoded from hex and checked by CRC. When the frequencies match, its first six
 * bytes get a fresh CRC and pass through the embedded Modbus RTU handler, and the answer waits in
 * pending_. A later "rf rx_con on" turns that answer into a radio_rx report, queued with the
 * report delay for TakeLater to hand out.
 */
#include "sim/RadioDongleSim.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "sim/SimCrc.h"

namespace sim {

namespace {

// A command shape: fixed characters, 'h' for a hex digit, 'd' for a decimal digit.
struct Pattern {
    std::string_view Fixed;  // the fixed start
    char Rest;               // class of the characters after it, 0 for none
    size_t Length;
};

constexpr Pattern kPatterns[] = {
    {"rf tx ", 'h', RadioDongleSim::kTxLength},
    {"rf set_freq ", 'd', RadioDongleSim::kSetFreqLength},
    {"rf rx_con on", 0, 12},
    {"rf rx_con off", 0, 13},
    {"rf set_sync 51", 0, 14},
    {"rf set_sf 9", 0, 11},
    {"rf set_bw 250", 0, 13},
    {"rf set_pwr 15", 0, 13},
};

// Compares only the bytes present, so a prefix fits: "rf se" fits both set_freq and set_sync. For
// the patterns with Rest 0, Length equals the fixed text's size, so the digit checks are reached
// only by tx and set_freq.
bool Fits(const Pattern& p, const uint8_t* data, size_t size)
{
    const size_t n = size < p.Length ? size : p.Length;
    for (size_t i = 0; i < n; ++i) {
        const char c = static_cast<char>(data[i]);
        if (i < p.Fixed.size()) {
            if (c != p.Fixed[i]) return false;
        } else if (p.Rest == 'h') {
            if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
        } else if (!std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

uint8_t HexByte(const char* two)
{
    char buf[3] = {two[0], two[1], 0};
    return static_cast<uint8_t>(std::strtoul(buf, nullptr, 16));
}

std::vector<uint8_t> Line(const std::string& text)
{
    const std::string line = text + "\r\n";
    return std::vector<uint8_t>(line.begin(), line.end());
}

bool StartsWith(const std::string& s, std::string_view prefix)
{
    return s.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

void RadioDongleSim::SetInverterFreq(int32_t hz)
{
    std::lock_guard<std::mutex> lock(mu_);
    inverterFreq_ = hz;
}

int32_t RadioDongleSim::InverterFreq() const
{
    std::lock_guard<std::mutex> lock(mu_);
    return inverterFreq_;
}

void RadioDongleSim::SetFollowRequestFreq(bool follow)
{
    std::lock_guard<std::mutex> lock(mu_);
    follow_ = follow;
}

int32_t RadioDongleSim::DongleFreq() const
{
    std::lock_guard<std::mutex> lock(mu_);
    return dongleFreq_;
}

void RadioDongleSim::SetConfirmFreq(bool confirm)
{
    std::lock_guard<std::mutex> lock(mu_);
    confirm_ = confirm;
}

void RadioDongleSim::SetSignal(int rssi, int snr)
{
    std::lock_guard<std::mutex> lock(mu_);
    rssi_ = rssi;
    snr_ = snr;
}

void RadioDongleSim::SetReportDelayMs(int ms)
{
    std::lock_guard<std::mutex> lock(mu_);
    reportDelayMs_ = ms;
}

void RadioDongleSim::SetNoise(std::string noise)
{
    std::lock_guard<std::mutex> lock(mu_);
    noise_ = std::move(noise);
}

void RadioDongleSim::SetNextReport(std::string text)
{
    std::lock_guard<std::mutex> lock(mu_);
    nextReport_ = std::move(text);
}

void RadioDongleSim::LoseAnswers(int count)
{
    std::lock_guard<std::mutex> lock(mu_);
    lose_ = count;
}

std::vector<std::string> RadioDongleSim::Commands() const
{
    std::lock_guard<std::mutex> lock(mu_);
    return commands_;
}

int RadioDongleSim::CountCommands(const std::string& prefix) const
{
    std::lock_guard<std::mutex> lock(mu_);
    int n = 0;
    for (const std::string& c : commands_)
        if (StartsWith(c, prefix)) ++n;
    return n;
}

void RadioDongleSim::ClearCommands()
{
    std::lock_guard<std::mutex> lock(mu_);
    commands_.clear();
}

int RadioDongleSim::Heard() const
{
    std::lock_guard<std::mutex> lock(mu_);
    return heard_;
}

FrameHandler::Scan RadioDongleSim::Inspect(const uint8_t* data, size_t size, size_t& length) const
{
    bool more = false;
    // A complete match returns at once. Partial matches only ask for more: "rf tx 0A" (8 of 32
    // bytes) gives NeedMore, and bytes fitting no pattern give NotMine.
    for (const Pattern& p : kPatterns) {
        if (!Fits(p, data, size)) continue;
        if (size >= p.Length) {
            length = p.Length;
            return Scan::Frame;
        }
        more = true;
    }
    return more ? Scan::NeedMore : Scan::NotMine;
}

std::string RadioDongleSim::Report(const std::vector<uint8_t>& reply) const
{
    std::string text = "radio_rx ";
    char hex[3];
    for (uint8_t b : reply) {
        std::snprintf(hex, sizeof hex, "%02X", b);
        text += hex;
    }
    // With the default signal, a reply {0x01, 0x03} becomes "radio_rx 0103 -45 7\r\n".
    return text + " " + std::to_string(rssi_) + " " + std::to_string(snr_) + "\r\n";
}

std::vector<uint8_t> RadioDongleSim::Answer(const uint8_t* frame, size_t length, RegisterMap& map, RequestInfo& info)
{
    const std::string command(reinterpret_cast<const char*>(frame), length);
    info.Function = 0x200;  // none of the Modbus codes
    info.CrcOk = true;
    std::lock_guard<std::mutex> lock(mu_);
    commands_.push_back(command);

    if (StartsWith(command, "rf tx ")) {
        uint8_t bytes[13];
        for (int i = 0; i < 13; ++i) bytes[i] = HexByte(command.data() + 6 + 2 * i);
        info.Unit = bytes[0];
        info.CrcOk = CrcOk(bytes, sizeof bytes);
        // Each new transmission drops an answer not yet reported, even when this frame produces
        // none.
        pending_.clear();
        // A bad CRC or a frequency mismatch still gets "Ok" from the dongle. The inverter hears
        // nothing and heard_ does not count it.
        if (!info.CrcOk || dongleFreq_ != inverterFreq_) return Line("Ok");
        ++heard_;
        if (lose_ > 0) {
            --lose_;
            return Line("Ok");
        }
        // The inverter answers the Modbus request inside the radio frame.
        std::vector<uint8_t> rtu(bytes, bytes + 6);
        AppendCrc(rtu);
        RequestInfo inner;
        pending_ = rtu_.Answer(rtu.data(), rtu.size(), map, inner);
        // Remembers the dongle's frequency at send time, so the report is given only if the dongle
        // has not retuned by "rf rx_con on".
        pendingFreq_ = dongleFreq_;
        if (follow_) {
            // Bytes 35 A4 E9 00 give 0x35A4E900 = 900000000 Hz.
            inverterFreq_ = static_cast<int32_t>((static_cast<uint32_t>(bytes[6]) << 24) | (bytes[7] << 16) |
                                                 (bytes[8] << 8) | bytes[9]);
        }
        return Line("Ok");
    }
    if (command == "rf rx_con on") {
        std::string report;
        // A scripted report takes precedence over the real answer and is used once. The pending
        // answer is dropped either way.
        if (!nextReport_.empty()) {
            report.swap(nextReport_);
        } else if (!pending_.empty() && pendingFreq_ == dongleFreq_) {
            report = Report(pending_);
        }
        pending_.clear();
        if (!report.empty()) {
            const std::string text = noise_ + report;
            // Noise goes in front of the report, and the delay is the one set at this moment.
            later_.push_back(Later{reportDelayMs_, std::vector<uint8_t>(text.begin(), text.end())});
        }
        return Line("Ok");
    }
    if (StartsWith(command, "rf set_freq ")) {
        if (!confirm_) return Line("Error");
        // Parses the nine digits after the 12-character prefix. With confirm off, the dongle stays
        // on its old frequency.
        dongleFreq_ = static_cast<int32_t>(std::stol(command.substr(12)));
        return Line("Ok");
    }
    return Line("Ok");
}

std::vector<FrameHandler::Later> RadioDongleSim::TakeLater()
{
    std::lock_guard<std::mutex> lock(mu_);
    std::vector<Later> taken;
    taken.swap(later_);
    return taken;
}

}  // namespace sim
