/*
 * Holds the register map, the frame handlers and the request records under one mutex shared by
 * test code and the simulator thread. Handlers are tried in list order; the Modbus RTU handler is
 * present from construction, and others go before or after it. Setters create a unit on first use,
 * and getters read 0 or false for an absent unit or address. Start launches Run on a thread, and
 * Stop flags it, wakes it through the eventfd and joins it. Every stored record wakes
 * WaitForRequests.
 */
#include "sim/SimPeer.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "sim/ModbusRtuHandler.h"

namespace sim {

SimPeer::SimPeer()
{
    wakeFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd_ < 0) throw std::runtime_error("eventfd failed");
    handlers_.push_back(std::make_unique<ModbusRtuHandler>());
}

SimPeer::~SimPeer()
{
    // Stop returns at once when no thread runs, so the eventfd is closed only after any thread has
    // been joined.
    Stop();
    ::close(wakeFd_);
}

void SimPeer::AddHandler(std::unique_ptr<FrameHandler> handler, bool first)
{
    std::lock_guard<std::mutex> lock(mu_);
    // Put first, a handler sees the receive buffer before the Modbus RTU handler.
    if (first) handlers_.insert(handlers_.begin(), std::move(handler));
    else handlers_.push_back(std::move(handler));
}

// ---- register map ----

void SimPeer::AddUnit(uint8_t id, bool strictAddresses)
{
    std::lock_guard<std::mutex> lock(mu_);
    // On an existing ID, this keeps the unit's registers and changes only its strictness.
    map_.AddUnit(id).StrictAddresses = strictAddresses;
}

void SimPeer::RemoveUnit(uint8_t id)
{
    std::lock_guard<std::mutex> lock(mu_);
    map_.RemoveUnit(id);
}

std::vector<uint8_t> SimPeer::UnitIds() const
{
    std::lock_guard<std::mutex> lock(mu_);
    return map_.Units();
}

void SimPeer::AliasUnit(uint8_t alias, uint8_t target)
{
    std::lock_guard<std::mutex> lock(mu_);
    map_.AliasUnit(alias, target);
}

void SimPeer::CopyUnitFrom(const SimPeer& other, uint8_t from, uint8_t to)
{
    // Copies under the other peer's lock, then assigns under this one, so the two locks are never
    // held together. A missing source unit leaves this peer unchanged. The copy takes the unit's
    // hook and scripts as well.
    UnitMap copy;
    {
        std::lock_guard<std::mutex> lock(other.mu_);
        const UnitMap* unit = other.map_.Unit(from);
        if (!unit) return;
        copy = *unit;
    }
    std::lock_guard<std::mutex> lock(mu_);
    map_.AddUnit(to) = std::move(copy);
}

void SimPeer::SetHolding(uint8_t unit, uint16_t address, uint16_t value)
{
    std::lock_guard<std::mutex> lock(mu_);
    map_.AddUnit(unit).Holding[address] = value;
}

void SimPeer::SetInput(uint8_t unit, uint16_t address, uint16_t value)
{
    std::lock_guard<std::mutex> lock(mu_);
    map_.AddUnit(unit).Input[address] = value;
}

void SimPeer::SetCoil(uint8_t unit, uint16_t address, bool value)
{
    std::lock_guard<std::mutex> lock(mu_);
    UnitMap& u = map_.AddUnit(unit);
    u.Coils[address] = value;
    // A plain coil drops any special byte, so one-byte mode answers 0 or 1 again.
    u.CoilBytes.erase(address);
}

void SimPeer::SetCoilByte(uint8_t unit, uint16_t address, uint8_t byte)
{
    std::lock_guard<std::mutex> lock(mu_);
    UnitMap& u = map_.AddUnit(unit);
    // A zero byte reads as off; any other byte reads as on.
    u.Coils[address] = byte != 0;
    u.CoilBytes[address] = byte;
}

void SimPeer::SetPagedWindow(uint8_t unit, uint16_t selector, uint16_t page, uint16_t window, std::vector<uint16_t> words)
{
    std::lock_guard<std::mutex> lock(mu_);
    auto& windows = map_.AddUnit(unit).PagedWindows;
    // The same selector, page and window replaces the words. Otherwise another window is added,
    // and on a matching write each applies in list order.
    for (PagedWindow& w : windows)
        if (w.Selector == selector && w.Page == page && w.Window == window) {
            w.Words = std::move(words);
            return;
        }
    windows.push_back({selector, page, window, std::move(words)});
}

void SimPeer::ScriptWrongEcho(uint8_t unit, uint16_t selector, uint16_t page, uint16_t window, uint16_t echo, int times)
{
    std::lock_guard<std::mutex> lock(mu_);
    // A times of 0 or less scripts nothing.
    if (times > 0) map_.AddUnit(unit).WrongEchoes.push_back({selector, page, window, echo, times});
}

void SimPeer::SetWriteHook(uint8_t unit, WriteHook hook)
{
    std::lock_guard<std::mutex> lock(mu_);
    map_.AddUnit(unit).OnWrite = std::move(hook);
}

void SimPeer::SetOneBytePerCoil(uint8_t unit, bool on)
{
    std::lock_guard<std::mutex> lock(mu_);
    map_.AddUnit(unit).OneBytePerCoil = on;
}

