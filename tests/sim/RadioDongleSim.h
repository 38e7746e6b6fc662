#pragma once
// The Sub-1G radio dongle with an inverter in radio range, on the simulator's pty. The dongle
// takes text commands with no line end ("rf tx <26 hex digits>", "rf rx_con on|off",
// "rf set_freq <9 digits>", "rf set_sync 51", "rf set_sf 9", "rf set_bw 250", "rf set_pwr 15")
// and answers each with a line. A request sent with "rf tx" reaches the inverter only when the
// dongle is on the inverter's frequency; its answer is reported as
// "radio_rx <hex frame> <rssi> <snr>" a little after "rf rx_con on", and only while the dongle is
// still on the frequency the inverter answered on.
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "sim/FrameHandler.h"
#include "sim/ModbusRtuHandler.h"

namespace sim {

class RadioDongleSim : public FrameHandler {
public:
    // ---- the scene (any thread) ----
    // The frequency the inverter listens and answers on (Hz); 900 MHz at first.
    void SetInverterFreq(int32_t hz);
    int32_t InverterFreq() const;
    // When set, the inverter moves to the frequency a request carries after answering it.
    void SetFollowRequestFreq(bool follow);
    // The dongle's own frequency (Hz); 900 MHz at power-up.
    int32_t DongleFreq() const;
    // "Ok" to frequency changes (true) or "Error".
    void SetConfirmFreq(bool confirm);
    void SetSignal(int rssi, int snr);
    // How long after "rf rx_con on" the report comes.
    void SetReportDelayMs(int ms);
    // Text put before each report (garbage on the line).
    void SetNoise(std::string noise);
    // The next report is this text instead of the one made from the answer.
    void SetNextReport(std::string text);
    // The next answers are lost in the air.
    void LoseAnswers(int count);

    // ---- what happened ----
    // The command texts taken, in order.
    std::vector<std::string> Commands() const;
    int CountCommands(const std::string& prefix) const;
    void ClearCommands();
    // Requests that reached the inverter.
    int Heard() const;

    const char* Name() const override { return "radio-dongle"; }
    Scan Inspect(const uint8_t* data, size_t size, size_t& length) const override;
    std::vector<uint8_t> Answer(const uint8_t* frame, size_t length, RegisterMap& map, RequestInfo& info) override;
    std::vector<Later> TakeLater() override;

    static constexpr int kTxLength = 32;       // "rf tx " and 13 bytes in hex
    static constexpr int kSetFreqLength = 21;  // "rf set_freq " and 9 digits

private:
    std::string Report(const std::vector<uint8_t>& reply) const;

    mutable std::mutex mu_;
    ModbusRtuHandler rtu_;
    int32_t inverterFreq_ = 900000000;
    int32_t dongleFreq_ = 900000000;
    bool follow_ = false;
    bool confirm_ = true;
    int rssi_ = -45;
    int snr_ = 7;
    int reportDelayMs_ = 300;
    std::string noise_;
    std::string nextReport_;
    int lose_ = 0;
    int heard_ = 0;
    // The inverter's answer waiting for the dongle to listen, and the frequency it went out on.
    std::vector<uint8_t> pending_;
    int32_t pendingFreq_ = 0;
    std::vector<Later> later_;
    std::vector<std::string> commands_;
};

}  // namespace sim
