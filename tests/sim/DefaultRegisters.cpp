#include "sim/DefaultRegisters.h"

#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "sim/ModbusRtuHandler.h"
#include "sim/RegisterMap.h"
#include "sim/SimPeer.h"

namespace sim {

namespace {

constexpr int kDay = 86400;

// The registers of one unit as "UNIT:KIND:REG=VALUE" sets, 1-based as the tool names them.
class Sets {
public:
    Sets(uint8_t unit, std::vector<std::string>& out) : unit_(std::to_string(unit)), out_(out) {}
    void H(int reg, std::initializer_list<int> words) { Words("h", reg, words); }
    void I(int reg, std::initializer_list<int> words) { Words("i", reg, words); }
    void H(int reg, const std::vector<int>& words) { Words("h", reg, words); }
    void I(int reg, const std::vector<int>& words) { Words("i", reg, words); }
    void C(int reg, bool on) { out_.push_back(unit_ + ":c:" + std::to_string(reg) + "=" + (on ? "1" : "0")); }
    // Text two bytes a word, high byte first, NUL-filled to `words` words.
    void Text(const char* kind, int reg, const std::string& text, int words)
    {
        std::vector<int> w;
        for (int i = 0; i < words; ++i) {
            const size_t k = static_cast<size_t>(2 * i);
            const int hi = k < text.size() ? static_cast<unsigned char>(text[k]) : 0;
            const int lo = k + 1 < text.size() ? static_cast<unsigned char>(text[k + 1]) : 0;
            w.push_back(hi * 256 + lo);
        }
        Words(kind, reg, w);
    }

private:
    template <class Range>
    void Words(const char* kind, int reg, const Range& words)
    {
        int r = reg;
        for (int v : words)
            out_.push_back(unit_ + ":" + kind + ":" + std::to_string(r++) + "=" + std::to_string(v & 0xFFFF));
    }

