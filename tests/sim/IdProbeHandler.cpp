/*
 * Answers the device protocol's product-ID query. It opens the line device only to read the rate
 * the link currently uses, and keeps a mutex-guarded table of inverters by ID, each with a product
 * ID and the rates it answers at. Inspect frames a query by its fixed bytes. Answer replies only
 * when the CRC fits, the addressed inverter is listed (or every-unit mode covers an existing
 * nonzero unit) and the line's present rate is one of that inverter's rates. AddInverter,
 * RemoveInverter and AnswerEveryUnit take the same lock, so they may change the table while
 * queries are answered.
 */
#include "sim/IdProbeHandler.h"

// termios2 reads any rate (the link sets its rate as a plain number); it cannot share a file
// with <termios.h>.
#include <asm/termbits.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "sim/RegisterMap.h"
#include "sim/SimCrc.h"

namespace sim {

namespace {

// The unit ID, five fixed bytes, then two CRC bytes.
constexpr size_t kQueryLength = 8;
// The fixed bytes 1 to 5 of the query.
constexpr uint8_t kQueryHead[] = {0x00, 0xFF, 0xFF, 0x01, 0x00};

}  // namespace

IdProbeHandler::IdProbeHandler(const std::string& linePath)
{
    // A failed open leaves fd_ negative, and LineBaud then returns -1.
    fd_ = ::open(linePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
}

IdProbeHandler::~IdProbeHandler()
{
    if (fd_ >= 0) ::close(fd_);
}

void IdProbeHandler::AddInverter(uint8_t id, uint32_t productId, std::set<int> bauds)
{
    std::lock_guard<std::mutex> lock(mu_);
    inverters_[id] = Inverter{productId, std::move(bauds)};
}

void IdProbeHandler::RemoveInverter(uint8_t id)
{
    std::lock_guard<std::mutex> lock(mu_);
    inverters_.erase(id);
}

void IdProbeHandler::AnswerEveryUnit(uint32_t productId, std::set<int> bauds)
{
    std::lock_guard<std::mutex> lock(mu_);
    everyUnit_ = true;
    unitDefault_ = Inverter{productId, std::move(bauds)};
}

int IdProbeHandler::LineBaud() const
{
    // Gives the output rate as a plain number such as 9600, or -1 when the line is not open or the
    // ioctl fails.
    if (fd_ < 0) return -1;
    struct termios2 tio;
    if (::ioctl(fd_, TCGETS2, &tio) != 0) return -1;
    return static_cast<int>(tio.c_ospeed);
}

FrameHandler::Scan IdProbeHandler::Inspect(const uint8_t* data, size_t size, size_t& length) const
{
    // Only bytes 1 to 5 are compared, and only as far as they have arrived, so a wrong byte gives
    // NotMine at once; the unit byte and the CRC are not checked here. Example: 07 00 FF is
    // NeedMore, 07 00 FE is NotMine.
    for (size_t i = 1; i < kQueryLength - 2 && i < size; ++i)
        if (data[i] != kQueryHead[i - 1]) return Scan::NotMine;
    if (size < kQueryLength) return Scan::NeedMore;
    length = kQueryLength;
    return Scan::Frame;
}

std::vector<uint8_t> IdProbeHandler::Answer(const uint8_t* frame, size_t length, RegisterMap& map, RequestInfo& info)
{
    info.Unit = frame[0];
    info.Function = frame[5];
    info.CrcOk = CrcOk(frame, length);
    if (!info.CrcOk) return {};
    const int baud = LineBaud();
    std::lock_guard<std::mutex> lock(mu_);
    const Inverter* inverter = nullptr;
    // A listed inverter wins over the every-unit default even when its rates exclude the line's;
    // the default covers only nonzero units that exist in the register map.
    if (auto it = inverters_.find(frame[0]); it != inverters_.end()) inverter = &it->second;
    else if (everyUnit_ && frame[0] != 0 && map.Unit(frame[0])) inverter = &unitDefault_;
    if (!inverter || inverter->Bauds.count(baud) == 0) return {};
    const uint32_t pid = inverter->ProductId;
    // The product ID goes little-endian: 0x12345678 is sent as 78 56 34 12.
    std::vector<uint8_t> answer = {0xFF, 0xFF, frame[0], 0x00, 0x05, 0x00,
                                   static_cast<uint8_t>(pid), static_cast<uint8_t>(pid >> 8),
                                   static_cast<uint8_t>(pid >> 16), static_cast<uint8_t>(pid >> 24)};
    AppendCrc(answer);
    return answer;
}

}  // namespace sim
