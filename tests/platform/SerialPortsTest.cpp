#include "platform/SerialPorts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A small sysfs in a temp folder, shaped like the real one: class/tty entries are
// links into devices/, and a port's driver is a link into bus/.../drivers.
class SysfsFixture {
public:
    SysfsFixture() {
        Root = fs::temp_directory_path() / ("hv-sysfs-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(Counter++));
        fs::remove_all(Root);
        fs::create_directories(Root / "class" / "tty");
    }
    ~SysfsFixture() {
        std::error_code ec;
        fs::remove_all(Root, ec);
    }

    // A tty; `driver` empty means no device/driver link (virtual consoles, ptys).
    // `type` empty means no type attribute (USB and ACM ports have none).
    void AddTty(const std::string& name, const std::string& driver, const std::string& type = "") {
        const fs::path dev = Root / "devices" / "platform" / ("dev-" + name);
        const fs::path ttyDir = dev / "tty" / name;
        fs::create_directories(ttyDir);
        if (!driver.empty()) {
            const fs::path drv = Root / "bus" / "any" / "drivers" / driver;
            fs::create_directories(drv);
            fs::create_symlink(drv, dev / "driver");
            fs::create_symlink(dev, ttyDir / "device");
        }
        if (!type.empty()) std::ofstream(ttyDir / "type") << type << "\n";
        fs::create_symlink(ttyDir, Root / "class" / "tty" / name);
    }

    std::string Path() const { return Root.string(); }

private:
    fs::path Root;
    static inline int Counter = 0;
};

TEST(SerialPorts, ListsPortsWithDriverAndRealUart) {
    SysfsFixture sys;
    sys.AddTty("tty0", "");                       // virtual console
    sys.AddTty("ttyS0", "serial8250", "4");       // a fitted 16550A
    sys.AddTty("ttyS1", "serial8250", "0");       // reserved slot, no UART
    sys.AddTty("ttyS31", "serial8250", "0");
    sys.AddTty("ttyUSB10", "ftdi_sio");
    sys.AddTty("ttyUSB2", "ftdi_sio");
    sys.AddTty("ttyUSB0", "cp210x");
    sys.AddTty("ttyACM0", "cdc_acm");
    sys.AddTty("ttyAMA0", "uart-pl011", "83");
    sys.AddTty("rfcomm0", "");                    // bluetooth serial: virtual, no driver link
    sys.AddTty("ptmx", "");
    sys.AddTty("ttyXRUSB3", "xr_serial");         // any other serial driver counts too

    const std::vector<std::string> expected = {"rfcomm0", "ttyACM0", "ttyAMA0", "ttyS0",
                                               "ttyUSB0", "ttyUSB2", "ttyUSB10", "ttyXRUSB3"};
    EXPECT_EQ(platform::ListSerialPorts(sys.Path()), expected);
}

TEST(SerialPorts, EmptyOrMissingTreeGivesEmptyList) {
    SysfsFixture sys;
    EXPECT_TRUE(platform::ListSerialPorts(sys.Path()).empty());
    sys.AddTty("tty1", "");
    sys.AddTty("ttyS0", "serial8250", "0");
    EXPECT_TRUE(platform::ListSerialPorts(sys.Path()).empty());
    EXPECT_TRUE(platform::ListSerialPorts("/nonexistent/hv-sysfs").empty());
}

TEST(SerialPorts, DanglingDriverLinkIsNotAPort) {
    SysfsFixture sys;
    sys.AddTty("ttyUSB0", "ftdi_sio");
    sys.AddTty("ttyUSB1", "ftdi_sio");
    // The adapter was pulled while we looked: its driver link points nowhere.
    fs::path drv = fs::path(sys.Path()) / "devices" / "platform" / "dev-ttyUSB1" / "driver";
    fs::remove(drv);
    fs::create_symlink(fs::path(sys.Path()) / "gone", drv);
    EXPECT_EQ(platform::ListSerialPorts(sys.Path()), std::vector<std::string>{"ttyUSB0"});
}

TEST(SerialPorts, NaturalOrder) {
    const std::vector<std::string> sorted = {"", "rfcomm1", "ttyS", "ttyS0", "ttyS1", "ttyS2",
                                             "ttyS10", "ttyS100", "ttyUSB1", "ttyUSB9",
                                             "ttyUSB10", "ttyUSB10a", "ttyUSB11"};
    for (size_t i = 0; i < sorted.size(); ++i) {
        EXPECT_FALSE(platform::NaturalLess(sorted[i], sorted[i])) << sorted[i];
        for (size_t j = i + 1; j < sorted.size(); ++j) {
            EXPECT_TRUE(platform::NaturalLess(sorted[i], sorted[j])) << sorted[i] << " < " << sorted[j];
            EXPECT_FALSE(platform::NaturalLess(sorted[j], sorted[i])) << sorted[j] << " !< " << sorted[i];
        }
    }
    // Leading zeros compare by value, with a fixed order between equal values.
    EXPECT_TRUE(platform::NaturalLess("ttyS02", "ttyS10"));
    EXPECT_NE(platform::NaturalLess("ttyS01", "ttyS1"), platform::NaturalLess("ttyS1", "ttyS01"));
}

TEST(SerialPorts, StableLinksFollowTheTtysAndDanglingOnesAreLeftOut) {
    SysfsFixture dev;  // stands for both "/sys" (no ttys) and "/dev"
    const fs::path byId = fs::path(dev.Path()) / "serial" / "by-id";
    EXPECT_TRUE(platform::ListSerialPortLinks(dev.Path()).empty()) << "no by-id folder: no links";
    fs::create_directories(byId);
    std::ofstream(fs::path(dev.Path()) / "ttyUSB0") << "";
    fs::create_symlink(fs::path(dev.Path()) / "ttyUSB0", byId / "usb-FTDI_A10-if00-port0");
    fs::create_symlink(fs::path(dev.Path()) / "ttyUSB0", byId / "usb-FTDI_A9-if00-port0");
    fs::create_symlink(fs::path(dev.Path()) / "ttyUSB7", byId / "usb-Unplugged-if00-port0");
    const std::vector<std::string> links = {(byId / "usb-FTDI_A9-if00-port0").string(),
                                            (byId / "usb-FTDI_A10-if00-port0").string()};
    EXPECT_EQ(platform::ListSerialPortLinks(dev.Path()), links);
    // The choices: tty names first (none in this tree), then the links.
    EXPECT_EQ(platform::ListPortChoices(dev.Path(), dev.Path()), links);

    const std::pair<const char*, const char*> paths[] = {
        {"ttyUSB0", "/dev/ttyUSB0"}, {"/tmp/ttyHV0", "/tmp/ttyHV0"}, {"pts/3", "pts/3"}, {"", "/dev/"}};
    for (const auto& [name, path] : paths) EXPECT_EQ(platform::PortDevicePath(name), path) << name;
}

TEST(SerialPorts, RealSystemListIsSortedAndPlain) {
    // Whatever this machine has: no crash, names without a folder, in natural order.
    const auto ports = platform::ListSerialPorts();
    EXPECT_TRUE(std::is_sorted(ports.begin(), ports.end(), platform::NaturalLess));
    for (const auto& p : ports) EXPECT_EQ(p.find('/'), std::string::npos) << p;
}

}  // namespace