namespace {

template <class Value>
Value Find(const std::map<uint16_t, Value>& table, uint16_t address)
{
    auto it = table.find(address);
    return it == table.end() ? Value{} : it->second;
}

}  // namespace

void SimPeer::RefuseHoldingWrites(uint8_t unit, const std::vector<uint16_t>& addresses)
{
    std::lock_guard<std::mutex> lock(mu_);
    UnitMap& u = map_.AddUnit(unit);
    std::map<uint16_t, uint16_t> kept;
    // A snapshot taken now: after each register write to a listed address, it reverts to its value
    // at this call, or 0 if it was unset. This replaces any earlier write hook.
    for (uint16_t a : addresses) kept[a] = Find(u.Holding, a);
    u.OnWrite = [kept](UnitMap& m, int function, uint16_t address, uint16_t) {
        if (function != 6 && function != 16) return;
        if (auto it = kept.find(address); it != kept.end()) m.Holding[address] = it->second;
    };
}

uint16_t SimPeer::Holding(uint8_t unit, uint16_t address) const
{
    std::lock_guard<std::mutex> lock(mu_);
    const UnitMap* u = map_.Unit(unit);
    return u ? Find(u->Holding, address) : 0;
}

uint16_t SimPeer::Input(uint8_t unit, uint16_t address) const
{
    std::lock_guard<std::mutex> lock(mu_);
    const UnitMap* u = map_.Unit(unit);
    return u ? Find(u->Input, address) : 0;
}

bool SimPeer::Coil(uint8_t unit, uint16_t address) const
{
    std::lock_guard<std::mutex> lock(mu_);
    const UnitMap* u = map_.Unit(unit);
    return u && Find(u->Coils, address);
}

// ---- the thread ----

void SimPeer::Start()
{
    std::lock_guard<std::mutex> lock(mu_);
    // A second Start while running does nothing.
    if (running_) return;
    stop_ = false;
    running_ = true;
    thread_ = std::thread([this] { Run(); });
}

void SimPeer::Stop()
{
    {
        std::lock_guard<std::mutex> lock(mu_);
        if (!running_) return;
        stop_ = true;
    }
    Wake();
    thread_.join();
    std::lock_guard<std::mutex> lock(mu_);
    running_ = false;
    cv_.notify_all();
}

void SimPeer::Wake()
{
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(wakeFd_, &one, sizeof one);
}

void SimPeer::DrainWake()
{
    uint64_t count = 0;
    // Reading an eventfd returns and resets its counter, so several Wakes collapse into one.
    [[maybe_unused]] const ssize_t n = ::read(wakeFd_, &count, sizeof count);
}

int64_t SimPeer::RealMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// ---- requests ----

FrameHandler* SimPeer::FrameLocked(const std::vector<uint8_t>& rx, size_t& length, bool& waiting) const
{
    waiting = false;
    for (const auto& handler : handlers_) {
        length = 0;
        const FrameHandler::Scan scan = handler->Inspect(rx.data(), rx.size(), length);
        // A Frame counts only with a length from 1 to the buffered size, and the first handler to
        // claim one wins. waiting reports whether a handler tried before it, or any handler when
        // none wins, asked for more.
        if (scan == FrameHandler::Scan::Frame && length > 0 && length <= rx.size()) return handler.get();
        if (scan == FrameHandler::Scan::NeedMore) waiting = true;
    }
    return nullptr;
}

void SimPeer::SetTimeLocked(int64_t now)
{
    for (const auto& handler : handlers_) handler->SetTime(now, map_);
}

int64_t SimPeer::NextDueLocked() const
{
    int64_t next = -1;
    for (const auto& handler : handlers_) {
        const int64_t due = handler->NextDueMs();
        // Takes the earliest non-negative due time; -1 means nothing is scheduled. For dues of -1,
        // 500 and 300, it returns 300.
        if (due >= 0 && (next < 0 || due < next)) next = due;
    }
    return next;
}

void SimPeer::RecordLocked(const char* handler, std::vector<uint8_t> bytes, int64_t now, const RequestInfo& info,
                           bool answered)
{
    RequestRecord record;
    record.Bytes = std::move(bytes);
    record.Handler = handler;
    record.Unit = info.Unit;
    record.Function = info.Function;
    record.CrcOk = info.CrcOk;
    record.Answered = answered;
    record.TimeMs = now;
    records_.push_back(std::move(record));
    // Each record wakes WaitForRequests to recheck its count.
    cv_.notify_all();
}

std::vector<RequestRecord> SimPeer::Requests() const
{
    std::lock_guard<std::mutex> lock(mu_);
    return records_;
}

size_t SimPeer::RequestCount() const
{
    std::lock_guard<std::mutex> lock(mu_);
    return records_.size();
}

void SimPeer::ClearRequests()
{
    std::lock_guard<std::mutex> lock(mu_);
    records_.clear();
}

std::vector<RequestRecord> SimPeer::TakeRequests()
{
    std::lock_guard<std::mutex> lock(mu_);
    std::vector<RequestRecord> taken;
    taken.swap(records_);
    return taken;
}

bool SimPeer::WaitForRequests(size_t count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(mu_);
    // False when fewer than count records exist after timeoutMs. ClearRequests or TakeRequests
    // lower the count being compared.
    return cv_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return records_.size() >= count; });
}

}  // namespace sim