    std::string unit_;
    std::vector<std::string>& out_;
};

// A 32-bit value as two words, low word first (or high word first).
void PutLowFirst(std::vector<int>& w, uint32_t v)
{
    w.push_back(static_cast<int>(v & 0xFFFF));
    w.push_back(static_cast<int>(v >> 16));
}
std::vector<int> HighFirst(uint32_t v)
{
    return {static_cast<int>(v >> 16), static_cast<int>(v & 0xFFFF)};
}

// ---- the operating point: three phases of 230 V, six DC inputs of two strings each ----

struct Phase {
    int Volt;  // 0.1 V
    int Amp;   // 0.01 A
    int Watt;
    int LineVolt;  // to the next phase, 0.1 V
};
constexpr Phase kPhases[3] = {{2304, 1192, 2746, 3994}, {2311, 1186, 2741, 3999}, {2298, 1195, 2746, 3987}};
constexpr int kOutputWatt = 2746 + 2741 + 2746;
constexpr int kHertz = 5001;  // 0.01 Hz

struct Input {
    int Volt;  // 0.1 V
    int Amp;   // 0.01 A
    int Watt;
};
constexpr Input kInputs[6] = {{6124, 230, 1409}, {6089, 231, 1407}, {6152, 228, 1403},
                              {6037, 233, 1407}, {6101, 229, 1397}, {6076, 231, 1404}};
constexpr int kInputWatt = 1409 + 1407 + 1403 + 1407 + 1397 + 1404;

constexpr int kPosBus = 3852, kNegBus = 3848;  // 0.1 V

// The life energy in the counts of the model's scale word (10 Wh): 45213.6 kWh.
constexpr uint32_t kLifeCounts = 4521360;

// The raw converter counts behind a measured value: what the input calibration reads.
int RawVolt(int deciVolt) { return deciVolt / 2; }
int RawAmp(int centiAmp) { return centiAmp; }
int RawWatt(int watt) { return 2 * watt; }

// ---- identity, live values and counters ----

void Identity(Sets& s)
{
    // The ARC and SCM processors this model has, date codes of its firmware, and its scale word:
    // DC current / 100, power x 1 W, energy x 10 Wh, AC current / 100, voltage / 10.
    s.I(40963 + 1, {0x1823});
    s.I(40963 + 3, {0x1821});
    s.I(40963 + 5, {0x1821});
    s.I(40963 + 6, {0x0104});
    s.I(40963 + 8, {0x0203});
    s.I(40963 + 32, {(1 << 1) | (1 << 3) | (5 << 6) | (1 << 10)});
    // The firmware as the OEM page and the battery module page read it.
    s.I(1040, {0x0316, 0x0112, 0x0205, 0, 0x0107, 0x1821});
    s.I(1046, {3});
    // The firmware of the attached devices' pages: DC-DC converters, EV charger, power meter.
    s.I(1792, {0x0111, 0x1817, 0x0111, 0x1817});
    s.I(1808, {0x0203, 0x1812});
    s.I(258, {0x0105, 0x1740});
    s.Text("h", 3072, "PM24A0093117", 7);
    // The gains of the measurement channel the calibration chose last (Output1): high, boundary and
    // low gain of voltage, current and power, and of the redundant voltage.
    s.H(33536, {0, 4102, 2000, 4096, 4089, 1500, 4096, 4095, 3000, 4096, 4099, 2000, 4096});
}

void AcOutput(Sets& s)
{
    std::vector<int> w{kOutputWatt};
    for (const Phase& p : kPhases) w.insert(w.end(), {p.Volt, p.Amp, p.Watt, kHertz});
    w.insert(w.end(), {0, 0});
    // The stand-alone outputs U-W, U-O, W-O: live, and idle while the grid is there.
    w.insert(w.end(), {3997, 0, 0, kHertz, 2306, 0, 0, kHertz, 2301, 0, 0, kHertz});
    for (const Phase& p : kPhases) w.push_back(p.LineVolt);
    s.I(49152, w);
    // Recorded maxima of the phases, the highest and lowest grid frequency, reactive power and
    // power factor (capacitive), and the times of the frequency extremes.
    s.I(49215, {2468, 1452, 3310, 5012, 2472, 1449, 3305, 5012, 2461, 1455, 3312, 5012, 5018, 4983});
    s.I(49248, {-850, -99});
    // The output voltages: L1-L2 and L1-N of a split winding, S-T; the OEM page reads its current,
    // power and frequency from the same window.
    s.I(3328, {4612, 2304, 1192, 2746, kHertz, 3996});
    // The internal meter: phases U and W, power as sign and magnitude, energies in 0.1 kWh.
    std::vector<int> m{kPhases[0].Volt, kPhases[0].Amp};
    PutLowFirst(m, kPhases[0].Watt);
    m.insert(m.end(), {0, kHertz, kPhases[2].Volt, kPhases[2].Amp});
    PutLowFirst(m, kPhases[2].Watt);
    m.insert(m.end(), {0, kHertz});
    PutLowFirst(m, 127);
    PutLowFirst(m, 150732);
    PutLowFirst(m, 131);
    PutLowFirst(m, 150688);
    s.I(26176, m);
}

void DcInput(Sets& s)
{
    std::vector<int> w{kInputWatt};
    for (const Input& in : kInputs) w.insert(w.end(), {in.Volt, in.Amp, in.Watt});
    s.I(45056, w);
    // Inputs 7 to 12 are not fitted on this model.
    s.I(45093, std::vector<int>(18, 0));
    // Maxima of inputs 1 to 6; 7 and 8 are not fitted.
    s.I(45075, {7421, 412, 2931, 7398, 409, 2915, 7440, 415, 2947, 7385, 411, 2902, 7412, 408, 2899, 7403, 413, 2924});
    s.I(45111, std::vector<int>(6, 0));
    // Two strings per input, each carrying half its current; strings 13 to 48 are not fitted.
    std::vector<int> strings;
    for (const Input& in : kInputs) strings.insert(strings.end(), {in.Amp - in.Amp / 2, in.Amp / 2});
    strings.resize(24, 0);
    s.I(53776, strings);
    s.I(53800, std::vector<int>(24, 0));
    // The OEM page's four inputs.
    std::vector<int> oem;
    for (int k = 0; k < 4; ++k) oem.insert(oem.end(), {kInputs[k].Volt, kInputs[k].Amp, kInputs[k].Watt});
    s.I(3360, oem);
    // DC voltage maxima of four inputs and the AC maximum, 0.1 V.
    s.I(1114, {7421, 7398, 7440, 7385, 2468});
}

void StatusAndCounters(Sets& s, uint32_t todayCounts)
{
    s.C(24576, true);        // remote on
    s.I(1048, {2, 0});       // on grid, no countdown
    s.H(825, {0, 0, 0, 0, 2300});  // constant-voltage mode off, its set point 230.0 V
    s.H(33595, {10000});     // active power limit 10,000 W
    // Today's energy and run time, life energy and run time.
    std::vector<int> e;
    PutLowFirst(e, todayCounts);
    PutLowFirst(e, 6 * 3600 + 21 * 60 + 40);
    PutLowFirst(e, kLifeCounts);
    PutLowFirst(e, 14652u * 3600u + 1234u);
    s.I(1072, e);
    // Temperatures 1-8 (ambient, boosts, inverter, heat sinks of R, S, T, ambient), degrees C.
    s.I(1080, {31, 48, 47, 52, 55, 54, 56, 33});
    // Their maxima, which are also the counters of F-00 to F-09; then the other error counters, among
    // which d-19, d-20 and E-21 are the installation date.
    s.I(1152, {58, 71, 70, 76, 79, 78, 80, 61, 0, 2, 0, 1, 0, 0, 0, 3, 2023, 5, 17, 0, 1, 0, 4, 0, 0, 0, 0, 0, 0, 0});
    s.H(48165, {1600, 10000});  // rated current per phase 16.00 A, apparent power 10000 VA
    // Protection measurements and their settings.
    s.C(24641, true);
    s.I(53288, {2450, 0, 0, 0, 2380});
    s.I(1131, {2450});
    s.I(53504, {9950, 1830, 9870, 1790});
    s.H(33584, {500});
    s.C(24642, true);
    s.H(33593, {30, 3});
    s.I(1150, {18, 12});
    s.C(24640, true);
    s.H(33576, {50, 2});
    // The OEM page: generation time, and the start date (high word first), the installation date.
    std::vector<int> hours;
    PutLowFirst(hours, 14652u * 3600u + 1234u);
    s.I(53254, hours);
    s.I(55808, HighFirst(1684281600u));  // 2023-05-17
}

// What a month of the year brings a 10 kW array in central Europe, in kWh.
constexpr int kMonthKwh[12] = {260, 450, 820, 1150, 1340, 1390, 1420, 1250, 930, 610, 310, 200};
// How the weather of the last 32 days (today first) compares with an average day of their month.
constexpr int kWeatherPercent[32] = {95, 112, 121, 54, 94, 123, 115, 36, 78, 118, 122, 118, 68, 105, 112, 125,
                                     73, 52, 108, 116, 120, 114, 92, 47, 63, 111, 116, 121, 104, 84, 100, 110};

std::tm CalendarOf(uint32_t clock)
{
    const std::time_t t = static_cast<std::time_t>(clock);
    std::tm f{};
    gmtime_r(&t, &f);
    return f;
}

int DaysIn(int year, int month0)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return kDays[month0] + (month0 == 1 && leap ? 1 : 0);
}

// The energy of day k back from the clock's date, in counts of 10 Wh.
uint32_t DayCounts(uint32_t clock, int k)
{
    const std::tm d = CalendarOf(clock - static_cast<uint32_t>(k) * kDay);
    return static_cast<uint32_t>(kMonthKwh[d.tm_mon] * 100 * kWeatherPercent[k] / 100 / DaysIn(d.tm_year + 1900, d.tm_mon));
}

// The energy of the last 32 days and of the last 24 months, in counts of 10 Wh: the current month
// is the sum of its days so far, the earlier ones what their season brings, a year apart a little
// different.
void History(Sets& s, uint32_t clock)
{
    std::vector<int> days;
    for (int k = 0; k < 32; ++k) PutLowFirst(days, DayCounts(clock, k));
    s.I(2048, days);
    const std::tm today = CalendarOf(clock);
    uint32_t thisMonth = 0;
    for (int k = 0; k < today.tm_mday; ++k) thisMonth += DayCounts(clock, k);
    std::vector<int> months;
    PutLowFirst(months, thisMonth);
    for (int k = 1; k < 24; ++k) {
        const int month0 = ((today.tm_mon - k) % 12 + 12) % 12;
        PutLowFirst(months, static_cast<uint32_t>(kMonthKwh[month0] * 100 * (k < 12 ? 103 : 96) / 100 + 37 * k));
    }
    s.I(2112, months);
}

// A table of records: start time (low word first) and how long it lasted in seconds, `used` of
// `records` filled, one every few days back from the clock.
std::vector<int> Records(uint32_t clock, int records, int used, int seed)
{
    std::vector<int> w;
    for (int k = 0; k < records; ++k) {
        if (k >= used) {
            w.insert(w.end(), {0, 0, 0});
            continue;
        }
        const uint32_t start = clock - static_cast<uint32_t>((k * 3 + seed % 3 + 1) * kDay + (seed * 3779 + k * 1277) % 30000);
        PutLowFirst(w, start);
        w.push_back(60 + (seed * 97 + k * 311) % 2400);
    }
    return w;
}

// Recorded maxima happened some time ago; derating and event records of every cause.
void RecordTimes(Sets& s, uint32_t clock)
{
    auto times = [&](int count, int seed) {
        std::vector<int> w;
        for (int k = 0; k < count; ++k) PutLowFirst(w, clock - static_cast<uint32_t>((seed + k * 7) % 40 * kDay + 43200 + k * 611));
        return w;
    };
    s.I(45312, times(18, 3));
    s.I(45348, std::vector<int>(36, 0));  // inputs 7 to 12 are not fitted
    s.I(49280, times(14, 11));
    s.I(49304, times(2, 5));
    // Thermal, OPV, Vin, OPV low, PM, P(F), ramp-up, others: 16 records of 3 words each, 64 apart.
    const int used[8] = {3, 0, 1, 0, 2, 4, 5, 1};
    for (int place = 0; place < 8; ++place) s.I(21056 + 64 * place, Records(clock, 16, used[place], place + 1));
    s.I(20991, {0x0002 | 0x0040 | 0x0080});  // thermal, P(F) and ramp-up derating seen
}

// The settings of the grid code this inverter runs (Germany VDE-AR-N 4105 on a 230/400 V grid).
void GridCode(Sets& s, uint8_t unit)
{
    s.H(48161, {2});                  // the logic country: Germany VDE-AR-N 4105
    s.H(48162, {0});                  // display language English
    s.H(48153, {60});                 // reclosure time 60 s, also in hundredths:
    s.H(48154, {6000});
    s.H(48163, {unit});               // the bus ID
    s.H(33821, {2});                  // 9600 baud
    s.H(33603, {0, 0});               // both EPO inputs normally closed
    // Voltage protection: fast stage, first slow stage, Australian second stage, second slow stage
    // (volts in 0.1 V, times in 0.01 s).
    s.H(33552, {2645, 10, 2530, 1840, 300, 1955, 2530, 60000, 2500, 2070, 6000, 2100, 2750, 10, 2530});
    s.H(48176, {2760, 20, 2530, 1610, 20, 1955});
    // Frequency protection, fast and slow stage (0.01 Hz, 0.01 s).
    s.H(33568, {5150, 10, 5010, 4750, 10, 4990});
    s.H(33610, {5100, 500, 5010, 4800, 500, 4990});
    // Active power: management off at 100 %, ramp-up 10 %, slopes of 60 s.
    s.H(798, {0, 100});
    s.H(864, {10});
    s.H(48514, {60});
    s.H(48527, {60});
    // P(f): over-frequency reduction via current power, 40 %/Hz from 50.20 Hz, recovering at 50.10 Hz.
    s.H(48640, {2, 40, 5020, 5150, 5010, 0, 6000, 50, 200, 40, 4980, 4990, 10, 2, 6000});
    // P(U) off, with its voltages; the voltage-rise suppression.
    s.H(48544, {0, 60, 20, 5, 2400, 2300, 2530, 2600, 20, 2480});
    s.H(48790, {2530, 90, 2600, 50});
    // Communication protection on with 60 s; the VDE 4110 rescue set shares the window.
    s.H(25412, {1, 60, 0, 0, 0, 0, 0, 0, 0, 0, 50, 0, 1000});

    // Reactive power off: fixed cos phi 1, fixed Q 0 %; the Q(U) curve of 44 % between 207 and 253 V
    // (the window's word 9 is the response time, 10 s), the cos phi(P) curve from 1 at 50 % to 0.95
    // inductive at 100 %, locked in at 241.5 V and out at 230 V.
    s.H(33616, {0, 100});
    s.H(48795, {1000});
    s.H(33624, {0, 0, -44, 44, 2070, 2530, 2185, 2415, 20, 1000, 0, 0, 20, 5});
    s.H(33638, {1000});
    s.H(33619, {100, 95, 100, 50});
    s.H(48796, {1000, 950});
    s.H(48786, {2415, 2300});
    s.H(48817, {1000, 900, 2070, 2530, 2185, 2415, 20, 5});
    // The extended cos phi(P) curve: four points (power in 0.1 %, cos phi in 0.1 % inductive).
    s.H(48848, {4, 200, 1000, 500, 1000, 750, 975, 1000, 950, 0, 0, 0, 0, 0, 0, 0, 0});
    // Q(P): rated power, three points (power and Q in 0.1 %).
    for (int window : {48826, 48865}) s.H(window, {0, 3, 200, 0, 500, 0, 1000, -330});
    // Fault ride-through off, with the curve it would follow (times in 0.01 s, voltages in % of
    // nominal); frequency sensitive mode and ROCOF protection off with their settings.
    s.H(853, {0, 15, 20, 85, 90, 150, 300, 110, 20});
    s.H(48905, {0, 120, 115, 10, 500});
    s.H(48253, {0, 200, 20, 40});
    s.H(48238, {0, 25, 500});
    // Q at night off; its curve's voltages as those of the day.
    s.H(48798, {0, 0, 44, -44, 100, 0, 2415, 2300, 44, -44, 2070, 2530, 2185, 2415, 20, 5, 20, 1000});
}

}  // namespace

