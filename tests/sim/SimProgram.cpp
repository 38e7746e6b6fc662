/*
 * Turns the command line into SimProgramOptions and builds the program's faces from them: the line
 * simulator on a pty with the test inverter, and optionally a WiFi module on TCP and a radio
 * dongle on a second pty. SetUp must run before Start. Start starts the line first, and Stop stops
 * the faces in the reverse order. Every symbolic link SetUp made is kept in links_, and Stop
 * removes it, even when SetUp failed partway or Start never ran.
 */
#include "sim/SimProgram.h"

#include <unistd.h>

#include <exception>

#include "sim/TransportFaces.h"

namespace sim {

namespace {

// A symbolic link with a stable name to `target`, replacing an old one.
bool Link(const std::string& target, const std::string& path, std::string& error)
{
    ::unlink(path.c_str());
    // The unlink result is ignored, so a path with no old link is fine. Only a failing symlink is
    // reported.
    if (::symlink(target.c_str(), path.c_str()) == 0) return true;
    error = "cannot make the link " + path;
    return false;
}

}  // namespace

// Repeated --set and --boot accumulate, while other flags overwrite. On a false return, the
// options already parsed stay in `options`.
bool ParseSimArguments(const std::vector<std::string>& args, SimProgramOptions& options)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A flag that needs a value but comes last fails the hasValue test and lands in the final
        // else, so ++i never runs past the end.
        const bool hasValue = i + 1 < args.size();
        long number = 0;
        if (a == "--units" && hasValue) {
            if (!ParseUnitList(args[++i], options.Inverter.Units)) return false;
        } else if (a == "--link" && hasValue) {
            options.LinkPath = args[++i];
        } else if (a == "--set" && hasValue) {
            options.Inverter.Sets.push_back(args[++i]);
        } else if (a == "--serials" && hasValue) {
            options.Inverter.Serials = SplitList(args[++i]);
        } else if (a == "--product" && hasValue) {
            if (!ParseNumber(args[++i], 0, 0xFFFFFFFFL, number)) return false;
            options.Inverter.ProductId = static_cast<uint32_t>(number);
        } else if (a == "--boot" && hasValue) {
            options.Inverter.BootDevices.push_back(args[++i]);
        } else if (a == "--late" && hasValue) {
            // 0 is accepted but adds no fault, since SetUp only pushes one for LateMs > 0.
            if (!ParseNumber(args[++i], 0, 60000, number)) return false;
            options.LateMs = static_cast<int>(number);
        } else if (a == "--wifi" && hasValue) {
            if (!ParseNumber(args[++i], 0, 65535, number)) return false;
            options.WifiPort = static_cast<int>(number);
        } else if (a == "--dongle" && hasValue) {
            options.DonglePath = args[++i];
        } else if (a == "--quiet") {
            options.Quiet = true;
        } else {
            return false;
        }
    }
    return true;
}

const char* SimUsage()
{
    return "usage: helvion-sim [--units 1,2,3] [--link PATH] [--set UNIT:KIND:REG=VALUE]...\n"
           "                   [--serials SN1,SN2,...] [--product ID] [--boot ID:VERSION[:boot]]...\n"
           "                   [--late MS] [--wifi PORT] [--dongle PATH] [--quiet]\n"
           "  KIND: h holding register, i input register, c coil; REG is 1-based\n"
           "  --boot: a device with a bootloader of protocol VERSION (2 or 3); :boot starts it there\n"
           "  --wifi: a WiFi module on 127.0.0.1 at TCP port PORT (0: any free one)\n"
           "  --dongle: a Sub-1G radio dongle on a second pty, linked at PATH\n";
}

SimProgram::~SimProgram()
{
    Stop();
}

int SimProgram::SetUp(const SimProgramOptions& options, std::string& error)
{
    options_ = options;
    pty_ = line_.OpenPty();
    error = SetUpTestInverter(line_, pty_, options.Inverter, &lineDevices_);
    if (!error.empty()) return 2;
    // Times -1 is never counted down, and the default Unit and Function of -1 match every request.
    // So each answer on the line keeps its normal content but leaves LateMs later.
    if (options.LateMs > 0) line_.PushFault(Fault::Late(options.LateMs).Repeat(-1));
    if (!options.LinkPath.empty()) {
        // If the --dongle link fails later, this path is already in links_, so Stop or the
        // destructor still removes it.
        if (!Link(pty_, options.LinkPath, error)) return 1;
        links_.push_back(options.LinkPath);
    }
    // The other transports serve copies of the units as they are now.
    if (options.WifiPort >= 0) {
        // A failing TcpServer constructor, such as one whose port cannot be taken, becomes return
        // code 1 with the exception's text as the error.
        try {
            module_ = std::make_unique<TcpServer>(static_cast<uint16_t>(options.WifiPort));
        } catch (const std::exception& e) {
            error = e.what();
            return 1;
        }
        error = ServeUnitsOverWifi(line_, *module_, options.Inverter, &moduleDevices_);
        if (!error.empty()) return 2;
    }
    if (!options.DonglePath.empty()) {
        radio_ = std::make_unique<Simulator>();
        // The radio's pty is opened before its units are served and before Start, as OpenPty
        // throws once a simulator is running.
        const std::string radioPty = radio_->OpenPty();
        ServeUnitsOverRadio(line_, *radio_);
        if (!Link(radioPty, options.DonglePath, error)) return 1;
        links_.push_back(options.DonglePath);
    }
    return 0;
}

void SimProgram::Start()
{
    // The faces run only after all of SetUp, so each one already has its units when it starts.
    line_.Start();
    if (module_) module_->Start();
    if (radio_) radio_->Start();
    started_ = true;
}

void SimProgram::Stop()
{
    // The started_ guard lets an explicit Stop and the destructor's call follow each other,
    // stopping the faces once. The links are still removed either time.
    if (started_) {
        started_ = false;
        if (radio_) radio_->Stop();
        if (module_) module_->Stop();
        line_.Stop();
    }
    for (const std::string& path : links_) ::unlink(path.c_str());
    links_.clear();
}

std::string SimProgram::Port() const
{
    // With --link, the tool is given the stable name instead of the pty's changing path.
    return options_.LinkPath.empty() ? pty_ : options_.LinkPath;
}

std::vector<SimPeer*> SimProgram::Peers()
{
    std::vector<SimPeer*> peers{&line_};
    if (module_) peers.push_back(module_.get());
    if (radio_) peers.push_back(radio_.get());
    return peers;
}

}  // namespace sim
