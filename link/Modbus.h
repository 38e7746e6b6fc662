#pragma once
// The inverter link: one object for the whole run. It builds Modbus RTU requests for the current
// unit ID, exchanges them over the chosen transport (1 RS-485, 2 TCP to the WiFi module, 3 Sub-1G
// radio dongle), keeps the last reply and the link's counters, and carries the bus state the
// program shares: the pending command, the found-ID tables, the auto-ID tables, the calibration
// points and the energy-history buffers.
//
// Results: 0 success, 1 transport failure (the caller stops and returns 1 itself). A reply is
// usable only when ReplyOk is 1 and ReplyFrame[1] equals the function code sent.
#include <cstdint>
#include <string>

#include "link/Crc.h"
#include "link/HvxClient.h"
#include "link/Tcomm.h"

namespace vcl {
class TControl;
class TForm;
class TRichEdit;
class TStatusBar;
}  // namespace vcl

struct GainCaliPoint {
    int32_t RefLow[3] = {};  // reference typed at the low point: DC voltage, current, power
    int32_t RawLow[3] = {};  // raw reading taken there
    // A low point that read 0 after an earlier one had succeeded: the reference kept from then does
    // not belong to the reading, so the high point is refused until a low point succeeds again.
    bool LowFailed[3] = {};
};

// Where the link shows itself. The main window sets these; a null pointer shows nothing.
struct LinkWindow {
    vcl::TStatusBar* StatusBar = nullptr;
    vcl::TRichEdit* EventLog = nullptr;   // List_Event
    vcl::TForm* ValueForm = nullptr;      // its TLabel components get "??" when the inverter falls silent
    vcl::TControl* DebugGroup = nullptr;  // Group_Debug: frames are logged while it is 50 px high or more
};

class Modbus {
public:
    static constexpr int32_t kReplySize = 8192;
    static constexpr int kIds = 256;

    Modbus();

    Tcomm SerialPort;  // transports 1 and 3; holds TxFrame and TextLine of the request
    uint8_t ReplyFrame[kReplySize] = {};
    uint8_t CurrentSlaveId = 0;  // 0: no inverter, nothing is sent; 255 over WiFi
    int32_t PendingAddress = 0;
    int16_t PendingValue = 0;
    int16_t PendingValue2 = 0;
    int32_t PendingCommand = 0;  // CommandCode, 0 = none
    int32_t IdFound[kIds] = {};
    int32_t IdBaudShift[kIds] = {};
    int32_t IdProductId[kIds] = {};
    int32_t IdRunMode[kIds] = {};
    int32_t IdSpare[kIds] = {};
    char AutoIdSerial[32][17] = {};
    int32_t AutoIdTarget[32] = {};
    uint8_t AutoIdDone[32] = {};
    int32_t AutoIdCount = 0;
    uint8_t ReplyOk = 0;
    int32_t ScanLastId = 32;
    int32_t ScanFirstId = 0;
    int32_t TxCount = 0;
    int32_t MissRun = 0;        // requests in a row without a reply
    // The value labels were turned into a red "??" (a long silence, or a lost port or module) and
    // no good reply has come since; it outlives the counters' reset at the next opening.
    bool ValuesSilent = false;
    int32_t CrcErrorCount = 0;  // replies that failed their check
    int32_t NoReplyCount = 0;
    int32_t NoConnectCount = 0;
    HvxClient TcpClient;
    int32_t TransportMode = 0;
    std::string PortName;
    GainCaliPoint GainCali[18];
    int32_t GainIndex = 0;
    int32_t RadioDefaultFreq = 900000000;
    int32_t TxLength = 0;
    int32_t ReplyLength = 0;  // 0 = no reply
    int32_t DayEnergy[732] = {};
    int32_t MonthEnergy[240] = {};
    int32_t TotalsBackup[4] = {};
    int32_t SerialNoBackup[7] = {};
    int32_t RadioFreq = 900000000;
    int32_t DongleFreq = 0;
    // What the energy-history copy holds from complete, valid reads: bit 0 the day history with
    // totals and serial number, bit 1 the month history. Nothing is written back unless both.
    uint8_t EnergyCopyHeld = 0;

    LinkWindow Window;
};

// ---- requests ----

// Builds the request [unit][function][register - 1][value][CRC] (in transport 3 the dongle's
// frame and its "rf tx " text line) and exchanges it. Over RS-485 an exception during the exchange
// is followed by a 1000-ms pause and one more try. 1 on a transport failure; otherwise messages
// are pumped once and 0, answered or not. Another TransportMode exchanges nothing and gives 0
// with no usable reply.
int SendRequest(Modbus& link, int32_t reg, int32_t value, int32_t functionCode);
// As SendRequest, up to `attempts` times until a reply carries the function code (200 ms and a
// message pump between attempts); 1 when none did or the transport failed.
int SendRequestRetry(Modbus& link, int32_t reg, int32_t value, int32_t functionCode, int32_t attempts);
// Function 16: the value into the register and the next one, high word first. 1 on a transport
// failure, and over the radio, which has no form for this frame: there nothing is sent and the
// event log gets kLongWriteOverRadioText.
int WriteLongRegister(Modbus& link, int32_t reg, int32_t value);
inline constexpr const char* kLongWriteOverRadioText = "Error - 32-bit write not possible over the radio";

// Fills TxFrame (and TxLength) with the 8-byte RTU request, or in transport 3 with the 13-byte
// radio frame and TextLine.
void BuildRequest(Modbus& link, int32_t reg, int32_t value, int32_t functionCode);

// ---- serial ----

// Remembers the name, opens the port; "COM Open" in panel 4 and TransportMode 1. 1 on failure.
int OpenSerialPort(Modbus& link, const std::string& portName, vcl::TStatusBar* statusBar);
// The port to 4800 x 2^shift baud; panel 1 shows the rate. Always 0.
int SetBaudShift(Modbus& link, int32_t shift);
// One RTU exchange over the serial port; 1 only when the write or the read fails.
int ExchangeSerial(Modbus& link);
// The reply length a request expects: function 1 5 + coils / 8 rounded up, 3 and 4 5 + 2 x count
// (count being byte 5 of the frame), any other the request's own length.
int32_t ExpectedReplyLength(const uint8_t* txFrame, int32_t txLength);

// ---- dispatch ----

// One exchange over the current transport with the link's upkeep: reopening the serial port after
// long silences, counting misses and failed checks, marking value labels "??".
int ExchangeRequest(Modbus& link);
// The value labels filled from replies (pure blue) become "??" in red, as after a long silence.
void MarkValuesSilent(Modbus& link);

// ---- frame logs (List_Event, only while Group_Debug is at least 50 px high); each 0 ----

int LogTxFrame(Modbus& link);
int LogRxFrame(Modbus& link);
int LogRxText(Modbus& link);
int LogResponse(Modbus& link);

// ---- shared by the transports ----

// ReplyOk 0, ReplyFrame zeroed, ReplyLength 0.
void ClearReply(Modbus& link);
// Sets a panel of the link's status bar; nothing without a bar or such a panel.
void ShowLinkStatus(Modbus& link, int panel, const std::string& text);
// Status panel 0 := "ID: " and the unit ID now addressed, so the bar names the inverter being polled.
void ShowCurrentId(Modbus& link);