uint32_t LocalClockSeconds(std::time_t hostTime)
{
    std::tm local{};
    localtime_r(&hostTime, &local);
    return static_cast<uint32_t>(hostTime + local.tm_gmtoff);
}

std::vector<std::string> DefaultRegisterSets(uint8_t unit, std::time_t hostTime)
{
    std::vector<std::string> out;
    Sets s(unit, out);
    const uint32_t clock = LocalClockSeconds(hostTime);
    Identity(s);
    AcOutput(s);
    DcInput(s);
    StatusAndCounters(s, DayCounts(clock, 0));
    History(s, clock);
    RecordTimes(s, clock);
    GridCode(s, unit);
    s.H(784, HighFirst(clock));
    return out;
}

// ---- paged windows ----

namespace {

constexpr uint16_t kMeasurementSelector = 799;  // 800 on the tool's count
constexpr uint16_t kMeasurementWindow = 1055;   // 1056..; its words 12 on are the raw counts at 1068
constexpr uint16_t kEventSelector = 800;        // 801
constexpr uint16_t kEventCodeWindow = 1087;     // 1088: the echo, then ten codes
constexpr uint16_t kEventTimeWindow = 1183;     // 1184: ten times, low word first

// A measurement page: its echo, eleven values, four raw counts.
std::vector<uint16_t> MeasurementPage(int page, std::vector<int> values, std::vector<int> raw)
{
    values.resize(11, 0);
    raw.resize(4, 0);
    std::vector<uint16_t> w{static_cast<uint16_t>(page)};
    for (int v : values) w.push_back(static_cast<uint16_t>(v));
    for (int v : raw) w.push_back(static_cast<uint16_t>(v));
    return w;
}

struct Event {
    int Code;     // event family in the high byte, its number in the low byte
    int Minutes;  // how long before the clock it happened
};

void EventPage(SimPeer& sim, uint8_t unit, int page, uint32_t clock, const std::vector<Event>& events)
{
    std::vector<uint16_t> codes{static_cast<uint16_t>(page)};
    std::vector<uint16_t> times;
    for (size_t k = 0; k < 10; ++k) {
        const Event e = k < events.size() ? events[k] : Event{0, -1};
        codes.push_back(static_cast<uint16_t>(e.Code));
        const uint32_t t = e.Minutes < 0 ? 0u : clock - static_cast<uint32_t>(e.Minutes) * 60u;
        times.push_back(static_cast<uint16_t>(t & 0xFFFF));
        times.push_back(static_cast<uint16_t>(t >> 16));
    }
    sim.SetPagedWindow(unit, kEventSelector, static_cast<uint16_t>(page), kEventCodeWindow, codes);
    sim.SetPagedWindow(unit, kEventSelector, static_cast<uint16_t>(page), kEventTimeWindow, times);
}

}  // namespace

void AddDefaultPages(SimPeer& sim, uint8_t unit, std::time_t hostTime)
{
    auto page = [&](int p, std::vector<int> values, std::vector<int> raw) {
        sim.SetPagedWindow(unit, kMeasurementSelector, static_cast<uint16_t>(p), kMeasurementWindow,
                           MeasurementPage(p, std::move(values), std::move(raw)));
    };
    for (int k = 0; k < 3; ++k) {
        const Phase& ph = kPhases[k];
        // Grid side, as the redundant processor measures it too; then the output side.
        page(k, {ph.Volt, ph.Amp, ph.Watt, kHertz, 0, ph.Volt - 2, kHertz},
             {RawVolt(ph.Volt), RawAmp(ph.Amp), RawWatt(ph.Watt), RawVolt(ph.Volt - 2)});
        page(16 + k, {ph.Volt + 3, 0, 0, 0, 0, ph.Volt + 1}, {RawVolt(ph.Volt + 3), 0, 0, RawVolt(ph.Volt + 1)});
    }
    // The load outputs: volts in 0.1 V, amperes in 0.01 A, watts, hertz in 0.01 Hz.
    const int loads[3][3] = {{2302, 152, 349}, {2310, 87, 200}, {2297, 210, 482}};
    for (int k = 0; k < 3; ++k) page(32 + k, {loads[k][0], loads[k][1], loads[k][2], kHertz}, {});
    for (int k = 0; k < 12; ++k) {
        const Input in = k < 6 ? kInputs[k] : Input{0, 0, 0};
        page(48 + k, {in.Volt, in.Amp, in.Watt}, {RawVolt(in.Volt), RawAmp(in.Amp), RawWatt(in.Watt)});
    }
    page(64, {kPosBus}, {RawVolt(kPosBus)});
    page(65, {kNegBus}, {RawVolt(kNegBus)});
    page(66, {kPosBus + kNegBus}, {RawVolt(kPosBus + kNegBus)});

    // The event log: a few grid events of the last days on its first page, two older ones on the
    // extended log, the other pages empty.
    const uint32_t clock = LocalClockSeconds(hostTime);
    EventPage(sim, unit, 0, clock,
              {{137, 10 * 60 + 12}, {139, 26 * 60 + 3}, {129, 26 * 60 + 41}, {215, 3 * 24 * 60 + 95}, {162, 9 * 24 * 60 + 7}});
    for (int p : {1, 2}) EventPage(sim, unit, p, clock, {});
    EventPage(sim, unit, 1000, clock, {{135, 40 * 24 * 60 + 300}, {153, 61 * 24 * 60 + 12}});
    for (int p = 1001; p <= 1005; ++p) EventPage(sim, unit, p, clock, {});
}

// ---- the running clock ----

namespace {

constexpr uint16_t kClockHigh = 783;      // 784 on the tool's count
constexpr uint16_t kCalendar = 1032;      // 1033..1038: year, month, day, hour, minute, second

// The Modbus slave of the test inverter, with each unit's clock brought up to the simulator's time
// before a request is answered, and set by a write to the clock registers.
class RunningClock : public FrameHandler {
public:
    const char* Name() const override { return slave_.Name(); }
    Scan Inspect(const uint8_t* data, size_t size, size_t& length) const override
    {
        return slave_.Inspect(data, size, length);
    }
    void SetTime(int64_t nowMs, RegisterMap&) override { now_ = nowMs; }
    std::vector<uint8_t> Answer(const uint8_t* frame, size_t length, RegisterMap& map, RequestInfo& info) override
    {
        for (uint8_t u : map.Units()) Tick(u, *map.Unit(u));
        std::vector<uint8_t> answer = slave_.Answer(frame, length, map, info);
        for (uint8_t u : map.Units()) Tick(u, *map.Unit(u));
        return answer;
    }

private:
    struct Clock {
        bool Started = false;
        uint32_t Base = 0;
        int64_t BaseMs = 0;
        uint32_t Shown = 0;
    };

    static uint32_t Held(const UnitMap& unit)
    {
        auto word = [&](uint16_t a) -> uint32_t {
            auto it = unit.Holding.find(a);
            return it == unit.Holding.end() ? 0u : it->second;
        };
        return word(kClockHigh) << 16 | word(kClockHigh + 1);
    }

    // What the registers hold now, unless the clock put it there itself, is the clock's new start.
    void Tick(uint8_t id, UnitMap& unit)
    {
        Clock& c = clocks_[id];
        const uint32_t held = Held(unit);
        if (!c.Started || held != c.Shown) {
            c.Started = true;
            c.Base = held;
            c.BaseMs = now_;
        }
        const uint32_t value = c.Base + static_cast<uint32_t>((now_ - c.BaseMs) / 1000);
        c.Shown = value;
        unit.Holding[kClockHigh] = static_cast<uint16_t>(value >> 16);
        unit.Holding[kClockHigh + 1] = static_cast<uint16_t>(value & 0xFFFF);
        const std::time_t t = static_cast<std::time_t>(value);
        std::tm f{};
        gmtime_r(&t, &f);
        const int fields[6] = {f.tm_year + 1900, f.tm_mon + 1, f.tm_mday, f.tm_hour, f.tm_min, f.tm_sec};
        for (int k = 0; k < 6; ++k) unit.Input[static_cast<uint16_t>(kCalendar + k)] = static_cast<uint16_t>(fields[k]);
    }

    ModbusRtuHandler slave_;
    int64_t now_ = 0;
    std::map<uint8_t, Clock> clocks_;
};

}  // namespace

void AddRunningClock(SimPeer& sim)
{
    sim.AddHandler(std::make_unique<RunningClock>());
}

}  // namespace sim
